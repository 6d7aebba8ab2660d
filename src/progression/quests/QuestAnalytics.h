#pragma once
// The properties of the daily quests' analytics events: the quest collected with its rewards,
// and the day completed with its three quests and the day reward.

#include <string>
#include <vector>

#include "core/contracts/IAnalyticsManager.h"
#include "progression/quests/QuestsSave.h"

namespace Tintora::Progression {

// One property per rewarded booster or coins currency ("pr_rewarded_hint" ...) with its units;
// lines of one currency add up. Other currencies add nothing.
void AddRewardProperties(Analytics::AnalyticsParameters& properties, const std::vector<RewardQuest>& rewards);

// "pr_quest_id" and the reward properties of the quest.
Analytics::AnalyticsParameters QuestCollectedProperties(const std::string& id, const std::vector<RewardQuest>& rewards);

// "pr_quest_completed_1" to "_3" (the first three daily quests) and the day reward's properties.
Analytics::AnalyticsParameters DayCompletedProperties(const SaveQuestsVO& day);

}  // namespace Tintora::Progression
