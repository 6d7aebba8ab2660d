/*
 * Builds the video maker's object tree and registers the builder under the address by which the
 * coloring code knows it.
 */
#include "sharing/SharingPrefabs.h"

#include "coloring/share/RecordingCamera.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "presentation/ScreenShootQuadCamera.h"
#include "sharing/VideoMaker.h"

namespace Tintora::Sharing {
namespace {

Engine::SceneObject& BuildVideoMaker(Engine::SceneObject& parent) {
    Engine::SceneObject& root = parent.CreateChild("VideoMaker");
    auto& maker = root.AddComponent<VideoMaker>();
    Engine::SceneObject& cameraObject = root.CreateChild("RecordingCamera");
    // The plain camera and ScreenShootQuadCamera share this child object, so VideoMaker switches
    // both with one SetActive, while the root that carries VideoMaker itself stays untouched.
    cameraObject.AddComponent<Engine::Camera>();
    maker._recordingCamera = &cameraObject.AddComponent<Presentation::ScreenShootQuadCamera>();
    return root;
}

}  // namespace

void RegisterSharingPrefabs(Engine::Prefabs& prefabs) { prefabs.Register(Coloring::VideoMakerAddress, BuildVideoMaker); }

}  // namespace Tintora::Sharing
