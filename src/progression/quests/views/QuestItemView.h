#pragma once
// The quest cards. A card shows daily quest i of the quests service: its icon (by its type, a
// fallback icon without one), its text, and its points as "earned/needed" with a check mark in
// two forms, one while it can be collected and one otherwise. The feed's card hides once its
// quest is collected, and its button opens the daily quests popup; the popup's card shows the
// rewards and collects its own quest, its reward icons flying to their counters.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "progression/quests/IQuestsService.h"
#include "ui/IconLoader.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Progression {

class QuestItemView : public Engine::Component {
public:
    Engine::Ref<UI::IconLoader> _iconParent;
    Engine::Ref<Engine::SceneObject> _iconLoader;
    Engine::Ref<Engine::UI::Button> _collect;
    Engine::Ref<UI::UniversalText> _taskText;
    Engine::Ref<UI::UniversalText> _countPointsNormal;
    Engine::Ref<Engine::SceneObject> _checkNormal;
    Engine::Ref<UI::UniversalText> _countPointsCollect;
    Engine::Ref<Engine::SceneObject> _checkCollect;

    // Sets the card up for daily quest index.
    virtual void Init(size_t index, const SaveQuests& quest);
    virtual void UpdateView(const SaveQuests& quest);
    virtual void OnClick() {}

    size_t Index() const { return _index; }
    bool IsComplete() const { return _complete; }

    void OnDestroy() override;

protected:
    IQuestsService* Quests() const { return _questsService.Get(); }
    static void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown);
    static void SetShown(const Engine::Ref<UI::UniversalText>& text, bool shown);

private:
    void ShowIcon(const SaveQuests& quest);
    void BindCollect();

    Engine::Ref<IQuestsService> _questsService;
    size_t _index = 0;
    bool _complete = false;
    Engine::UI::ListenerId _collectListener = 0;
};

// The card of the feed block.
class QuestItemViewMyFeed final : public QuestItemView {
public:
    void UpdateView(const SaveQuests& quest) override;
    // Opens the daily quests popup.
    void OnClick() override;
};

// The card of the daily quests popup.
class QuestItemViewPopup final : public QuestItemView {
public:
    Engine::Ref<Engine::SceneObject> _check;
    Engine::Ref<Engine::SceneObject> _buttonNormal;
    Engine::Ref<Engine::SceneObject> _buttonCollect;
    std::vector<Engine::Ref<UI::IconView>> _rewardViews;

    void UpdateView(const SaveQuests& quest) override;
    // Collects the card's quest when it is complete and not collected yet.
    void OnClick() override;

private:
    void ShowRewards(const SaveQuests& quest);
};

}  // namespace Tintora::Progression
