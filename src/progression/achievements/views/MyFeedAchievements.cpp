/*
 * Builds the achievements strip of the feed by binding the service's sorted tiers to cards kept in
 * _itemViews, where the index is the slot in the strip. OnEnable prepares the subscription and the
 * minimum count, and Build then does the work, at once if the block is in sight and otherwise when
 * the page opens. Collect events lead back to Build through Rebuild. Awake has to run first, since
 * it sets the step by which ShowCard widens the strip.
 */
#include "progression/achievements/views/MyFeedAchievements.h"

#include "core/services/ServiceLocator.h"
#include "engine/Loop.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMath.h"
#include "lobby/pages/Page.h"
#include "progression/achievements/views/AchievementCards.h"
#include "ui/popups/IPopupsManager.h"
#include "ui/popups/PopupShow.h"

namespace Tintora::Progression {

bool MyFeedAchievements::IsUse() const {
    const auto* achievements = Core::ServiceLocator::Get<IAchievementsService>(true);
    return achievements && achievements->EnableService();
}

void MyFeedAchievements::Awake() {
    _sizeContent = 0.0f;
    _step = _cardWidth + _spacing;
}

void MyFeedAchievements::OnEnable() {
    _achievementsService = Core::ServiceLocator::Get<IAchievementsService>(true);
    const bool used = IsUse();
    GameObject().SetActive(used);
    IAchievementsService* service = _achievementsService.Get();
    if (!used || !service) {
        _isLoaded = false;
        return;
    }
    if (Engine::UI::Button* seeAll = _seeAll.Get(); seeAll && _seeAllListener == 0) {
        _seeAllListener = seeAll->OnClick().AddListener([] { OpenPopup(); });
    }
    if (_rebuildSubscription == 0) _rebuildSubscription = service->OnCollectAchievementCount().Subscribe([this](int) { Rebuild(); });
    // Read before Build, which uses it as the number of cards to show whatever the width.
    _minCountItem = service->GetMinCountItem();
    // The strip is loaded as it stands; its cards and their icons are made once it can be seen.
    _isLoaded = true;
    if (InSight()) Build();
}

bool MyFeedAchievements::InSight() const {
    if (!GameObject().ActiveInHierarchy()) return false;
    const auto* page = GameObject().GetComponentInParent<Lobby::Page>();
    return !page || page->IsFocused();
}

void MyFeedAchievements::OnDisable() {
    if (Engine::UI::Button* seeAll = _seeAll.Get(); seeAll && _seeAllListener != 0) seeAll->OnClick().RemoveListener(_seeAllListener);
    // Back to 0 so that the next OnEnable adds the listener again; a leftover ID would make it
    // skip that.
    _seeAllListener = 0;
    IAchievementsService* service = _achievementsService.Get();
    if (service && _rebuildSubscription != 0) service->OnCollectAchievementCount().Unsubscribe(_rebuildSubscription);
    _rebuildSubscription = 0;
}

void MyFeedAchievements::OpenPopup() {
    if (auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true)) {
        popups->ShowPopupAsync(POPUP::PopupAchievements, UI::PopupShow::STACK).Forget();
    }
}

Engine::SceneObject* MyFeedAchievements::Content() const {
    const Engine::UI::ScrollRect* scroll = _scroll.Get();
    return scroll ? scroll->Content() : nullptr;
}

void MyFeedAchievements::Build() {
    IAchievementsService* service = _achievementsService.Get();
    Engine::UI::ScrollRect* scroll = _scroll.Get();
    if (!service || !scroll) return;
    const std::vector<AchievementItem*> tiers = service->GetSortList();
    // An empty strip is built too: the feed waits for its blocks to be loaded.
    _isLoaded = true;
    _sizeContent = 0.0f;
    const float visible = Engine::UI::RectSize(scroll->ViewRect()).x;
    size_t shown = 0;
    // The first loop ignores the width; the second adds cards until the strip passes the viewport.
    // With a step of 220, a minimum of 2 and a viewport of 800, the width goes 440, 660, 880 and
    // the strip stops at four cards.
    for (; shown < tiers.size() && static_cast<int>(shown) < _minCountItem; ++shown) ShowCard(shown, *tiers[shown], *service);
    for (; shown < tiers.size() && _sizeContent <= visible; ++shown) ShowCard(shown, *tiers[shown], *service);
    // Cards from a longer earlier build are hidden, not destroyed, so their slots can be bound
    // again later.
    for (size_t i = shown; i < _itemViews.size(); ++i) {
        if (AchievementItemView* card = _itemViews[i].Get()) card->GameObject().SetActive(false);
    }
    if (Engine::SceneObject* content = Content()) Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(*content);
}

void MyFeedAchievements::ShowCard(size_t slot, AchievementItem& tier, const IAchievementsService& service) {
    // MakeCard appends to _itemViews, so a new card takes the next slot; a missing card adds
    // nothing to the width.
    AchievementItemView* card = slot < _itemViews.size() ? _itemViews[slot].Get() : MakeCard();
    if (!card) return;
    // A feed card's press only refreshes it: the tiers are collected in the popup.
    BindAchievementCard(*card, tier, service, {});
    _sizeContent += _step;
}

// Gives null when there is no content object or when the instantiated object lacks an
// AchievementItemView; ShowCard then binds nothing.
AchievementItemView* MyFeedAchievements::MakeCard() {
    Engine::SceneObject* content = Content();
    if (!content) return nullptr;
    const Engine::Ref<Engine::SceneObject> made = OwnerLoop().PrefabRegistry().Instantiate(AchievementCardAddress, content);
    auto* card = made ? made->GetComponent<AchievementItemView>() : nullptr;
    if (card) _itemViews.emplace_back(card);
    return card;
}

void MyFeedAchievements::Rebuild() {
    // A block out of sight is built again when its page opens.
    if (InSight()) Build();
}

}  // namespace Tintora::Progression
