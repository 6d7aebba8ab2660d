#pragma once
// The settings' vibration switch. When it starts it looks up IVibrationService: without one it
// hides its own object; otherwise it shows the service's switch. Its button's click (OnToggle)
// flips the shown state and hands it to the service. The state is drawn through the animator's
// boolean "BtnState" and, when set, the knob that slides to the on or off end of the track.

#include "core/contracts/IVibrationService.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"

namespace Tintora::Presentation {

class VibrationToggleButton final : public Engine::Component {
public:
    static constexpr const char* StateParameter = "BtnState";

    // Configured.
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::SceneObject> _knob;
    Engine::Ref<Engine::UI::Image> _track;
    Engine::Color _onColor = Engine::Color::White();
    Engine::Color _offColor = Engine::Color::White();
    // The knob's anchored x at each end.
    float _knobOnX = 0.0f;
    float _knobOffX = 0.0f;

    void Start() override;
    void OnToggle();

    bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool enabled);

private:
    void Redraw();

    Engine::Ref<IVibrationService> _vibrationService;
    bool _isEnabled = false;
};

}  // namespace Tintora::Presentation
