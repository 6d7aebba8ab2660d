/*
 * Hands out a reference to the event in the current run's state, so raiser and subscribers share
 * one object.
 */
#include "core/contracts/ConsentEvents.h"

#include "engine/RunContext.h"

namespace Tintora::Consent {
namespace {

struct ConsentEventsState {
    Engine::EventSource<> userForgeted;
};

}  // namespace

Engine::EventSource<>& UserForgetedEvent() { return Engine::RunContext::Current().State<ConsentEventsState>().userForgeted; }

}  // namespace Tintora::Consent
