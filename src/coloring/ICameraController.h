#pragma once
// What the colouring screen's overlays ask of its camera controller: the events it raises when
// the camera moves or zooms, its largest zoom, and the camera it drives. The camera controller
// implements it and binds itself under it while the colouring screen lives; the overlays look it
// up (or are given it) and do nothing without it.

#include "core/services/ServiceType.h"
#include "engine/EventSource.h"
#include "engine/Math.h"

namespace Engine {
class Camera;
}

namespace Tintora::Coloring {

class ICameraController {
    TINTORA_BINDABLE(Tintora::Coloring::ICameraController)
public:
    virtual ~ICameraController() = default;

    // Raised with the camera's new world position (x, y) after every move.
    virtual Engine::EventSource<Engine::Vector2>& MoveEvent() = 0;
    // Raised with the new zoom after every zoom; 1 is the start view, larger is closer.
    virtual Engine::EventSource<float>& ZoomEvent() = 0;
    // The largest zoom the player can reach.
    virtual float MaxZoom() const = 0;
    // The camera it moves; null when none is set.
    virtual Engine::Camera* TargetCamera() const = 0;
};

}  // namespace Tintora::Coloring
