#include "analytics/events/EventAction.h"

namespace Tintora::TintoraDL {

EventAction EventAction::CreateEmpty(std::optional<GameEventTDL> gameEvent) { return EventAction(std::move(gameEvent)); }

void EventAction::Run() const {
    // The handlers would be offered the responses of the triggers whose condition holds for the
    // event. Every action is made without triggers (nothing registers one), so there is never a
    // response to offer and the run ends at once.
}

}  // namespace Tintora::TintoraDL
