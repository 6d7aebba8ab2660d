#pragma once
// Two layout components of the screens.
//
// ScreenSafeAreaContainer fits its rectangle (by anchors) to the part of the screen the game may
// use: the device's safe area, reaching down to the bottom edge when _iPhoneHomeButtonAffect is
// off, less the height banner ads take at the top or bottom (when _adsBannerAffect is on and an
// ads service is known). The ads service is searched for on every enable: at once and then every
// second of game time, ten tries in all; once found the container follows its banner changes.
//
// ScrollRectNested is a scroll view that can sit inside another one scrolling the other way: a
// drag that runs mainly across the axes it scrolls along goes to the handlers of the nearest
// ancestor that has any, and every drag is also reported through its own three events.

#include <vector>

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/ScrollRect.h"
#include "ui/HandedDragHandlers.h"

namespace Tintora::Ads {
class IAdsManager;
}

namespace Tintora::UI {

class ScreenSafeAreaContainer : public Engine::Component {
public:
    static constexpr int AdsSearchAttempts = 10;
    static constexpr double AdsSearchIntervalSeconds = 1.0;

    bool _adsBannerAffect = true;
    bool _iPhoneHomeButtonAffect = true;

    // Applies the usable area when it differs from the one applied last.
    void UpdateSafeArea();
    Engine::Rect LastSafeArea() const { return _lastSafeArea; }
    bool HasAdsManager() const { return static_cast<bool>(_adsManager); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { StopFollowingAds(); }

private:
    Engine::Routine SearchAdsManager();
    void StopFollowingAds();

    Engine::Ref<Ads::IAdsManager> _adsManager;
    Engine::SubscriptionId _rectChangedSubscription = 0;
    Engine::Rect _lastSafeArea{};
    Engine::Ref<Engine::SceneObject> _panelComponent;
};

class ScrollRectNested : public Engine::UI::ScrollRect {
public:
    // The pointer's movement of each drag step, in pixels.
    Engine::EventSource<float, float> DragEvent;
    Engine::EventSource<Engine::UI::PointerEventData&> BeginDragEvent;
    Engine::EventSource<Engine::UI::PointerEventData&> EndDragEvent;

    bool RoutesToParent() const { return _routeToParent; }

    // Finds the drag handlers of the nearest ancestor that has each kind.
    void Awake() override;
    void OnDestroy() override;

    void OnInitializePotentialDrag(Engine::UI::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::UI::PointerEventData& eventData) override;
    void OnDrag(Engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(Engine::UI::PointerEventData& eventData) override;

private:
    bool _routeToParent = false;
    HandedDragHandlers _parentHandlers;
};

}  // namespace Tintora::UI
