/*
 * Builds a small stage with a camera, a quad and a replay controller, and shows the camera's
 * output in a raw image through a render texture. MakeStage creates the objects, Awake connects
 * the texture to both ends, and LateUpdate switches the camera on and off as the picture changes.
 * TakeScreenShoot uses the same camera for a separate texture at the size the caller asks for.
 */
#include "lobby/popups/PictureReplayView.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screenshots.h"
#include "engine/ui/Image.h"

namespace Tintora::Lobby {
namespace {

// Far from the game's own views, so that no other camera sees a stage.
constexpr Engine::Vector3 StagePosition{-100000.0f, 100000.0f, 0.0f};
// The picture quad's side in world units, and the camera's distance in front of it.
constexpr float QuadSide = 10.0f;
constexpr float CameraDistance = 10.0f;

// A unit quad centred on its origin, so the object's scale is its side length. The two triangles
// share the diagonal from corner 0 to corner 2, and the texture coordinates run from 0 to 1 across
// the whole side.
std::shared_ptr<Engine::Mesh> QuadMesh() {
    auto mesh = std::make_shared<Engine::Mesh>("PicturePreviewQuad");
    mesh->SetVertices({{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}});
    mesh->SetUVs({{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

}  // namespace

// Call this before Awake: only Awake gives the camera its render texture, and it skips a camera
// that does not exist yet.
void PictureReplayView::MakeStage(Engine::SceneObject& parent) {
    Engine::SceneObject& stage = parent.CreateChild("PictureStage");
    stage.SetLayer(StageLayer);
    stage.GetTransform().position = StagePosition;

    Engine::SceneObject& cameraObject = stage.CreateChild("Camera");
    cameraObject.SetLayer(StageLayer);
    cameraObject.GetTransform().position = {0.0f, 0.0f, -CameraDistance};
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetCullingMask(1 << StageLayer);
    camera.SetBackgroundColor(Engine::Color::White());
    camera.SetAspect(1.0f);
    // Starts disabled; LateUpdate enables it once there is something to draw.
    camera.SetEnabled(false);

    Engine::SceneObject& quadObject = stage.CreateChild("Picture");
    quadObject.SetLayer(StageLayer);
    quadObject.GetTransform().scale = {QuadSide, QuadSide, 1.0f};
    auto& quad = quadObject.AddComponent<Engine::MeshRenderer>();
    quad.SetMesh(QuadMesh());

    Coloring::ColoringFieldSetup setup;
    setup.coloringObject = &quad;
    setup.camera = &camera;
    _replay = &stage.AddComponent<Coloring::ColoringControllerFillAnimation>(setup, Coloring::PicturePopupReplay);
    _stage = &stage;
    _camera = &camera;
    _quad = &quadObject;
}

void PictureReplayView::Awake() {
    _texture = std::make_shared<Engine::RenderTexture>(TextureSide, TextureSide, "PicturePopupReplay");
    if (Engine::Camera* camera = _camera.Get()) camera->SetTargetTexture(_texture);
    if (Engine::UI::RawImage* view = _view.Get()) view->SetTexture(_texture);
    // The first frames clear the texture to the stage's background.
    _framesToDraw = SettleFrames;
}

bool PictureReplayView::PictureChanging() const {
    const Coloring::ColoringControllerFillAnimation* replay = _replay.Get();
    return replay && (replay->IsReplaying() || replay->IsBakePending());
}

void PictureReplayView::LateUpdate() {
    Engine::Camera* camera = _camera.Get();
    if (!camera) return;
    if (PictureChanging()) {
        // Refilled on every changing frame, so the countdown begins only when the picture has come
        // to rest.
        _framesToDraw = SettleFrames;
    } else if (_framesToDraw > 0) {
        --_framesToDraw;
    }
    const bool draw = PictureChanging() || _framesToDraw > 0;
    if (draw) FrameQuad(*camera);
    if (camera->Enabled() != draw) camera->SetEnabled(draw);
}

// Multiplies the scales from the quad up to the root, because the popup above the stage may be
// scaled. An orthographic size is half the view's height: a quad of 10 under unscaled parents
// gives 5, and under a parent scaled by 0.5 it gives 2.5. The larger axis is taken so that an
// uneven scale still leaves the whole quad in the square view.
void PictureReplayView::FrameQuad(Engine::Camera& camera) const {
    Engine::Vector2 scale{1.0f, 1.0f};
    for (const Engine::SceneObject* at = _quad.Get(); at; at = at->Parent()) {
        scale.x *= at->GetTransform().scale.x;
        scale.y *= at->GetTransform().scale.y;
    }
    camera.SetOrthographicSize(std::max(scale.x, scale.y) * 0.5f);
}

ContentApp::TexturePtr PictureReplayView::TakeScreenShoot(int resolution) {
    Engine::Camera* camera = _camera.Get();
    if (!camera) {
        Engine::Log::Error("PictureReplayView: no stage camera to take the picture's shot", this);
        return nullptr;
    }
    // LateUpdate frames the quad only while drawing, so the scale may have changed since; the view
    // is fitted again for the shot. The result is null without a camera or when the capture fails,
    // and callers have to check it.
    FrameQuad(*camera);
    auto shot = std::make_shared<Engine::Texture2D>(resolution, resolution, Engine::PixelFormat::RGB24, false,
                                                    "PicturePopupShot");
    if (!Engine::CaptureCamera(*camera, resolution, *shot)) return nullptr;
    return shot;
}

void PictureReplayView::OnDestroy() {
    // The camera and the view are objects of their own, so both let go of the texture before this
    // component drops its reference.
    if (Engine::Camera* camera = _camera.Get()) camera->SetTargetTexture(nullptr);
    if (Engine::UI::RawImage* view = _view.Get()) view->SetTexture(nullptr);
    _texture.reset();
}

}  // namespace Tintora::Lobby
