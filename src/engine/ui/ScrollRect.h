#pragma once
// ScrollRect: moves a content rect inside a viewport by dragging and the wheel.
//   movement type  Unrestricted: no limits. Elastic: the content may be pulled past its edges
//                  (with growing resistance: the rubber band) and springs back in about
//                  `elasticity` seconds. Clamped: it never leaves its limits.
//   inertia        after a drag the content keeps the drag's velocity, which decays by
//                  decelerationRate per second (v *= rate ^ dt) and stops below 1 unit/s.
//   normalizedPosition  (0, 0) shows the bottom-left of the content, (1, 1) its top-right.
//   onValueChanged      the normalized position, whenever content, viewport or position change.
// Movement runs in LateUpdate on unscaled time.
//
// Nested scrolling: a drag that starts across this rect's only axis (a sideways drag on a
// vertical list) is handed to the nearest parent ScrollRect that scrolls along the drag, so a
// vertical list inside a horizontally swiped page still lets the page be swiped.
//
// The content is expected to be a direct child of the viewport, without rotation.

#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UiEvent.h"

namespace Engine::UI {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    static constexpr float DefaultElasticity = 0.1f;
    static constexpr float DefaultDecelerationRate = 0.135f;
    static constexpr float DefaultScrollSensitivity = 1.0f;
    // Below this speed (units per second) the content stops.
    static constexpr float StopSpeed = 1.0f;

    SceneObject* Content() const { return _content.Get(); }
    void SetContent(SceneObject* content);
    // Null: the scroll rect's own object is the viewport.
    SceneObject* Viewport() const { return _viewport.Get(); }
    void SetViewport(SceneObject* viewport);
    SceneObject& ViewRect() const;

    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    // Content units per wheel tick.
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float sensitivity) { _scrollSensitivity = sensitivity; }

    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _dragging; }

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const;
    float VerticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 1); }

    UiEvent<Vector2>& OnValueChanged() { return _onValueChanged; }

    // How far the content would have to move (in viewport units) to be back in its limits
    // after moving it by delta; zero when it is in them, or for Unrestricted.
    Vector2 CalculateOffset(Vector2 delta) const;
    // The resisted overstretch: how far content pulled `overStretching` past its edge shows.
    static float RubberDelta(float overStretching, float viewSize);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 Size() const { return max - min; }
        friend bool operator==(const Bounds&, const Bounds&) = default;
    };

    // The content's rect in the viewport's local space; a content smaller than the view counts
    // as the view's size, placed by the content's pivot.
    Bounds ContentBounds() const;
    Bounds ViewBounds() const;
    float NormalizedPositionOnAxis(int axis) const;
    void SetNormalizedPositionOnAxis(float value, int axis);
    void SetContentAnchoredPosition(Vector2 position);
    // The parent scroll rect that should take a drag this one does not scroll along.
    ScrollRect* ParentForDrag(const PointerEventData& eventData) const;
    void UpdatePrevious();

    UiEvent<Vector2> _onValueChanged;
    Ref<SceneObject> _content;
    Ref<SceneObject> _viewport;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = DefaultElasticity;
    float _decelerationRate = DefaultDecelerationRate;
    float _scrollSensitivity = DefaultScrollSensitivity;
    Vector2 _velocity;
    Vector2 _pointerStartLocal;
    Vector2 _contentStartPosition;
    Vector2 _previousPosition;
    Bounds _previousContentBounds;
    Bounds _previousViewBounds;
    bool _horizontal = true;
    bool _vertical = true;
    bool _inertia = true;
    bool _dragging = false;
    bool _scrolling = false;
};

}  // namespace Engine::UI
