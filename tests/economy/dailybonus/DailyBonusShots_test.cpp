// The daily-bonus week drawn in a real GL window, with the first day claimed, the second missed
// and the third today, written to screenshots/ for people to look at.

#include <gtest/gtest.h>

#include "economy/EconomyShotSupport.h"
#include "economy/dailybonus/DailyBonusPopup.h"
#include "economy/dailybonus/DailyBonusService.h"
#include "economy/dailybonus/DailyBonusSupport.h"
#include "economy/dailybonus/DailyRewardView.h"

namespace Tintora::EconomyTests {
namespace {

class DailyBonusShots : public EconomyShotTest {};

TEST_F(DailyBonusShots, TheWeekWithAClaimedAMissedDayAndToday) {
    // The save keeps dates as whole days. Dividing the ticks of noon by the ticks of a day drops
    // the half day, so any hour of that date gives the same number.
    const int64_t firstDay = NoonOf(2026, 3, 10) / Engine::TicksPerDay;
    // The state left by a single claim on 10 March, placed in the save before anything loads.
    // IsSkipDay is left out, so the missed 11th has to be worked out from the dates when the week
    // opens.
    document.root["Daily_daily"] = {{"lastDailyDate", firstDay},
                                    {"IsBonusGiven", {true, false, false, false, false, false, false}},
                                    {"FirstDayOfWeek", firstDay}};
    Clock().SetUtcNowTicks(NoonOf(2026, 3, 12));
    StartEconomy(0);
    // A machine without a GL context skips the test instead of failing it.
    if (!OpenGl()) GTEST_SKIP() << "no OpenGL ES 3 context on the SDL offscreen video driver";
    Translate({{"DailyBonusTitle", "Daily bonus"},
               {"DailyBonusSubtitle", "Come back every day for a reward"},
               {"DailyClaim", "Claim"},
               {"DailyClaimX2", "Claim x2"},
               {"DailyMissed", "Missed"},
               {"DailyStreakBroken", "Streak broken"}});
    WriteConfig("DailyBonusService", DailyConfig(DailyLine("daily", false)));
    LoadService<Economy::DailyBonusService>("DailyBonusService");
    popups->ShowPopupAsync(POPUP::DailyBonusPopup, UI::PopupShow::STACK).Forget();
    Shoot("daily_bonus_week");

    // Read after Shoot, since the popup was shown without waiting and no step is made here before
    // the shot.
    auto* popup = popups->GetCurrentPopup<Economy::DailyBonusPopup>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->_days[0]->_fade->ActiveSelf());
    EXPECT_TRUE(popup->_days[1]->_daySkip->ActiveSelf());
    EXPECT_TRUE(popup->_days[2]->_today->ActiveSelf());
}

}  // namespace
}  // namespace Tintora::EconomyTests
