// The timed bonuses on the stepped clock: ready at once for a new code, the count-down after a
// take, one grant for quick takes, the saved time's form, a clock set back, and the periods
// refused at load.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/ledger/CurrencyService.h"
#include "economy/timedbonus/HourlyBonusManager.h"
#include "economy/timedbonus/HourlyBonusTakeButton.h"
#include "economy/timedbonus/TimedBonusSupport.h"
#include "engine/SceneObject.h"
#include "engine/time/Culture.h"
#include "engine/ui/Text.h"
#include "ui/text/UniversalText.h"

namespace Tintora::EconomyTests {
namespace {

using Economy::HourlyBonusManager;
using ::testing::ElementsAre;

// Each test writes its configuration, sets the clock and loads the ledger before the bonus
// manager, then moves the clock and checks readiness, the balance and the saved time. A take
// stores the current time in the save, and the bonus is ready again one period later, 180 minutes
// here. Whole periods are crossed by setting the clock close to the moment wanted and then passing
// a second or more, so that the manager and the button update.
constexpr const char* Bonuses =
    R"({"configs":[{"Code":"180m","BonusEveryMinutes":180,"BonusCurrencyID":"Coins","BonusCurrencyValue":25}]})";

class HourlyBonusTest : public EconomyTest {
protected:
    HourlyBonusTest() {
        WriteConfig("CurrencyService", TimedBonusCurrencies);
        WriteConfig("HourlyBonusManager", Bonuses);
    }
    // The clock is set before the manager loads because a new code gets its first saved time
    // during the load, counted from the current time. A second call in one test acts as a new
    // launch over the same save: balances and take times carry over, and ledger is pointed at the
    // newly loaded service.
    HourlyBonusManager& StartAt(int64_t localTicks) {
        Restart();
        Clock().SetUtcNowTicks(localTicks);
        ledger = &LoadService<Economy::CurrencyService>("CurrencyService");
        return LoadService<HourlyBonusManager>("HourlyBonusManager");
    }
    int Coins() const { return ledger->GetCurrency(CURRENCY::Coins); }

