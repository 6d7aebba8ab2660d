#pragma once
// The moments of play that promotions, ads, rate-us, the tutorial and quests react to, published
// by whoever reaches them with the moment's PLACE on the events manager, so that none of those
// subsystems has to be handed to the screens:
//
//   Lobby             the lobby screen is shown
//   EnterContent      a picture is opened on the colouring screen
//   ContentPercent10  a tenth of the picture is coloured, once an opening, without a booster
//   PatternCompleted  the picture's last segment is coloured, as its completion begins
//
// A moment gets its place here once PLACE has a member for it: the members are the stored and
// reported ids, so none is made up for a moment (a colour finished, a popup closed, the return
// from the background have none yet).
//
// A listener subscribes with its owner and method and unsubscribes the same way:
//
//   Core::EventsManager::Instance().Subscribe<PLACE>(PlaceEvents::Reached, *this, &Listener::OnReached);
//   Places::Reach(PLACE::Lobby);

#include "core/constants/Constants.h"
#include "core/constants/EnumNames.h"

namespace Tintora {

#define TINTORA_PLACE_EVENTS_MEMBERS(X) X(Reached, 0)
TINTORA_ENUM(PlaceEvents, TINTORA_PLACE_EVENTS_MEMBERS)

namespace Places {

// Publishes PlaceEvents::Reached with the place.
void Reach(PLACE place);

}  // namespace Places
}  // namespace Tintora
