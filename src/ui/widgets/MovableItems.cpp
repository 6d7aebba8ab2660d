/*
 * Turns pointer events, heard through relays on the touched objects, into moves, turns and
 * scalings of UI objects. The dragging component stores the grab offset on press and applies it at
 * each drag step. The rotating one records its starting angles when a drag begins; later steps
 * derive the angle from them and the size from the pointer's distance to the centre. SetBorderSize
 * has to run first to set the reference distance, or size changes are ignored. A per-frame
 * countdown fades the frame out, and dragging suspends it.
 */
#include "ui/widgets/MovableItems.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Loop.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMath.h"
#include "ui/layout/RectPositions.h"
#include "ui/widgets/PointerEventRelay.h"

namespace Tintora::UI {
namespace {

constexpr float FullTurn = 360.0f;
constexpr float RadiansToDegrees = 180.0f / std::numbers::pi_v<float>;
constexpr float UseHideAnimTime = -1.0f;

float Length(Engine::Vector2 v) { return std::hypot(v.x, v.y); }

Engine::Vector2 Flat(Engine::Vector3 v) { return {v.x, v.y}; }

// The pointer's world position for an object: a UI tree's world is the screen itself.
Engine::Vector2 PointerWorldFor(const Engine::SceneObject& object, const Engine::Camera* camera,
                                Engine::Vector2 screenPoint) {
    // Without a camera the screen point is also used unconverted.
    if (Engine::UI::CanvasOf(object) || !camera) return screenPoint;
    return Flat(camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f}));
}

// The unsigned angle in degrees between v and up; 0 for a zero vector.
float AngleFromUp(Engine::Vector2 v) {
    const float length = Length(v);
    if (length <= 0.0f) return 0.0f;
    // v.y / length is the cosine of the angle to up; the clamp keeps a rounding error just past 1
    // from making acos return NaN.
    return std::acos(std::clamp(v.y / length, -1.0f, 1.0f)) * RadiansToDegrees;
}

}  // namespace

// ---- UIDragDropScript ----

void UIDragDropScript::Awake() {
    cam = Engine::Camera::Main();
    Engine::SceneObject* trigger = TriggerObject.Get();
    SetupMoveTrigger(trigger ? *trigger : GameObject());
}

void UIDragDropScript::SetupMoveTrigger(Engine::SceneObject& triggerObject) {
    PointerEventRelay& relay = PointerEventRelay::Of(triggerObject);
    // The handlers hold a Ref and look the script up at each event, because the relay may sit on
    // another object and outlive the script.
    const Engine::Ref<UIDragDropScript> self = this;
    relay.PointerDown.Subscribe([self](Engine::UI::PointerEventData& data) {
        if (UIDragDropScript* script = self.Get()) script->OnPointerDown(data);
    });
    relay.Drag.Subscribe([self](Engine::UI::PointerEventData& data) {
        if (UIDragDropScript* script = self.Get()) script->OnDrag(data);
    });
    relay.EndDrag.Subscribe([self](Engine::UI::PointerEventData& data) {
        if (UIDragDropScript* script = self.Get()) script->OnEndDragEvent.Raise(*script, data);
    });
    relay.BeginDrag.Subscribe([self](Engine::UI::PointerEventData& data) {
        if (UIDragDropScript* script = self.Get()) script->OnBeginDragEvent.Raise(*script, data);
    });
}

bool UIDragDropScript::InZone(Engine::Vector2 zonePoisition, Engine::Vector2 zoneSize) const {
    const Engine::Vector2 at = Flat(RectWorldPosition(GameObject()));
    // All four edges count as inside: position (100, 50) with size (200, 100) accepts x from 100
    // to 300 and y from 50 to 150.
    return at.x >= zonePoisition.x && at.x <= zonePoisition.x + zoneSize.x && at.y >= zonePoisition.y &&
           at.y <= zonePoisition.y + zoneSize.y;
}

void UIDragDropScript::OnPointerDown(const Engine::UI::PointerEventData& eventData) {
    _pointerWorldPosition = PointerWorldFor(GameObject(), cam.Get(), eventData.position);
    // Pressing at (120, 80) on an object at (100, 50) stores (20, 30); a drag to (200, 100) then
    // puts the object at (180, 70), so it does not jump under the pointer.
    _positionDelta = _pointerWorldPosition - Flat(RectWorldPosition(GameObject()));
}

void UIDragDropScript::OnDrag(const Engine::UI::PointerEventData& eventData) {
    _pointerWorldPosition = PointerWorldFor(GameObject(), cam.Get(), eventData.position);
    const Engine::Vector2 at = _pointerWorldPosition - _positionDelta;
    SetRectWorldPosition(GameObject(), {at.x, at.y, 0.0f});
    Engine::Vector3& local = GameObject().GetTransform().position;
    // A world depth of 0 can be a non-zero local depth under a parent, so the local one is reset
    // separately.
    local.z = 0.0f;
    _localPosition = local;
}

