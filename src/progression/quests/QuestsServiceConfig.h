#pragma once
// The daily quests' configuration: the quest pool, the type groups in use, the bounds of the
// random rewards of a quest and of the day reward, and the currencies random rewards are made of.

#include <string>
#include <vector>

#include "core/services/ServiceConfig.h"
#include "engine/records/Record.h"

namespace Tintora::Progression {

// One reward line: a currency by name and its units.
struct RewardQuest {
    std::string Id;
    int Count = 0;
    TINTORA_RECORD(RewardQuest, Id, Count)
};

// The bounds of a random reward draw: a number of lines and a number of units over all lines,
// each from its minimum up to (not including) its maximum.
struct RandomRewardBounds {
    int minLines = 1;
    int maxLines = 5;
    int minUnits = 5;
    int maxUnits = 10;
};

// One configured quest (also the form of a day-reward entry).
struct ConfigQuestType {
    std::string Id;
    // Its type group (a ContentAppConstants::QuestsType name) and the name of its icon.
    std::string Type;
    // The kind's event key and the stem of its text key.
    std::string Key;
    // The kind's detail: a catalogue category, a number of minutes, a text-key stem.
    std::string Description;
    // Extra data of the kinds that need it (a booster sequence).
    std::string Specification;
    int CountPoints = 0;
    bool IsUseQuest = false;
    bool IsRandomRewardsForQuests = false;
    int MinCountRandomRewards = 1;
    int MaxCountRandomRewards = 5;
    int MinCurrencyCountRandomRewards = 5;
    int MaxCurrencyCountRandomRewards = 10;
    std::vector<RewardQuest> Rewards;
    TINTORA_RECORD(ConfigQuestType, Id, Type, Key, Description, Specification, CountPoints, IsUseQuest,
                   IsRandomRewardsForQuests, MinCountRandomRewards, MaxCountRandomRewards,
                   MinCurrencyCountRandomRewards, MaxCurrencyCountRandomRewards, Rewards)

    RandomRewardBounds Bounds() const {
        return {MinCountRandomRewards, MaxCountRandomRewards, MinCurrencyCountRandomRewards,
                MaxCurrencyCountRandomRewards};
    }
};

struct QuestsServiceConfig : Core::ServiceConfig {
    bool EnableQuestsServiceConfig = false;
    // A day is difficult with a chance of one in this many (1: every day; 0 or below: never).
    int ChanceGetDifficultTask = 0;
    // Every quest and the day reward get random rewards within the service-wide bounds.
    bool IsRandomForAllQuests = true;
    int MinCountRandomRewards = 1;
    int MaxCountRandomRewards = 5;
    int MinCurrencyCountRandomRewards = 5;
    int MaxCurrencyCountRandomRewards = 10;
    int MinCountRandomRewardsForDay = 1;
    int MaxCountRandomRewardsForDay = 5;
    int MinCurrencyCountRandomRewardsForDay = 5;
    int MaxCurrencyCountRandomRewardsForDay = 10;
    // One id per day-reward entry: the length of the day rewards' cycle.
    std::vector<std::string> IdsRewardsForAllQuests;
    // The day-reward entries, of which only the random bounds are used.
    std::vector<ConfigQuestType> RewardsForAllQuests;
    // The type groups in use, in the order in which they form the day's pool.
    std::vector<std::string> UsedQuestsTypes;
    // The currencies random rewards are made of.
    std::vector<std::string> RandomnCurrencies;
    std::vector<ConfigQuestType> Quests;
    // The first day holds every usable quest of the pool.
    bool IsTest = false;
    TINTORA_RECORD(QuestsServiceConfig, RemoteVarID, EnableQuestsServiceConfig, ChanceGetDifficultTask,
                   IsRandomForAllQuests, MinCountRandomRewards, MaxCountRandomRewards, MinCurrencyCountRandomRewards,
                   MaxCurrencyCountRandomRewards, MinCountRandomRewardsForDay, MaxCountRandomRewardsForDay,
                   MinCurrencyCountRandomRewardsForDay, MaxCurrencyCountRandomRewardsForDay, IdsRewardsForAllQuests,
                   RewardsForAllQuests, UsedQuestsTypes, RandomnCurrencies, Quests, IsTest)

    RandomRewardBounds QuestBounds() const {
        return {MinCountRandomRewards, MaxCountRandomRewards, MinCurrencyCountRandomRewards,
                MaxCurrencyCountRandomRewards};
    }
    RandomRewardBounds DayBounds() const {
        return {MinCountRandomRewardsForDay, MaxCountRandomRewardsForDay, MinCurrencyCountRandomRewardsForDay,
                MaxCurrencyCountRandomRewardsForDay};
    }
    // The first entry of the pool with that id; null when there is none.
    const ConfigQuestType* QuestById(const std::string& id) const {
        for (const ConfigQuestType& quest : Quests) {
            if (quest.Id == id) return &quest;
        }
        return nullptr;
    }
};

}  // namespace Tintora::Progression
