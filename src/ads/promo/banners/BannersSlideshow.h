#pragma once
// The lobby's endless banner carousel: one banner per promo with a lobby banner that may show
// now (IPromoManager::GetAllPromoMainBanners), side by side in a horizontal scroll view, with a
// page dot per banner. Only as many slots exist as cover the view and one more banner on each
// side; as the content scrolls, the slot that leaves one side moves to the other and shows the
// banner of its new slot index (the banner index is the slot index modulo the banner count), so
// the banners go round without end. A drag past _dragThresholdX turns one banner on; a shorter
// one snaps back; every _automaticSlideshowTime seconds of game time without a drag it turns on
// by itself, but not while a popup covers the lobby (a covered screen stays still). When all banners fit the view side by side they stand still, centred: no looping,
// no automatic turn, and a sideways drag goes to the lobby's pages.
//
// It rebuilds itself from the manager's list on every promo completion and screen size change;
// with _hideWhenEmpty, a carousel that finds no banners hides itself.

#include <list>
#include <map>
#include <string>
#include <vector>

#include "ads/promo/banners/BannerContainer.h"
// The safe-area container beside the nested scroll view holds the ads service by reference.
#include "core/contracts/IAdsManager.h"
#include "core/contracts/IPromoManager.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Toggle.h"
#include "ui/layout/LayoutContainers.h"

namespace Tintora::UI {
class IPopupsManager;
}

namespace Tintora::Ads {

// Where the slots stand for a banner count, a banner width and the view's width.
struct SlideshowLayout {
    int containersCount = 0;
    bool limited = false;
    // The slot index of the leftmost slot.
    int firstIndex = 0;
    // Half the width of all slots together.
    float offset = 0.0f;
    // The content's horizontal position while all banners fit (centred).
    float limitedContentX = 0.0f;

    static SlideshowLayout Plan(int bannerCount, float bannerWidth, float viewWidth);
};

class BannersSlideshow : public Engine::Component {
public:
    static constexpr const char* NoBannersError = "null - not crush";

    // Template settings.
    std::string _toggleAddress;
    Engine::Ref<Engine::SceneObject> _toggleContainer;
    Engine::Ease _animationCurve = Engine::Ease::InOutQuad;
    float _automaticSlideshowTime = 2.0f;
    Engine::Ref<Engine::SceneObject> _originalBanner;
    Engine::Ref<Engine::SceneObject> _contentContainer;
    Engine::Ref<UI::ScrollRectNested> _scrollRect;
    float _dragThresholdX = 50.0f;
    float _durationPerUnitCoefficient = 0.3f;
    // Without banners the carousel hides itself, so its owner can give its room to others.
    bool _hideWhenEmpty = false;

    // The remainder of index by max in 0 ... max - 1; -1 (with an error log) when max is 0.
    static int GetLoopIndex(int index, int max);
    // The banner a content position rests nearest to: ceil((-w / 2 - x) / w).
    static int CurrentIndexAt(float contentX, float bannerWidth);
    // The turn a drag of dx pixels makes: 0 within the threshold, +1 to the left, -1 to the right.
    static int DragStep(float dx, float threshold);

    void Reinit();
    void SetTargetIndex(int index);
    void ScrollToTargetIndex(int index);
    void StopScrolling();
    int GetCurrentIndex() const;
    int TargetIndex() const { return _targetIndex; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    // What the carousel holds now, for its owner and tests.
    const std::vector<PromoConfig>& Banners() const { return _promoList; }
    bool Limited() const { return _limited; }
    int ContainersCount() const { return _containersCount; }
    int ScrolledFirstBannerIndex() const { return _scrolledFirstBannerIndex; }
    const std::vector<int>& ViewPortIndexes() const { return _viewPortIndexes; }
    // The slots, left to right.
    std::vector<BannerContainer*> Slots() const;
    const std::vector<Engine::Ref<Engine::UI::Toggle>>& Toggles() const { return _toggles; }
    bool IsScrolling() const { return _isScrolling; }

private:
    Engine::Routine Initialise();
    Engine::Routine Scroll();
    void Clear();
    void HideEmpty();
    void MakeSlots();
    void MakeToggles();
    void UpdateItem(int index, Engine::SceneObject& slot);
    void PlaceSlot(Engine::SceneObject& slot, int index) const;
    void RecycleSlots();
    void AdvanceByItself();
    void UpdateToggles();
    float ContentX() const;
    void SetContentX(float x);
    int Clamped(int index) const;
    void OnBeginDrag(const Engine::UI::PointerEventData& eventData);
    void OnEndDrag(const Engine::UI::PointerEventData& eventData);
    void Listen();
    void StopListening();

    IPromoManager* _promoManager = nullptr;
    const UI::IPopupsManager* _popupsManager = nullptr;
    std::map<const Engine::SceneObject*, Engine::Ref<BannerContainer>> _containers;
    float _bannerWidth = 0.0f;
    std::list<Engine::Ref<Engine::SceneObject>> _itemsLinkedList;
    std::vector<PromoConfig> _promoList;
    std::vector<Engine::Ref<Engine::UI::Toggle>> _toggles;
    std::vector<int> _viewPortIndexes;
    Engine::Vector2 _beginPositionDrag{};
    Engine::RoutineHandle _scrolling;
    int _containersCount = 0;
    int _scrolledFirstBannerIndex = 0;
    int _beginDragIndex = 0;
    float _offset = 0.0f;
    float _timeAccum = 0.0f;
    bool _isDragging = false;
    bool _isScrolling = false;
    bool _limited = false;
    int _targetIndex = 0;
    bool _listening = false;
    Engine::SubscriptionId _completedSubscription = 0;
    Engine::SubscriptionId _screenSubscription = 0;
    Engine::SubscriptionId _beginDragSubscription = 0;
    Engine::SubscriptionId _endDragSubscription = 0;
};

}  // namespace Tintora::Ads
