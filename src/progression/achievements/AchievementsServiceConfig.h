#pragma once
// The achievements' configuration: the master switch, the achievements in display order (each
// with its id, whether it is used, and up to five tiers of a point target and rewards), and the
// least number of cards the feed block shows.

#include <string>
#include <vector>

#include "core/contracts/CurrencyReward.h"
#include "core/services/ServiceConfig.h"
#include "engine/records/Record.h"

namespace Tintora::Progression {

struct AchievementsServiceConfig : Core::ServiceConfig {
    // One tier: the points that finish it (distinct within an achievement, where they also name
    // the tier) and what collecting it gives.
    struct AchievementType {
        int CountPoints = 0;
        std::vector<Economy::CurrencyReward> Rewards;
        TINTORA_RECORD(AchievementType, CountPoints, Rewards)
    };

    struct ConfigAchievements {
        std::string ID;
        bool IsUseAchievement = false;
        std::vector<AchievementType> AchievementTypes;
        TINTORA_RECORD(ConfigAchievements, ID, IsUseAchievement, AchievementTypes)
    };

    bool EnableAchievementsServiceConfig = false;
    std::vector<ConfigAchievements> Achievements;
    int MinCountItemInMyFeed = 0;
    TINTORA_RECORD(AchievementsServiceConfig, RemoteVarID, EnableAchievementsServiceConfig, Achievements,
                   MinCountItemInMyFeed)

    // The first configured achievement of that id; null when there is none.
    const ConfigAchievements* AchievementById(const std::string& id) const {
        for (const ConfigAchievements& achievement : Achievements) {
            if (achievement.ID == id) return &achievement;
        }
        return nullptr;
    }
};

}  // namespace Tintora::Progression
