/*
 * Adapts interface pieces to the screen and routes drags between nested scroll views. The content
 * scaler measures its base size once in Awake, then scales from that size after a wait, on enable,
 * at start and after screen changes. The nested scroll view picks a receiver when a drag begins
 * and keeps to it until the drag ends. The last two components each set one value at start: a
 * scale by device class and the drag threshold by screen density.
 */
#include "ui/widgets/LayoutHelpers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/screen/ScreenUtility.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMath.h"

namespace Tintora::UI {

// ---- ContentSizeScrollerHandler ----

void ContentSizeScrollerHandler::Awake() {
    if (const Engine::SceneObject* rect = _rect.Get()) _baseSize = Engine::UI::RectSize(*rect);
}

void ContentSizeScrollerHandler::OnEnable() {
    const Engine::Ref<ContentSizeScrollerHandler> self = this;
    _screenChange.Subscribe([self] {
        if (ContentSizeScrollerHandler* handler = self.Get()) handler->RefreshAfterScreenChange();
    });
    // Stopping first clears any resize still waiting. Start launches the same routine again, which
    // does no harm to the result: the scale is assigned from the fixed base size and does not
    // build on the previous scale.
    StopAllRoutines();
    StartRoutine(DelayedResize());
}

void ContentSizeScrollerHandler::Start() { StartRoutine(DelayedResize()); }

void ContentSizeScrollerHandler::OnDisable() {
    _screenChange.Unsubscribe();
    StopAllRoutines();
}

void ContentSizeScrollerHandler::RefreshAfterScreenChange() {
    // Nothing is lost by skipping an inactive object, since OnEnable starts a resize of its own.
    if (!GameObject().ActiveInHierarchy()) return;
    // Each change restarts the wait, so a quick series of changes ends in one resize after the
    // last of them.
    StopAllRoutines();
    StartRoutine(ResizeAfterScreenChange());
}

Engine::Routine ContentSizeScrollerHandler::DelayedResize() {
    if (_delay > 0.0f) {
        co_await Engine::WaitForGameSeconds{_delay};
    } else {
        co_await Engine::WaitForFixedStep{};
    }
    ResizeContent();
}

Engine::Routine ContentSizeScrollerHandler::ResizeAfterScreenChange() {
    co_await Engine::WaitForGameSeconds{ScreenChangeDelaySeconds};
    ResizeContent();
}

void ContentSizeScrollerHandler::ResizeContent() {
    Engine::SceneObject* rect = _rect.Get();
    const Engine::SceneObject* parent = _parentRect.Get();
    if (!rect || !parent) return;
    // Both sides are divisors below, so a zero base size has to stop here.
    if (_baseSize.x == 0.0f || _baseSize.y == 0.0f) {
        Engine::Log::Warning("ContentSizeScrollerHandler: the content had no size when it was created; it is not scaled",
                             this);
        return;
    }
    const Engine::Vector2 size = Engine::UI::RectSize(*parent);
    const float sx = size.x / _baseSize.x;
    const float sy = size.y / _baseSize.y;
    // With a base of 200 x 100 and a parent of 400 x 150, sx is 2 and sy is 1.5. Preserving the
    // aspect uses 1.5 for both, so the content fits inside the parent; otherwise each axis fills
    // it separately.
    const float least = std::min(sx, sy);
    rect->GetTransform().scale = _preserveAspect ? Engine::Vector3{least, least, 0.0f} : Engine::Vector3{sx, sy, 0.0f};
}

// ---- NesteScrollRect ----

void NesteScrollRect::Init(Engine::UI::ScrollRect* parentScrollRect) {
    m_parentScrollRect = parentScrollRect;
    // Clearing first drops the handlers of an earlier parent; with a null parent the set stays
    // empty.
    m_parentHandlers = {};
    if (parentScrollRect) m_parentHandlers.CollectFromObject(parentScrollRect->GameObject());
}

void NesteScrollRect::OnInitializePotentialDrag(Engine::UI::PointerEventData& eventData) {
    // The drag's direction is not known yet, so both the parent and this view are prepared for it.
    m_parentHandlers.InitializePotentialDrag(eventData);
    ScrollRect::OnInitializePotentialDrag(eventData);
}

void NesteScrollRect::OnBeginDrag(Engine::UI::PointerEventData& eventData) {
    const float across = std::abs(eventData.delta.x);
    const float along = std::abs(eventData.delta.y);
    // A view that scrolls both ways keeps every drag.
    m_routeToParent = (!Horizontal() && across > along) || (!Vertical() && across < along);
    if (m_routeToParent) {
        m_parentHandlers.BeginDrag(eventData);
    } else {
        ScrollRect::OnBeginDrag(eventData);
    }
}

void NesteScrollRect::OnDrag(Engine::UI::PointerEventData& eventData) {
    // Follows the choice made at the start, so a drag that changes direction midway does not
    // switch receivers.
    if (m_routeToParent) {
        m_parentHandlers.Drag(eventData);
    } else {
        ScrollRect::OnDrag(eventData);
    }
}

void NesteScrollRect::OnEndDrag(Engine::UI::PointerEventData& eventData) {
    if (m_routeToParent) {
        m_parentHandlers.EndDrag(eventData);
    } else {
        ScrollRect::OnEndDrag(eventData);
    }
    m_routeToParent = false;
}

// ---- AdaptiveSize ----

void AdaptiveSize::Start() {
    const float size = Core::ScreenUtility::IsTablet() ? _sizeOnBigScreen : _sizeOnSmallScreen;
    GameObject().GetTransform().scale = {size, size, size};
}

// ---- EventSystemDragThresholdNormaliser ----

void EventSystemDragThresholdNormaliser::Start() {
    Engine::UI::EventSystem& events = OwnerLoop().Ui().Events();
    const float dpi = OwnerLoop().Ui().Screen().dpi;
    // The event system scales its base threshold by the density itself: the base is the
    // threshold in pixels this works on, and is set so that the scaled one is the result.
    const float engineScale = dpi > 0.0f ? dpi / Engine::UI::EventSystem::ReferenceDpi : 1.0f;
    // Dividing by the engine's scale recovers the unscaled threshold: a scaled 20 at a scale of 2
    // gives 10.
    const int threshold = static_cast<int>(std::lround(events.PixelDragThreshold() / engineScale));
    // The maximum keeps low densities from shrinking the threshold. A dpi of 0 makes the second
    // term 0, so the threshold stays as it is.
    const int normalised = std::max(threshold, static_cast<int>(dpi * static_cast<float>(threshold) / MediumScreenSideDevicesDpi));
    // The division cancels the scaling the event system applies later: for a result of 20 at a
    // scale of 2, the base is set to 10.
    events.SetBaseDragThreshold(static_cast<float>(normalised) / engineScale);
    Engine::Log::Info("Current event system drag: " + std::to_string(normalised), this);
}

}  // namespace Tintora::UI
