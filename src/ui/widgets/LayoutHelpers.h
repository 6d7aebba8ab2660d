#pragma once
// Components that keep UI objects fitted to the screen:
// - ContentSizeScrollerHandler scales a content area to its parent's size, relative to the
//   area's size when it was created (or the smaller ratio on both axes, preserving its aspect),
//   on every enable, at its first start and shortly after every screen-size change.
// - NesteScrollRect is a scroll view inside another one (given by Init): a drag that starts
//   mostly across the axes it scrolls goes to the outer view's handlers for its whole length.
// - AdaptiveSize gives an object another uniform scale on tablets.
// - EventSystemDragThresholdNormaliser raises the UI drag threshold with the screen density
//   (dpi x threshold / 160), never lowering it.

#include "core/screen/ScreenChangeSubscription.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/ScrollRect.h"
#include "ui/HandedDragHandlers.h"

namespace Tintora::UI {

class ContentSizeScrollerHandler : public Engine::Component {
public:
    static constexpr double ScreenChangeDelaySeconds = 0.21;

    // The rect whose size is followed, and the rect that is scaled.
    Engine::Ref<Engine::SceneObject> _parentRect;
    Engine::Ref<Engine::SceneObject> _rect;
    bool _preserveAspect = false;
    // Seconds of game time before a resize; 0 waits for the next fixed step.
    float _delay = 0.0f;

    // The scale of _rect becomes (sx, sy, 0), or (m, m, 0) with the smaller m when preserving
    // the aspect. A base size of zero on an axis has no ratio: nothing changes then.
    void ResizeContent();
    void RefreshAfterScreenChange();
    Engine::Vector2 BaseSize() const { return _baseSize; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    Engine::Routine DelayedResize();
    Engine::Routine ResizeAfterScreenChange();

    Engine::Vector2 _baseSize;
    Core::ScreenChangeSubscription _screenChange;
};

class NesteScrollRect : public Engine::UI::ScrollRect {
public:
    // Takes the outer view and the drag handlers of every component on its object.
    void Init(Engine::UI::ScrollRect* parentScrollRect);
    bool RoutesToParent() const { return m_routeToParent; }

    void OnInitializePotentialDrag(Engine::UI::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::UI::PointerEventData& eventData) override;
    void OnDrag(Engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(Engine::UI::PointerEventData& eventData) override;

private:
    Engine::Ref<Engine::UI::ScrollRect> m_parentScrollRect;
    bool m_routeToParent = false;
    HandedDragHandlers m_parentHandlers;
};

class AdaptiveSize : public Engine::Component {
public:
    float _sizeOnSmallScreen = 1.0f;
    float _sizeOnBigScreen = 1.0f;

    void Start() override;
};

class EventSystemDragThresholdNormaliser : public Engine::Component {
public:
    static constexpr float MediumScreenSideDevicesDpi = 160.0f;

    void Start() override;
};

}  // namespace Tintora::UI
