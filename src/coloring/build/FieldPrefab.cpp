// The play field's world: its camera (with the camera controller that pans and zooms it), the
// picture quad with its outline, the numbers over it, the camera of the preview shots, the
// colouring controller that turns taps into fills, and the boosters.
//
// One world unit is an eighth of the picture: the picture is Look::PictureWorldSide wide and centred
// on the origin, the cameras look at it from Look::CameraDistance in front.

#include <memory>

#include "coloring/ColoringControllerByNumbers.h"
#include "coloring/boosters/BoosterController.h"
#include "coloring/boosters/BoosterType.h"
#include "coloring/boosters/ColoringHintField.h"
#include "coloring/build/ColoringBuildParts.h"
#include "coloring/build/ColoringLook.h"
#include "coloring/build/ColoringPrefabs.h"
#include "coloring/camera/CameraController.h"
#include "coloring/numbers/NumbersView.h"
#include "coloring/outline/Outline.h"
#include "coloring/screen/FieldWorldRoot.h"
#include "coloring/screen/PictureShotCamera.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QuadCollider.h"
#include "engine/render/RenderTypes.h"
#include "ui/ThemedParts.h"

namespace Tintora::Coloring {
namespace {

// The coins service's price of one hint.
constexpr const char* HintCoinPriceID = "BuyBoosters1";

// The digits of a number are this high at label scale 1, in world units: a segment whose
// number circle has the reference radius shows digits about two thirds of its radius high.
constexpr float NumberDigitHeight = 0.6f;
constexpr float NumbersZ = -0.1f;
constexpr float OutlineZ = -0.01f;
constexpr float PreviewCameraSize = Look::PictureWorldSide * 0.5f;

// Start sizes of the field camera: the picture fits the band between the top panel and the
// palette with a margin, and the home position centres it in that band (the palette is taller
// than the top panel, so the camera stands a little below the picture's centre).
constexpr float StartSizePhone = 7.6f;
constexpr float StartSizeTabletPortrait = 7.6f;
constexpr float StartSizeWide = 6.8f;
constexpr Engine::Vector2 HomeTall{0.0f, -0.3f};
constexpr Engine::Vector2 HomeWide{0.0f, -0.35f};
// Orthographic size one notch of the mouse wheel takes off (or adds): from the start view three
// notches zoom in by about a quarter, and some fifteen reach the highest zoom.
constexpr float WheelSizeStep = 0.5f;

std::shared_ptr<Engine::Mesh> UnitQuad() {
    auto mesh = std::make_shared<Engine::Mesh>("ColoringPictureQuad");
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
    mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

Engine::Camera& FieldCamera(Engine::SceneObject& root, CameraController*& controller) {
    Engine::SceneObject& object = root.CreateChild("FieldCamera");
    object.GetTransform().position = {HomeTall.x, HomeTall.y, -Look::CameraDistance};
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.SetBackgroundColor(Look::FieldBackground);
    UI::MarkThemed(object, UI::ThemeSlots::FieldColor, UI::ThemedPartKind::Color);
    camera.SetOrthographicSize(StartSizePhone);
    camera.SetCullingMask(Engine::AllLayers & ~(1 << Look::ReplayLayer));
    auto& cameraController = object.AddComponent<CameraController>();
    cameraController._camera = &camera;
    cameraController._startCameraSizeLandMob = StartSizePhone;
    cameraController._startCameraSizeLandTab = StartSizeTabletPortrait;
    cameraController._startCameraSizePortair = StartSizeWide;
    cameraController._desktopScrollSensitivity = WheelSizeStep;
    cameraController._zeroPosLand = HomeTall;
    cameraController._zeroPosPort = HomeWide;
    controller = &cameraController;
    return camera;
}

Engine::SceneObject& OutlinePiece(Engine::SceneObject& parent) {
    Engine::SceneObject& piece = parent.CreateChild("OutlinePiece");
    piece.SetLayer(Look::PictureLayer);
    piece.AddComponent<Engine::MeshRenderer>();
    return piece;
}

Outline& PictureOutline(Engine::SceneObject& picture) {
    Engine::SceneObject& object = picture.CreateChild("Outline");
    object.SetLayer(Look::PictureLayer);
    object.GetTransform().position = {0.0f, 0.0f, OutlineZ};
    auto& outline = object.AddComponent<Outline>();
    outline._spriteRendererTemplate = OutlinePiece;
    return outline;
}

Engine::MeshRenderer& Picture(Engine::SceneObject& root) {
    Engine::SceneObject& object = root.CreateChild("Picture");
    object.SetLayer(Look::PictureLayer);
    object.GetTransform().scale = {Look::PictureWorldSide, Look::PictureWorldSide, 1.0f};
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.SetMesh(UnitQuad());
    object.AddComponent<Engine::QuadCollider>();
    return renderer;
}

PictureShotCamera& PreviewCamera(Engine::SceneObject& root) {
    Engine::SceneObject& object = root.CreateChild("PreviewCamera");
    object.GetTransform().position = {0.0f, 0.0f, -Look::CameraDistance};
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.SetCullingMask(1 << Look::PictureLayer);
    camera.SetBackgroundColor(Engine::Color::White());
    camera.SetAspect(1.0f);
    camera.SetOrthographicSize(PreviewCameraSize);
    // Only shots draw it.
    camera.SetEnabled(false);
    auto& shots = object.AddComponent<PictureShotCamera>();
    shots._camera = &camera;
    return shots;
}

NumbersView& Numbers(Engine::SceneObject& root, Engine::Camera& camera, CameraController& cameraController) {
    Engine::SceneObject& object = root.CreateChild("Numbers");
    object.GetTransform().position = {0.0f, 0.0f, NumbersZ};
    auto& numbers = object.AddComponent<NumbersView>();
    numbers._numberTemplate = NumbersView::DefaultNumberTemplate(NumberDigitHeight, Look::NumberInk);
    numbers._camera = &camera;
    numbers._cameraController = &cameraController;
    return numbers;
}

}  // namespace

void TieWorldTo(Engine::SceneObject& world, Engine::SceneObject& owner) {
    owner.AddComponent<FieldWorldRoot>()._world = &world;
    world.AddComponent<DestroyedWithOwner>()._owner = &owner;
    world.SetActive(true);
}

FieldParts BuildField(Engine::SceneObject& near) {
    Engine::SceneObject& root = near.GetScene().CreateObject(FieldWorldName);
    // Woken once the screen is built (TieWorldTo).
    root.SetActive(false);
    CameraController* cameraController = nullptr;
    Engine::Camera& camera = FieldCamera(root, cameraController);
    Engine::MeshRenderer& picture = Picture(root);
    Outline& outline = PictureOutline(picture.GameObject());
    NumbersView& numbers = Numbers(root, camera, *cameraController);
    PictureShotCamera& shots = PreviewCamera(root);

    ColoringFieldSetup setup;
    setup.coloringObject = &picture;
    setup.camera = &camera;
    setup.screenShootCamera = &shots;
    setup.outline = &outline;
    TapSetup taps;
    taps.numbersView = &numbers;
    Engine::SceneObject& controllerObject = root.CreateChild("ColoringController");
    auto& controller = controllerObject.AddComponent<ColoringControllerByNumbers>(setup, taps);
    auto& hintField = controllerObject.AddComponent<ColoringHintField>();
    hintField._coloringController = &controller;

    Engine::SceneObject& boostersObject = root.CreateChild("Boosters");
    auto& boosters = boostersObject.AddComponent<Booster::BoosterController>();
    // The hint's id is its object's name.
    auto& hint = boostersObject.CreateChild("Hint").AddComponent<Booster::HintBooster>();
    hint._coloringController = &hintField;
    hint._boosterCurrency = CURRENCY::Hint;
    hint._iconPath = "hint_bulb";
    // Once its charges are spent a hint costs the coins of this price; without the coins a
    // player is offered the shop.
    hint._currencyCostID = HintCoinPriceID;
    return {root, *cameraController, controller, picture.GameObject(), boosters, hint};
}

}  // namespace Tintora::Coloring
