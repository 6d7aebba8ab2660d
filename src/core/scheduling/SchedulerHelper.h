#pragma once
// The way in to the scheduler: every operation but Initialize does nothing, with a warning, until
// Initialize has found or created the scheduler's scene object and while that object lives.

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "core/scheduling/SchedulerInstance.h"
#include "engine/Routine.h"

namespace Tintora::Core {

class SchedulerHelper {
public:
    using Duration = std::chrono::duration<double>;
    static constexpr std::string_view ObjectName = "SchedulerInstance";

    // Takes a SchedulerInstance of the scene, else creates an object carrying one, kept across
    // scene changes.
    static void Initialize();
    static bool IsInitialized();
    static SchedulerInstance* Instance();

    // Runs once, in the first frame in which more than `delaySeconds` of real time have passed.
    static void DelayCallback(double delaySeconds, SchedulerCallback callback);
    static void AddOnUpdate(IUpdate* update);
    static void RemoveFromUpdate(IUpdate* update);
    // Replaces a running timer with the same id. Intervals count whole seconds (the fraction is
    // dropped). Disposing the handle stops the timer.
    static std::shared_ptr<SchedulerInstance::Timer> AddTimer(Duration interval, SchedulerCallback callback, std::string id,
                                                              bool unscaledTime = false);
    static std::shared_ptr<SchedulerInstance::Timer> AddTimerOnce(Duration interval, SchedulerCallback callback,
                                                                  bool unscaledTime = false);
    static void StopTimer(const std::string& id);

    static Engine::RoutineHandle StartCoroutine(Engine::Routine routine);
    static void StopCoroutine(std::string_view methodName);
    static void StopCoroutine(Engine::RoutineHandle routine);
    static void StopAllCoroutines();
    // The routine runs on the scheduler's object (or on `owner`); `callback` gets null when it
    // ends normally and the failure when one of its steps throws (the routine ends there).
    static Engine::RoutineHandle StartSafeCoroutine(Engine::Routine routine, RoutineDoneCallback callback);
    static Engine::RoutineHandle StartSafeCoroutineEx(Engine::Component& owner, Engine::Routine routine,
                                                      RoutineDoneCallback onError);


private:
    static SchedulerInstance* Ready();
};

}  // namespace Tintora::Core
