/*
 * Builds the parameter maps for quest events, keyed by the names of the analytics enum. Each event
 * builder fills its own map first and then hands it to the shared reward step, which adds to the
 * amounts already there.
 */
#include "progression/quests/QuestAnalytics.h"

#include <string_view>

#include "content/ContentAppConstants.h"
#include "core/constants/EnumNames.h"

namespace Tintora::Progression {
namespace {

using Property = ContentApp::ContentAppConstants::AnalyticsProperties;

struct RewardProperty {
    std::string_view currency;
    Property property;
};

// The text is compared with the reward's Id exactly, including case; a currency missing here is
// left out of the events.
constexpr RewardProperty RewardProperties[] = {
    {"Bomb", Property::pr_rewarded_bomb},   {"Fill", Property::pr_rewarded_fill},
    {"FillColor", Property::pr_rewarded_fillcolor}, {"Coins", Property::pr_rewarded_coins},
    {"Needle", Property::pr_rewarded_needle}, {"Hint", Property::pr_rewarded_hint},
};

constexpr Property CompletedQuestProperties[] = {Property::pr_quest_completed_1, Property::pr_quest_completed_2,
                                                 Property::pr_quest_completed_3};

}  // namespace

void AddRewardProperties(Analytics::AnalyticsParameters& properties, const std::vector<RewardQuest>& rewards) {
    for (const RewardQuest& reward : rewards) {
        for (const RewardProperty& known : RewardProperties) {
            if (reward.Id != known.currency) continue;
            // Indexing creates the entry when it is new, and an entry without an integer counts as
            // 0. Coins 50 followed by Coins 20 gives 50, then 70.
            Analytics::AnalyticsValue& value = properties[EnumToString(known.property)];
            const int64_t* earlier = std::get_if<int64_t>(&value);
            value = (earlier ? *earlier : 0) + static_cast<int64_t>(reward.Count);
        }
    }
}

Analytics::AnalyticsParameters QuestCollectedProperties(const std::string& id, const std::vector<RewardQuest>& rewards) {
    Analytics::AnalyticsParameters properties{{EnumToString(Property::pr_quest_id), id}};
    AddRewardProperties(properties, rewards);
    return properties;
}

Analytics::AnalyticsParameters DayCompletedProperties(const SaveQuestsVO& day) {
    Analytics::AnalyticsParameters properties;
    // Stops at the shorter of the two lists: a day of two quests sets no third property, and
    // quests past the third are not reported.
    for (size_t i = 0; i < std::size(CompletedQuestProperties) && i < day.DailyQuests.size(); ++i) {
        properties[EnumToString(CompletedQuestProperties[i])] = day.DailyQuests[i].Id;
    }
    AddRewardProperties(properties, day.RewardsAllDay);
    return properties;
}

}  // namespace Tintora::Progression
