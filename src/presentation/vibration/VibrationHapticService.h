#pragma once
// The game's haptics behind IVibrationService: each feedback goes to the device's haptics of the
// same kind, and the one switch lives there too (its copy across runs is the preference
// "TapticOn", 1 on and 0 off). The first frame it runs it applies the stored switch again, or
// switches on and stores 1 when nothing is stored yet.

#include "core/contracts/IVibrationService.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "platform/haptics/Haptics.h"

namespace Tintora::Presentation {

class VibrationHapticService final : public Engine::Component, public Core::LocatorMarks, public IVibrationService {
    TINTORA_LOCATOR_CLASS(Tintora::Presentation::VibrationHapticService)
    TINTORA_SERVICE_BIND(Tintora::Presentation::IVibrationService)
public:
    static constexpr const char* SwitchKey = "TapticOn";

    void Start() override;

    bool IsOn() const override;
    void Toggle(bool status) override;
    void Warning() override { Play(Core::Platform::HapticFeedback::Warning); }
    void Failure() override { Play(Core::Platform::HapticFeedback::Failure); }
    void Success() override { Play(Core::Platform::HapticFeedback::Success); }
    void Light() override { Play(Core::Platform::HapticFeedback::Light); }
    void Medium() override { Play(Core::Platform::HapticFeedback::Medium); }
    void Heavy() override { Play(Core::Platform::HapticFeedback::Heavy); }
    void Default() override { Play(Core::Platform::HapticFeedback::Default); }
    void Vibrate() override { Play(Core::Platform::HapticFeedback::Vibrate); }
    void Selection() override { Play(Core::Platform::HapticFeedback::Selection); }

private:
    static void Play(Core::Platform::HapticFeedback kind);
};

}  // namespace Tintora::Presentation
