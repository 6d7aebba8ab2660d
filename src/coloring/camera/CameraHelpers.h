#pragma once
// Two small helpers of the play field's camera.
// - BlockMovedButton: a toggle that locks and unlocks panning, showing its state.
// - DoOnZoomChangeHandler: raises one of two scene actions on every zoom, by a threshold.

#include <functional>

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/ui/UiEvent.h"

namespace Engine {
class SceneObject;
namespace UI {
class Button;
}
}  // namespace Engine

namespace Tintora::Coloring {

class CameraController;

class BlockMovedButton : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Button> _button;
    // Shown while moving is blocked / allowed.
    Engine::Ref<Engine::SceneObject> _lock;
    Engine::Ref<Engine::SceneObject> _unlock;
    // Inverted by every toggle, the one at start included: moving starts allowed.
    bool _isMainBlockMoved = true;

    // Finds the controller, routes the button's clicks to the toggle and runs it once.
    void Start() override;
    void OnDestroy() override;
    void Toggle();

private:
    Engine::Ref<CameraController> _cameraController;
    Engine::UI::ListenerId _clickListener = 0;
};

class DoOnZoomChangeHandler : public Engine::Component {
public:
    float _zoomValue = 1.0f;
    // Above the threshold / at or below it.
    std::function<void()> _doIfHiger;
    std::function<void()> _doIfLover;

    void Start() override;
    void OnDestroy() override;

private:
    void OnZoom(float zoom) const;

    Engine::Ref<CameraController> _cameraController;
    Engine::SubscriptionId _zoomSubscription = 0;
};

}  // namespace Tintora::Coloring
