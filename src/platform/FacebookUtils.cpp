#include "platform/FacebookUtils.h"

namespace Tintora::Core::Platform {
namespace {

struct FacebookRunState {
    bool initializingStarted = false;
    Engine::EventSource<> initialized;
};

FacebookRunState& RunState() {
    static FacebookRunState state;
    return state;
}

}  // namespace

bool FacebookUtils::IsFacebookInitializingStarted() { return RunState().initializingStarted; }
void FacebookUtils::SetFacebookInitializingStarted(bool started) { RunState().initializingStarted = started; }
Engine::EventSource<>& FacebookUtils::FacebookInitializedEvent() { return RunState().initialized; }
void FacebookUtils::OnFacebookInitialized() { RunState().initialized.Raise(); }

void FacebookUtils::ResetForNewRun() {
    RunState().initializingStarted = false;
    RunState().initialized.Clear();
}

}  // namespace Tintora::Core::Platform
