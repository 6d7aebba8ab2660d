/*
 * Fills the daily quests popup and its day reward strip from the quests service. Show binds cards
 * to quests by index, draws them once, then subscribes so that later count changes redraw the
 * cards and time events rewrite the timer; OnDisable drops both subscriptions. SetUpCards has to
 * run before Refresh, because Refresh finds a card's quest through the index that Init stored in
 * it.
 */
#include "progression/quests/views/PopupQuests.h"

#include <string>

#include "core/constants/ConstantsConvert.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Loop.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Tintora::Progression {

// ---- the day reward's strip ----

void RewardOfTheDay::OnEnable() {
    // Slots are hidden before the service is looked up, so without a service the strip is empty,
    // and slots beyond the day's rewards stay hidden. With two rewards and three slots the third
    // remains off.
    for (const Engine::Ref<UI::IconView>& view : _rewardViews) {
        if (UI::IconView* live = view.Get()) live->GameObject().SetActive(false);
    }
    const auto* quests = Core::ServiceLocator::Get<IQuestsService>(true);
    if (!quests) return;
    const auto* ledger = Core::ServiceLocator::Get<Economy::ICurrencyManager>(true);
    const std::vector<RewardQuest>& rewards = quests->GetRewardsAllDay();
    for (size_t i = 0; i < rewards.size() && i < _rewardViews.size(); ++i) {
        UI::IconView* view = _rewardViews[i].Get();
        if (!view) continue;
        view->GameObject().SetActive(true);
        view->UpdateView(std::to_string(rewards[i].Count));
        const std::optional<CURRENCY> currency = ConstantsConvert::StringToCurrency(rewards[i].Id);
        // An ID that names no currency, or a missing currency manager, gives an empty icon
        // address; the count set above still shows.
        view->Init(ledger && currency ? ledger->GetCurrencyIconAddress(*currency, true) : std::string());
    }
}

// ---- the popup ----

void PopupQuests::Show(const std::any& data) {
    _questsService = Core::ServiceLocator::Get<IQuestsService>(true);
    SetUpCards();
    Refresh();
    if (IQuestsService* quests = _questsService.Get()) {
        // An ID of 0 means not subscribed. The test keeps a second Show without an OnDisable
        // between them from adding another handler, which would run Refresh twice per event.
        if (_refreshSubscription == 0) _refreshSubscription = quests->OnCheckCountCompleteQuests().Subscribe([this] { Refresh(); });
        if (_timeSubscription == 0) {
            _timeSubscription = quests->OnTimeCompleteQuests().Subscribe([this](const std::string& text) {
                if (UI::UniversalText* timer = _timer.Get()) timer->SetText(text);
            });
        }
    }
    // The base popup is shown last, when the cards, counter and panels already hold the current
    // state.
    UI::Popup::Show(data);
}

void PopupQuests::SetUpCards() {
    IQuestsService* quests = _questsService.Get();
    if (!quests) return;
    const std::vector<SaveQuests>& daily = quests->GetSaveDailyQuests().DailyQuests;
    // Outside test mode card i takes quest i, and Init runs again on each Show, so the fixed cards
    // follow a changed quest list. Cards or quests beyond the shorter of the two lists are left
    // alone.
    if (!quests->CheckTest()) {
        for (size_t i = 0; i < _questTasks.size() && i < daily.size(); ++i) {
            if (QuestItemViewPopup* card = _questTasks[i].Get()) card->Init(i, daily[i]);
        }
        return;
    }
    for (const Engine::Ref<QuestItemViewPopup>& card : _questTasks) {
        if (QuestItemViewPopup* live = card.Get()) live->GameObject().SetActive(false);
    }
    Engine::Prefabs& prefabs = OwnerLoop().PrefabRegistry();
    // The list of made cards outlives a Show, so once it holds as many cards as there are quests
    // the loop makes no more. A template that fails to instantiate or lacks the card component is
    // passed over.
    for (size_t i = 0; i < daily.size() && _itemViewList.size() < daily.size(); ++i) {
        const Engine::Ref<Engine::SceneObject> made = prefabs.Instantiate(TestCardAddress, _parant.Get());
        auto* card = made ? made->GetComponent<QuestItemViewPopup>() : nullptr;
        if (!card) continue;
        card->Init(i, daily[i]);
        _itemViewList.emplace_back(card);
    }
    if (Engine::SceneObject* container = _parant.Get()) Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(*container);
}

std::vector<QuestItemViewPopup*> PopupQuests::Cards() const {
    const IQuestsService* quests = _questsService.Get();
    const std::vector<Engine::Ref<QuestItemViewPopup>>& cards = quests && quests->CheckTest() ? _itemViewList : _questTasks;
    // Dead references are dropped, so a card's place in the result can differ from its quest's
    // index. Callers have to use Index(), as Refresh does.
    std::vector<QuestItemViewPopup*> live;
    for (const Engine::Ref<QuestItemViewPopup>& card : cards) {
        if (QuestItemViewPopup* view = card.Get()) live.push_back(view);
    }
    return live;
}

void PopupQuests::Refresh() {
    IQuestsService* quests = _questsService.Get();
    if (!quests) return;
    const std::vector<SaveQuests>& daily = quests->GetSaveDailyQuests().DailyQuests;
    size_t collected = 0;
    for (QuestItemViewPopup* card : Cards()) {
        // A card whose index lies past the current list is neither redrawn nor counted, which also
        // keeps the lookup below in bounds.
        if (card->Index() >= daily.size()) continue;
        const SaveQuests& quest = daily[card->Index()];
        card->UpdateView(quest);
        collected += quest.IsTakenQuest ? 1 : 0;
    }
    const size_t fixed = _questTasks.size();
    // Exactly one of the two top panels is on. With three fixed cards, two collected quests give
    // "2/3" and the reward panel; the third gives "3/3" and the all-done panel.
    if (Engine::SceneObject* reward = _rewardTopPanel.Get()) reward->SetActive(collected != fixed);
    if (Engine::SceneObject* complete = _completeTopPanel.Get()) complete->SetActive(collected == fixed);
    if (UI::UniversalText* count = _countCollectPoints.Get()) {
        count->SetText(std::to_string(collected) + "/" + std::to_string(fixed));
    }
}

void PopupQuests::OnDisable() {
    UI::Popup::OnDisable();
    Unsubscribe();
}

void PopupQuests::Unsubscribe() {
    IQuestsService* quests = _questsService.Get();
    // The handlers capture this popup by raw pointer, so they must be gone before it is. Both IDs
    // return to 0 even without a service, which lets the next Show subscribe again.
    if (quests && _refreshSubscription != 0) quests->OnCheckCountCompleteQuests().Unsubscribe(_refreshSubscription);
    if (quests && _timeSubscription != 0) quests->OnTimeCompleteQuests().Unsubscribe(_timeSubscription);
    _refreshSubscription = _timeSubscription = 0;
}

}  // namespace Tintora::Progression
