#pragma once
// The per-frame scheduler for code that is not a scene component: interval and one-shot timers,
// delayed calls on real time, per-frame listeners and pause listeners. One instance lives on its
// own scene object for the whole run; SchedulerHelper is the way in.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace Tintora::Core {

class IUpdate {
public:
    virtual ~IUpdate() = default;
    virtual void OnUpdate() = 0;
};

class IPauseFocusChanged {
public:
    virtual ~IPauseFocusChanged() = default;
    virtual void OnPaused(bool paused) = 0;
    virtual void OnFocus(bool focused) = 0;
};

using SchedulerCallback = std::function<void()>;
// Told how a wrapped routine ended: null when it ended normally, else the failure that ended it.
using RoutineDoneCallback = std::function<void(std::exception_ptr failure)>;

class SchedulerInstance : public Engine::Component {
public:
    // A timer of whole seconds. Time beyond one interval carries over; it fires at most once a
    // frame. Disposing drops the callback, and the scheduler frees the slot in its next pass.
    class Timer {
    public:
        Timer(std::optional<std::string> id, int64_t intervalSeconds, SchedulerCallback callback, bool autoDispose,
              bool useUnscaledTime);

        std::optional<std::string> Id;
        bool AutoDispose = false;
        bool UseUnscaledTime = false;

        void Tick(double frameSeconds);
        void Dispose() { _callback = nullptr; }
        bool IsDisposed() const { return !_callback; }
        int64_t IntervalSeconds() const { return _interval; }
        // "Timer: interval:3.00"
        std::string ToString() const;

    private:
        int64_t _interval = 0;
        SchedulerCallback _callback;
        float _ticker = 0.0f;
    };

    struct DelayCallData {
        SchedulerCallback _delayCallback;
        double _delayTime = 0.0;  // real seconds since start-up after which it runs
        bool _isInvoked = false;
    };

    std::shared_ptr<Timer> AddTimer(std::shared_ptr<Timer> timer);
    void DisposeTimer(const std::string& id);
    void AddToUpdate(IUpdate* listener);
    void RemoveFromUpdate(IUpdate* listener);
    void AddDelayCall(DelayCallData data);
    void AddPauseFocusListener(IPauseFocusChanged* handler);
    void RemovePauseFocusListeners(IPauseFocusChanged* handler);

    bool Paused() const { return _paused; }

    // The routine wrapped so that `done` learns how it ended instead of the failure only being
    // logged; without `done` a failure is logged. Start the result on any component.
    static Engine::Routine RunThrowingIterator(Engine::Routine routine, RoutineDoneCallback done);

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    static constexpr std::size_t InitialTimerSlots = 2;

    void RunDelayCalls();
    void TickTimers();
    void CallUpdateListeners();

    bool _paused = false;
    std::vector<DelayCallData> _delayCalls;
    std::vector<IUpdate*> _updateListeners;
    std::vector<IPauseFocusChanged*> _pauseFocusListeners;
    std::vector<std::shared_ptr<Timer>> _timers = std::vector<std::shared_ptr<Timer>>(InitialTimerSlots);
};

}  // namespace Tintora::Core
