/*
 * Holds one boolean that the animator and the look both draw. Start copies it from the service; a
 * click flips it here and passes the new value on, without reading the service back.
 */
#include "presentation/vibration/VibrationToggleButton.h"

#include "core/services/ServiceLocator.h"

namespace Tintora::Presentation {

void VibrationToggleButton::Start() {
    _vibrationService = Core::ServiceLocator::Get<IVibrationService>(true);
    IVibrationService* service = _vibrationService.Get();
    if (!service) {
        GameObject().SetActive(false);
        return;
    }
    SetIsEnabled(service->IsOn());
}

void VibrationToggleButton::SetIsEnabled(bool enabled) {
    _isEnabled = enabled;
    Redraw();
}

void VibrationToggleButton::OnToggle() {
    SetIsEnabled(!_isEnabled);
    // The service gets the value after the flip: with true shown, a click ends in Toggle(false).
    if (IVibrationService* service = _vibrationService.Get()) service->Toggle(_isEnabled);
    Redraw();
}

void VibrationToggleButton::Redraw() {
    if (Engine::Animator* animator = _animator.Get()) animator->SetBool(StateParameter, _isEnabled);
    look.Render(_isEnabled);
}

}  // namespace Tintora::Presentation
