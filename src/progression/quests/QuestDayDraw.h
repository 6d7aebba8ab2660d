#pragma once
// The draw of a day's quests from the configuration: three quests of three different type
// groups on a normal day, three quests of the difficult group on a difficult day, or every
// usable quest of the pool on a test day; each quest with its rewards, and the day reward.

#include <optional>
#include <string>
#include <vector>

#include "content/ContentAppConstants.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "progression/quests/QuestsSave.h"
#include "progression/quests/QuestsServiceConfig.h"

namespace Tintora::Progression {

inline constexpr int QuestsInDay = 3;

// The day reward drawn: the entry it comes from and its lines.
struct DayRewardDraw {
    int entryIndex = 0;
    std::vector<RewardQuest> rewards;
};

class QuestDayDraw {
public:
    using QuestsType = ContentApp::ContentAppConstants::QuestsType;

    QuestDayDraw(const QuestsServiceConfig& config, Engine::Random& random, const Engine::ILogContext* logContext);

    // Whether the configuration names at least three distinct type groups; logs the error when not.
    bool HasEnoughTypes() const;
    // The day's quests; none without enough types.
    std::vector<SaveQuests> DrawDay();
    // One quest for every usable entry of the pool, in pool order; none without enough types.
    std::vector<SaveQuests> DrawTestDay();
    // The rewards a quest of this id gets when drawn; each call in a random mode draws anew.
    std::vector<RewardQuest> RewardsOf(const std::string& id);
    // The next day reward after the entry lastIndex (the first on a first start); nothing when
    // no day-reward entry is configured.
    std::optional<DayRewardDraw> DrawDayReward(bool firstStart, int lastIndex);

    // The configured type groups that name a member, each once, in order.
    std::vector<QuestsType> UsedTypes() const;
    // The configured random currencies that name a member, by their member names.
    std::vector<std::string> RandomCurrencies() const;

private:
    struct Group {
        QuestsType type;
        std::vector<std::string> ids;
    };

    std::vector<Group> BuildGroups() const;
    bool IsDifficultDay();
    SaveQuests NewQuest(const ConfigQuestType& entry);
    // A random id of the group.
    const std::string& PickId(const Group& group);

    const QuestsServiceConfig& _config;
    Engine::Random& _random;
    const Engine::ILogContext* _logContext;
};

}  // namespace Tintora::Progression
