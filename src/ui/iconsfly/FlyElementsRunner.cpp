/*
 * Builds each flight in full before it starts: a paused main sequence is created, copies are taken
 * from the pool or the template, their tweens are inserted at computed times, and only then is the
 * sequence played. Landing runs through ElementFlyComplete, which hides the copy and gives it to
 * the pool, from where a later flight can take it. The main sequence's completion clears the
 * flying flag. Callbacks first check a reference to the owner, and tweens check one to their copy,
 * because either can be destroyed in mid-flight.
 */
#include "ui/iconsfly/FlyElementsRunner.h"

#include <algorithm>

#include "core/utils/EngineObjectExtensions.h"
#include "core/utils/ListExtensions.h"
#include "core/utils/MathUtils.h"
#include "engine/Loop.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/RectMath.h"
#include "ui/iconsfly/IElementsFlyCompleteMessage.h"
#include "ui/layout/RectPositions.h"

namespace Tintora::UI {
namespace {

constexpr int FullTurnDegrees = 360;
constexpr float HalfShare = 0.5f;

Engine::TweenManager& TweensOf(const Engine::Component& owner) { return owner.OwnerLoop().Tweens(); }

}  // namespace

FlyElementsRunner::FlyElementsRunner(Engine::Component& owner, bool usePooling)
    : _owner(owner), _ownerRef(owner), _usePooling(usePooling) {
    _poolElements.reserve(PoolRoom);
}

// ---- positions ----

Engine::Vector2 FlyElementsRunner::GetLocalPosition(const Engine::SceneObject& target) const {
    const Engine::Vector3 world = RectWorldPosition(target);
    Engine::Vector2 local;
    // When the point cannot be converted, the result is the canvas origin, the same place a
    // missing marker gets.
    if (!Engine::UI::ScreenPointToLocalPoint(CanvasRect(), {world.x, world.y}, local)) return {};
    return local;
}

Engine::Vector2 FlyElementsRunner::CurveControlPoint(Engine::Vector2 start, Engine::Vector2 end, Engine::Vector2 offset) {
    // From (100, 0) to (300, 200) with no offset this gives (100, 100), while the midpoint would
    // be (200, 100). The start is not added, so the bend depends on where the markers lie in the
    // canvas.
    return (end - start) * HalfShare + offset;
}

int FlyElementsRunner::CircleAngleStep(int count) {
    // The check on count keeps a burst of no copies from dividing by zero. Whole degrees leave a
    // remainder: 7 copies step by 51 degrees and cover 357 of the 360. Above 360 copies the step
    // is 0.
    return count > 0 && count <= FullTurnDegrees ? FullTurnDegrees / count : 0;
}

Engine::Vector2 FlyElementsRunner::MarkerPosition(const Engine::Ref<Engine::SceneObject>& marker) const {
    const Engine::SceneObject* object = marker.Get();
    return object ? GetLocalPosition(*object) : Engine::Vector2{};
}

double FlyElementsRunner::DepartureTime(const FlyElementsPlan& plan, int index, int count) const {
    // The product is a double before the division, so fractions survive: with a multiplier of 1
    // and 5 copies the times are 0, 0.2, 0.4, 0.6 and 0.8. count must not be 0; the callers ask
    // only from inside loops over their copies.
    return static_cast<double>(plan.elementInsertTimeMultipler) * index / count;
}

// ---- copies ----

Engine::Ref<Engine::SceneObject> FlyElementsRunner::GetOrCreateFlyElement(const FlyElementsPlan& plan) {
    Engine::SceneObject* element = nullptr;
    // Pooled references can outlive their objects, so dead entries are dropped until a living copy
    // turns up or the pool is empty.
    while (!element && !_poolElements.empty()) {
        element = _poolElements.back().Get();
        _poolElements.pop_back();
    }
    if (!element) {
        if (!plan.flyElementTemplate) {
            Engine::Log::Error("FlyElements: the effect has no element template, nothing flies", &_owner);
            return {};
        }
        element = &plan.flyElementTemplate(CanvasRect());
    }
    // A reused copy comes back hidden, and perhaps with the scale its last flight left, so its
    // state is reset here. Its position is left to the caller.
    element->SetActive(true);
    element->GetTransform().rotationZ = 0.0f;
    element->GetTransform().scale = Engine::Vector3::One();
    return *element;
}

void FlyElementsRunner::GetTweenElementsList(const FlyElementsPlan& plan, int count) {
    _tempTweenElements.clear();
    // Without a template the entries hold empty references, but the list still gets count of them,
    // which FlyFromCircle relies on when it indexes up to total.
    for (int i = 0; i < count; ++i) _tempTweenElements.push_back({GetOrCreateFlyElement(plan), {}});
}

void FlyElementsRunner::AddToPool(const Engine::Ref<Engine::SceneObject>& element) {
    Engine::SceneObject* object = element.Get();
    if (!object) return;
    if (!_usePooling) {
        object->SetActive(false);
        // The timer holds a reference rather than a pointer, so a copy destroyed within the delay,
        // for example by ClearAll, is simply skipped.
        _owner.OwnerLoop().Timers().Schedule(_owner, DiscardDelaySeconds, Engine::TimeMode::Scaled, [element] {
            if (Engine::SceneObject* discarded = element.Get()) Engine::Destroy(*discarded);
        });
        return;
    }
    // A copy listed twice could be handed out for two departures of one flight, and both would
    // then move the same object.
    if (std::find(_poolElements.begin(), _poolElements.end(), element) == _poolElements.end()) {
        _poolElements.push_back(element);
    }
}

void FlyElementsRunner::ClearAll() {
    // This takes every child of the owner's object, so anything placed there besides the copies
    // goes too.
    Core::Utils::DestroyChildren(CanvasRect());
    _poolElements.clear();
    TweensOf(_owner).KillById(FlyTweenId, false);
}

// ---- events ----

void FlyElementsRunner::ElementFlyStart(int current, int total) { _onFlyElementStart.Raise(current, total); }

void FlyElementsRunner::ElementFlyComplete(const Engine::Ref<Engine::SceneObject>& element,
                                           const Engine::Ref<Engine::SceneObject>& end, int current, int total) {
    // The marker hears first, then the copy is hidden and pooled, and the event comes last, so its
    // listeners find the copy already put away. For the last of 5 copies the marker gets 5 of 5,
    // which lets it recognise the end, while the event carries 4 and 5.
    Engine::UI::ExecuteEvents::Execute<IElementsFlyCompleteMessage>(
        end.Get(), [current, total](IElementsFlyCompleteMessage& handler) { handler.ElementFlyComplete(current + 1, total); });
    if (!_ownerRef) return;  // a handler destroyed the effect
    if (Engine::SceneObject* object = element.Get()) object->SetActive(false);
    AddToPool(element);
    _onElementFlyComplete.Raise(current, total);
}

// ---- sequences and tweens ----

Engine::Sequence FlyElementsRunner::CreateMainSequence() {
    Engine::Sequence sequence = TweensOf(_owner).CreateSequence();
    sequence.SetId(FlyTweenId);
    sequence.SetEase(Engine::Ease::Linear);
    // Held until the flight has inserted all its tweens and calls Play.
    sequence.Pause();
    const Engine::Ref<Engine::Component> owner = _ownerRef;
    sequence.OnComplete([this, owner] {
        if (!owner) return;
        // Cleared before the event, so that a listener can start the next flight from its handler
        // without force.
        _startFly = false;
        _onFlyTweenComplete.Raise();
    });
    return sequence;
}

Engine::Sequence FlyElementsRunner::CreateInternalSequence() {
    Engine::Sequence sequence = TweensOf(_owner).CreateSequence();
    sequence.SetEase(Engine::Ease::Linear);
    return sequence;
}

Engine::Tween FlyElementsRunner::MoveTween(const Engine::Ref<Engine::SceneObject>& element, Engine::Vector2 end,
                                           double seconds) {
    // The starting point is read from the copy through the getter, so no start is passed in,
    // unlike in CurveTween.
    return TweensOf(_owner).To<Engine::Vector2>(
        [element] {
            const Engine::SceneObject* object = element.Get();
            return object ? Engine::UI::LocalPosition(*object) : Engine::Vector2{};
        },
        [element](Engine::Vector2 position) {
            if (Engine::SceneObject* object = element.Get()) SetRectLocalPosition(*object, position);
        },
        end, seconds);
}

Engine::Tween FlyElementsRunner::CurveTween(const Engine::Ref<Engine::SceneObject>& element, Engine::Vector2 start,
                                            Engine::Vector2 control, Engine::Vector2 end, double seconds) {
    // What is tweened is the curve parameter from 0 to 1, so an ease changes the pace along the
    // curve and not its shape. With start (0, 0), control (100, 100) and end (200, 0), a value of
    // 0.5 puts the copy at (100, 50).
    return TweensOf(_owner)
        .To<float>([] { return 0.0f; },
                   [element, start, control, end](float t) {
                       if (Engine::SceneObject* object = element.Get()) {
                           SetRectLocalPosition(*object, Core::Utils::GetBezierQuadraticPoint(start, control, end, t));
                       }
                   },
                   1.0f, seconds);
}

Engine::Tween FlyElementsRunner::ScaleTween(const Engine::Ref<Engine::SceneObject>& element, float scale, double seconds) {
    return TweensOf(_owner).To<Engine::Vector3>(
        [element] {
            const Engine::SceneObject* object = element.Get();
            return object ? object->GetTransform().scale : Engine::Vector3::One();
        },
        [element](Engine::Vector3 value) {
            if (Engine::SceneObject* object = element.Get()) object->GetTransform().scale = value;
        },
        Engine::Vector3::One() * scale, seconds);
}

Engine::Tween& FlyElementsRunner::WithArrival(Engine::Tween& tween, const Engine::Ref<Engine::SceneObject>& element,
                                              const Engine::Ref<Engine::SceneObject>& end, int current, int total) {
    const Engine::Ref<Engine::Component> owner = _ownerRef;
    return tween.OnComplete([this, owner, element, end, current, total] {
        if (owner) ElementFlyComplete(element, end, current, total);
    });
}

// ---- flights ----

void FlyElementsRunner::FlyLinear(const FlyElementsPlan& plan, int count, const LinearShape& shape) {
    Engine::Sequence main = CreateMainSequence();
    // A negative count becomes 0; the loop is then skipped and the sequence is played without any
    // copies.
    const int total = std::max(count, 0);
    const Engine::Vector2 start = MarkerPosition(plan.startTarget);
    const Engine::Vector2 end = MarkerPosition(plan.endTarget);
    const Engine::Vector2 control = CurveControlPoint(start, end, shape.curveOffset);
    const Engine::Ref<Engine::Component> owner = _ownerRef;
    for (int i = 0; i < total; ++i) {
        const Engine::Ref<Engine::SceneObject> element = GetOrCreateFlyElement(plan);
        // A pooled copy still lies where its last flight ended, so it has to be moved to the start
        // before it waits there in view.
        if (Engine::SceneObject* object = element.Get()) SetRectLocalPosition(*object, start);
        const double departure = DepartureTime(plan, i, total);
        Engine::Tween flight = shape.path == LinearPath::Curved
                                   ? CurveTween(element, start, control, end, plan.duration)
                                   : MoveTween(element, end, plan.duration);
        flight.SetEase(plan.flyEasing);
        if (shape.departureEvents) {
            flight.OnStart([this, owner, i, total] {
                if (owner) ElementFlyStart(i, total);
            });
        }
        WithArrival(flight, element, plan.endTarget, i, total);
        main.Insert(departure, flight);
        if (shape.path == LinearPath::Scaled) {
            const double half = plan.duration * HalfShare;
            main.Insert(departure, ScaleTween(element, shape.maxScale, half).SetEase(Engine::Ease::InSine));
            // Both halves together last as long as the move: with a duration of 0.6 the copy
            // swells for 0.3 seconds, and this second tween begins 0.3 after departure.
            main.Insert(departure + half, ScaleTween(element, 1.0f, half).SetEase(Engine::Ease::OutSine));
        }
    }
    main.Play();
}

void FlyElementsRunner::FlyFromCircle(const FlyElementsPlan& plan, int count, const CircleBurst& circle) {
    Engine::Sequence main = CreateMainSequence();
    const int total = std::max(count, 0);
    const Engine::Vector2 start = MarkerPosition(plan.startTarget);
    const Engine::Vector2 end = MarkerPosition(plan.endTarget);
    GetTweenElementsList(plan, total);
    Engine::Random& random = Engine::Random::Shared();

    Engine::Sequence burst = CreateInternalSequence();
    const int step = CircleAngleStep(total);
    int angle = 0;
    for (TweenElementData& data : _tempTweenElements) {
        Engine::SceneObject* object = data.Element.Get();
        if (object) {
            // Hidden until its burst move starts, whose OnStart shows it again.
            object->SetActive(false);
            SetRectLocalPosition(*object, start);
        }
        // The step is added before the point is taken, so the first of 8 copies is placed at 45
        // degrees and the last at 360.
        angle += step;
        const Engine::Vector2 point =
            Core::Utils::RandomCircle({start.x, start.y, 0.0f}, circle.radius, static_cast<float>(angle));
        // One random shift serves both axes, so a point is displaced along a single line set by
        // the two factors. With radius 100 the shift lies between -50 and 50, and a factor of 0.5
        // moves the point by up to 25. Factors of 0 leave it unchanged.
        const float shift = random.RangeFloat(-circle.radius * HalfShare, circle.radius * HalfShare);
        data.startPos = {point.x + circle.radiusShiftX * shift, point.y + circle.radiusShiftY * shift};
        const Engine::Ref<Engine::SceneObject> element = data.Element;
        Engine::Tween move = MoveTween(element, data.startPos, plan.duration);
        move.OnStart([element] {
            if (Engine::SceneObject* copy = element.Get()) copy->SetActive(true);
        });
        // Joined moves run side by side, so the burst takes one duration however many copies there
        // are.
        burst.Join(move);
    }
    main.Append(burst);

    // Each entry keeps its copy and its circle point together, so shuffling changes only the order
    // of departure. It must come before the loop below, where the index k sets the departure time,
    // the side of the curve and the arrival number.
    Core::Utils::Shuffle(_tempTweenElements);
    Engine::Sequence flight = CreateInternalSequence();
    for (int k = 0; k < total; ++k) {
        const TweenElementData& data = _tempTweenElements[static_cast<size_t>(k)];
        Engine::Tween move;
        if (circle.flyCurved) {
            // Even copies get offsets of zero or below on both axes and odd ones zero or above.
            // With both ranges at 80, copy 0 draws from -80 to 0 and copy 1 from 0 to 80.
            const bool even = k % 2 == 0;
            const Engine::Vector2 offset =
                even ? Engine::Vector2{random.RangeFloat(-circle.horizontalRange, 0.0f),
                                       random.RangeFloat(-circle.verticalRange, 0.0f)}
                     : Engine::Vector2{random.RangeFloat(0.0f, circle.horizontalRange),
                                       random.RangeFloat(0.0f, circle.verticalRange)};
            // The stored circle point is used as the start because the copy has not reached it yet
            // while the sequence is being built.
            move = CurveTween(data.Element, data.startPos, CurveControlPoint(data.startPos, end, offset), end,
                              plan.duration);
        } else {
            move = MoveTween(data.Element, end, plan.duration);
        }
        move.SetEase(plan.flyEasing);
        WithArrival(move, data.Element, plan.endTarget, k, total);
        flight.Insert(DepartureTime(plan, k, total), move);
    }
    // Appended after the burst, so departure times count from the burst's end. With a duration of
    // 0.5, a multiplier of 1 and 4 copies, the last leaves 0.75 into this stage and lands at 1.25,
    // which is 1.75 seconds after the whole flight began.
    main.Append(flight);
    main.Play();
}

}  // namespace Tintora::UI