// ---- UIRotateScaleScript ----

void UIRotateScaleScript::Awake() {
    _cam = Engine::Camera::Main();
    SetupMoveTrigger(TriggerObjects);
}

void UIRotateScaleScript::SetupMoveTrigger(const std::vector<Engine::Ref<Engine::SceneObject>>& triggerObjects) {
    const Engine::Ref<UIRotateScaleScript> self = this;
    for (const auto& handle : triggerObjects) {
        Engine::SceneObject* object = handle.Get();
        if (!object) continue;
        PointerEventRelay& relay = PointerEventRelay::Of(*object);
        relay.Drag.Subscribe([self](Engine::UI::PointerEventData& data) {
            if (UIRotateScaleScript* script = self.Get()) script->OnDrag(data);
        });
        relay.EndDrag.Subscribe([self](Engine::UI::PointerEventData&) {
            if (UIRotateScaleScript* script = self.Get()) script->OnEndDrag();
        });
        relay.BeginDrag.Subscribe([self](Engine::UI::PointerEventData& data) {
            if (UIRotateScaleScript* script = self.Get()) script->OnBeginDrag(data);
        });
    }
}

float UIRotateScaleScript::AngleAround(Engine::Vector2 point, Engine::Vector2 centre) {
    const float unsignedAngle = AngleFromUp(point - centre);
    // AngleFromUp cannot tell left from right. A point straight to the left measures 90 and
    // becomes 360 - 90 = 270; one straight above takes the first branch and stays 0 instead of
    // 360.
    return point.x >= centre.x ? unsignedAngle : FullTurn - unsignedAngle;
}

Engine::Vector2 UIRotateScaleScript::Centre() const {
    const Engine::SceneObject* border = _border.Get();
    return border ? Flat(RectWorldPosition(*border)) : Flat(RectWorldPosition(GameObject()));
}

// Converts for the same object that Centre measures, so the two results can be subtracted.
Engine::Vector2 UIRotateScaleScript::PointerWorld(Engine::Vector2 screenPoint) const {
    const Engine::SceneObject* border = _border.Get();
    return PointerWorldFor(border ? *border : GameObject(), _cam.Get(), screenPoint);
}

Engine::Vector2 UIRotateScaleScript::BorderSize() const {
    const Engine::SceneObject* border = _border.Get();
    return border ? border->GetRectTransform().sizeDelta : Engine::Vector2{};
}

void UIRotateScaleScript::SetBorderSize(Engine::Vector2 size) {
    if (Engine::SceneObject* border = _border.Get()) border->GetRectTransform().sizeDelta = size;
    _normalBorderSize = size;
    // Measured only after the frame has its new size, so that handles laid out relative to the
    // frame give the distance that belongs to scale 1.
    _normalSize = BorderRange();
    _minnmaxSize = {MinScale * _normalSize, MaxScale * _normalSize};
    _curBorderSize = size;
    _curScale = Engine::Vector3::One();
    if (Engine::SceneObject* target = TargteObject.Get()) target->GetTransform().scale = _curScale;
}

// Gives 0 without a first handle, and ChangeSize then refuses every size.
float UIRotateScaleScript::BorderRange() const {
    const Engine::SceneObject* first = TriggerObjects.empty() ? nullptr : TriggerObjects.front().Get();
    return first ? Length(Flat(RectWorldPosition(*first)) - Centre()) : 0.0f;
}

void UIRotateScaleScript::ResetObject() {
    ChangeSize(_normalSize);
    ChangeAngle(Engine::Vector3::Zero());
}

// newSize is a distance from the centre, not a factor. With a reference of 100 and scales 0.5 to
// 2, 150 gives k = 1.5, while 210 lies outside 50 to 200 and changes nothing. The frame is always
// scaled from its normal size, so repeated calls do not accumulate.
void UIRotateScaleScript::ChangeSize(float newSize) {
    if (newSize < _minnmaxSize.x || newSize > _minnmaxSize.y || _normalSize <= 0.0f) return;
    const float k = newSize / _normalSize;
    _curScale = {k, k, k};
    if (Engine::SceneObject* target = TargteObject.Get()) target->GetTransform().scale = _curScale;
    _curBorderSize = _normalBorderSize * k;
    if (Engine::SceneObject* border = _border.Get()) border->GetRectTransform().sizeDelta = _curBorderSize;
}

