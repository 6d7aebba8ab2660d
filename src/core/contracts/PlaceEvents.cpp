/*
 * Hands a reached place to the shared events manager for its subscribers.
 */
#include "core/contracts/PlaceEvents.h"

#include "core/events/EventsManager.h"

namespace Tintora::Places {

void Reach(PLACE place) { Core::EventsManager::Instance().Publish<PLACE>(PlaceEvents::Reached, place); }

}  // namespace Tintora::Places
