#pragma once
// The achievements popup: every tier in a virtualised grid of cards, in the display order taken
// when it opens, and how many tiers are collected. The grid's columns fit the viewport's width
// (again on every screen-size change). A card's collect button collects its tier; only a collect
// that happened opens the reward chest popup, flying from the card's gift, with the rewards the
// collect granted.

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/VirtualCollection.h"
#include "progression/achievements/IAchievementsService.h"
#include "progression/achievements/views/AchievementItemView.h"
#include "ui/popups/Popup.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Progression {

// The grid's columns and side padding for a viewport width.
struct AchievementsGridLayout {
    int columns = 2;
    int paddingSide = 0;
};
AchievementsGridLayout FitAchievementsGrid(float viewportWidth, float cardWidth, int paddingX);

class PopupAchievements final : public UI::Popup {
public:
    static constexpr const char* ICON_PATH = "ItemsBig/Chest_NUProggresGift_1";

    Engine::Ref<Engine::UI::VirtualGrid> _gridView;
    Engine::Ref<Engine::SceneObject> _viewport;
    Engine::Ref<UI::UniversalText> _counter;
    Engine::Vector2 _cardSize{260.0f, 400.0f};
    int _paddingTop = 0;
    int _paddingBottom = 0;
    int _paddingX = 0;
    int _paddingY = 0;

    void Show(const std::any& data) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The collect of a card's tier.
    void Collect(AchievementItemView& card);
    const std::vector<AchievementItem*>& Shown() const { return _achievementsItems; }
    // The cards bound so far.
    std::vector<AchievementItemView*> Cards() const;

private:
    void ApplyLayout();
    void UpdateCounter(int collected);
    void Unsubscribe();

    Engine::Ref<IAchievementsService> _achievementsService;
    std::vector<AchievementItem*> _achievementsItems;
    std::vector<Engine::Ref<AchievementItemView>> _achievementItemView;
    Engine::SubscriptionId _countSubscription = 0;
    Engine::SubscriptionId _screenSubscription = 0;
    int _paddingSide = 0;
};

}  // namespace Tintora::Progression
