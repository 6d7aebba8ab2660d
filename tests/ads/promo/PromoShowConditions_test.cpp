/*
 * Runs one table of cases through the promo manager's show conditions and compares the reason it
 * gives with the expected one. Each case launches a config with a single promo, may show that
 * promo at once, moves the wall clock on and then asks. An empty reason stands for a promo that
 * can be shown, so the yes-or-no answer has to agree with it.
 */
#include <gtest/gtest.h>

#include <string>

#include "ads/promo/PromoTestSupport.h"

using namespace Tintora;
using namespace Tintora::PromoTests;

namespace {

// The stepped clock starts on Thursday 1 January 2026 at noon; the promo is installed then.
struct ConditionCase {
    const char* name;
    // JSON members without a leading comma, since Promo() puts one before them.
    std::string fields;
    // The promo's popup was shown at the install moment (its active period began).
    bool shownAtInstall;
    // Wall time passed since the install moment.
    int64_t later;
    // The exact text expected from the manager; empty when the promo can be shown.
    std::string reason;
};

class PromoConditions : public PromoTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(PromoConditions, TheFirstFailingConditionNamesTheReason) {
    const ConditionCase& c = GetParam();
    Ads::PromoManagerLocal& promos = Launch(ConfigOf({Promo("promo", c.fields)}));
    const Ads::PromoConfig config = *promos.GetPromoConfigByID("promo");
    // Shown before the clock moves, so that `later` counts from the start of the active period as
    // well as from the install.
    if (c.shownAtInstall) promos.ShowPromo(config);
    PassWallTime(c.later);
    EXPECT_EQ(promos.IsPromoCanBeShowedReason(config), c.reason);
    EXPECT_EQ(promos.IsPromoCanBeShowed(config), c.reason.empty());
}

constexpr int64_t Day = TicksPerDay;
constexpr int64_t Hour = TicksPerHour;
constexpr int64_t Minute = TicksPerMinute;

// The cases sit on both sides of each limit. ActivePeriod is in minutes and ShowInterval in hours:
// 120 minutes and then 24 hours of rest make 26 hours, so a minute before that the promo still
// rests and a minute after it starts anew. Window days count from 1 January at noon: 44 days later
// is 14 February, 47 days and 11 hours is 17 February at 23:00, still inside, and 48 days is past
// the end. Case names become test names, so they must be unique and hold just letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    PromoManager, PromoConditions,
    ::testing::Values(
        ConditionCase{"Disabled", R"("Enabled":false,"MaxDaysAfterInstall":1)", false, 0, "Promo Disabled"},
        ConditionCase{"MaxDays14OnItsLastDay", R"("MaxDaysAfterInstall":14)", false, 13 * Day + 23 * Hour, ""},
        ConditionCase{"MaxDays14AfterFourteenDays", R"("MaxDaysAfterInstall":14)", false, 14 * Day, "MaxDaysAfterInstall"},
        ConditionCase{"MinDays1BeforeADay", R"("MinDaysAfterInstall":1)", false, Day - Minute, "MinDaysAfterInstall"},
        ConditionCase{"MinDays1AfterADay", R"("MinDaysAfterInstall":1)", false, Day, ""},
        ConditionCase{"TooEarlyInTheSession", R"("MinSecAfterStartSession":30)", false, 0, "MinSecAfterStartSession"},
        ConditionCase{"Weekday", R"("Weekdays":["Monday","Thursday"])", false, 0, ""},
        ConditionCase{"WeekdayNamesAreExact", R"("Weekdays":["thursday","Friday"])", false, 0, "Weekdays"},
        ConditionCase{"WindowNotYet", R"("StartDate":"14/02","EndDate":"17/02")", false, 0, "StartDate EndDate"},
        ConditionCase{"WindowFirstDay", R"("StartDate":"14/02","EndDate":"17/02")", false, 44 * Day, ""},
        ConditionCase{"WindowLastDay", R"("StartDate":"14/02","EndDate":"17/02")", false, 47 * Day + 11 * Hour, ""},
        ConditionCase{"WindowOver", R"("StartDate":"14/02","EndDate":"17/02")", false, 48 * Day, "StartDate EndDate"},
        ConditionCase{"WindowOverTheYearsEnd", R"("StartDate":"20/12","EndDate":"10/01")", false, 0, "StartDate EndDate"},
        ConditionCase{"OnlyAStartDateIsNoWindow", R"("StartDate":"14/02")", false, 0, ""},
        ConditionCase{"ActivePeriodLive", R"("ActivePeriod":120)", true, 119 * Minute, ""},
        ConditionCase{"ActivePeriodNotStarted", R"("ActivePeriod":120)", false, 30 * Day, ""},
        ConditionCase{"ActivePeriodOverForGood", R"("ActivePeriod":120)", true, 30 * Day, "ActivePeriod"},
        ConditionCase{"ActivePeriodResting", R"("ActivePeriod":120,"ShowInterval":24)", true, 26 * Hour - Minute,
                      "ActivePeriod"},
        ConditionCase{"ActivePeriodStartsAnew", R"("ActivePeriod":120,"ShowInterval":24)", true, 26 * Hour + Minute, ""},
        ConditionCase{"AfterAPromoNeverCompleted", R"("АfterCompletePromo":"other")", false, 0, "АfterCompletePromo"},
        ConditionCase{"AfterTheEndOfAnUnknownPromo", R"("AfterEndedPomo":"nobody")", false, 0, ""},
        ConditionCase{"UnconfiguredCurrencyIsBelowAnyMinimum", R"("MinCurrency":[{"currencyId":"Coins","count":0}])",
                      false, 0, "MinCurrency"},
        ConditionCase{"UnconfiguredCurrencyIsUnderAnyMaximum", R"("MaxCurrency":[{"currencyId":"Vip","count":0}])",
                      false, 0, ""}),
    [](const ::testing::TestParamInfo<ConditionCase>& info) { return info.param.name; });


}  // namespace
