#pragma once
// The video maker of a picture's replay. The sharing subsystem registers its template at
// VideoMakerAddress: a tree whose root carries the IVideoMaker and holds the camera it records
// through. A popup puts one under the camera that shows its replay; its recording camera then
// looks as that camera looks (CameraViewCopy) while it records. Without the template there is no
// video maker, and the popups offer no video.

#include "coloring/share/ShareParts.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class Camera;
class Prefabs;
}  // namespace Engine

namespace Tintora::Coloring {

inline constexpr const char* VideoMakerAddress = "Sharing/VideoMaker";

// Copies the view of `_source` (orthographic size, aspect, culling mask, background) onto the
// camera of its own object when it is switched on and on every frame while it is on.
class CameraViewCopy : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> _source;

    void OnEnable() override { CopyView(); }
    void LateUpdate() override { CopyView(); }

private:
    void CopyView();
};

// The video maker under `view`'s object, recording what `view` sees; null when no template is
// registered or it holds no video maker (logged).
Engine::Ref<IVideoMaker> AddVideoMaker(Engine::Prefabs& prefabs, Engine::Camera& view);

}  // namespace Tintora::Coloring
