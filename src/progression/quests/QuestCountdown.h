#pragma once
// The countdown of the daily quests: the time left until local midnight as "HH:mm:ss", counted
// as 23 - hour, 59 - minute, 59 - second (so 23:59:59 reads 00:00:00).

#include <string>

#include "engine/time/DateTime.h"

namespace Tintora::Progression {

std::string TimeLeftUntilMidnight(const Engine::DateTime& localNow);

}  // namespace Tintora::Progression
