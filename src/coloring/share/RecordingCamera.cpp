/*
 * Creates the video maker for a replay and keeps its recording camera looking like the camera it
 * follows. The viewed camera's object becomes the parent of the new tree, so the copy covers lens
 * and drawing settings but neither position nor rotation.
 */
#include "coloring/share/RecordingCamera.h"

#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"

namespace Tintora::Coloring {

void CameraViewCopy::CopyView() {
    const Engine::Camera* source = _source.Get();
    Engine::Camera* camera = GetComponent<Engine::Camera>();
    if (!source || !camera) return;
    camera->SetOrthographicSize(source->OrthographicSize());
    camera->SetAspect(source->Aspect());
    camera->SetCullingMask(source->CullingMask());
    camera->SetBackgroundColor(source->BackgroundColor());
}

Engine::Ref<IVideoMaker> AddVideoMaker(Engine::Prefabs& prefabs, Engine::Camera& view) {
    if (!prefabs.IsRegistered(VideoMakerAddress)) return nullptr;
    const Engine::Ref<Engine::SceneObject> root = prefabs.Instantiate(VideoMakerAddress, &view.GameObject());
    IVideoMaker* maker = root ? root->GetComponent<IVideoMaker>() : nullptr;
    Engine::Camera* recording = root ? root->GetComponentInChildren<Engine::Camera>(true) : nullptr;
    if (!maker || !recording) {
        Engine::Log::Error(std::string("The video maker template has no video maker and camera: ") + VideoMakerAddress);
        return nullptr;
    }
    // The component is added before its _source is set, so an OnEnable run by AddComponent finds
    // no source; CopyView returns then, and a later LateUpdate makes the copy.
    recording->GameObject().AddComponent<CameraViewCopy>()._source = &view;
    return maker;
}

}  // namespace Tintora::Coloring
