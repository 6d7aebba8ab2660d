#pragma once
// The daily quests in the save document, under "Save Quests": the day's quests in the order
// drawn, the UTC day of the year they were drawn on, whether the day is done, and the day reward.

#include <string>
#include <vector>

#include "engine/records/Record.h"
#include "progression/quests/QuestsServiceConfig.h"

namespace Tintora::Progression {

// One quest of the day.
struct SaveQuests {
    std::string Id;
    // One flag per point, earned from the first on.
    std::vector<bool> IsFulfillmentPoints;
    // Collected: its rewards are granted.
    bool IsTakenQuest = false;
    // Its completion has been announced.
    bool IsShowPanel = false;
    std::vector<RewardQuest> Rewards;
    TINTORA_RECORD(SaveQuests, Id, IsFulfillmentPoints, IsTakenQuest, IsShowPanel, Rewards)

    int Points() const;
    bool IsComplete() const { return Points() == static_cast<int>(IsFulfillmentPoints.size()); }
};

struct SaveQuestsVO {
    std::vector<SaveQuests> DailyQuests;
    // The day of the year (1 to 366), in UTC, on which the quests were drawn.
    int LastDailyDate = 0;
    // Every quest of the day was collected, and the day reward given.
    bool IsTakenQuestAll = false;
    // The day-reward entry behind today's day reward (0 in the random mode).
    int LastNumRewardsAllDay = 0;
    std::vector<RewardQuest> RewardsAllDay;
    TINTORA_RECORD(SaveQuestsVO, DailyQuests, LastDailyDate, IsTakenQuestAll, LastNumRewardsAllDay, RewardsAllDay)
};

inline int SaveQuests::Points() const {
    int points = 0;
    for (const bool earned : IsFulfillmentPoints) points += earned ? 1 : 0;
    return points;
}

}  // namespace Tintora::Progression
