/*
 * Places a picture in the world as a textured board and sets up the scene's camera to look at it.
 * The board goes under a holder object whose bounds helper is handed to the camera's fitting
 * component, which ties the two halves together. The camera is looked up first, and without one
 * the scene is left unchanged.
 */
#include "tools/editor/EditScenePicture.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/QuadCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "presentation/components/CameraComponents.h"

namespace Tintora::Tools::Editor {
namespace {

// The board is this wide in world units; its height follows the picture's proportions.
constexpr float BoardWidth = 2.0f;
// Below the origin, and the camera this far from the box before fitting (see FitPerspective),
// the board shows between the scene's image view and its figures.
constexpr float BoardDrop = 2.6f;
constexpr float FitDistance = 6.5f;
constexpr Engine::Vector3 CameraStart{0.0f, 0.0f, -10.0f};

// Looks only at root objects and takes the first that has a camera; a camera on a child object is
// not found.
Engine::SceneObject* CameraObject(const Engine::Scene& scene) {
    for (size_t i = 0; i < scene.RootCount(); ++i) {
        Engine::SceneObject* root = scene.Root(i);
        if (root && root->GetComponent<Engine::Camera>()) return root;
    }
    return nullptr;
}

void AddBoard(Engine::SceneObject& picture, const std::shared_ptr<Engine::Texture2D>& texture) {
    // The width becomes the divisor for the board's height below, so a zero width has to stop
    // here.
    if (!texture || texture->Width() <= 0) return;
    Engine::SceneObject& board = picture.CreateChild("Board");
    board.GetTransform().position = {0.0f, -BoardDrop, 0.0f};
    auto& renderer = board.AddComponent<Engine::SpriteRenderer>();
    // A 1024 by 1536 texture gives 512 pixels per unit, so the board is 2 units wide and 1536 /
    // 512 = 3 high.
    const float pixelsPerUnit = static_cast<float>(texture->Width()) / BoardWidth;
    renderer.SetSprite(Engine::Sprite::FromTexture(texture, pixelsPerUnit));
    // Copied from the renderer's current material, so a tint set on the board does not reach other
    // users of that material.
    auto material = std::make_shared<Engine::Material>(*renderer.DrawMaterial());
    material->SetColor("_Color", Engine::Color::White());
    renderer.SetMaterial(std::move(material));
    board.AddComponent<Engine::QuadCollider>().SetSize(
        {BoardWidth, static_cast<float>(texture->Height()) / pixelsPerUnit});
}

}  // namespace

void AddPictureInspection(Engine::Scene& scene, const std::shared_ptr<Engine::Texture2D>& picture) {
    Engine::SceneObject* cameraObject = CameraObject(scene);
    if (!cameraObject) {
        Engine::Log::Warning("AddPictureInspection: the scene has no camera");
        return;
    }
    Engine::SceneObject& holder = scene.CreateObject("Picture");
    AddBoard(holder, picture);
    // Added even when the board was left out, so the camera fit below still has a bounds helper to
    // refer to.
    auto& bounds = holder.AddComponent<Presentation::BoundsHelper>();

    cameraObject->GetTransform().position = CameraStart;
    cameraObject->GetComponent<Engine::Camera>()->SetOrthographic(false);
    auto& fit = cameraObject->AddComponent<Presentation::FitCameraToBounds>();
    fit.Bounds = bounds;
    fit._distance = FitDistance;
    cameraObject->AddComponent<Presentation::LikeEditorCamera>().ShowGUIHelp = true;
}

}  // namespace Tintora::Tools::Editor
