/*
 * Turns drags into one vertical offset and places the catalogue, the panels and the title from it.
 * Awake records the resting positions and sizes the other steps measure from, so it has to run
 * before the first drag. Drag events reach OnDrag, which changes the offset, and Apply moves the
 * rects. OnBeginDrag arms the correction; after OnEndDrag, Update carries the offset on until it
 * meets a cap or needs no correcting.
 */
#include "lobby/banner/BannerChangeAnimation.h"

#include <algorithm>
#include <cmath>

#include "core/contracts/IAdsManager.h"
#include "engine/LoopServices.h"
#include "engine/time/Time.h"
#include "engine/ui/RectMath.h"
#include "ui/layout/LayoutContainers.h"
#include "ui/layout/RectPositions.h"

namespace Tintora::Lobby {
namespace {

// The point moved straight towards the target by at most `step`.
Engine::Vector2 MoveTowards(Engine::Vector2 from, Engine::Vector2 to, float step) {
    const Engine::Vector2 delta = to - from;
    const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    // A distance within one step lands exactly on the target: 3 units left with a step of 5 do not
    // overshoot.
    if (length <= step || length == 0.0f) return to;
    return from + delta * (step / length);
}

}  // namespace

void BannerChangeAnimation::Awake() {
    if (Engine::SceneObject* panel = _rectTopPanel.Get()) {
        const Engine::Vector2 position = Engine::UI::LocalPosition(*panel);
        _startPosYTopPanel = {position.x, position.y, 0.0f};
    }
    const float x = _rectCatalog ? Engine::UI::OffsetMax(*_rectCatalog).x : 0.0f;
    // Raised in place, so a second Awake would add _bannerHeight again. The next line reads the
    // raised y: both targets share a height, and the cap in Update ends the return at 0.
    _catalogOffsetOnHide = {x, _catalogOffsetOnHide.y + _bannerHeight};
    _catalogOffsetNormal = {x, _catalogOffsetOnHide.y};
    if (Engine::SceneObject* small = _rectSmallPanel.Get()) {
        _smallPanelHeight = Engine::UI::RectSize(*small).y;
        _smallPanelOffset = small->GetRectTransform().anchoredPosition.y;
    }
    if (Engine::SceneObject* title = _rectTitleImage.Get()) _titleHeight = Engine::UI::RectSize(*title).y;
    if (Engine::SceneObject* catalog = _rectCatalog.Get()) _catalogOffset = Engine::UI::OffsetMax(*catalog);
}

void BannerChangeAnimation::OnEnable() { Subscribe(); }

void BannerChangeAnimation::SetScroll(UI::ScrollRectNested* scroll, Engine::SceneObject* list) {
    _rectCatalogList = list;
    if (scroll == _scroll.Get()) return;
    // Must come before _scroll changes: it detaches the stored ids from the old view.
    Unsubscribe();
    _scroll = scroll;
    // The old view's end event no longer arrives, and a drag left set would hold Update in its
    // dragging branch.
    _isDragging = false;
    if (IsActiveAndEnabled()) Subscribe();
}

UI::ScrollRectNested* BannerChangeAnimation::Scroll() const { return _scroll.Get(); }

float BannerChangeAnimation::UnitsPerPixel() const {
    const Engine::SceneObject* panel = _rectTopPanel.Get();
    const Engine::SceneObject* space = panel ? panel->Parent() : nullptr;
    Engine::Vector2 low;
    Engine::Vector2 high;
    if (!space || !Engine::UI::ScreenPointToLocalPoint(*space, {0.0f, 0.0f}, low) ||
        !Engine::UI::ScreenPointToLocalPoint(*space, {0.0f, 1.0f}, high)) {
        return 1.0f;
    }
    // The points are one pixel apart, so the origin cancels out: 1920 units shown on 960 pixels
    // give 2.
    return high.y - low.y;
}

void BannerChangeAnimation::Subscribe() {
    UI::ScrollRectNested* scroll = _scroll.Get();
    if (!scroll || _dragSubscription) return;
    _dragSubscription = scroll->DragEvent.Subscribe([this](float x, float y) {
        const float units = UnitsPerPixel();
        OnDrag(x * units, y * units);
    });
    _beginSubscription = scroll->BeginDragEvent.Subscribe([this](Engine::UI::PointerEventData&) { OnBeginDrag(); });
    _endSubscription = scroll->EndDragEvent.Subscribe([this](Engine::UI::PointerEventData&) { OnEndDrag(); });
}

void BannerChangeAnimation::OnDisable() { Unsubscribe(); }

void BannerChangeAnimation::Unsubscribe() {
    if (UI::ScrollRectNested* scroll = _scroll.Get()) {
        scroll->DragEvent.Unsubscribe(_dragSubscription);
        scroll->BeginDragEvent.Unsubscribe(_beginSubscription);
        scroll->EndDragEvent.Unsubscribe(_endSubscription);
    }
    // Cleared even when the view is gone, or the test in Subscribe would refuse the next one.
    _dragSubscription = _beginSubscription = _endSubscription = 0;
}

float BannerChangeAnimation::ListY() const {
    const Engine::SceneObject* list = _rectCatalogList.Get();
    return list ? list->GetRectTransform().anchoredPosition.y : 0.0f;
}

void BannerChangeAnimation::OnDrag(float, float deltaY) {
    float y = _catalogOffset.y;
    if (y >= _minOffset && y <= _bannerHeight) {
        // Moving down while the list is not at its top: the list scrolls back first.
        if (deltaY < 0.0f && ListY() > 0.0f) return;
        y = std::clamp(y + deltaY, _minOffset, _bannerHeight);
    } else if (_rectCatalog) {
        // With the stored offset out of range, the event's delta is dropped and the catalogue's
        // real edge decides which bound to snap to.
        const float current = Engine::UI::OffsetMax(*_rectCatalog).y;
        if (current < _minOffset) y = _minOffset;
        else if (current > _bannerHeight) y = _bannerHeight;
    }
    Apply(y);
}

void BannerChangeAnimation::Apply(float y) {
    _catalogOffset.y = y;
    if (Engine::SceneObject* catalog = _rectCatalog.Get()) Engine::UI::SetOffsetMax(*catalog, {_catalogOffset.x, y});
    const float c = std::clamp(y, _minOffset, _bannerHeight);
    if (Engine::SceneObject* panel = _rectTopPanel.Get()) {
        UI::SetRectLocalPosition(*panel, {_startPosYTopPanel.x, _startPosYTopPanel.y + c});
    }
    if (Engine::SceneObject* small = _rectSmallPanel.Get()) {
        float& smallY = small->GetRectTransform().anchoredPosition.y;
        if (c < _deltaYToHide) {
            smallY = _smallPanelOffset;
        } else {
            // t runs from 0 to 1 and needs _bannerHeight above _deltaYToHide. With 280 and 500, c
            // = 390 gives 0.5; a panel resting at 40 and 120 high is then at 40 - 0.5 * 160 = -40,
            // and ends at -120.
            const float t = (c - _deltaYToHide) / (_bannerHeight - _deltaYToHide);
            smallY = _smallPanelOffset - t * (_smallPanelOffset + _smallPanelHeight);
        }
    }
}

void BannerChangeAnimation::TitleStep(float y) {
    Engine::SceneObject* title = _rectTitleImage.Get();
    if (!title) return;
    if (y >= 0.0f) {
        title->GetTransform().scale = Engine::Vector3::One();
    } else if (y >= _minOffset && _titleHeight > 0.0f) {
        // A title 200 high with y = -50 grows to 250 / 200 = 1.25.
        const float scale = (_titleHeight - y) / _titleHeight;
        title->GetTransform().scale = {scale, scale, scale};
    }
}

void BannerChangeAnimation::Update() {
    if (!_needToCorrectPosition) return;
    float y = _catalogOffset.y;
    if (_isDragging) {
        TitleStep(y);
        return;
    }
    const float step = _speed * static_cast<float>(OwnerLoop().FrameTime().DeltaTime());
    Engine::Vector2 target;
    float cap = 0.0f;
    if (y > _deltaYToHide && y < _bannerHeight) {
        target = _catalogOffsetOnHide;
        cap = _bannerHeight;
    } else if (y >= _minOffset && y < 0.0f) {
        target = _catalogOffsetNormal;
        cap = 0.0f;
    } else {
        // Also reached one frame after landing exactly on a cap, which the strict test below lets
        // pass.
        _needToCorrectPosition = false;
        TitleStep(y);
        return;
    }
    _catalogOffset = MoveTowards(_catalogOffset, target, step);
    y = _catalogOffset.y;
    if (y > cap) {
        y = cap;
        _needToCorrectPosition = false;
    }
    Apply(y);
    TitleStep(y);
}

}  // namespace Tintora::Lobby
