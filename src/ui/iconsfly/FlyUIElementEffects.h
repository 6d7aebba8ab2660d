#pragma once
// The older family of fly effects: FlyUIElementLinearEffect flies copies of an element in
// straight lines from a start marker to an end marker (see FlyElementsRunner.h for the shapes);
// its variants change only how the flight is built: FlyUIElementLinearCurvedEffect (one curve
// for all copies), FlyUIElementLinearScaledEffect (straight, swelling and shrinking on the way,
// no departure events) and FlyUIElementFromCircleEffect (a burst onto a circle, then straight or
// curved flights, no departure events). Scene data places an effect on an object that carries
// a canvas, sets its parameters and starts it through IFlyUIElementEffect.

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Prefabs.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"
#include "ui/iconsfly/FlyElementsRunner.h"

namespace Tintora::UI {

struct FlyTweenParameters {
    static constexpr int MaxFlyElements = 50;

    explicit FlyTweenParameters(int maxElements = 0) : _maxElements(maxElements) {}
    // The cap on the copies of one start: as set, or MaxFlyElements when 0 or negative.
    int MaxElements() const { return _maxElements > 0 ? _maxElements : MaxFlyElements; }

    Engine::Ref<Engine::SceneObject> startTarget;
    // The end marker; it hears every arrival.
    Engine::Ref<Engine::SceneObject> flyTarget;
    Engine::PrefabBuilder flyElementTemplate;
    // Flight time of one copy; in the circle variant also the time of the burst.
    float duration = 0.0f;
    // Copy i of n departs elementInsertTimeMultipler x i / n seconds after its stage begins.
    float elementInsertTimeMultipler = 0.0f;
    Engine::Ease flyEasing = Engine::Ease::Linear;
    float radius = 100.0f;
    float radiusShiftX = 0.0f;
    float radiusShiftY = 0.0f;
    bool flyCurved = true;
    float horizontalRange = 20.0f;
    float verticalRange = 0.0f;
    float maxScale = 1.5f;

private:
    int _maxElements;
};

class IFlyUIElementEffect {
public:
    virtual ~IFlyUIElementEffect() = default;
    // (current, total), current from 0.
    virtual Engine::EventSource<int, int>& OnElementFlyComplete() = 0;
    virtual Engine::EventSource<>& OnFlyTweenComplete() = 0;
    virtual Engine::EventSource<int, int>& OnFlyElementStart() = 0;
    // Without force, nothing happens while a flight runs; a forced start runs beside it.
    virtual void StartFly(int count, bool force) = 0;
    virtual const FlyTweenParameters& FlyParameters() const = 0;
    virtual void SetFlyParameters(FlyTweenParameters parameters) = 0;
    // Destroys the copies and stops the flights of every fly effect.
    virtual void ClearPool() = 0;
    virtual Engine::SceneObject& sceneObject() const = 0;
};

class FlyUIElementLinearEffect : public Engine::Component, public IFlyUIElementEffect {
public:
    FlyUIElementLinearEffect() = default;

    Engine::EventSource<int, int>& OnElementFlyComplete() override { return _runner.OnElementFlyComplete(); }
    Engine::EventSource<>& OnFlyTweenComplete() override { return _runner.OnFlyTweenComplete(); }
    Engine::EventSource<int, int>& OnFlyElementStart() override { return _runner.OnFlyElementStart(); }
    void StartFly(int count, bool force) override;
    const FlyTweenParameters& FlyParameters() const override { return _parameters; }
    void SetFlyParameters(FlyTweenParameters parameters) override { _parameters = std::move(parameters); }
    FlyTweenParameters& EditFlyParameters() { return _parameters; }
    void ClearPool() override { _runner.ClearAll(); }
    Engine::SceneObject& sceneObject() const override { return GameObject(); }
    bool IsFlying() const { return _runner.IsFlying(); }
    size_t PooledCount() const { return _runner.PooledCount(); }

    void OnDestroy() override { ClearPool(); }

protected:
    // Builds and plays a flight of count copies (already capped).
    virtual void CreateInternalTween(int count);
    FlyElementsPlan Plan() const;

    FlyElementsRunner _runner{*this};
    FlyTweenParameters _parameters;
};

class FlyUIElementLinearCurvedEffect final : public FlyUIElementLinearEffect {
protected:
    void CreateInternalTween(int count) override;
};

class FlyUIElementLinearScaledEffect final : public FlyUIElementLinearEffect {
protected:
    void CreateInternalTween(int count) override;
};

class FlyUIElementFromCircleEffect final : public FlyUIElementLinearEffect {
protected:
    void CreateInternalTween(int count) override;
};

}  // namespace Tintora::UI
