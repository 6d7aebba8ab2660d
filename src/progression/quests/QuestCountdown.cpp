/*
 * Subtracts each clock field from its largest value, so nothing is borrowed between fields:
 * 21:15:30 gives 02:44:29.
 */
#include "progression/quests/QuestCountdown.h"

#include <array>
#include <cstdio>

namespace Tintora::Progression {
namespace {

constexpr int LastHour = 23;
constexpr int LastMinute = 59;
constexpr int LastSecond = 59;

}  // namespace

std::string TimeLeftUntilMidnight(const Engine::DateTime& localNow) {
    std::array<char, 16> text{};
    const int written = std::snprintf(text.data(), text.size(), "%02d:%02d:%02d", LastHour - localNow.Hour(),
                                      LastMinute - localNow.Minute(), LastSecond - localNow.Second());
    // A negative result from snprintf means failure and gives an empty text.
    return std::string(text.data(), written > 0 ? static_cast<size_t>(written) : 0);
}

}  // namespace Tintora::Progression
