/*
 * Passes the system's rotation switch on to ScreenUtility. The two triggers, a delayed routine
 * begun in Start and regained focus, meet in ApplySystemSetting, which gets its answer from
 * IsAutoRotateEnabled. The static methods find the component through a reference in the run
 * context, set in Awake and cleared in OnDestroy.
 */
#include "core/screen/AndroidDetectAutoRotation.h"

#include "core/screen/ScreenUtility.h"
#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/text/NumberText.h"
#include "platform/SystemSettings.h"

namespace Tintora::Core {
namespace {

constexpr std::string_view SetupLog = "AndroidDetectAutoRotation: Setup AutoRotation on Start: ";
constexpr std::string_view UpdateLog = "AndroidDetectAutoRotation: Update AutoRotation on Pause: ";
constexpr std::string_view CheckLog = "AndroidDetectAutoRotation: isAutoRotateEnabled ";
constexpr int SettingOn = 1;

struct DetectAutoRotationState {
    Engine::Ref<AndroidDetectAutoRotation> instance;
};

DetectAutoRotationState& DetectState() { return Engine::RunContext::Current().State<DetectAutoRotationState>(); }

}  // namespace

AndroidDetectAutoRotation* AndroidDetectAutoRotation::Instance() { return DetectState().instance.Get(); }

void AndroidDetectAutoRotation::Awake() { DetectState().instance = this; }

void AndroidDetectAutoRotation::OnDestroy() {
    // A newer instance may have taken the place in its Awake; it must stay registered when an
    // older one goes.
    if (Instance() == this) DetectState().instance = nullptr;
}

void AndroidDetectAutoRotation::Start() {
    if (!detectDisabled) StartRoutine(SetupAfterDelay());
}

void AndroidDetectAutoRotation::OnApplicationFocus(bool focused) {
    if (focused && !detectDisabled) ApplySystemSetting(UpdateLog);
}

Engine::Routine AndroidDetectAutoRotation::SetupAfterDelay() {
    co_await Engine::WaitForGameSeconds{StartDelaySeconds};
    ApplySystemSetting(SetupLog);
}

void AndroidDetectAutoRotation::ApplySystemSetting(std::string_view logPrefix) {
    ScreenUtility::SetAllowScreenAutoRotation(IsAutoRotateEnabled());
    // Logs the value read back from ScreenUtility, which is false when no instance is installed
    // there, even if the system setting is on.
    Engine::Log::Info(std::string(logPrefix) + Engine::NumberText::FromBool(ScreenUtility::AllowScreenAutoRotation()));
}

bool AndroidDetectAutoRotation::IsAutoRotateEnabled() {
    const AndroidDetectAutoRotation* instance = Instance();
    // The flag comes from the registered instance, since this method is static; with no instance
    // the system setting is still read.
    if (instance && instance->detectDisabled) return true;
    const Platform::SystemSettingRead read =
        Platform::CurrentSystemSettings().ReadInt(Platform::DesktopSystemSettings::AutoRotationSetting);
    if (!read.succeeded) {
        Engine::Log::Error("AndroidDetectAutoRotation: can't read " +
                           std::string(Platform::DesktopSystemSettings::AutoRotationSetting) + ": " + read.error);
        return true;
    }
    const bool enabled = read.value == SettingOn;
    Engine::Log::Info(std::string(CheckLog) + Engine::NumberText::FromBool(enabled));
    return enabled;
}

}  // namespace Tintora::Core
