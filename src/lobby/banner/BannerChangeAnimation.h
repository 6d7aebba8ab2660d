#pragma once
// The lobby's top banner over the catalogue, driven by the drags of a nested scroll view. One
// number, the collapse offset y, drives it: 0 is the resting layout, _bannerHeight the banner
// fully hidden, negative down to _minOffset the over-pull. The catalogue's top offset is y, the
// top panel sits y above its resting place, a small panel slides out over the last part of the
// collapse, and an over-pull enlarges the title image.
//
// Dragging up hides the banner; dragging down shows it again, but only once the list is back at
// its top. When the finger lifts, a banner hidden by more than _deltaYToHide finishes hiding and
// an over-pulled catalogue springs back, at _speed units per second of game time; a banner
// hidden by less stays where it was left.
//
// The drags arrive in screen pixels and move the banner by as many layout units of the banner's
// own space, so that it keeps up with the finger on every screen. The scroll view it follows
// can change (SetScroll): the lobby points it at the grid of the page in view.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/EventSource.h"

namespace Tintora::UI {
class ScrollRectNested;
}

namespace Tintora::Lobby {

class BannerChangeAnimation : public Engine::Component {
public:
    Engine::Ref<UI::ScrollRectNested> _scroll;
    Engine::Ref<Engine::SceneObject> _rectTopPanel;
    Engine::Ref<Engine::SceneObject> _rectCatalog;
    Engine::Ref<Engine::SceneObject> _rectCatalogList;
    Engine::Ref<Engine::SceneObject> _rectTitleImage;
    Engine::Ref<Engine::SceneObject> _rectSmallPanel;
    float _minOffset = 0.0f;
    float _deltaYToHide = 280.0f;
    float _bannerHeight = 500.0f;
    float _speed = 0.1f;
    // Scene value whose y (plus _bannerHeight) is the target of the automatic hiding.
    Engine::Vector2 _catalogOffsetOnHide;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Follows the drags of this scroll view from now on; list is the content it scrolls.
    void SetScroll(UI::ScrollRectNested* scroll, Engine::SceneObject* list);
    UI::ScrollRectNested* Scroll() const;

    void OnBeginDrag() { _isDragging = _needToCorrectPosition = true; }
    void OnEndDrag() { _isDragging = false; }
    void OnDrag(float deltaX, float deltaY);

    float Offset() const { return _catalogOffset.y; }
    bool IsCorrecting() const { return _needToCorrectPosition; }

private:
    void Apply(float y);
    void TitleStep(float y);
    float ListY() const;
    void Subscribe();
    void Unsubscribe();
    // Layout units of the top panel's space per screen pixel, vertically.
    float UnitsPerPixel() const;

    Engine::Vector3 _startPosYTopPanel;
    Engine::Vector2 _catalogOffsetNormal;
    float _smallPanelHeight = 0.0f;
    Engine::Vector2 _catalogOffset;
    bool _isDragging = false;
    bool _needToCorrectPosition = false;
    float _titleHeight = 0.0f;
    float _smallPanelOffset = 0.0f;
    Engine::SubscriptionId _dragSubscription = 0;
    Engine::SubscriptionId _beginSubscription = 0;
    Engine::SubscriptionId _endSubscription = 0;
};

}  // namespace Tintora::Lobby
