#pragma once
// Shows a picture popup's replay: the replay controller draws the picture on a quad of a stage
// of its own (scene objects under the popup on their own layer, far from anything the game's
// cameras look at), a camera frames that quad in a square texture, and a raw image of the popup
// shows the texture. The camera draws only while the picture changes (the replay runs, a fill is still
// growing, the picture is about to show) and a few frames after, so an open popup whose replay
// has ended leaves the screen idle. The square shot for sharing is taken through the same
// camera. The stage goes with the popup, and with it the replay controller and its reference on
// the picture.

#include <memory>

#include "coloring/replay/ColoringControllerFillAnimation.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "lobby/contracts/PicturePopupServices.h"

namespace Engine::UI {
class RawImage;
}

namespace Tintora::Lobby {

class PictureReplayView : public Engine::Component, public IPictureSnapshot {
public:
    // The layer of every stage's objects; only the stage's camera draws it.
    static constexpr int StageLayer = 30;
    static constexpr int TextureSide = 1024;
    // Frames the camera keeps drawing after the picture stopped changing.
    static constexpr int SettleFrames = 2;

    Engine::Ref<Engine::UI::RawImage> _view;

    // Builds the stage under parent: its camera, the picture quad and the replay controller.
    void MakeStage(Engine::SceneObject& parent);
    Coloring::ColoringControllerFillAnimation* Replay() const { return _replay.Get(); }
    Engine::Camera* StageCamera() const { return _camera.Get(); }
    Engine::SceneObject* Stage() const { return _stage.Get(); }
    // The picture's quad on the stage.
    Engine::SceneObject* Quad() const { return _quad.Get(); }

    // ---- IPictureSnapshot ----
    ContentApp::TexturePtr TakeScreenShoot(int resolution) override;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool PictureChanging() const;
    // The camera's view fits the quad however the objects above the stage scale it.
    void FrameQuad(Engine::Camera& camera) const;

    Engine::Ref<Engine::SceneObject> _stage;
    Engine::Ref<Engine::SceneObject> _quad;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Coloring::ColoringControllerFillAnimation> _replay;
    std::shared_ptr<Engine::RenderTexture> _texture;
    int _framesToDraw = 0;
};

}  // namespace Tintora::Lobby
