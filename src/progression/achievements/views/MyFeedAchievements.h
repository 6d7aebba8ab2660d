#pragma once
// The achievements block of the lobby's feed page: a horizontal strip of cards for the first
// tiers in display order (at least the configured number, then more until the strip is wider
// than its viewport), rebuilt at every opening of the page and every collect while it is in sight
// (its cards are kept and bound again, the ones left over hidden), and a see-all
// button to the achievements popup. With no tiers the strip stays empty and the block counts as
// loaded, so the feed goes on with its next block.

#include <vector>

#include "engine/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/feed/MyFeedPage.h"
#include "progression/achievements/IAchievementsService.h"
#include "progression/achievements/views/AchievementItemView.h"

namespace Tintora::Progression {

class MyFeedAchievements final : public Engine::Component, public Lobby::IMyFeedElement {
public:
    Engine::Ref<Engine::UI::Button> _seeAll;
    Engine::Ref<Engine::UI::ScrollRect> _scroll;
    // The card's width and the strip's spacing.
    float _cardWidth = 0.0f;
    float _spacing = 0.0f;

    bool IsLoaded() const override { return _isLoaded; }
    bool IsUse() const override;
    void OnPageOpen() override { Build(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    const std::vector<Engine::Ref<AchievementItemView>>& Cards() const { return _itemViews; }

    static void OpenPopup();

private:
    void Build();
    void Rebuild();
    // On screen: active, on the page in front (or on no page).
    bool InSight() const;
    // Binds the card in that slot of the strip (made when the strip has none there yet).
    void ShowCard(size_t slot, AchievementItem& tier, const IAchievementsService& service);
    AchievementItemView* MakeCard();
    Engine::SceneObject* Content() const;

    Engine::Ref<IAchievementsService> _achievementsService;
    std::vector<Engine::Ref<AchievementItemView>> _itemViews;
    Engine::SubscriptionId _rebuildSubscription = 0;
    Engine::UI::ListenerId _seeAllListener = 0;
    float _sizeContent = 0.0f;
    float _step = 0.0f;
    int _minCountItem = 0;
    bool _isLoaded = false;
};

}  // namespace Tintora::Progression
