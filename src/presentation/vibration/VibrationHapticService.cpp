/*
 * Keeps the device's haptics switch and its stored copy in step. Toggle changes both, and Start
 * goes through it as well, so a first run leaves a stored 1 behind. IsOn asks the device, not the
 * preference.
 */
#include "presentation/vibration/VibrationHapticService.h"

#include <string>

#include "engine/Log.h"
#include "engine/io/Preferences.h"

namespace Tintora::Presentation {

void VibrationHapticService::Start() {
    const bool stored = Engine::Preferences::HasKey(SwitchKey) ? Engine::Preferences::GetInt(SwitchKey) != 0 : true;
    Toggle(stored);
}

bool VibrationHapticService::IsOn() const { return Core::Platform::CurrentHaptics().IsOn(); }

void VibrationHapticService::Toggle(bool status) {
    Engine::Preferences::SetInt(SwitchKey, status ? 1 : 0);
    // A failed write is only logged; the switch below still changes for this run.
    if (const Engine::FileResult written = Engine::Preferences::Save(); !written) {
        Engine::Log::Error("VibrationHapticService: TapticOn could not be written: " + written.error, this);
    }
    Core::Platform::CurrentHaptics().SetOn(status);
}

void VibrationHapticService::Play(Core::Platform::HapticFeedback kind) { Core::Platform::CurrentHaptics().Play(kind); }

}  // namespace Tintora::Presentation
