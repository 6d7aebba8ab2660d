#pragma once
// The daily quests as their views see them: the saved day (its quests, whether it is done, the
// day reward), the configuration and its lookups by quest id, the collection of a quest, and
// the events that refresh the views.

#include <optional>
#include <string>
#include <vector>

#include "core/constants/Constants.h"
#include "core/services/ServiceType.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "progression/profile/IProfileFeature.h"
#include "progression/quests/QuestsSave.h"
#include "progression/quests/QuestsServiceConfig.h"

namespace Engine {
class SceneObject;
}

namespace Tintora::Progression {

class IQuestsService : public IProfileFeature {
    TINTORA_BINDABLE(Tintora::Progression::IQuestsService)
public:
    // A quest was collected.
    virtual Engine::EventSource<>& OnCheckCountCompleteQuests() = 0;
    // The last quest of the day was collected.
    virtual Engine::EventSource<>& OnCompleteAllQuests() = 0;
    // Once a second: the time left until local midnight, "HH:mm:ss".
    virtual Engine::EventSource<const std::string&>& OnTimeCompleteQuests() = 0;
    // +1 when a quest's points become complete for the first time, -1 when one is collected.
    virtual Engine::EventSource<int, REASON>& OnCollectQuest() = 0;

    virtual const SaveQuestsVO& GetSaveDailyQuests() const = 0;
    // The first daily quest of that id; null when there is none.
    virtual const SaveQuests* GetSaveById(const std::string& id) const = 0;
    // Records a point for the first uncollected daily quest of that id and announces its
    // completion; with isCollect it collects that quest instead, when all its points are earned.
    virtual void SaveQuest(const std::string& id, bool isCollect, bool isShowPanel) = 0;
    // Collects daily quest index when all its points are earned and it is not collected yet:
    // grants its rewards, their icons flying from flyFrom[i] (reward line i) to their counters.
    // Answers whether it collected it.
    virtual bool CollectQuest(size_t index, const std::vector<Engine::Ref<Engine::SceneObject>>& flyFrom) = 0;
    virtual bool GetIsTakenQuestAll() const = 0;
    virtual const QuestsServiceConfig& GetQuestsServiceConfig() const = 0;
    // "QuestIcons/" followed by the type.
    virtual std::string GetIconQuestsPath(const std::string& questType) const = 0;
    // The configured Key of the quest; empty when the id is not configured.
    virtual std::string GetKeyById(const std::string& id) const = 0;
    // The configured Type of the quest; nothing when the id is not configured.
    virtual std::optional<std::string> GetTypeById(const std::string& id) const = 0;
    // The text of the quest's live object; without one, the translation of
    // "Core_feature_kit/Congratulations".
    virtual std::string GetTextQuestById(const std::string& id) const = 0;
    // The rewards a quest of this id gets when drawn; in a random mode each call draws anew.
    virtual std::vector<RewardQuest> GetRewardsById(const std::string& id) = 0;
    virtual const std::vector<RewardQuest>& GetRewardsAllDay() const = 0;
    // A daily quest no longer in the configuration earns a point here (without an announcement).
    virtual void CheckQuestInConfig(const std::string& id) = 0;
    virtual bool CheckTest() const = 0;
};

}  // namespace Tintora::Progression
