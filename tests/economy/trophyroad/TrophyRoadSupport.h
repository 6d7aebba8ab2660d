#pragma once
// Shared by the trophy-road tests: the currencies a road needs, roads of given steps (step n's
// common reward is n coins, its VIP reward n hints), and the clock set to a local date.

#include <string>
#include <vector>

#include "engine/time/DateTime.h"

namespace Tintora::EconomyTests {

inline constexpr const char* TrophyCurrencies = R"({"CurrencyTypes":[
    {"UniqueID":"Coins","DefaultValue":0,"BonusPrefix":"+"},{"UniqueID":"Hint","DefaultValue":0,"BonusPrefix":"+"},
    {"UniqueID":"Level","DefaultValue":0},{"UniqueID":"ContentCompleted","DefaultValue":0},
    {"UniqueID":"Vip","DefaultValue":0}]})";

inline std::string TrophyRoad(int month, const std::vector<int>& steps) {
    std::string list;
    for (const int step : steps) {
        if (!list.empty()) list += ",";
        const std::string count = std::to_string(step);
        list += R"({"StepId":)" + count + R"(,"Rewards":[{"currencyId":"Coins","count":)" + count +
                R"(}],"RewardsVip":[{"currencyId":"Hint","count":)" + count + "}]}";
    }
    return R"({"RoadId":"road_)" + std::to_string(month) + R"(","RewardsSteps":[)" + list + "]}";
}

// The roads given, reached by the default progress currency (Level) unless another is named.
inline std::string TrophyConfig(const std::string& roads, const std::string& progressCurrency = "") {
    const std::string currency = progressCurrency.empty() ? "" : R"("ProgressCurrency":)" + progressCurrency + ",";
    return "{" + currency + R"("TrophyRoadConfig":[)" + roads + "]}";
}

// The UTC ticks of that hour on that date.
inline int64_t TicksOf(int year, int month, int day, int hour = 12) {
    return Engine::DateTime::TryCreate(year, month, day, hour, 0, 0)->Ticks();
}

}  // namespace Tintora::EconomyTests
