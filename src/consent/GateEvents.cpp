/*
 * Fetches the events from the current run's context, so all callers in a run share one set.
 */
#include "consent/GateEvents.h"

#include "engine/RunContext.h"

namespace Tintora::Consent {

GateEvents& RunGateEvents() { return Engine::RunContext::Current().State<GateEvents>(); }

}  // namespace Tintora::Consent
