/*
 * Keeps one quit handler in the current run's context and makes the default one when none is
 * there. The default looks up the loop when Quit is called, not when it is made, so it can be
 * created before a loop runs.
 */
#include "platform/ApplicationQuit.h"

#include <utility>

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/RunContext.h"

namespace Tintora::Core::Platform {
namespace {

// Stops the loop that runs the game; without one there is nothing to end.
class LoopQuit final : public IApplicationQuit {
public:
    void Quit() override {
        Engine::Loop* loop = Engine::Loop::Current();
        if (!loop) {
            Engine::Log::Warning("Application: no running loop to quit");
            return;
        }
        Engine::Log::Info("Application: quit");
        loop->Quit();
    }
};

struct ApplicationQuitRunState {
    std::shared_ptr<IApplicationQuit> quit;
};

ApplicationQuitRunState& RunState() { return Engine::RunContext::Current().State<ApplicationQuitRunState>(); }

}  // namespace

std::shared_ptr<IApplicationQuit> RunApplicationQuit() {
    ApplicationQuitRunState& state = RunState();
    if (!state.quit) state.quit = std::make_shared<LoopQuit>();
    return state.quit;
}

// Null empties the slot, so the next request makes a LoopQuit again; callers holding the old
// pointer keep using it.
void UseRunApplicationQuit(std::shared_ptr<IApplicationQuit> quit) { RunState().quit = std::move(quit); }

}  // namespace Tintora::Core::Platform
