#pragma once
// Forget me: the erasure of everything the game knows about the player, which ends the run. In
// order: "tn_gdpr_forgeted" to analytics (when there is a service), the consent to ads withdrawn
// (the consent gate's answer becomes a refusal, which the ads network and analytics follow, and
// the consent SDK forgets the decisions it kept, so that the next start asks again), the
// event library's forget-me, the attribution SDK stopped, every preference deleted, the save
// data deleted (when a save service is bound), the gate's event raised, and the application quit.

#include "engine/EventSource.h"
#include "engine/tasks/Task.h"

namespace Tintora::Consent {

inline constexpr const char* ForgetedEvent = "tn_gdpr_forgeted";

// Completes once the erasure is done and the quit was asked for; `forgotten` is raised before.
Engine::Task<void> ForgetPlayer(Engine::EventSource<>& forgotten);

}  // namespace Tintora::Consent
