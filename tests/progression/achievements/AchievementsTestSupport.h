#pragma once
// Shared by the achievements' tests: each launch is a new run over one asset folder and one
// stored save, with the ledger, the texts, the achievements (unless left out), the daily quests
// and the profile manager loaded in the start-up loader's order.

#include <string>
#include <vector>

#include "progression/achievements/AchievementsService.h"
#include "progression/quests/QuestsTestSupport.h"

namespace Tintora::ProgressionTests {

// One configured achievement; tiers as "points:coins" pairs, each tier rewarding that many coins.
inline std::string ConfiguredAchievement(const std::string& id, const std::vector<int>& points, bool used = true) {
    std::string tiers;
    for (const int target : points) {
        if (!tiers.empty()) tiers += ",";
        tiers += R"({"CountPoints":)" + std::to_string(target) + R"(,"Rewards":[{"currencyId":"Coins","count":)" +
                 std::to_string(target * 10) + "}]}";
    }
    return R"({"ID":")" + id + R"(","IsUseAchievement":)" + (used ? "true" : "false") +
           R"(,"AchievementTypes":[)" + tiers + "]}";
}

inline std::string AchievementsConfig(const std::string& achievements, bool enabled = true) {
    return R"({"EnableAchievementsServiceConfig":)" + std::string(enabled ? "true" : "false") +
           R"(,"MinCountItemInMyFeed":3,"Achievements":[)" + achievements + "]}";
}

class AchievementsTest : public QuestsTest {
protected:
    AchievementsTest() { WriteConfig("AchievementsService", AchievementsConfig(ConfiguredAchievement("ContentCompleted", {5, 20, 50}))); }

    // A new run; without the achievements when withAchievements is false.
    Progression::AchievementsService* Launch(bool withAchievements = true) {
        Restart();
        Clock().SetUtcNowTicks(NoonOfDay(100));
        ledger = &LoadService<Economy::CurrencyService>("CurrencyService");
        texts = &CreateService<Localisation::FakeLocalisationManager>("Localisation");
        texts->SetTranslation("Achievments/ContentCompleted_def", "Finish {0}");
        texts->Load();
        achievements = withAchievements ? &LoadService<Progression::AchievementsService>("AchievementsService") : nullptr;
        random.InitState(7);
        quests = &CreateService<Progression::QuestsService>("QuestsService");
        quests->UseRandom(random);
        quests->Load();
        LoadService<Progression::ProfileManager>("ProfileManager");
        return achievements;
    }

    // The tiers of an achievement in list order, as "points/count" with a "collected" mark.
    std::vector<std::string> TiersOf(const std::string& id) const {
        std::vector<std::string> shown;
        for (const Progression::AchievementItem& tier : achievements->Tiers()) {
            if (tier.Id == id) shown.push_back(Describe(tier));
        }
        return shown;
    }
    static std::string Describe(const Progression::AchievementItem& tier) {
        return tier.Id + " " + std::to_string(tier.NumCompleted) + "/" + std::to_string(tier.Count) +
               (tier.IsCollect ? " collected" : "");
    }
    void PublishTimes(int times, const std::string& id, const std::string& description = "") {
        for (int i = 0; i < times; ++i) Publish(id, description);
    }

    Progression::AchievementsService* achievements = nullptr;
};

}  // namespace Tintora::ProgressionTests
