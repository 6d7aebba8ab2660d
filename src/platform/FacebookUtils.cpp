/*
 * Keeps the flag, the event and the SDK in the current run's context. The flag is set by callers
 * alone: neither making the SDK nor raising the event changes it.
 */
#include "platform/FacebookUtils.h"

#include "engine/RunContext.h"
#include "platform/analytics/DesktopFacebookSdk.h"

namespace Tintora::Core::Platform {
namespace {

struct FacebookRunState {
    bool initializingStarted = false;
    Engine::EventSource<> initialized;
    std::shared_ptr<IFacebookSdk> sdk;
};

FacebookRunState& RunState() { return Engine::RunContext::Current().State<FacebookRunState>(); }

}  // namespace

bool FacebookUtils::IsFacebookInitializingStarted() { return RunState().initializingStarted; }
void FacebookUtils::SetFacebookInitializingStarted(bool started) { RunState().initializingStarted = started; }
Engine::EventSource<>& FacebookUtils::FacebookInitializedEvent() { return RunState().initialized; }
void FacebookUtils::OnFacebookInitialized() { RunState().initialized.Raise(); }

std::shared_ptr<IFacebookSdk> FacebookUtils::Sdk() {
    FacebookRunState& state = RunState();
    // Made on demand, so a UseSdk call before the first request avoids creating the desktop SDK.
    if (!state.sdk) state.sdk = std::make_shared<DesktopFacebookSdk>();
    return state.sdk;
}

// Null makes the next Sdk() call create a desktop one.
void FacebookUtils::UseSdk(std::shared_ptr<IFacebookSdk> sdk) { RunState().sdk = std::move(sdk); }


}  // namespace Tintora::Core::Platform
