#pragma once
// The tap on the play field: one finger whose last reported position lies closer than the
// controller's tap distance to its press. The tap is reported at the press position. A gesture
// that has had more than one finger down never ends in a tap, however its fingers lift: the
// finger left last after a pinch is no tap at its place.

#include <functional>

#include "coloring/camera/BaseCameraBehavior.h"

namespace Tintora::Coloring {

class CameraTapBehavior : public BaseCameraBehavior {
public:
    using TapCallback = std::function<void(Engine::Vector2)>;

    void SetTapCallback(TapCallback callback) { _tapCallback = std::move(callback); }

    // Exactly one finger down.
    bool IsAvailable() const override;
    void TouchBegan(bool controlDisabled) override;
    void TouchEnded(bool controlDisabled) override;

private:
    TapCallback _tapCallback;
    Engine::Vector2 _startPosition;
};

}  // namespace Tintora::Coloring
