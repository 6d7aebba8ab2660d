#pragma once
// The newer family of fly effects. BaseFlyUIElementEffect owns the copies (pooled, or with
// usePooling off thrown away: hidden on landing and destroyed a second later), the main
// sequence and the arrival handling (FlyElementsRunner.h); three components build the flight:
// FlyLinearEffect (straight lines), FlyLinearCurvedEffect (one curve for all copies) and
// FlyFromCircleEffect (a burst onto a circle, then straight or curved flights, no departure
// events). FlyElementCompleteScaleEffect is the end marker's reaction: it swells the marker on
// arrivals. Scene data places and starts these components.

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Math.h"
#include "engine/Prefabs.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/tween/Ease.h"
#include "ui/iconsfly/FlyElementsRunner.h"
#include "ui/iconsfly/IElementsFlyCompleteMessage.h"

namespace Tintora::UI {

struct FlyBaseTweenParams {
    static constexpr int MaxFlyElements = 50;

    // Landed copies wait in the pool for reuse; off, a landed copy is destroyed.
    bool usePooling = true;
    // The cap on the copies of one start: as set, or MaxFlyElements when 0 or negative.
    int MaxElements() const { return _maxElements > 0 ? _maxElements : MaxFlyElements; }
    void SetCount(int count) { _maxElements = count; }

    Engine::Ref<Engine::SceneObject> startTarget;
    // The end marker; it hears every arrival.
    Engine::Ref<Engine::SceneObject> endTarget;
    Engine::PrefabBuilder flyElementTemplate;
    float duration = 0.0f;
    float elementInsertTimeMultipler = 0.0f;
    Engine::Ease flyEasing = Engine::Ease::Linear;

private:
    int _maxElements = 0;
};

class IFlyUIElementsEffect {
public:
    virtual ~IFlyUIElementsEffect() = default;
    virtual Engine::EventSource<int, int>& OnElementFlyComplete() = 0;
    virtual Engine::EventSource<>& OnFlyTweenComplete() = 0;
    virtual Engine::EventSource<int, int>& OnFlyElementStart() = 0;
    virtual void StartFly(int count, bool force) = 0;
    virtual FlyBaseTweenParams& DefaultParams() = 0;
    virtual void ClearAll() = 0;
    virtual Engine::SceneObject& sceneObject() const = 0;
};

class BaseFlyUIElementEffect : public Engine::Component, public IFlyUIElementsEffect {
public:
    static constexpr const char* FlyTweenId = FlyElementsRunner::FlyTweenId;

    Engine::EventSource<int, int>& OnElementFlyComplete() override { return _runner.OnElementFlyComplete(); }
    Engine::EventSource<>& OnFlyTweenComplete() override { return _runner.OnFlyTweenComplete(); }
    Engine::EventSource<int, int>& OnFlyElementStart() override { return _runner.OnFlyElementStart(); }
    void StartFly(int count, bool force) override;
    FlyBaseTweenParams& DefaultParams() override { return _defaultParams; }
    void ClearAll() override { _runner.ClearAll(); }
    Engine::SceneObject& sceneObject() const override { return GameObject(); }
    bool IsFlying() const { return _runner.IsFlying(); }
    size_t PooledCount() const { return _runner.PooledCount(); }

    void OnDestroy() override { ClearAll(); }

protected:
    BaseFlyUIElementEffect() = default;
    virtual void StartFlyInternal(int count, bool force) = 0;
    FlyElementsPlan Plan() const;

    FlyElementsRunner _runner{*this};
    FlyBaseTweenParams _defaultParams;
};

class FlyLinearEffect final : public BaseFlyUIElementEffect {
protected:
    void StartFlyInternal(int count, bool force) override;
};

class FlyLinearCurvedEffect final : public BaseFlyUIElementEffect {
public:
    float horizontalRange = 0.0f;
    float verticalRange = 0.0f;

protected:
    void StartFlyInternal(int count, bool force) override;
};

class FlyFromCircleEffect final : public BaseFlyUIElementEffect {
public:
    bool flyCurved = false;
    float radiusShiftX = 0.0f;
    float radiusShiftY = 0.0f;
    float radius = 100.0f;
    float horizontalRange = 0.0f;
    float verticalRange = 0.0f;

protected:
    void StartFlyInternal(int count, bool force) override;
};

// On an end marker: every arrival swells the marker to _startScale; a routine holds the swell
// for _frameDelay frames (raising OnFlyElementDropComplete on each), then lets it go back to 1.
// It runs from a flight's first arrival to its last, which sets the scale back to 1.
class FlyElementCompleteScaleEffect : public Engine::Component, public IElementsFlyCompleteMessage {
public:
    Engine::EventSource<> OnFlyElementDropComplete;
    Engine::Vector3 _startScale{1.4f, 1.4f, 1.4f};
    int _frameDelay = 10;

    void ElementFlyComplete(int current, int total) override;
    bool IsBouncing() const;

private:
    Engine::Routine Bounce();

    bool _flyDropped = false;
    Engine::RoutineHandle _bounce;
};

}  // namespace Tintora::UI
