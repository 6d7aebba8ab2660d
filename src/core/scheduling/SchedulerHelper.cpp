/*
 * Gives static access to the scheduler object of the current run and forwards requests to it. The
 * object reference and the initialized flag live together in the run context. Initialize must
 * succeed first; after that requests go through Ready, which gives the live instance, or logs a
 * warning and gives null. The caller then gets an empty result: no timer, a default handle or
 * simply no effect. Timers, delayed calls and listeners are stored in the instance, which works
 * through them in its own Update.
 */
#include "core/scheduling/SchedulerHelper.h"

#include "engine/Find.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Ref.h"
#include "engine/RunContext.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/time/Time.h"

namespace Tintora::Core {

namespace {

constexpr std::string_view NotInitializedWarning = "SchedulerHelper is not initialized";

struct SchedulerState {
    Engine::Ref<SchedulerInstance> instance;
    bool isInitialized = false;
};

SchedulerState& State() { return Engine::RunContext::Current().State<SchedulerState>(); }

// The cast cuts toward zero: 2.9 seconds becomes 2, and 0.5 becomes 0, an interval that Tick
// treats as reached on every call.
int64_t WholeSeconds(SchedulerHelper::Duration interval) { return static_cast<int64_t>(interval.count()); }

}  // namespace

void SchedulerHelper::Initialize() {
    SchedulerState& state = State();
    // Either mark of an earlier success is enough to return, so repeated calls never produce a
    // second object.
    if (state.isInitialized || state.instance) return;
    Engine::Loop* loop = Engine::Loop::Current();
    if (!loop) {
        Engine::Log::Error("SchedulerHelper: no running loop to initialize in");
        return;
    }
    SchedulerInstance* instance = Engine::FindObjectOfType<SchedulerInstance>(true);
    if (!instance) {
        Engine::SceneObject& object = loop->Scenes().ActiveScene().CreateObject(std::string(ObjectName));
        instance = &object.AddComponent<SchedulerInstance>();
    }
    // Applies to a found object as well as a created one; if a scene change destroyed it, its
    // timers would go too and Ready would refuse from then on.
    Engine::DontDestroyOnLoad(instance->GameObject());
    state.instance = Engine::Ref<SchedulerInstance>(instance);
    state.isInitialized = true;
    Engine::Log::Info("SchedulerHelper initialized");
}

bool SchedulerHelper::IsInitialized() { return State().isInitialized && State().instance; }

SchedulerInstance* SchedulerHelper::Instance() { return State().instance.Get(); }

SchedulerInstance* SchedulerHelper::Ready() {
    const SchedulerState& state = State();
    SchedulerInstance* instance = state.isInitialized ? state.instance.Get() : nullptr;
    if (!instance) Engine::Log::Warning(NotInitializedWarning);
    return instance;
}

void SchedulerHelper::DelayCallback(double delaySeconds, SchedulerCallback callback) {
    if (SchedulerInstance* instance = Ready()) {
        // Stored as an absolute real time: asked for at 12.0 with a delay of 1.5, the call is due
        // at 13.5, and RunDelayCalls makes it in the first frame past that.
        const double now = Engine::Loop::Current()->FrameTime().RealTimeSinceStartup();
        instance->AddDelayCall({std::move(callback), now + delaySeconds, false});
    }
}

void SchedulerHelper::AddOnUpdate(IUpdate* update) {
    if (SchedulerInstance* instance = Ready()) instance->AddToUpdate(update);
}

void SchedulerHelper::RemoveFromUpdate(IUpdate* update) {
    if (SchedulerInstance* instance = Ready()) instance->RemoveFromUpdate(update);
}

std::shared_ptr<SchedulerInstance::Timer> SchedulerHelper::AddTimer(Duration interval, SchedulerCallback callback,
                                                                    std::string id, bool unscaledTime) {
    SchedulerInstance* instance = Ready();
    if (!instance) return nullptr;
    // The old timer is disposed before the new one is added, since DisposeTimer searches by id and
    // could otherwise hit the new timer; it also has to come before id is moved from. An empty id
    // is skipped there, so such timers do not replace one another.
    instance->DisposeTimer(id);
    return instance->AddTimer(std::make_shared<SchedulerInstance::Timer>(std::move(id), WholeSeconds(interval),
                                                                         std::move(callback), false, unscaledTime));
}

std::shared_ptr<SchedulerInstance::Timer> SchedulerHelper::AddTimerOnce(Duration interval, SchedulerCallback callback,
                                                                        bool unscaledTime) {
    SchedulerInstance* instance = Ready();
    if (!instance) return nullptr;
    // Without an id StopTimer cannot find this timer; until it fires, the returned handle is the
    // way to end it.
    return instance->AddTimer(std::make_shared<SchedulerInstance::Timer>(std::nullopt, WholeSeconds(interval),
                                                                         std::move(callback), true, unscaledTime));
}

void SchedulerHelper::StopTimer(const std::string& id) {
    if (SchedulerInstance* instance = Ready()) instance->DisposeTimer(id);
}

Engine::RoutineHandle SchedulerHelper::StartCoroutine(Engine::Routine routine) {
    SchedulerInstance* instance = Ready();
    return instance ? instance->StartRoutine(std::move(routine)) : Engine::RoutineHandle{};
}

void SchedulerHelper::StopCoroutine(std::string_view methodName) {
    if (SchedulerInstance* instance = Ready()) instance->StopRoutine(methodName);
}

void SchedulerHelper::StopCoroutine(Engine::RoutineHandle routine) {
    if (SchedulerInstance* instance = Ready()) instance->StopRoutine(routine);
}

void SchedulerHelper::StopAllCoroutines() {
    if (SchedulerInstance* instance = Ready()) instance->StopAllRoutines();
}

Engine::RoutineHandle SchedulerHelper::StartSafeCoroutine(Engine::Routine routine, RoutineDoneCallback callback) {
    SchedulerInstance* instance = Ready();
    if (!instance) return {};
    return instance->StartRoutine(SchedulerInstance::RunThrowingIterator(std::move(routine), std::move(callback)));
}

Engine::RoutineHandle SchedulerHelper::StartSafeCoroutineEx(Engine::Component& owner, Engine::Routine routine,
                                                            RoutineDoneCallback onError) {
    // Ready serves only as a gate here: the routine is started on owner, so it is not among those
    // started on the scheduler.
    if (!Ready()) return {};
    return owner.StartRoutine(SchedulerInstance::RunThrowingIterator(std::move(routine), std::move(onError)));
}


}  // namespace Tintora::Core
