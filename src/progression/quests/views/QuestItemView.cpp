/*
 * Draws one daily quest on a card, with a shared base and two variants for the feed and the popup.
 * Init ties the card to a quest index, sets its text and icon and hooks the button; UpdateView
 * then redraws the points and may be called as often as the quest changes. The base UpdateView
 * stores the completion flag that the variants and the popup's click handler read, so a variant
 * calls it before testing IsComplete.
 */
#include "progression/quests/views/QuestItemView.h"

#include <string>

#include "core/constants/ConstantsConvert.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/SceneObject.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::Progression {
namespace {

// The needed amount is the number of entries in IsFulfillmentPoints: two points earned with three
// entries reads "2/3".
std::string PointsText(const SaveQuests& quest) {
    return std::to_string(quest.Points()) + "/" + std::to_string(quest.IsFulfillmentPoints.size());
}

}  // namespace

// ---- the base card ----

void QuestItemView::Init(size_t index, const SaveQuests& quest) {
    _questsService = Core::ServiceLocator::Get<IQuestsService>(true);
    // The index is stored before the service test, so Index() is right even when the rest of the
    // setup is skipped.
    _index = index;
    IQuestsService* quests = Quests();
    if (!quests) return;
    if (UI::UniversalText* task = _taskText.Get()) task->SetText(quests->GetTextQuestById(quest.Id));
    BindCollect();
    quests->CheckQuestInConfig(quest.Id);
    ShowIcon(quest);
}

void QuestItemView::BindCollect() {
    Engine::UI::Button* button = _collect.Get();
    // Init can run many times on the same card, and the stored listener ID keeps the button at one
    // listener. A second one would run OnClick twice per press and, on the popup's card, ask for
    // two collections.
    if (!button || _collectListener != 0) return;
    const Engine::Ref<QuestItemView> self = this;
    _collectListener = button->OnClick().AddListener([self] {
        // The card is looked up at the time of the press, and the virtual call reaches the
        // variant's own OnClick.
        if (QuestItemView* card = self.Get()) card->OnClick();
    });
}

void QuestItemView::ShowIcon(const SaveQuests& quest) {
    // The service is used without a null test, so this may be called only after Init has checked
    // it. A missing type and an empty one are treated alike: _iconLoader, the fallback object, is
    // shown and the _iconParent holder is hidden.
    const std::optional<std::string> type = Quests()->GetTypeById(quest.Id);
    const bool typed = type && !type->empty();
    SetShown(_iconLoader, !typed);
    UI::IconLoader* holder = _iconParent.Get();
    if (holder) holder->GameObject().SetActive(typed);
    if (typed && holder && !quest.Id.empty()) holder->LoadAsync(Quests()->GetIconQuestsPath(*type));
}

void QuestItemView::UpdateView(const SaveQuests& quest) {
    const std::string points = PointsText(quest);
    if (UI::UniversalText* text = _countPointsNormal.Get()) text->SetText(points);
    // Both forms get the same text, so a variant can switch between them by visibility alone.
    if (UI::UniversalText* text = _countPointsCollect.Get()) text->SetText(points);
    _complete = quest.IsComplete();
}

void QuestItemView::SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* live = object.Get()) live->SetActive(shown);
}

void QuestItemView::SetShown(const Engine::Ref<UI::UniversalText>& text, bool shown) {
    if (UI::UniversalText* live = text.Get()) live->GameObject().SetActive(shown);
}

void QuestItemView::OnDestroy() {
    if (Engine::UI::Button* button = _collect.Get(); button && _collectListener != 0) {
        // The button is a separate object, so the listener is taken off it explicitly when the
        // card goes.
        button->OnClick().RemoveListener(_collectListener);
    }
    _collectListener = 0;
}

// ---- the feed's card ----

void QuestItemViewMyFeed::UpdateView(const SaveQuests& quest) {
    // A collected quest leaves before the base update, so the hidden card keeps its earlier texts
    // and completion flag.
    if (quest.IsTakenQuest) {
        GameObject().SetActive(false);
        return;
    }
    QuestItemView::UpdateView(quest);
    SetShown(_countPointsNormal, IsComplete());
    SetShown(_checkNormal, IsComplete());
    SetShown(_countPointsCollect, !IsComplete());
    SetShown(_checkCollect, !IsComplete());
}

void QuestItemViewMyFeed::OnClick() {
    if (auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true)) {
        // The popup is requested without waiting for it to load; with no popups manager the press
        // does nothing.
        popups->ShowPopupAsync(POPUP::PopupQuests, UI::PopupShow::STACK).Forget();
    }
}

// ---- the popup's card ----

void QuestItemViewPopup::UpdateView(const SaveQuests& quest) {
    QuestItemView::UpdateView(quest);
    const bool taken = quest.IsTakenQuest;
    // A complete quest not yet taken shows the collect button and accepts presses. An incomplete
    // one shows the normal button with presses off. A complete, taken one shows neither, just the
    // check marks.
    SetShown(_buttonCollect, IsComplete() && !taken);
    SetShown(_buttonNormal, !IsComplete());
    if (Engine::UI::Button* button = _collect.Get()) button->SetInteractable(IsComplete() && !taken);
    SetShown(_countPointsNormal, taken);
    SetShown(_checkNormal, taken);
    SetShown(_check, taken);
    SetShown(_countPointsCollect, !taken);
    SetShown(_checkCollect, !taken);
    ShowRewards(quest);
}

void QuestItemViewPopup::ShowRewards(const SaveQuests& quest) {
    // Each redraw starts from hidden slots, so a shorter reward list leaves no icons behind from
    // the previous one. Rewards beyond the last slot are not drawn.
    for (const Engine::Ref<UI::IconView>& view : _rewardViews) {
        if (UI::IconView* live = view.Get()) live->GameObject().SetActive(false);
    }
    const auto* ledger = Core::ServiceLocator::Get<Economy::ICurrencyManager>(true);
    for (size_t i = 0; i < quest.Rewards.size() && i < _rewardViews.size(); ++i) {
        UI::IconView* view = _rewardViews[i].Get();
        if (!view) continue;
        view->GameObject().SetActive(true);
        view->UpdateView(std::to_string(quest.Rewards[i].Count));
        const std::optional<CURRENCY> currency = ConstantsConvert::StringToCurrency(quest.Rewards[i].Id);
        view->Init(ledger && currency ? ledger->GetCurrencyIconAddress(*currency, true) : std::string());
    }
}

void QuestItemViewPopup::OnClick() {
    IQuestsService* quests = Quests();
    // Completion is the value cached by the last UpdateView, not a fresh look at the service.
    if (!quests || !IsComplete()) return;
    std::vector<Engine::Ref<Engine::SceneObject>> flyFrom;
    for (const Engine::Ref<UI::IconView>& view : _rewardViews) {
        const UI::IconView* live = view.Get();
        const UI::IconLoader* icon = live ? live->_iconParent.Get() : nullptr;
        // A view without an icon still adds a null entry, so entry i of flyFrom belongs to reward
        // view i.
        flyFrom.emplace_back(icon ? &icon->GameObject() : nullptr);
    }
    quests->CollectQuest(Index(), flyFrom);
}

}  // namespace Tintora::Progression
