/*
 * Maps a pointer position on a track to a value, and the value back to the anchors of the fill and
 * handle rects. Pointer input runs through UpdateDrag and SetNormalizedValue into Set, the one
 * place that limits, stores and announces the value. A press records a grab offset that later
 * drags subtract, so the press handler must run before them.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/RectMath.h"

namespace Engine::UI {

void Slider::SetMinValue(float value) {
    _minValue = value;
    Revalidate();
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Revalidate();
}

void Slider::SetWholeNumbers(bool value) {
    _wholeNumbers = value;
    Revalidate();
}

// Set returns early when the value survives the new limits, yet its normalized position may have
// moved: 5 sits at 0.5 in 0..10 but at 0.25 in 0..20. Hence the second, unconditional
// UpdateVisuals.
void Slider::Revalidate() {
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

int Slider::AxisOf() const {
    return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::IsReversed() const {
    return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
}

float Slider::NormalizedValue() const {
    // Equal limits would divide by zero; the slider then reads as being at its start.
    if (_maxValue == _minValue) return 0.0f;
    return Clamp01((_value - _minValue) / (_maxValue - _minValue));
}

void Slider::SetNormalizedValue(float normalized) { SetValue(Lerp(_minValue, _maxValue, Clamp01(normalized))); }

void Slider::Set(float value, bool notify) {
    // Sorting the limits keeps the clamp valid when min is above max, which makes a slider that
    // counts down along its track.
    const float low = std::fmin(_minValue, _maxValue), high = std::fmax(_minValue, _maxValue);
    float clamped = std::fmin(std::fmax(value, low), high);
    if (_wholeNumbers) clamped = std::round(clamped);
    // Compared after clamping and rounding, so a whole-number slider dragged from 3.1 to 3.4 stays
    // at 3 and raises no event.
    if (clamped == _value) return;
    _value = clamped;
    // Value and visuals are both up to date before listeners run, so a listener that reads the
    // slider sees the new state.
    UpdateVisuals();
    if (notify) _onValueChanged.Invoke(_value);
}

void Slider::SetFillRect(SceneObject* rect) {
    _fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(SceneObject* rect) {
    _handleRect = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis = AxisOf();
    const float normalized = NormalizedValue();
    if (SceneObject* fill = _fillRect.Get()) {
        RectTransform& rect = fill->GetRectTransform();
        // A reversed fill grows from the far end: at 0.25 it spans anchors 0.75 to 1, otherwise 0
        // to 0.25.
        At(rect.anchorMin, axis) = IsReversed() ? 1.0f - normalized : 0.0f;
        At(rect.anchorMax, axis) = IsReversed() ? 1.0f : normalized;
    }
    if (SceneObject* handle = _handleRect.Get()) {
        RectTransform& rect = handle->GetRectTransform();
        const float at = IsReversed() ? 1.0f - normalized : normalized;
        At(rect.anchorMin, axis) = at;
        At(rect.anchorMax, axis) = at;
    }
}

SceneObject& Slider::Track() const {
    if (SceneObject* handle = _handleRect.Get(); handle && handle->Parent()) return *handle->Parent();
    if (SceneObject* fill = _fillRect.Get(); fill && fill->Parent()) return *fill->Parent();
    return GameObject();
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    const SceneObject& track = Track();
    Vector2 local;
    if (!ScreenPointToLocalPoint(track, eventData.position, local)) return;
    const Rect rect = LocalRect(track);
    const int axis = AxisOf();
    const float length = axis == 0 ? rect.width : rect.height;
    if (length <= 0.0f) return;
    const float start = axis == 0 ? rect.x : rect.y;
    // The pointer's share of the track, limited to its ends. With a start of -100, a length of 200
    // and a local position of 50 it is 0.75, which a reversed slider reads as 0.25.
    const float along = Clamp01((At(local - _grabOffset, axis) - start) / length);
    SetNormalizedValue(IsReversed() ? 1.0f - along : along);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button != PointerButton::Left || !IsInteractable()) return;
    _grabOffset = {};
    // Pressing on the handle keeps the grab point under the pointer; elsewhere the value jumps.
    SceneObject* handle = _handleRect.Get();
    Vector2 onHandle;
    if (handle && RectangleContainsScreenPoint(*handle, eventData.position) &&
        ScreenPointToLocalPoint(*handle, eventData.position, onHandle)) {
        // Measured from the handle's centre: a press 5 units right of it makes every later drag
        // aim 5 units left of the pointer. The value is left alone until the pointer is dragged.
        _grabOffset = onHandle - LocalRect(*handle).Center();
        return;
    }
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable()) return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // The slider follows the pointer at once.
    eventData.useDragThreshold = false;
}

}  // namespace Engine::UI
