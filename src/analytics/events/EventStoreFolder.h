#pragma once
// Making the library's event store: in the events folder of Settings when files are allowed and
// that folder can be written, else (and when the store can't open its files there) in memory,
// with UseEventStore set to false so the rest of the run knows events are not kept on disk.

#include <memory>

#include "analytics/events/EventStore.h"
#include "analytics/events/Settings.h"

namespace Tintora::TintoraDL {

std::unique_ptr<EventStore> MakeEventStore(Settings& settings);

}  // namespace Tintora::TintoraDL
