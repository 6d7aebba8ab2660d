/*
 * Fills the popup's grid with one card per tier and runs the collect behind a card's press. Show
 * takes the sorted tiers once and hands the grid a provider that makes cards and binds them by
 * index into that list. The list stays as taken, so cards keep their places while tiers are
 * collected. A press runs Collect, and the service's count event updates the counter. The layout
 * is worked out before the grid starts and again on a screen change.
 */
#include "progression/achievements/views/PopupAchievements.h"

#include <algorithm>

#include "core/screen/ScreenUtility.h"
#include "core/services/ServiceLocator.h"
#include "economy/rewardpopups/OpenRewardPopupData.h"
#include "engine/Loop.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectMath.h"
#include "progression/achievements/views/AchievementCards.h"
#include "ui/popups/IPopupsManager.h"
#include "ui/popups/PopupShow.h"

namespace Tintora::Progression {
namespace {

constexpr int FirstColumns = 2;

}  // namespace

// Starts at two columns and adds one while the rest is wider than a card; half the last rest
// becomes the side padding. Viewport 1000, card 260, padding 20: two columns leave 460, three
// leave 180, so the result is 3 columns and 90 at each side.
AchievementsGridLayout FitAchievementsGrid(float viewportWidth, float cardWidth, int paddingX) {
    int columns = FirstColumns;
    auto rest = [&] { return viewportWidth - columns * cardWidth - (columns - 1) * static_cast<float>(paddingX); };
    float remaining = rest();
    // With a card width of 0 and no padding the rest would not shrink and the loop would not end,
    // hence the first test.
    while (cardWidth > 0.0f && remaining > cardWidth) {
        ++columns;
        remaining = rest();
    }
    return {columns, static_cast<int>(remaining) / 2};
}

void PopupAchievements::Show(const std::any& data) {
    _achievementsService = Core::ServiceLocator::Get<IAchievementsService>(true);
    IAchievementsService* service = _achievementsService.Get();
    _achievementsItems = service ? service->GetSortList() : std::vector<AchievementItem*>{};
    if (Engine::UI::VirtualGrid* grid = _gridView.Get()) {
        ApplyLayout();
        Engine::UI::VirtualItemProvider provider;
        provider.createItem = [this](Engine::SceneObject& content) -> Engine::SceneObject& {
            const Engine::Ref<Engine::SceneObject> made = OwnerLoop().PrefabRegistry().Instantiate(AchievementCardAddress, &content);
            // The provider has to return an object, so a failed instantiation gives an empty
            // child. That child has no card component, and bindItem leaves it alone.
            return made ? *made.Get() : content.CreateChild("MissingCard");
        };
        provider.bindItem = [this](Engine::SceneObject& view, int index) {
            auto* card = view.GetComponent<AchievementItemView>();
            IAchievementsService* live = _achievementsService.Get();
            if (!card || !live || index < 0 || static_cast<size_t>(index) >= _achievementsItems.size()) return;
            // The grid may bind the same view again for another index, so a card is remembered
            // once.
            if (std::ranges::find(_achievementItemView, Engine::Ref<AchievementItemView>(card)) == _achievementItemView.end()) {
                _achievementItemView.emplace_back(card);
            }
            BindAchievementCard(*card, *_achievementsItems[static_cast<size_t>(index)], *live,
                                [this](AchievementItemView& pressed) { Collect(pressed); });
        };
        grid->Init(static_cast<int>(_achievementsItems.size()), std::move(provider));
    }
    if (service && _countSubscription == 0) {
        _countSubscription = service->OnCollectAchievementCount().Subscribe([this](int collected) { UpdateCounter(collected); });
    }
    UpdateCounter(service ? service->GetCountCollectedAchievement() : 0);
    // The base Show comes last, after the grid and the counter are filled.
    UI::Popup::Show(data);
}

void PopupAchievements::ApplyLayout() {
    Engine::UI::VirtualGrid* grid = _gridView.Get();
    const Engine::SceneObject* viewport = _viewport.Get();
    if (!grid || !viewport) return;
    const AchievementsGridLayout layout =
        FitAchievementsGrid(Engine::UI::RectSize(*viewport).x, _cardSize.x, _paddingX);
    _paddingSide = layout.paddingSide;
    grid->SetPadding({static_cast<float>(_paddingSide), static_cast<float>(_paddingSide), static_cast<float>(_paddingTop),
                      static_cast<float>(_paddingBottom)});
    grid->SetSpacing({static_cast<float>(_paddingX), static_cast<float>(_paddingY)});
    grid->SetColumnCount(layout.columns);
    grid->SetItemSize(_cardSize);
}

void PopupAchievements::OnEnable() {
    UI::Popup::OnEnable();
    if (_screenSubscription == 0) {
        _screenSubscription = Core::ScreenUtility::SubscribeToScreenChangeEvent([this] {
            ApplyLayout();
            if (Engine::UI::VirtualGrid* grid = _gridView.Get()) grid->Refresh();
        });
    }
}

void PopupAchievements::OnDisable() {
    UI::Popup::OnDisable();
    if (_screenSubscription != 0) Core::ScreenUtility::UnsubscribeToScreenChangeEvent(_screenSubscription);
    _screenSubscription = 0;
}

void PopupAchievements::OnDestroy() {
    // The count callback captures this, so it is removed before the base class tears down.
    Unsubscribe();
    UI::Popup::OnDestroy();
}

void PopupAchievements::Unsubscribe() {
    IAchievementsService* service = _achievementsService.Get();
    if (service && _countSubscription != 0) service->OnCollectAchievementCount().Unsubscribe(_countSubscription);
    _countSubscription = 0;
}

void PopupAchievements::UpdateCounter(int collected) {
    if (UI::UniversalText* counter = _counter.Get()) {
        counter->SetText(std::to_string(collected) + "/" + std::to_string(_achievementsItems.size()));
    }
}

void PopupAchievements::Collect(AchievementItemView& card) {
    IAchievementsService* service = _achievementsService.Get();
    AchievementItem* tier = card.GetAchievementItem();
    if (!service || !tier || tier->IsCollect) return;
    // Success is read back from the tier's IsCollect afterwards, which works because the card
    // holds a pointer to the tier and not a copy.
    service->SaveAchievement(tier->Id, tier->Count, 1);
    // A second quick tap, or a tier that was not finished, collected nothing: no chest.
    if (!tier->IsCollect) return;
    Economy::OpenRewardPopupData data;
    data.IconPath = ICON_PATH;
    // Rewards are looked up by the tier's ID and target; with none found the list stays empty and
    // the popup is still requested.
    for (const Economy::CurrencyReward& reward : service->GetRewards(tier->Id, tier->Count).value_or(std::vector<Economy::CurrencyReward>{})) {
        data.RewardsData.CurrencyRewards.push_back(reward);
    }
    data.CanCollectReward = true;
    data.SpawnType = Economy::OpenRewardPopupData::SpawnTypes::Flying;
    data.IsShowRewardText = false;
    data.StartRect = card.GetStartRect();
    if (auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true)) {
        popups->ShowPopupAsync(POPUP::OpenReward, UI::PopupShow::SHOW_OVER, std::any(std::move(data))).Forget();
    }
}

std::vector<AchievementItemView*> PopupAchievements::Cards() const {
    std::vector<AchievementItemView*> live;
    for (const Engine::Ref<AchievementItemView>& card : _achievementItemView) {
        // Views that are hidden or destroyed are left out, so the result can be shorter than the
        // list of remembered cards.
        if (AchievementItemView* view = card.Get(); view && view->GameObject().ActiveSelf()) live.push_back(view);
    }
    return live;
}

}  // namespace Tintora::Progression
