#pragma once
// What the content storage uses of the consent service: the event its erase-the-user flow raises
// after the save data was deleted, on which the device copies of pictures and the local
// catalogue files are erased too. The consent subsystem raises it; the event belongs to the run.

#include "engine/EventSource.h"

namespace Tintora::Consent {

// The run's user-forgotten event.
Engine::EventSource<>& UserForgetedEvent();

}  // namespace Tintora::Consent
