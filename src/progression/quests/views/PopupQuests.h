#pragma once
// The daily quests popup: a card per daily quest (in test mode one card per quest of the day,
// made from a template), how many are collected, the countdown to midnight, and at the top the
// day reward while quests are left or the all-done panel once every quest is collected.

#include <vector>

#include "engine/Ref.h"
#include "progression/quests/IQuestsService.h"
#include "progression/quests/views/QuestItemView.h"
#include "ui/IconLoader.h"
#include "ui/popups/Popup.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Progression {

// The day reward's strip: an icon and count per line of the day reward.
class RewardOfTheDay final : public Engine::Component {
public:
    std::vector<Engine::Ref<UI::IconView>> _rewardViews;

    void OnEnable() override;
};

class PopupQuests final : public UI::Popup {
public:
    static constexpr const char* TestCardAddress = "Quests/TestCard";

    std::vector<Engine::Ref<QuestItemViewPopup>> _questTasks;
    Engine::Ref<UI::UniversalText> _countCollectPoints;
    Engine::Ref<UI::UniversalText> _timer;
    Engine::Ref<Engine::SceneObject> _rewardTopPanel;
    Engine::Ref<Engine::SceneObject> _completeTopPanel;
    // The card template and its container of the test mode.
    Engine::Ref<Engine::SceneObject> _parant;

    void Show(const std::any& data) override;
    void OnDisable() override;

    // The cards in use: the test cards in test mode, the fixed cards otherwise.
    std::vector<QuestItemViewPopup*> Cards() const;

private:
    void SetUpCards();
    void Refresh();
    void Unsubscribe();

    Engine::Ref<IQuestsService> _questsService;
    std::vector<Engine::Ref<QuestItemViewPopup>> _itemViewList;
    Engine::SubscriptionId _refreshSubscription = 0;
    Engine::SubscriptionId _timeSubscription = 0;
};

}  // namespace Tintora::Progression
