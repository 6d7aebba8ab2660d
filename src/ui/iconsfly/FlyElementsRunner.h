#pragma once
// What every fly effect does, whichever component family sets it up: copies of one small UI
// element leave a start marker one after another, fly to an end marker and disappear there.
// The runner owns the copies (pooled, or thrown away a second after landing), builds the main
// sequence (id "flyelements_main", shared by every fly effect, so killing that id stops them
// all), raises the departure, arrival and end events and tells the end marker about every
// arrival (IElementsFlyCompleteMessage, counted from 1; the arrival event counts from 0).
//
// Shapes of a flight of n copies, copy i (from 0) departing elementInsertTimeMultipler x i / n
// seconds after its stage begins and flying for duration with flyEasing:
// - straight: a local move from start to end;
// - curved: the quadratic Bezier curve from start through (end - start) x 0.5 + offset to end
//   (half the vector from start to end, plus the offset; not the midpoint);
// - scaled: the straight move, swelling to maxScale over the first half (sine in) and back to 1
//   over the second (sine out);
// - from a circle: first every copy bursts (all together, over duration) from the start onto a
//   circle around it, at one angle step (360 div n whole degrees) after another, then the copies,
//   shuffled, fly to the end, straight or along curves bending to alternate sides.
// All copies but those of the circle wait visibly at the start until they depart.
//
// Positions are points in the local space of the effect's own object (the canvas rect), taken
// once when a flight starts.

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Math.h"
#include "engine/Prefabs.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"

namespace Tintora::UI {

// What a flight reads of its effect's parameters.
struct FlyElementsPlan {
    Engine::Ref<Engine::SceneObject> startTarget;
    Engine::Ref<Engine::SceneObject> endTarget;
    Engine::PrefabBuilder flyElementTemplate;
    float duration = 0.0f;
    float elementInsertTimeMultipler = 0.0f;
    Engine::Ease flyEasing = Engine::Ease::Linear;
};

enum class LinearPath { Straight, Curved, Scaled };

struct LinearShape {
    LinearPath path = LinearPath::Straight;
    // The curved path's offset of its control point.
    Engine::Vector2 curveOffset;
    // The scaled path's peak scale.
    float maxScale = 1.0f;
    bool departureEvents = true;
};

struct CircleBurst {
    float radius = 100.0f;
    float radiusShiftX = 0.0f;
    float radiusShiftY = 0.0f;
    bool flyCurved = false;
    float horizontalRange = 0.0f;
    float verticalRange = 0.0f;
};

class FlyElementsRunner final {
public:
    static constexpr const char* FlyTweenId = "flyelements_main";
    static constexpr double DiscardDelaySeconds = 1.0;
    static constexpr size_t PoolRoom = 10;

    // owner: the effect component; its object is the canvas rect the copies live under.
    explicit FlyElementsRunner(Engine::Component& owner, bool usePooling = true);
    FlyElementsRunner(const FlyElementsRunner&) = delete;
    FlyElementsRunner& operator=(const FlyElementsRunner&) = delete;

    Engine::EventSource<int, int>& OnElementFlyComplete() { return _onElementFlyComplete; }
    Engine::EventSource<>& OnFlyTweenComplete() { return _onFlyTweenComplete; }
    Engine::EventSource<int, int>& OnFlyElementStart() { return _onFlyElementStart; }

    bool IsFlying() const { return _startFly; }
    void SetFlying(bool flying) { _startFly = flying; }
    void SetPooling(bool usePooling) { _usePooling = usePooling; }
    size_t PooledCount() const { return _poolElements.size(); }

    void FlyLinear(const FlyElementsPlan& plan, int count, const LinearShape& shape);
    void FlyFromCircle(const FlyElementsPlan& plan, int count, const CircleBurst& circle);
    // Destroys the owner's children, empties the pool and kills every main sequence of every fly
    // effect without completing it; the flying flag stays as it is.
    void ClearAll();

    // The point of a target in the canvas rect's local space (z 0).
    Engine::Vector2 GetLocalPosition(const Engine::SceneObject& target) const;
    // The control point of a curved flight from start to end.
    static Engine::Vector2 CurveControlPoint(Engine::Vector2 start, Engine::Vector2 end, Engine::Vector2 offset);
    // The angle step of a circle burst of count copies, in whole degrees.
    static int CircleAngleStep(int count);

private:
    struct TweenElementData {
        Engine::Ref<Engine::SceneObject> Element;
        Engine::Vector2 startPos;
    };

    Engine::SceneObject& CanvasRect() const { return _owner.GameObject(); }
    Engine::Sequence CreateMainSequence();
    Engine::Sequence CreateInternalSequence();
    void GetTweenElementsList(const FlyElementsPlan& plan, int count);
    Engine::Ref<Engine::SceneObject> GetOrCreateFlyElement(const FlyElementsPlan& plan);
    void AddToPool(const Engine::Ref<Engine::SceneObject>& element);
    void ElementFlyStart(int current, int total);
    void ElementFlyComplete(const Engine::Ref<Engine::SceneObject>& element, const Engine::Ref<Engine::SceneObject>& end,
                            int current, int total);
    // Tweens of a copy that belong to a sequence: they target nothing, so an inactive copy
    // (one waiting for its burst) is still moved, and read the copy through its Ref.
    Engine::Tween MoveTween(const Engine::Ref<Engine::SceneObject>& element, Engine::Vector2 end, double seconds);
    Engine::Tween CurveTween(const Engine::Ref<Engine::SceneObject>& element, Engine::Vector2 start,
                             Engine::Vector2 control, Engine::Vector2 end, double seconds);
    Engine::Tween ScaleTween(const Engine::Ref<Engine::SceneObject>& element, float scale, double seconds);
    // Arrival callbacks for the copy.
    Engine::Tween& WithArrival(Engine::Tween& tween, const Engine::Ref<Engine::SceneObject>& element,
                               const Engine::Ref<Engine::SceneObject>& end, int current, int total);
    double DepartureTime(const FlyElementsPlan& plan, int index, int count) const;
    // A missing marker stands at the canvas's origin.
    Engine::Vector2 MarkerPosition(const Engine::Ref<Engine::SceneObject>& marker) const;

    Engine::Component& _owner;
    // Callbacks of the sequences check it: a runner lives as long as its component.
    Engine::Ref<Engine::Component> _ownerRef;
    Engine::EventSource<int, int> _onElementFlyComplete;
    Engine::EventSource<> _onFlyTweenComplete;
    Engine::EventSource<int, int> _onFlyElementStart;
    std::vector<TweenElementData> _tempTweenElements;
    std::vector<Engine::Ref<Engine::SceneObject>> _poolElements;
    bool _usePooling = true;
    bool _startFly = false;
};

}  // namespace Tintora::UI