    Economy::CurrencyService* ledger = nullptr;
};

TEST_F(HourlyBonusTest, TakenAt100030TheButtonShowsOneSecondLeftAt130029AndTheBonusIsReadyAt130030) {
    HourlyBonusManager& hourly = StartAt(LocalTicks(2026, 5, 5, 10, 0, 30));
    Engine::SceneObject& object = CreateObject("HourlyButton");
    object.AddComponent<Engine::UI::Button>();
    auto& button = object.AddComponent<Economy::HourlyBonusTakeButton>();
    Engine::SceneObject& timer = object.CreateChild("Timer");
    Engine::SceneObject& collect = object.CreateChild("Collect");
    button.TimerObject = &timer;
    button.CollectObject = &collect;
    timer.AddComponent<Engine::UI::Text>();
    button.Timer = &timer.AddComponent<UI::UniversalText>();
    EXPECT_TRUE(hourly.IsBonusReady("180m")) << "a new code is ready at once";
    World().Step();
    EXPECT_TRUE(collect.ActiveSelf());

    // The take falls at 10:00:30, so the bonus is due at 13:00:30, and one second later the label
    // has 02:59:59 left.
    button.OnButtonClick();
    EXPECT_EQ(Coins(), 25);
    PassSeconds(1);
    EXPECT_EQ(button.Timer->text(), "02:59:59");

    // Set two seconds before the due time; the second passed next brings the clock to 13:00:29,
    // the last second in which the bonus must still be locked.
    Clock().SetUtcNowTicks(LocalTicks(2026, 5, 5, 13, 0, 28));
    PassSeconds(1);
    EXPECT_FALSE(hourly.IsBonusReady("180m"));
    EXPECT_EQ(button.Timer->text(), "00:00:01");
    EXPECT_TRUE(timer.ActiveSelf());
    PassSeconds(1);
    EXPECT_TRUE(hourly.IsBonusReady("180m"));
    EXPECT_TRUE(collect.ActiveSelf());
    EXPECT_FALSE(timer.ActiveSelf());
}

TEST_F(HourlyBonusTest, QuickTakesInARowGrantOnceAndTheTimeIsSavedInTheInvariantForm) {
    HourlyBonusManager& hourly = StartAt(LocalTicks(2026, 5, 5, 10, 0, 30));
    PassSeconds(1);
    hourly.TakeBonus(PLACE::Lobby, "180m");
    // No time passes between the two takes, so the second meets the time stored by the first. It
    // is refused with the logged message, and the balance stays at 25 instead of reaching 50.
    hourly.TakeBonus(PLACE::Lobby, "180m");
    PassSeconds(1);

    EXPECT_EQ(Coins(), 25);
    EXPECT_THAT(log.Messages(), ::testing::Contains("HourlyBonusManager: Bonus is not ready"));
    EXPECT_EQ(document.root["HourlyBonus180m"]["LastTakeBonusTime"], "05/05/2026 10:00:31");

    std::vector<std::string> ready;
    // Subscribed after the takes, so the list holds just what is raised from here on. The clock
    // then lands exactly on 10:00:31 plus 180 minutes and runs three seconds more, which would
    // reveal an event repeated on later updates.
    hourly.BonusReadyEvent().Subscribe([&ready](const std::string& code) { ready.push_back(code); });
    Clock().SetUtcNowTicks(LocalTicks(2026, 5, 5, 13, 0, 31));
    PassSeconds(3);
    EXPECT_THAT(ready, ElementsAre("180m")) << "the ready event once a period";
}

TEST_F(HourlyBonusTest, ANewCodeOnADeviceOfAnotherCultureStoresItsFirstTimeInTheInvariantForm) {
    // Must be in force before the load, where the first time is formatted. German dates are
    // written with dots, so a time formatted by the current culture would come out as 05.05.2026
    // and fail the comparison below.
    const Engine::ScopedCurrentCulture german(Engine::CultureInfo::GermanGermany());
    HourlyBonusManager& hourly = StartAt(LocalTicks(2026, 5, 5, 10, 0, 30));

    ASSERT_TRUE(hourly.SaveOf("180m"));
    EXPECT_EQ(hourly.SaveOf("180m")->LastTakeBonusTime, "05/05/2026 07:00:30") << "one period back, with slashes";
    EXPECT_TRUE(hourly.IsBonusReady("180m"));
}

TEST_F(HourlyBonusTest, AClockSetBackNeverGrantsAgainAndLocksForOnePeriodAtMost) {
    HourlyBonusManager& hourly = StartAt(LocalTicks(2026, 5, 5, 10, 0, 0));
    hourly.TakeBonus(PLACE::Lobby, "180m");

    // The saved take now lies a day in the future. Counted from it, the wait would be 27 hours,
    // from 4 May 10:00 to 5 May 13:00; the expected timer is cut to one period of 3 hours.
    HourlyBonusManager& back = StartAt(LocalTicks(2026, 5, 4, 10, 0, 0));
    EXPECT_FALSE(back.IsBonusReady("180m"));
    EXPECT_EQ(back.GetTimer("180m"), Engine::TimeSpan(3, 0, 0));
    back.TakeBonus(PLACE::Lobby, "180m");
    EXPECT_EQ(Coins(), 25);

    Clock().SetUtcNowTicks(LocalTicks(2026, 5, 4, 13, 0, 0));
    PassSeconds(1);
    EXPECT_TRUE(back.IsBonusReady("180m"));
}

TEST_F(HourlyBonusTest, APeriodOfZeroOrLessIsRefusedAtLoad) {
    // Replaces the configuration written by the constructor, which works because the manager reads
    // it in StartAt.
    WriteConfig("HourlyBonusManager", R"({"configs":[
        {"Code":"none","BonusEveryMinutes":0,"BonusCurrencyID":"Coins","BonusCurrencyValue":5},
        {"Code":"back","BonusEveryMinutes":-5,"BonusCurrencyID":"Coins","BonusCurrencyValue":5}]})");
    HourlyBonusManager& hourly = StartAt(LocalTicks(2026, 5, 5, 10, 0, 0));

    EXPECT_THAT(log.Messages(Engine::LogLevel::Error),
                ElementsAre("HourlyBonusManager: the bonus none is refused: BonusEveryMinutes must be at least 1, not 0",
                            "HourlyBonusManager: the bonus back is refused: BonusEveryMinutes must be at least 1, not -5"));
    // A refused code can still be asked for; the take has to leave the balance alone.
    hourly.TakeBonus(PLACE::Lobby, "none");
    EXPECT_EQ(Coins(), 0);
}

}  // namespace
}  // namespace Tintora::EconomyTests
