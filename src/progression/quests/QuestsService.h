#pragma once
// The daily quests: three quests a day drawn from the configured pool, kept in the save under
// "Save Quests" and drawn anew at the first load on another UTC day of the year. Each quest of
// the day gets a live quest object (its kind, made from a template of "Quests/Templates.json")
// that judges the records forwarded on the profile bus under "Quests"; a record that earns a
// quest a point is recorded, and a quest whose points are all earned can be collected for its
// rewards. When the last quest of the day is collected the day reward is granted and, a second
// later, shown in the chest popup. A countdown to local midnight ticks every second.
//
// A collection is granted once: the quest's mark and its rewards (and, for the last quest, the
// day's mark and the day reward) reach the save in one write, so neither a second tap nor a kill
// at any moment gives a reward twice or loses one.

#include <optional>
#include <string>
#include <vector>

#include "content/ContentAppConstants.h"
#include "core/contracts/IAnalyticsManager.h"
#include "core/events/ProfileEvents.h"
#include "core/save/ISaveService.h"
#include "core/services/ServiceWithConfig.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "progression/quests/IQuestsService.h"
#include "progression/quests/QuestTemplates.h"
#include "progression/quests/QuestsSave.h"
#include "progression/quests/QuestsServiceConfig.h"

namespace Tintora::Progression {

class QuestType;

class QuestsService final : public Core::ServiceWithConfig<QuestsServiceConfig>, public IQuestsService {
    TINTORA_LOCATOR_CLASS(Tintora::Progression::QuestsService)
    TINTORA_SERVICE_BIND(IQuestsService)
    TINTORA_INJECT_SERVICES(QuestsService, Core::ServiceWithConfig<QuestsServiceConfig>,
                            TINTORA_INJECT_PRIVATE(_saveService), TINTORA_INJECT_PRIVATE(_analyticsManager))
public:
    static constexpr const char* SAVE_QUESTS = "Save Quests";
    static constexpr const char* ICONS_PATH = "QuestIcons/";
    static constexpr const char* ICONS_PATH_GIFT = "ItemsBig/Chest_Chest_ProggresGift_1";
    static constexpr const char* QuestCompletedKey = "QuestCompleted";
    static constexpr const char* NoQuestTextKey = "Core_feature_kit/Congratulations";
    // The chest popup shows the day reward this long after the last collection (game time).
    static constexpr double DayChestDelaySeconds = 1.0;
    static constexpr double CountdownStepSeconds = 1.0;
    static constexpr float CompletionTooltipSeconds = 6.0f;

    void Load() override;
    void OnDestroy() override;

    bool EnableService() const override { return _enableQuests; }
    Engine::EventSource<>& OnCheckCountCompleteQuests() override { return _onCheckCountCompleteQuests; }
    Engine::EventSource<>& OnCompleteAllQuests() override { return _onCompleteAllQuests; }
    Engine::EventSource<const std::string&>& OnTimeCompleteQuests() override { return _onTimeCompleteQuests; }
    Engine::EventSource<int, REASON>& OnCollectQuest() override { return _onCollectQuest; }

    const SaveQuestsVO& GetSaveDailyQuests() const override { return _saveQuestsVo; }
    const SaveQuests* GetSaveById(const std::string& id) const override;
    void SaveQuest(const std::string& id, bool isCollect, bool isShowPanel) override;
    bool CollectQuest(size_t index, const std::vector<Engine::Ref<Engine::SceneObject>>& flyFrom) override;
    bool GetIsTakenQuestAll() const override { return _saveQuestsVo.IsTakenQuestAll; }
    const QuestsServiceConfig& GetQuestsServiceConfig() const override { return Config(); }
    std::string GetIconQuestsPath(const std::string& questType) const override { return ICONS_PATH + questType; }
    std::string GetKeyById(const std::string& id) const override;
    std::optional<std::string> GetTypeById(const std::string& id) const override;
    std::string GetTextQuestById(const std::string& id) const override;
    std::vector<RewardQuest> GetRewardsById(const std::string& id) override;
    const std::vector<RewardQuest>& GetRewardsAllDay() const override { return _saveQuestsVo.RewardsAllDay; }
    void CheckQuestInConfig(const std::string& id) override;
    bool CheckTest() const override { return Config().IsTest; }

    // The draws take their numbers from this generator (the shared one unless set), for tests.
    void UseRandom(Engine::Random& random) { _random = &random; }
    // The quests' live objects, one per daily quest that found a template, in order.
    const std::vector<Engine::Ref<QuestType>>& QuestObjects() const { return _questObjs; }
    // The handler of the "Quests" records.
    void HandleQuestsRecord(const Core::DataProfile& record);

private:
    void SettleDay();
    void DrawDay(bool firstStart);
    void DrawTestDay();
    void SetDayReward(bool firstStart);
    void CreateQuestObjects();
    QuestType* CreateQuestObject(const SaveQuests& quest);
    // The first daily quest of that id that is not collected.
    std::optional<size_t> FirstOpenQuest(const std::string& id) const;
    void RecordPoint(SaveQuests& quest, bool isShowPanel);
    void Collect(size_t index, const std::vector<Engine::Ref<Engine::SceneObject>>& flyFrom);
    void AnnounceCompletion(const std::string& id, bool isShowPanel);
    void AnnounceCollection(const SaveQuests& quest);
    void GrantRewards(const std::vector<RewardQuest>& rewards,
                      const std::vector<Engine::Ref<Engine::SceneObject>>& flyFrom) const;
    void CheckDayDone();
    void CompleteDay();
    void RequestSave() const;
    void SendEvent(ContentApp::ContentAppConstants::AnalyticsEvents event,
                   const Analytics::AnalyticsParameters& properties) const;
    Engine::Routine Countdown();
    Engine::Routine ShowDayChest();

    Engine::Ref<Core::ISaveService> _saveService;
    Engine::Ref<Analytics::IAnalyticsManager> _analyticsManager;
    SaveQuestsVO _saveQuestsVo;
    std::vector<QuestTemplate> _questsObjects;
    std::vector<Engine::Ref<QuestType>> _questObjs;
    bool _enableQuests = false;
    bool _subscribed = false;
    std::string _questMessage = QuestCompletedKey;
    Engine::Random* _random = &Engine::Random::Shared();

    Engine::EventSource<> _onCheckCountCompleteQuests;
    Engine::EventSource<> _onCompleteAllQuests;
    Engine::EventSource<const std::string&> _onTimeCompleteQuests;
    Engine::EventSource<int, REASON> _onCollectQuest;
};

}  // namespace Tintora::Progression
