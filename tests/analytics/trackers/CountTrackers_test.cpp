// The trackers that count across launches: the level counter's points and the rewarded ads
// before the "ads" achievement; both wait for their service to come.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/trackers/AdsOptimisationTracker.h"
#include "analytics/trackers/CurrencyCountTracker.h"
#include "analytics/trackers/TrackersTestSupport.h"
#include "engine/io/Preferences.h"
#include "support/FakeAdsManager.h"

namespace Tintora::AnalyticsTests {
namespace {

using Reported = std::vector<std::string>;

// Lets the currency ledger appear only after the tracker is already running, so each test also
// passes through the tracker's wait for it.
class LevelCounterTest : public TrackersTest {
protected:
    // A launch whose ledger comes a moment after the tracker woke.
    TestBalances& Launch() {
        Restart();
        AddTracker<Analytics::CurrencyCountTracker>();
        Step(5);
        auto& balances = AddService<TestBalances>("Currencies");
        // Gives the tracker time to find the ledger before a test changes a balance.
        Step(10);
        return balances;
    }
};

TEST_F(LevelCounterTest, EachBalanceChangeReportsAtMostTheNextPointReached) {
    struct Change {
        CURRENCY currency;
        int balance;
        Reported reported;
    };
    // The rows build on one another. A level of 45 passes both 30 and 40 but reports 30 alone; the
    // next change, to 46, reports 40. At 47 no further point is reached, coins do not count, and
    // falling back to 40 repeats nothing.
    const std::vector<Change> changes{
        {CURRENCY::Level, 29, {}},
        {CURRENCY::Level, 45, {"CustomEvent tn_level_completed_30 0"}},
        {CURRENCY::Level, 46, {"CustomEvent tn_level_completed_40 0"}},
        {CURRENCY::Level, 47, {}},
        {CURRENCY::Coins, 500, {}},
        {CURRENCY::Level, 40, {}},
    };
    TestBalances& balances = Launch();
    for (const Change& change : changes) {
        // Reports pile up over the rows, so only those added after this count belong to the
        // current change.
        const size_t before = Reports().size();
        balances.Set(change.currency, change.balance);
        EXPECT_EQ(Reported(Reports().begin() + static_cast<long>(before), Reports().end()), change.reported)
            << EnumToString(change.currency) << " " << change.balance;
    }
    EXPECT_EQ(Engine::Preferences::GetInt(Analytics::CurrencyCountTracker::TrackCountKey), 40);
}

TEST_F(LevelCounterTest, ALaterLaunchGoesOnFromThePointReportedLast) {
    // Reports point 30 in the first launch, so the same level of 35 has nothing left to report in
    // the second.
    Launch().Set(CURRENCY::Level, 35);
    TestBalances& balances = Launch();
    balances.Set(CURRENCY::Level, 35);
    EXPECT_TRUE(Reports().empty());
    // Even a jump to 160 reports just the next point, 40, since one change yields one report at
    // most.
    balances.Set(CURRENCY::Level, 160);
    EXPECT_EQ(Reports(), (Reported{"CustomEvent tn_level_completed_40 0"}));
}

// Plays launches in which the ads service is missing at the tracker's first look, so counting
// begins only after a retry.
class RewardedAdsTest : public TrackersTest {
protected:
    // A launch whose ads service comes after the tracker looked for it once.
    Ads::FakeAdsManager& Launch() {
        Restart();
        AddTracker<Analytics::AdsOptimisationTracker>();
        Step();
        auto& ads = AddService<Ads::FakeAdsManager>("Ads");
        EXPECT_EQ(ads.RewardCompleted().Count(), 0u);
        // One long frame, just over the retry time, is enough to trigger the second look. Ads
        // completed before it would have no listener and go uncounted.
        Step(1, Analytics::AdsOptimisationTracker::ServiceRetrySeconds + 0.1);
        EXPECT_EQ(ads.RewardCompleted().Count(), 1u) << "it looks again after the retry time";
        return ads;
    }
    static void CompleteRewarded(Ads::FakeAdsManager& ads, int count) {
        for (int i = 0; i < count; ++i) ads.RewardCompleted().Raise(PLACE::Shop, "");
    }
};

TEST_F(RewardedAdsTest, TheFourthCompletedRewardedAdAcrossLaunchesUnlocksTheAdsAchievementOnce) {
    // Three ads stay one short of the achievement. Their count has to survive the restart for the
    // single ad of the next launch to be the fourth.
    CompleteRewarded(Launch(), 3);
    EXPECT_TRUE(Reports().empty());

    Ads::FakeAdsManager& ads = Launch();
    CompleteRewarded(ads, 1);
    EXPECT_EQ(Reports(), (Reported{"AchievementUnlocked ads"}));
    EXPECT_EQ(Engine::Preferences::GetInt(Analytics::AdsOptimisationTracker::CountKey), 4);
    CompleteRewarded(ads, 1);
    EXPECT_EQ(Reports().size(), 1u) << "the fifth ad reports nothing";
    // Counting goes on after the unlock, so the achievement depends on reaching exactly the fourth
    // ad and not on the counter stopping there.
    EXPECT_EQ(Engine::Preferences::GetInt(Analytics::AdsOptimisationTracker::CountKey), 5);
}

}  // namespace
}  // namespace Tintora::AnalyticsTests
