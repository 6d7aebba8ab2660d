#pragma once
// The achievements at the end of an autoplay run: what colouring the picture advanced.

#include <string>

namespace Tintora::App {

// "achievements: 3 of 17 tiers advanced, 1 finished, 0 collected"; "achievements off" without them.
std::string AchievementsSummary();

}  // namespace Tintora::App
