#pragma once
// One reward-icon flight: an animation that plays itself in one or more icon containers of the
// icons fly service's layer. Callers build a flight (always through std::make_shared: a flight
// keeps itself alive while its timer runs) and hand it to IIconsFlyService::FlyIcon; the
// service starts it when its trigger condition allows, calls Play once, and considers it done
// once it has set IsComplete.
//
// A flight always ends: whatever stops it half-way (an error, an icon that can't be created,
// nothing to show) ends it at once through EndAtOnce, which runs its finish callback and marks
// it complete, so whoever waits for the icons never waits for ever.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/tasks/Task.h"

namespace Tintora::UI {

class IconContainer;
class FlightControllerBase;

using FlightCallback = std::function<void()>;
using FlightList = std::vector<std::shared_ptr<FlightControllerBase>>;
// Makes one new container in the flight's layer each time it is called.
using IconContainerFactory = std::function<IconContainer&()>;

// Decides when a queued flight may start after the one before it.
class TriggerConditionBase {
public:
    virtual ~TriggerConditionBase() = default;
    // controllers: the flights started so far in this run, in start order.
    virtual bool CanPlay(const FlightList& controllers) const = 0;
};

// Starts as soon as the service gets to it.
class WithoutWaiting final : public TriggerConditionBase {
public:
    bool CanPlay(const FlightList& controllers) const override;
};

// Starts once the flight started last is complete.
class PreviousMustFinish final : public TriggerConditionBase {
public:
    bool CanPlay(const FlightList& controllers) const override;
};

class FlightControllerBase : public std::enable_shared_from_this<FlightControllerBase> {
public:
    static constexpr float DefaultFlyTime = 1.0f;

    virtual ~FlightControllerBase() = default;
    FlightControllerBase(const FlightControllerBase&) = delete;
    FlightControllerBase& operator=(const FlightControllerBase&) = delete;

    // When the flight's motion begins (each flight says when).
    FlightCallback CallbackOnStart;
    // When the flight ends.
    FlightCallback CallbackOnFinish;
    // Whenever one icon of a multi-icon flight arrives.
    FlightCallback CallbackOnStep;
    // Asset address of the icon of a single-icon flight.
    std::string IconPath;
    int Count = 1;
    std::optional<Engine::Vector3> StartPosition;
    std::optional<Engine::Vector3> TargetPosition;
    // When set, the flight's containers live in a temporary layer under this rect.
    Engine::Ref<Engine::SceneObject> CustomContainerParent;
    float FlyTime = DefaultFlyTime;
    // 0 to 1, written by the flight timer.
    float progress = 0.0f;
    std::shared_ptr<TriggerConditionBase> TriggerCondition;

    bool IsComplete() const { return _isComplete; }
    void SetIsComplete(bool complete) { _isComplete = complete; }

    // The length the flight timer counts down.
    virtual float GetFlyTime() const = 0;
    // Runs the flight; getContainer makes one new container per call.
    virtual Engine::Task<void> Play(IconContainerFactory getContainer) = 0;

    // Counts GetFlyTime() down in game time, one frame at a time, writing progress. Flights
    // start it without awaiting it when their motion begins.
    Engine::Task<void> StartTimer();
    float GetProgress() const { return progress; }
    float GetTimeLeft() const { return _timer; }

    // Ends a flight that can't go on: lets go of what it holds, runs the finish callback unless
    // it ran already, and marks the flight complete. Does nothing to a complete flight.
    void EndAtOnce();

protected:
    // A null condition becomes a WithoutWaiting.
    explicit FlightControllerBase(std::shared_ptr<TriggerConditionBase> triggerCondition);

    // Each runs its callback (when set) at most once per flight.
    void InvokeStart();
    void InvokeFinish();
    // What a flight that ends early must release beyond its containers (a counter's record).
    virtual void ReleaseOnEarlyEnd() {}

    float _timer = 0.0f;

private:
    static Engine::Task<void> RunTimer(std::shared_ptr<FlightControllerBase> self);

    bool _isComplete = false;
    bool _startInvoked = false;
    bool _finishInvoked = false;
};

}  // namespace Tintora::UI
