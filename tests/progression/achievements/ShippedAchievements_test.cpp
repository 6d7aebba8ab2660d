// The achievements the desktop game ships: switched on, each used achievement's tiers rise and
// fit the tier names, every tier rewards something, and colouring a picture (opening, starting,
// using a hint, finishing) advances some of them.

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "progression/achievements/AchievementsTestSupport.h"

namespace Tintora::ProgressionTests {
namespace {

// The base constructor has already written a test configuration, and this one replaces it with the
// shipped file before Launch reads it. If the file cannot be read, the failure is reported and the
// base's configuration stays in place.
class ShippedAchievements : public AchievementsTest {
protected:
    ShippedAchievements() {
        const auto shipped = Engine::Files::ReadText(std::filesystem::path(TINTORA_ASSETS_DIR) / "ServiceConfigs" /
                                                     "AchievementsService.json");
        EXPECT_TRUE(shipped) << shipped.error;
        if (shipped) WriteConfig("AchievementsService", shipped.value);
    }
};

TEST_F(ShippedAchievements, AreOnWithRisingNamedTiersAndAdvanceWhileAPictureIsColoured) {
    Launch();
    ASSERT_TRUE(achievements->EnableService());
    const Progression::AchievementsServiceConfig& config = achievements->Config();
    ASSERT_GE(config.Achievements.size(), 3u);
    for (const auto& achievement : config.Achievements) {
        EXPECT_TRUE(achievement.IsUseAchievement) << achievement.ID;
        // Tiers beyond MaxTiers have no name and would be left out by the service, so a longer
        // list is refused here.
        ASSERT_LE(achievement.AchievementTypes.size(), Progression::MaxTiers) << achievement.ID;
        // Starting from 0 makes the first target positive, and the strict comparison also rejects
        // repeats such as 5, 5.
        int last = 0;
        for (const auto& tier : achievement.AchievementTypes) {
            EXPECT_GT(tier.CountPoints, last) << achievement.ID;
            last = tier.CountPoints;
            EXPECT_FALSE(tier.Rewards.empty()) << achievement.ID;
            for (const auto& reward : tier.Rewards) EXPECT_TRUE(reward.CurrencyType().has_value()) << reward.currencyId;
            EXPECT_TRUE(achievements->GetGradationById(achievement.ID, tier.CountPoints).has_value()) << achievement.ID;
        }
    }
    // One picture's worth of records, each published once. The hint counts for UseBooster and for
    // UseBoosterHint.
    Publish("StartPattern", "Animals");
    Publish("EnterContent", "Animals");
    Publish("UseBooster", "Hint");
    Publish("ContentCompleted", "Animals");
    Publish("CloseContent", "Animals");
    int advanced = 0;
    for (const Progression::AchievementItem& tier : achievements->Tiers()) advanced += tier.NumCompleted > 0 ? 1 : 0;
    // Every tier must have gained a point, so a shipped achievement that none of these five
    // records feeds fails here.
    EXPECT_EQ(advanced, static_cast<int>(achievements->Tiers().size())) << "every shipped achievement is a player's fact";
    // At least three tiers must have targets low enough to be finished by this single picture.
    EXPECT_GE(achievements->GetCountCollectable(), 3);
}

}  // namespace
}  // namespace Tintora::ProgressionTests
