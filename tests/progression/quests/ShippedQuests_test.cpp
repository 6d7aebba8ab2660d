// The daily quests the desktop game ships: switched on, every quest of the pool finds its
// template (so it earns points), and a day always holds a quest that opening and finishing any
// picture advances.

#include <gtest/gtest.h>

#include "core/remote/JsonRemoteConfigBackend.h"
#include "engine/io/Files.h"
#include "engine/records/Record.h"
#include "progression/quests/QuestsServiceConfig.h"
#include "progression/quests/QuestsTestSupport.h"
#include "progression/quests/kinds/QuestType.h"

namespace Tintora::ProgressionTests {
namespace {

// Runs the quests service on the shipped QuestsService.json and checks the days it draws. The
// fixture swaps the small pool's config for the shipped one, so a later LaunchOnDay loads it; the
// day test then launches once per seed over an emptied save and publishes one picture's records.
// The remote test launches nothing: it overlays the shipped file, then the remote values, on
// config records and compares the copies.
class ShippedQuests : public QuestsTest {
protected:
    ShippedQuests() {
        // The base constructor has already written the small pool's config under the same name, so
        // this write has to come after it and before a launch.
        const auto shipped = Engine::Files::ReadText(std::filesystem::path(TINTORA_ASSETS_DIR) / "ServiceConfigs" /
                                                     "QuestsService.json");
        EXPECT_TRUE(shipped) << shipped.error;
        if (shipped) WriteConfig("QuestsService", shipped.value);
    }
};

TEST_F(ShippedQuests, EveryDayHoldsThreeLiveQuestsAndOneThatAnyFinishedPictureAdvances) {
    for (uint32_t seed = 0; seed < 60; ++seed) {
        // Each seed launches on day 100, so a save left from the previous seed would already hold
        // that day's quests; emptying it makes the seed decide the draw.
        document.root = Core::JsonValue::object();
        Progression::QuestsService& service = LaunchOnDay(100, seed);
        ASSERT_TRUE(service.EnableService());
        ASSERT_EQ(service.GetSaveDailyQuests().DailyQuests.size(), 3u) << "seed " << seed;
        // The saved list and the live objects are checked apart: a saved quest without a live
        // object could not earn points.
        EXPECT_EQ(service.QuestObjects().size(), 3u) << "seed " << seed;
        EXPECT_FALSE(service.GetRewardsAllDay().empty());
        Publish("StartPattern", "Vehicles");
        Publish("EnterContent", "Vehicles");
        Publish("ContentCompleted", "Vehicles");
        Publish("CloseContent", "Vehicles");
        int advanced = 0;
        for (const Progression::SaveQuests& quest : service.GetSaveDailyQuests().DailyQuests) {
            // A quest counts once however many points the four records gave it, so the sum is the
            // number of quests advanced.
            advanced += quest.Points() > 0 ? 1 : 0;
            EXPECT_FALSE(quest.Rewards.empty()) << quest.Id;
        }
        EXPECT_GE(advanced, 1) << "seed " << seed;
    }
}

// The shipped remote document keys the quests' values on the painters' tags: a painter's days
// turn difficult more often and their chests give more, and each value fits the config.
TEST(ShippedRemoteQuests, PaintersTagsGiveTheirQuestValuesAndOtherPlayersKeepTheShippedOnes) {
    const auto shipped = Engine::Files::ReadText(std::filesystem::path(TINTORA_ASSETS_DIR) / "ServiceConfigs" /
                                                 "QuestsService.json");
    const auto remote = Engine::Files::ReadText(std::filesystem::path(TINTORA_ASSETS_DIR) / "RemoteConfig" / "defaults.json");
    ASSERT_TRUE(shipped && remote);
    Progression::QuestsServiceConfig config;
    ASSERT_TRUE(Engine::Records::OverlayFromText(config, shipped.value).ok);
    Core::RemoteConfigDocument document;
    std::string error;
    ASSERT_TRUE(Core::JsonRemoteConfigBackend::ParseDocument(remote.value, document, error)) << error;
    // The config itself names the key its remote values are filed under; this check also covers
    // the lookup with at() below.
    ASSERT_EQ(document.values.count(config.RemoteVarID), 1u);

    // Overlaid on a copy, so that config keeps the shipped values as the baseline of the
    // comparisons.
    Progression::QuestsServiceConfig everyone = config;
    ASSERT_TRUE(Engine::Records::OverlayFromText(everyone, document.values.at(config.RemoteVarID)).ok);
    EXPECT_EQ(everyone.ChanceGetDifficultTask, config.ChanceGetDifficultTask);
    EXPECT_EQ(everyone.MaxCurrencyCountRandomRewardsForDay, config.MaxCurrencyCountRandomRewardsForDay);

    // The fixed count keeps the loop from passing on an empty map.
    ASSERT_EQ(document.byUserTag.size(), 2u);
    for (const auto& [tag, values] : document.byUserTag) {
        SCOPED_TRACE(tag);
        // Each tag starts again from the shipped values, so nothing set by one tag carries over to
        // the next.
        Progression::QuestsServiceConfig tagged = config;
        const auto result = Engine::Records::OverlayFromText(tagged, values.at(config.RemoteVarID));
        ASSERT_TRUE(result.ok) << result.error;
        // Both comparisons are strict: a tag that only repeats the shipped value fails.
        EXPECT_LT(tagged.ChanceGetDifficultTask, config.ChanceGetDifficultTask);
        EXPECT_GT(tagged.MinCurrencyCountRandomRewardsForDay, config.MinCurrencyCountRandomRewardsForDay);
        // A tag that raises the minimum alone is held against the shipped maximum, which the copy
        // still carries.
        EXPECT_LE(tagged.MinCurrencyCountRandomRewardsForDay, tagged.MaxCurrencyCountRandomRewardsForDay);
    }
}

}  // namespace
}  // namespace Tintora::ProgressionTests
