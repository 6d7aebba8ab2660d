/*
 * Fits a panel to the usable screen area and routes nested drags. The container recomputes its
 * area from the screen and the banner offsets on waking, on enable and on each change the ads
 * service reports; disabling it drops that subscription. The scroll view chooses a drag's receiver
 * once, in OnBeginDrag, and the later drag calls follow that choice until OnEndDrag clears it.
 */
#include "ui/layout/LayoutContainers.h"

#include <cmath>

#include "core/contracts/IAdsManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/SceneObject.h"
#include "engine/render/RenderService.h"

namespace Tintora::UI {

// ---- ScreenSafeAreaContainer ----

void ScreenSafeAreaContainer::Awake() {
    _panelComponent = &GameObject();
    UpdateSafeArea();
}

void ScreenSafeAreaContainer::OnEnable() {
    // With banners on, the routine applies the area once it finds the service. If no try succeeds,
    // the area set in Awake stays.
    if (_adsBannerAffect) {
        StartRoutine(SearchAdsManager());
    } else {
        UpdateSafeArea();
    }
}

void ScreenSafeAreaContainer::OnDisable() { StopFollowingAds(); }

Engine::Routine ScreenSafeAreaContainer::SearchAdsManager() {
    for (int attempt = 0; attempt < AdsSearchAttempts; ++attempt) {
        if (auto* ads = Core::ServiceLocator::Get<Ads::IAdsManager>()) {
            _adsManager = ads;
            _rectChangedSubscription = ads->RectChanged().Subscribe([this] { UpdateSafeArea(); });
            UpdateSafeArea();
            co_return;
        }
        co_await Engine::WaitForGameSeconds{AdsSearchIntervalSeconds};
    }
}

// An id of 0 means there is no subscription, so the second call, from OnDestroy after OnDisable,
// does nothing.
void ScreenSafeAreaContainer::StopFollowingAds() {
    // An ads service destroyed meanwhile took its event, and the subscription, with it.
    if (Ads::IAdsManager* ads = _adsManager.Get(); ads && _rectChangedSubscription != 0) {
        ads->RectChanged().Unsubscribe(_rectChangedSubscription);
    }
    _rectChangedSubscription = 0;
    _adsManager.Reset();
}

void ScreenSafeAreaContainer::UpdateSafeArea() {
    const Engine::Screen& screen = OwnerLoop().Render().GetScreen();
    // The anchors are divided by the screen's size, so a screen without one is left alone.
    if (screen.Width() <= 0 || screen.Height() <= 0) return;
    Engine::Rect area = screen.SafeArea();
    // The area's y counts up from the bottom edge. An area with y 100 and height 2000 becomes y 0
    // and height 2100, which leaves its top where it was.
    if (!_iPhoneHomeButtonAffect) {
        area.height += area.y;
        area.y = 0.0f;
    }
    if (Ads::IAdsManager* ads = _adsManager.Get(); ads && _adsBannerAffect) {
        if (const auto offsets = ads->GetBannerOffsets()) {
            if (const auto top = offsets->find(Ads::BANNER_POS::TOP); top != offsets->end()) {
                area.height -= static_cast<float>(top->second);
            }
            // A bottom banner raises the lower edge and shortens the area by the same amount, so
            // the top edge doesn't move.
            if (const auto bottom = offsets->find(Ads::BANNER_POS::BOTTOM); bottom != offsets->end()) {
                area.y += static_cast<float>(bottom->second);
                area.height -= static_cast<float>(bottom->second);
            }
        }
    }
    Engine::SceneObject* panel = _panelComponent.Get();
    if (area == _lastSafeArea || !panel) return;
    const float width = static_cast<float>(screen.Width());
    const float height = static_cast<float>(screen.Height());
    Engine::RectTransform& rect = panel->GetRectTransform();
    // Pixels become shares of the screen: on 1000 x 2000, an area from y 100 with height 1800 gets
    // vertical anchors 0.05 and 0.95.
    rect.anchorMin = {area.x / width, area.y / height};
    rect.anchorMax = {(area.x + area.width) / width, (area.y + area.height) / height};
    _lastSafeArea = area;
}

// ---- ScrollRectNested ----

void ScrollRectNested::Awake() {
    _parentHandlers.CollectFromParents(*this);
    ScrollRect::Awake();
}

void ScrollRectNested::OnDestroy() {
    DragEvent.Clear();
    BeginDragEvent.Clear();
    EndDragEvent.Clear();
    ScrollRect::OnDestroy();
}

void ScrollRectNested::OnInitializePotentialDrag(Engine::UI::PointerEventData& eventData) {
    // The direction isn't known yet, so both the ancestors and this view prepare for the drag.
    _parentHandlers.InitializePotentialDrag(eventData);
    ScrollRect::OnInitializePotentialDrag(eventData);
}

void ScrollRectNested::OnBeginDrag(Engine::UI::PointerEventData& eventData) {
    // The whole way since the press decides, not the last step. In a view that scrolls only
    // vertically, a move of (30, 10) goes to the parent, while (10, 30) or an exact diagonal stays
    // here.
    const Engine::Vector2 moved = eventData.position - eventData.pressPosition;
    const float across = std::abs(moved.x);
    const float along = std::abs(moved.y);
    // A view that scrolls both ways keeps every drag.
    _routeToParent = (!Horizontal() && across > along) || (!Vertical() && along > across);
    if (_routeToParent) {
        _parentHandlers.BeginDrag(eventData);
    } else {
        ScrollRect::OnBeginDrag(eventData);
    }
    BeginDragEvent.Raise(eventData);
}

void ScrollRectNested::OnDrag(Engine::UI::PointerEventData& eventData) {
    if (_routeToParent) {
        _parentHandlers.Drag(eventData);
    } else {
        ScrollRect::OnDrag(eventData);
    }
    DragEvent.Raise(eventData.delta.x, eventData.delta.y);
}

void ScrollRectNested::OnEndDrag(Engine::UI::PointerEventData& eventData) {
    if (_routeToParent) {
        _parentHandlers.EndDrag(eventData);
    } else {
        ScrollRect::OnEndDrag(eventData);
    }
    _routeToParent = false;
    EndDragEvent.Raise(eventData);
}

}  // namespace Tintora::UI
