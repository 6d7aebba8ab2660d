/*
 * Moves a content object behind a view in answer to drags and the wheel, and keeps it within its
 * limits. The input handlers write the content's anchoredPosition at once; LateUpdate then adds
 * the spring and the glide, estimates the drag velocity and reports changes. All limits come from
 * CalculateOffset, which compares the bounds of content and view in the view's local space. The
 * previous position and bounds serve both the velocity estimate and the change test, so they are
 * refreshed only after both have read them.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/LoopServices.h"
#include "engine/time/Time.h"
#include "engine/ui/RectMath.h"

namespace Engine::UI {

namespace {

// Beyond this the content counts as out of its limits.
constexpr float LimitTolerance = 0.001f;
// How fast the drag velocity estimate follows the measured one (per second).
constexpr float VelocitySmoothing = 10.0f;
// Wheel scrolls spring back more slowly than drags.
constexpr float WheelElasticitySlowdown = 3.0f;

}  // namespace

// Without a viewport the component's own object is the view.
SceneObject& ScrollRect::ViewRect() const {
    SceneObject* viewport = _viewport.Get();
    return viewport ? *viewport : GameObject();
}

// A new content or viewport is the starting point of change reports, not a change.
void ScrollRect::SetContent(SceneObject* content) {
    _content = content;
    UpdatePrevious();
}

void ScrollRect::SetViewport(SceneObject* viewport) {
    _viewport = viewport;
    UpdatePrevious();
}

void ScrollRect::OnEnable() { UpdatePrevious(); }

void ScrollRect::OnDisable() {
    // Drops the drag as well, so later drag events are ignored until a new drag begins.
    _dragging = false;
    _scrolling = false;
    _velocity = {};
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const Rect rect = LocalRect(ViewRect());
    return {{rect.x, rect.y}, {rect.XMax(), rect.YMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const SceneObject* content = _content.Get();
    if (!content) return {};
    Rect inView;
    if (!RectInLocalSpaceOf(*content, ViewRect(), inView)) return {};
    Vector2 size{inView.width, inView.height};
    Vector2 center = inView.Center();
    const Bounds view = ViewBounds();
    const Vector2 pivot = content->GetRectTransform().pivot;
    // Content smaller than the view is widened to the view's size, away from its pivot, so it
    // rests against the pivot's side. With a view of 100, content of 60 and pivot 0, the centre
    // moves by 20 and the left edge stays where it was.
    const Vector2 excess = view.Size() - size;
    if (excess.x > 0.0f) {
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = view.Size().x;
    }
    if (excess.y > 0.0f) {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = view.Size().y;
    }
    return {center - size * 0.5f, center + size * 0.5f};
}

// Returns the correction that would bring the content back within its limits after a move by
// delta; nothing is moved here. An axis that does not scroll gets zero.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted || !_content) return offset;
    const Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    content.min = content.min + delta;
    content.max = content.max + delta;
    if (_horizontal) {
        // For a view from 0 to 100, content from 10 to 210 leaves a gap on the left and gives -10,
        // while content from -150 to 50 leaves one on the right and gives 50.
        const float minOffset = view.min.x - content.min.x;
        const float maxOffset = view.max.x - content.max.x;
        if (minOffset < -LimitTolerance) {
            offset.x = minOffset;
        } else if (maxOffset > LimitTolerance) {
            offset.x = maxOffset;
        }
    }
    if (_vertical) {
        const float minOffset = view.min.y - content.min.y;
        const float maxOffset = view.max.y - content.max.y;
        if (maxOffset > LimitTolerance) {
            offset.y = maxOffset;
        } else if (minOffset < -LimitTolerance) {
            offset.y = minOffset;
        }
    }
    return offset;
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // The further the pull, the less it yields, and the result stays below the view's size: 100
    // past the limit in a view of 100 shows as about 35.
    const float resisted = (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize;
    return overStretching < 0.0f ? -resisted : resisted;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    SceneObject* content = _content.Get();
    if (!content) return;
    Vector2& anchored = content->GetRectTransform().anchoredPosition;
    if (!_horizontal) position.x = anchored.x;
    if (!_vertical) position.y = anchored.y;
    anchored = position;
}

float ScrollRect::NormalizedPositionOnAxis(int axis) const {
    const Bounds view = ViewBounds(), content = ContentBounds();
    const float contentSize = At(content.Size(), axis), viewSize = At(view.Size(), axis);
    const float hidden = contentSize - viewSize;
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (hidden <= LimitTolerance) return At(view.min, axis) > At(content.min, axis) ? 1.0f : 0.0f;
    // For a view from 0 to 100 and content from -50 to 250, 200 is hidden and the position is 50 /
    // 200 = 0.25.
    return (At(view.min, axis) - At(content.min, axis)) / hidden;
}

float ScrollRect::HorizontalNormalizedPosition() const { return NormalizedPositionOnAxis(0); }
float ScrollRect::VerticalNormalizedPosition() const { return NormalizedPositionOnAxis(1); }
Vector2 ScrollRect::NormalizedPosition() const { return {NormalizedPositionOnAxis(0), NormalizedPositionOnAxis(1)}; }

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPositionOnAxis(position.x, 0);
    SetNormalizedPositionOnAxis(position.y, 1);
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    SceneObject* content = _content.Get();
    if (!content) return;
    const Bounds view = ViewBounds(), contentBounds = ContentBounds();
    const float hidden = At(contentBounds.Size(), axis) - At(view.Size(), axis);
    // The inverse of NormalizedPositionOnAxis: 0.25 with 200 hidden puts the content's start 50
    // before the view's. The value is not clamped, so one outside 0 to 1 goes past the limits.
    const float wantedMin = At(view.min, axis) - value * hidden;
    const float move = wantedMin - At(contentBounds.min, axis);
    if (std::fabs(move) <= 0.01f) return;
    At(content->GetRectTransform().anchoredPosition, axis) += move;
    // Ends a glide on this axis, which would otherwise carry the content away from the place just
    // set.
    At(_velocity, axis) = 0.0f;
}

void ScrollRect::LateUpdate() {
    SceneObject* content = _content.Get();
    if (!content) return;
    const float deltaTime = static_cast<float>(OwnerLoop().FrameTime().UnscaledDeltaTime());
    const Vector2 offset = CalculateOffset({});
    const Vector2 current = content->GetRectTransform().anchoredPosition;

    if (!_dragging && deltaTime > 0.0f && (offset != Vector2{} || _velocity != Vector2{})) {
        Vector2 position = current;
        for (int axis = 0; axis < 2; ++axis) {
            float& velocity = At(_velocity, axis);
            // While an axis is out of its limits the spring replaces the glide. Its target is the
            // current position plus the correction, which is the limit itself.
            if (_movementType == MovementType::Elastic && At(offset, axis) != 0.0f) {
                const float smoothTime = _scrolling ? _elasticity * WheelElasticitySlowdown : _elasticity;
                At(position, axis) = SmoothDamp(At(current, axis), At(current, axis) + At(offset, axis), velocity,
                                                smoothTime, deltaTime);
                if (std::fabs(velocity) < StopSpeed) velocity = 0.0f;
            } else if (_inertia) {
                // The power makes the slowdown independent of the frame rate: after one second the
                // velocity is multiplied by the rate once, however many frames that took.
                velocity *= std::pow(_decelerationRate, deltaTime);
                if (std::fabs(velocity) < StopSpeed) velocity = 0.0f;
                At(position, axis) += velocity * deltaTime;
            } else {
                velocity = 0.0f;
            }
        }
        // Corrects the whole step before it is written, so clamped content does not show past its
        // limit for a frame.
        if (_movementType == MovementType::Clamped) position = position + CalculateOffset(position - current);
        SetContentAnchoredPosition(position);
    }

    if (_dragging && _inertia && deltaTime > 0.0f) {
        // Reads the position of the last report, so it has to come before UpdatePrevious, which
        // would make the measured movement zero.
        const Vector2 measured = (content->GetRectTransform().anchoredPosition - _previousPosition) * (1.0f / deltaTime);
        // A frame of 0.02 s takes over a fifth of the measured velocity, and one of 0.1 s or more
        // takes all of it. The blend keeps one jerky frame from deciding the glide after release.
        _velocity = LerpVector(_velocity, measured, std::fmin(1.0f, deltaTime * VelocitySmoothing));
    }

    if (ViewBounds() != _previousViewBounds || ContentBounds() != _previousContentBounds ||
        content->GetRectTransform().anchoredPosition != _previousPosition) {
        // Recorded before the listeners run, so if one of them moves the content, the next frame
        // reports that as a change of its own.
        UpdatePrevious();
        _onValueChanged.Invoke(NormalizedPosition());
    }
    // The slower wheel spring lasts only for frames in which a scroll event came in.
    _scrolling = false;
}

void ScrollRect::UpdatePrevious() {
    const SceneObject* content = _content.Get();
    _previousPosition = content ? content->GetRectTransform().anchoredPosition : Vector2{};
    _previousViewBounds = ViewBounds();
    _previousContentBounds = ContentBounds();
}

// Finds the outer scroll rect for a drag across the only axis this one scrolls. In a vertical list
// inside a horizontal one, a move of (30, 5) goes to the outer rect, while (5, 30) stays here.
// Equal movement counts as vertical.
ScrollRect* ScrollRect::ParentForDrag(const PointerEventData& eventData) const {
    if (_horizontal == _vertical) return nullptr;
    const Vector2 moved = eventData.position - eventData.pressPosition;
    const bool sideways = std::fabs(moved.x) > std::fabs(moved.y);
    if (sideways == _horizontal) return nullptr;
    for (SceneObject* node = GameObject().Parent(); node; node = node->Parent()) {
        for (ScrollRect* other : node->GetComponents<ScrollRect>()) {
            if (other->IsActiveAndEnabled() && (sideways ? other->_horizontal : other->_vertical)) return other;
        }
    }
    return nullptr;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !_content) return;
    if (ScrollRect* parent = ParentForDrag(eventData)) {
        // Redirects the pointer's drag to the outer rect, then gives it the two calls it has not
        // had for this drag. It may pass the drag further up in the same way.
        eventData.pointerDrag = &parent->GameObject();
        parent->OnInitializePotentialDrag(eventData);
        parent->OnBeginDrag(eventData);
        return;
    }
    // The start is kept in the view's space, not the content's, which moves with the drag.
    if (!ScreenPointToLocalPoint(ViewRect(), eventData.position, _pointerStartLocal)) return;
    _contentStartPosition = _content->GetRectTransform().anchoredPosition;
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !_content) return;
    Vector2 local;
    if (!ScreenPointToLocalPoint(ViewRect(), eventData.position, local)) return;
    // Measured from the start of the drag rather than from the last event, so resistance and
    // corrections do not add up over a long drag.
    Vector2 position = _contentStartPosition + (local - _pointerStartLocal);
    const Vector2 offset = CalculateOffset(position - _content->GetRectTransform().anchoredPosition);
    position = position + offset;
    if (_movementType == MovementType::Elastic) {
        const Vector2 viewSize = ViewBounds().Size();
        // The correction has already put the position on the limit; subtracting the damped part
        // lets it pass by less than the pointer did.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewSize.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    // The velocity is kept, and LateUpdate turns it into the glide.
    if (eventData.button == PointerButton::Left) _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !_content || _dragging) return;
    // Wheel up (positive y) shows what is above: the content moves down. A wheel turned across
    // a one-axis rect scrolls it anyway, "down" and "right" both meaning forward.
    Vector2 delta{-eventData.scrollDelta.x, -eventData.scrollDelta.y};
    // On a vertical rect a wheel tick to the right, scrollDelta (1, 0), becomes a delta of (0, 1):
    // the content moves up and shows what is below.
    if (_vertical && !_horizontal && std::fabs(delta.x) > std::fabs(delta.y)) delta = {0.0f, -delta.x};
    if (_horizontal && !_vertical && std::fabs(delta.y) > std::fabs(delta.x)) delta = {-delta.y, 0.0f};
    const Vector2 current = _content->GetRectTransform().anchoredPosition;
    Vector2 position = current + delta * _scrollSensitivity;
    // Elastic content may pass its limit here, and LateUpdate springs it back.
    if (_movementType == MovementType::Clamped) position = position + CalculateOffset(position - current);
    SetContentAnchoredPosition(position);
    _scrolling = true;
    eventData.Use();
}

}  // namespace Engine::UI
