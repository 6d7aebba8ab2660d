/*
 * Keeps one shared attribution SDK in the current run's context, so a new run context begins
 * without one.
 */
#include "platform/analytics/RunAppsFlyerSdk.h"

#include <utility>

#include "engine/RunContext.h"
#include "platform/analytics/DesktopAppsFlyerSdk.h"

namespace Tintora::Core::Platform {
namespace {

struct AppsFlyerSdkRunState {
    std::shared_ptr<IAppsFlyerSdk> sdk;
};

AppsFlyerSdkRunState& RunState() { return Engine::RunContext::Current().State<AppsFlyerSdkRunState>(); }

}  // namespace

std::shared_ptr<IAppsFlyerSdk> RunAppsFlyerSdk() {
    AppsFlyerSdkRunState& state = RunState();
    if (!state.sdk) state.sdk = std::make_shared<DesktopAppsFlyerSdk>();
    return state.sdk;
}

void UseRunAppsFlyerSdk(std::shared_ptr<IAppsFlyerSdk> sdk) { RunState().sdk = std::move(sdk); }

}  // namespace Tintora::Core::Platform
