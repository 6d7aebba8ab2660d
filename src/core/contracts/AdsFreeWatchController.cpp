/*
 * The static getter and setter share one flag in the current run's state, so every controller in
 * that run changes the same switch.
 */
#include "core/contracts/AdsFreeWatchController.h"

#include "engine/RunContext.h"

namespace Tintora::Ads {
namespace {

struct FreeWatchRunState {
    bool enabled = false;
};

FreeWatchRunState& RunState() { return Engine::RunContext::Current().State<FreeWatchRunState>(); }

}  // namespace

bool AdsFreeWatchController::EnableFreeWatch() { return RunState().enabled; }

void AdsFreeWatchController::SetEnableFreeWatch(bool enabled) { RunState().enabled = enabled; }

}  // namespace Tintora::Ads
