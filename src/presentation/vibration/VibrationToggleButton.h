#pragma once
// The settings' vibration switch. When it starts it looks up IVibrationService: without one it
// hides its own object; otherwise it shows the service's switch. Its button's click (OnToggle)
// flips the shown state and hands it to the service. The state is drawn through the animator's
// boolean "BtnState" and the settings switch's look.

#include "core/contracts/IVibrationService.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/anim/Animator.h"
#include "presentation/SettingsSwitch.h"

namespace Tintora::Presentation {

class VibrationToggleButton final : public Engine::Component {
public:
    static constexpr const char* StateParameter = "BtnState";

    // Configured.
    Engine::Ref<Engine::Animator> _animator;
    SwitchLook look;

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