void UIRotateScaleScript::ChangeAngle(Engine::Vector3 newAngle) {
    // Objects turn about the axis facing the viewer only.
    Engine::SceneObject* border = _border.Get();
    if (border) border->GetTransform().rotationZ = newAngle.z;
    if (Engine::SceneObject* target = TargteObject.Get()) {
        target->GetTransform().rotationZ = border ? border->GetTransform().rotationZ : newAngle.z;
    }
}

void UIRotateScaleScript::SetPointerVisible(bool visible) {
    // A call with the current state does nothing, even during a fade: the flag stays true until
    // the fade has ended.
    if (visible == _pointerVisible) return;
    _pointerVisible = visible;
    SetAlpha(visible ? 1.0f : 0.0f);
    for (const auto& handle : TriggerObjects) {
        if (Engine::SceneObject* object = handle.Get()) object->SetActive(visible);
    }
}

void UIRotateScaleScript::SetCanHide(bool canHide) {
    const bool was = _canHide;
    _canHide = canHide;
    // Only the change from allowed to forbidden cancels a running countdown and restores full
    // opacity, so the repeated calls during a drag cost nothing.
    if (canHide || !was) return;
    if (_borderHideWithAnim) {
        _borderHideWithAnim = false;
        SetAlpha(1.0f);
    }
}

void UIRotateScaleScript::HideWithDelay(float delay, float newHideTime) {
    if (!_pointerVisible) return;
    _hideAnimTime = newHideTime == UseHideAnimTime ? HideAnimTime : newHideTime;
    // The timer covers the wait and the fade together: a delay of 2 and a fade of 0.5 start it at
    // 2.5, and the alpha begins to fall once 0.5 is left.
    _borderHideTimer = delay + _hideAnimTime;
    _borderHideWithAnim = true;
}

void UIRotateScaleScript::SetAlpha(float alpha) {
    if (Engine::UI::CanvasGroup* group = _canvas.Get()) group->SetAlpha(alpha);
}

void UIRotateScaleScript::Update() {
    if (_pointerVisible && _borderHideWithAnim && _canHide) {
        _borderHideTimer -= static_cast<float>(OwnerLoop().FrameTime().DeltaTime());
        if (_borderHideTimer > 0.0f) {
            // With 0.25 of a 0.5 second fade left the alpha is 0.5. A fade time of 0 skips this
            // division, and the frame vanishes when the timer runs out.
            if (_hideAnimTime > 0.0f && _borderHideTimer <= _hideAnimTime) SetAlpha(_borderHideTimer / _hideAnimTime);
        } else {
            _borderHideWithAnim = false;
            SetPointerVisible(false);
        }
    }
    // Runs after the countdown, which clears the visible flag when it ends, so a frame hidden just
    // now is not scheduled again. Nothing starts until _canHide is true, which it is not at
    // creation.
    if (AutoHide && _canHide && !_borderHideWithAnim && _pointerVisible) HideWithDelay(HideDelayTime, HideAnimTime);
}

// Leaves the frame transparent and its handles inactive; enabling the component does not show them
// again, SetPointerVisible(true) does.
void UIRotateScaleScript::OnDisable() {
    _borderHideWithAnim = false;
    _borderHideTimer = 0.0f;
    SetPointerVisible(false);
}

void UIRotateScaleScript::OnBeginDrag(const Engine::UI::PointerEventData& eventData) {
    // Listeners run before the starting angle is read, so a turn they apply to the frame is taken
    // into account.
    OnBeginDragEvent.Raise(*this);
    _touchStartPosition = PointerWorld(eventData.position);
    if (!CanRotate) return;
    const Engine::SceneObject* border = _border.Get();
    _oldAngle = border ? border->GetTransform().rotationZ : 0.0f;
    _oldAngleDir = AngleAround(_touchStartPosition, Centre());
}

void UIRotateScaleScript::OnDrag(const Engine::UI::PointerEventData& eventData) {
    SetCanHide(false);
    _pointerWorldPosition = PointerWorld(eventData.position);
    const Engine::Vector2 centre = Centre();
    if (CanRotate) {
        _touchPosition = _pointerWorldPosition - centre;
        _currentAngle = AngleFromUp(_touchPosition);
        // Pointer angles grow clockwise and are subtracted: a frame at 0 grabbed at 90 and dragged
        // to 180 gets 0 + 90 - 180 = -90. Working from the values at the drag's start keeps errors
        // from adding up.
        ChangeAngle({_newAngle.x, _newAngle.y, _oldAngle + _oldAngleDir - AngleAround(_pointerWorldPosition, centre)});
    }
    if (CanScale) {
        _currentSize = Length(_pointerWorldPosition - centre);
        ChangeSize(_currentSize);
    }
}

void UIRotateScaleScript::OnEndDrag() {
    // With AutoHide on and no countdown pending, the next Update starts a full new delay.
    _canHide = true;
    OnEndDragEvent.Raise(*this);
}

}  // namespace Tintora::UI
