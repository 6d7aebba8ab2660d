#include "platform/FacebookUtils.h"

#include "engine/RunContext.h"

namespace Tintora::Core::Platform {
namespace {

struct FacebookRunState {
    bool initializingStarted = false;
    Engine::EventSource<> initialized;
};

FacebookRunState& RunState() { return Engine::RunContext::Current().State<FacebookRunState>(); }

}  // namespace

bool FacebookUtils::IsFacebookInitializingStarted() { return RunState().initializingStarted; }
void FacebookUtils::SetFacebookInitializingStarted(bool started) { RunState().initializingStarted = started; }
Engine::EventSource<>& FacebookUtils::FacebookInitializedEvent() { return RunState().initialized; }
void FacebookUtils::OnFacebookInitialized() { RunState().initialized.Raise(); }


}  // namespace Tintora::Core::Platform
