#pragma once
// Slider: a value between min and max (optionally whole numbers), set by pressing or dragging
// along its track. The fill rect is stretched from the start of its parent to the value; the
// handle rect is anchored at the value. The track a pointer is read against is the handle's
// parent, else the fill's parent, else the slider's own rect.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine::UI {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);

    float Value() const { return _value; }
    // Clamped to [min, max] (and rounded for whole numbers); onValueChanged when it changes.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0 at min, 1 at max.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    UiEvent<float>& OnValueChanged() { return _onValueChanged; }

    SceneObject* FillRect() const { return _fillRect.Get(); }
    void SetFillRect(SceneObject* rect);
    SceneObject* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(SceneObject* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

private:
    int AxisOf() const;
    bool IsReversed() const;
    SceneObject& Track() const;
    void Set(float value, bool notify);
    // The value brought within the new limits, and shown.
    void Revalidate();
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);

    UiEvent<float> _onValueChanged;
    Ref<SceneObject> _fillRect;
    Ref<SceneObject> _handleRect;
    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    float _value = 0.0f;
    // Where on the handle the press grabbed it, so the handle does not jump to the pointer.
    Vector2 _grabOffset;
    Direction _direction = Direction::LeftToRight;
    bool _wholeNumbers = false;
};

}  // namespace Engine::UI
