/*
 * Keeps the run's library in the run context, making it on the first request. Quitting drops it
 * and bars a new one, while a ScopedTDL swaps in its own and puts the earlier one back.
 */
#include "analytics/events/TDLInstance.h"

#include "analytics/events/TDL.h"
#include "analytics/events/TDLObject.h"
#include "engine/Log.h"
#include "engine/RunContext.h"

namespace Tintora::TintoraDL {
namespace {

constexpr const char* DestroyedWarning = "[Singleton] Instance 'TintoraDL.TDL' already destroyed on application quit. "
                                         "Won't create again - returning null.";

struct TDLRunState {
    std::shared_ptr<ITDL> library;
    bool quitting = false;
};

TDLRunState& State() { return Engine::RunContext::Current().State<TDLRunState>(); }

}  // namespace

std::shared_ptr<ITDL> TDLInstance() {
    TDLRunState& state = State();
    // Comes before the quitting check, so a library placed by a scope is handed out even after
    // quitting.
    if (state.library) return state.library;
    if (state.quitting) {
        Engine::Log::Warning(DestroyedWarning);
        return nullptr;
    }
    auto facade = std::make_shared<TDL>();
    TDLObject::MakeFor(facade);
    // Set only once the object is made: calling TDLInstance() while either is being constructed
    // would begin a second facade.
    state.library = facade;
    return facade;
}

std::shared_ptr<TDL> TDLFacade() { return std::dynamic_pointer_cast<TDL>(TDLInstance()); }

void MarkTDLQuitting() {
    TDLRunState& state = State();
    state.quitting = true;
    state.library.reset();
}

ScopedTDL::ScopedTDL(std::shared_ptr<ITDL> library) : _previous(std::move(State().library)) {
    State().library = std::move(library);
}

ScopedTDL::~ScopedTDL() { State().library = std::move(_previous); }

}  // namespace Tintora::TintoraDL
