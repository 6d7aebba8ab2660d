#pragma once
// Shared by the daily-bonus tests: a week of one hint line ("daily", the hints of day i being
// i + 1, and coins on day 0) and a VIP line, and each day of play as a new run on the UTC date
// it names, the save kept.

#include <string>

#include "economy/EconomyTestSupport.h"
#include "engine/time/DateTime.h"

namespace Tintora::EconomyTests {

inline constexpr const char* DailyCurrencies = R"({"CurrencyTypes":[
    {"UniqueID":"Coins","DefaultValue":0},{"UniqueID":"Hint","DefaultValue":0},{"UniqueID":"Vip","DefaultValue":0}]})";

// A line of seven days (or as many as given); day i gives i + 1 hints, day 0 also 10 coins.
inline std::string DailyLine(const std::string& id, bool vip, int days = 7) {
    std::string set;
    for (int day = 0; day < days; ++day) {
        if (day > 0) set += ",";
        set += R"({"DayName":"Day )" + std::to_string(day + 1) + R"(","rewards":[)";
        if (day == 0) set += R"({"currencyId":"Coins","count":10},)";
        set += R"({"currencyId":"Hint","count":)" + std::to_string(day + 1) + "}]}";
    }
    return R"({"id":")" + id + R"(","saveKey":"Daily_)" + id + R"(","IsVipBonus":)" + (vip ? "true" : "false") +
           R"(,"_bonusesSet":[)" + set + "]}";
}

inline std::string DailyConfig(const std::string& lines, bool showX2 = true) {
    return R"({"EnableDailyBonusServiceConfig":true,"ShowButtonX2":)" + std::string(showX2 ? "true" : "false") +
           R"(,"_rewardsConfig":[)" + lines + "]}";
}

// The UTC ticks of noon on that date.
inline int64_t NoonOf(int year, int month, int day) {
    return Engine::DateTime::TryCreate(year, month, day, 12, 0, 0)->Ticks();
}

}  // namespace Tintora::EconomyTests
