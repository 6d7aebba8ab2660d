// The VIP day reward's once-a-day rule: collected at any time of a day, it is ready again from
// 06:00 of the next day; the moment reaches the device's preference file at once, and a stored
// value that is not a tick count lets the reward through.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "economy/vip/VipDayRewardPromoBehavior.h"
#include "engine/RunContext.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Preferences.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "support/TestPaths.h"

namespace Tintora::EconomyTests {
namespace {

using Economy::VipDayRewardPromoBehavior;

constexpr int64_t TicksPerHour = 3600 * Engine::TicksPerSecond;

class VipDayReward : public ::testing::Test {
protected:
    VipDayReward() {
        // Local time two hours ahead of UTC: the day's rule reads local time.
        clock.SetUtcOffsetTicks(2 * TicksPerHour);
        StartRun();
    }

    void StartRun() {
        run.reset();
        run.emplace();
        Engine::PersistentFolder::Set(dir.Path());
    }
    void SetLocalNow(const Engine::DateTime& local) { clock.SetUtcNowTicks(local.Ticks() - 2 * TicksPerHour); }

    TestSupport::TempDir dir;
    Engine::SteppedClock clock;
    Engine::ScopedCurrentClock clockScope{clock};
    std::optional<Engine::RunContext> run;
};

TEST_F(VipDayReward, ACollectedRewardIsReadyAgainFromSixOClockOfTheNextDay) {
    struct Case {
        const char* name;
        Engine::DateTime collected;
    };
    const Case cases[] = {
        {"collected before six", {2026, 5, 5, 5, 0, 0}},
        {"collected at six", {2026, 5, 5, 6, 0, 0}},
        {"collected late in the evening", {2026, 5, 5, 23, 30, 0}},
    };
    const Engine::DateTime sixNextDay{2026, 5, 6, 6, 0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Preferences::DeleteAll();
        SetLocalNow(c.collected);
        EXPECT_TRUE(VipDayRewardPromoBehavior::IsDayRewardReady()) << "never collected";
        VipDayRewardPromoBehavior::OnGiveReward();
        EXPECT_FALSE(VipDayRewardPromoBehavior::IsDayRewardReady());

        // Read back by the next run from the device's file.
        StartRun();
        SetLocalNow(sixNextDay.AddSeconds(-1));
        EXPECT_FALSE(VipDayRewardPromoBehavior::IsDayRewardReady());
        SetLocalNow(sixNextDay);
        EXPECT_TRUE(VipDayRewardPromoBehavior::IsDayRewardReady());
    }
}

TEST_F(VipDayReward, AStoredTimeThatIsNotATickCountLetsTheRewardThrough) {
    for (const char* stored : {"", "tomorrow", "638500000000000000x"}) {
        SCOPED_TRACE(stored);
        Engine::Preferences::SetString(VipDayRewardPromoBehavior::GiveTimeKey, stored);
        EXPECT_TRUE(VipDayRewardPromoBehavior::IsDayRewardReady());
    }
}

TEST_F(VipDayReward, ARewardGivenOnFiveMayLateInTheEveningStoresTheTicksOfSixMayAtSix) {
    SetLocalNow({2026, 5, 5, 23, 30, 0});
    VipDayRewardPromoBehavior::OnGiveReward();
    EXPECT_EQ(Engine::Preferences::GetString(VipDayRewardPromoBehavior::GiveTimeKey),
              std::to_string(Engine::DateTime(2026, 5, 6, 6, 0, 0).Ticks()));
}

TEST_F(VipDayReward, AClockSetBackLocksTheRewardUntilSixOClockOfTheNextDayAtMost) {
    SetLocalNow({2026, 5, 10, 12, 0, 0});
    VipDayRewardPromoBehavior::OnGiveReward();

    SetLocalNow({2026, 5, 5, 12, 0, 0});
    EXPECT_FALSE(VipDayRewardPromoBehavior::IsDayRewardReady()) << "the setback lets nothing through";
    EXPECT_EQ(Engine::Preferences::GetString(VipDayRewardPromoBehavior::GiveTimeKey),
              std::to_string(Engine::DateTime(2026, 5, 6, 6, 0, 0).Ticks()));
    SetLocalNow({2026, 5, 6, 5, 59, 59});
    EXPECT_FALSE(VipDayRewardPromoBehavior::IsDayRewardReady());
    SetLocalNow({2026, 5, 6, 6, 0, 0});
    EXPECT_TRUE(VipDayRewardPromoBehavior::IsDayRewardReady());
}

}  // namespace
}  // namespace Tintora::EconomyTests
