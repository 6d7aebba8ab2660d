#include "progression/achievements/views/MyFeedAchievements.h"

#include "core/services/ServiceLocator.h"
#include "core/utils/EngineObjectExtensions.h"
#include "engine/Loop.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMath.h"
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
    _minCountItem = service->GetMinCountItem();
    Build();
}

void MyFeedAchievements::OnDisable() {
    if (Engine::UI::Button* seeAll = _seeAll.Get(); seeAll && _seeAllListener != 0) seeAll->OnClick().RemoveListener(_seeAllListener);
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
    if (tiers.empty()) return;
    _sizeContent = 0.0f;
    const float visible = Engine::UI::RectSize(scroll->ViewRect()).x;
    size_t next = 0;
    for (; next < tiers.size() && static_cast<int>(next) < _minCountItem; ++next) AddCard(*tiers[next], *service);
    for (; next < tiers.size() && _sizeContent <= visible; ++next) AddCard(*tiers[next], *service);
    if (Engine::SceneObject* content = Content()) Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(*content);
}

void MyFeedAchievements::AddCard(AchievementItem& tier, const IAchievementsService& service) {
    Engine::SceneObject* content = Content();
    if (!content) return;
    const Engine::Ref<Engine::SceneObject> made = OwnerLoop().PrefabRegistry().Instantiate(AchievementCardAddress, content);
    auto* card = made ? made->GetComponent<AchievementItemView>() : nullptr;
    if (!card) return;
    made->SetActive(true);
    _itemViews.emplace_back(card);
    // A feed card's press only refreshes it: the tiers are collected in the popup.
    BindAchievementCard(*card, tier, service, {});
    _sizeContent += _step;
}

void MyFeedAchievements::Rebuild() {
    if (Engine::SceneObject* content = Content()) Core::Utils::DestroyChildrenImmediate(*content);
    _itemViews.clear();
    Build();
}

}  // namespace Tintora::Progression
