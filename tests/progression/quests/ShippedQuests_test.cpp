// The daily quests the desktop game ships: switched on, every quest of the pool finds its
// template (so it earns points), and a day always holds a quest that opening and finishing any
// picture advances.

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "progression/quests/QuestsTestSupport.h"
#include "progression/quests/kinds/QuestType.h"

namespace Tintora::ProgressionTests {
namespace {

class ShippedQuests : public QuestsTest {
protected:
    ShippedQuests() {
        const auto shipped = Engine::Files::ReadText(std::filesystem::path(TINTORA_ASSETS_DIR) / "ServiceConfigs" /
                                                     "QuestsService.json");
        EXPECT_TRUE(shipped) << shipped.error;
        if (shipped) WriteConfig("QuestsService", shipped.value);
    }
};

TEST_F(ShippedQuests, EveryDayHoldsThreeLiveQuestsAndOneThatAnyFinishedPictureAdvances) {
    for (uint32_t seed = 0; seed < 60; ++seed) {
        document.root = Core::JsonValue::object();
        Progression::QuestsService& service = LaunchOnDay(100, seed);
        ASSERT_TRUE(service.EnableService());
        ASSERT_EQ(service.GetSaveDailyQuests().DailyQuests.size(), 3u) << "seed " << seed;
        EXPECT_EQ(service.QuestObjects().size(), 3u) << "seed " << seed;
        EXPECT_FALSE(service.GetRewardsAllDay().empty());
        Publish("StartPattern", "Vehicles");
        Publish("EnterContent", "Vehicles");
        Publish("ContentCompleted", "Vehicles");
        Publish("CloseContent", "Vehicles");
        int advanced = 0;
        for (const Progression::SaveQuests& quest : service.GetSaveDailyQuests().DailyQuests) {
            advanced += quest.Points() > 0 ? 1 : 0;
            EXPECT_FALSE(quest.Rewards.empty()) << quest.Id;
        }
        EXPECT_GE(advanced, 1) << "seed " << seed;
    }
}

}  // namespace
}  // namespace Tintora::ProgressionTests
