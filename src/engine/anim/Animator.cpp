/*
 * Runs a state machine whose states play timed events and whose transitions depend on bools,
 * triggers and exit times. Update advances the clip, fires the events passed, then follows at most
 * one transition; in instant mode a state completes on entry and transitions are followed in a
 * chain. Hooks and event methods may change the state, replace the controller or destroy the
 * animator. So each entry and each new controller bumps _serial, and code that called out goes on
 * only if the animator lives and the serial is unchanged.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/GuardedCall.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Messages.h"
#include "engine/anim/AnimatorText.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

using AnimatorText::Quoted;

constexpr double TimeTolerance = 1e-9;

// An event without a time belongs to the end of the clip.
double EventTime(const AnimatorEvent& event, const AnimatorState& state) { return event.time.value_or(state.length); }

}  // namespace

bool Animator::SetController(AnimatorController controller) {
    // Checked before anything is touched, so a refused controller leaves the current one running.
    if (auto result = ValidateAnimatorController(controller); !result) {
        Log::Error("Animator: controller refused: " + result.error, this);
        return false;
    }
    for (auto& state : controller.states) {
        // Firing walks events in list order, so they are sorted by time; the stable sort keeps the
        // given order for equal times.
        std::stable_sort(state.events.begin(), state.events.end(), [&state](const auto& a, const auto& b) {
            return EventTime(a, state) < EventTime(b, state);
        });
    }
    _controller = std::move(controller);
    _bools.clear();
    for (const auto& [name, initial] : _controller.bools) _bools[name] = initial;
    _triggers.clear();
    for (const auto& name : _controller.triggers) _triggers[name] = false;
    // No exit hook runs for the old state. The new serial stops any callback chain still working
    // on the old controller, whose states are gone. Hooks are kept, as they are stored by state
    // name.
    _stateIndex = -1;
    ++_serial;
    if (IsActiveAndEnabled()) EnterDefaultState();
    return true;
}

bool Animator::LoadController(std::string_view jsonText) {
    AnimatorController controller;
    if (auto result = ParseAnimatorController(jsonText, controller); !result) {
        Log::Error("Animator: controller refused: " + result.error, this);
        return false;
    }
    return SetController(std::move(controller));
}

void Animator::OnEnable() {
    // Enabling again resumes the state and time it had; the default is entered only when there is
    // no state yet.
    if (_stateIndex < 0) EnterDefaultState();
}

void Animator::EnterDefaultState() {
    if (_controller.states.empty()) return;
    // With no default named, the first state is used.
    const int index = _controller.defaultState.empty() ? 0 : _controller.StateIndex(_controller.defaultState);
    EnterAndSettle(index);
}

// ---- parameters ----

bool* Animator::FindParameter(std::map<std::string, bool, std::less<>>& parameters, std::string_view name,
                              std::string_view kind) {
    auto it = parameters.find(name);
    if (it != parameters.end()) return &it->second;
    // Only picks the wording: a name known as the other kind gets "is not a bool" or "is not a
    // trigger", others are reported as unknown.
    const bool otherKind = kind == "bool" ? _controller.IsTrigger(name) : _controller.IsBool(name);
    Log::Warning("Animator: " + std::string(otherKind ? "parameter " : "unknown parameter ") + Quoted(name) +
                     (otherKind ? " is not a " + std::string(kind) : std::string()),
                 this);
    return nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (bool* parameter = FindParameter(_bools, name, "bool")) *parameter = value;
}

bool Animator::GetBool(std::string_view name) const {
    auto it = _bools.find(name);
    if (it != _bools.end()) return it->second;
    Log::Warning("Animator: unknown bool " + Quoted(name), this);
    return false;
}

void Animator::SetTrigger(std::string_view name) {
    // Stays set until a transition that uses it is taken, it is reset, or a new controller is set.
    if (bool* parameter = FindParameter(_triggers, name, "trigger")) *parameter = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (bool* parameter = FindParameter(_triggers, name, "trigger")) *parameter = false;
}

// ---- states ----

void Animator::Play(std::string_view stateName) {
    const int index = _controller.StateIndex(stateName);
    if (index < 0) {
        Log::Warning("Animator: unknown state " + Quoted(stateName) + ", staying in " + Quoted(CurrentStateName()),
                     this);
        return;
    }
    // Playing the current state restarts it: time returns to 0 and both its exit and enter hooks
    // run.
    EnterAndSettle(index);
}

std::string_view Animator::CurrentStateName() const {
    return _stateIndex < 0 ? std::string_view() : std::string_view(Current().name);
}

double Animator::NormalizedTime() const {
    if (_stateIndex < 0) return 0.0;
    const double length = Current().length;
    // A looping clip counts on past 1: length 2 at time 5 gives 2.5. A clip without length counts
    // as finished.
    return length > 0.0 ? _time / length : 1.0;
}

void Animator::SetEnterHook(std::string_view stateName, std::function<void()> hook) {
    SetHook(_enterHooks, stateName, std::move(hook));
}

void Animator::SetExitHook(std::string_view stateName, std::function<void()> hook) {
    SetHook(_exitHooks, stateName, std::move(hook));
}

void Animator::SetHook(Hooks& hooks, std::string_view stateName, std::function<void()> hook) {
    // Only a warning: the hook is stored anyway and works if a later controller has that state.
    // Before the first controller nothing can be checked, so nothing is said.
    if (!_controller.states.empty() && _controller.StateIndex(stateName) < 0) {
        Log::Warning("Animator: hook for unknown state " + Quoted(stateName), this);
    }
    if (hook) {
        hooks.insert_or_assign(std::string(stateName), std::move(hook));
    } else if (auto it = hooks.find(stateName); it != hooks.end()) {
        hooks.erase(it);
    }
}

void Animator::EnterAndSettle(int index) {
    // EnterState returns false when a callback took over; following transitions then would act on
    // a state this call didn't enter, or on a destroyed object.
    if (EnterState(index) && _instant) FollowTransitions(MaxInstantTransitions);
}

bool Animator::EnterState(int index) {
    // If this entry takes serial 5 and its exit hook calls Play, the nested entry takes 6. The
    // outer one then sees 6, returns false and skips its enter hook.
    const uint32_t serial = ++_serial;
    const int previous = _stateIndex;
    // Changed before the hooks run, so the exit hook already sees the new state as current.
    _stateIndex = index;
    _time = 0.0;
    _clipStarted = false;
    if (previous >= 0 && !RunHook(_exitHooks, _controller.states[static_cast<size_t>(previous)].name, serial)) {
        return false;
    }
    if (!RunHook(_enterHooks, Current().name, serial)) return false;
    return _instant ? CompleteClipNow() : true;
}

bool Animator::RunHook(const Hooks& hooks, const std::string& stateName, uint32_t serial) {
    auto it = hooks.find(stateName);
    if (it == hooks.end()) return true;
    const Ref<Animator> self(this);
    const std::function<void()> hook = it->second;  // a copy: the hook may replace itself
    CallGuarded(*this, hook);
    // The reference is tested first, because _serial can't be read once the animator is destroyed.
    return self && _serial == serial;
}

// ---- clips ----

void Animator::Update() {
    if (_stateIndex < 0) return;
    if (_instant) {
        FollowTransitions(MaxInstantTransitions);
        return;
    }
    const Time& time = OwnerLoop().FrameTime();
    // One transition per frame at most, so a state entered here gets its first clip step in a
    // later Update.
    if (AdvanceClip(_unscaled ? time.UnscaledDeltaTime() : time.DeltaTime())) FollowTransitions(1);
}

bool Animator::AdvanceClip(double delta) {
    const AnimatorState& state = Current();
    const uint32_t serial = _serial;
    const bool looping = state.loop && state.length > 0.0;
    const double from = _time;
    // Looping time is never wrapped; a clip that doesn't loop stops at its length.
    const double to = looping ? from + delta : std::min(from + delta, state.length);
    // The first step includes its start, so an event at 0 fires. Later steps leave it out, since
    // the step before included that time as its end.
    const bool fromInclusive = !_clipStarted;
    _time = to;
    _clipStarted = true;
    // A looping clip passes its events once per loop: loop k has them at k * length + time.
    const double firstLoop = looping ? std::floor(from / state.length) : 0.0;
    const double lastLoop = looping ? std::floor(to / state.length) : 0.0;
    // With length 1 and an event at 0.25, a step from 0.9 to 1.3 covers loops 0 and 1: 0.25 is
    // already past, 1.25 fires.
    for (double loop = firstLoop; loop <= lastLoop; ++loop) {
        for (const auto& event : state.events) {
            const double at = loop * state.length + EventTime(event, state);
            const bool passed =
                (fromInclusive ? at + TimeTolerance >= from : at > from + TimeTolerance) && at <= to + TimeTolerance;
            // Must return at once: the handler may have replaced the controller, and `state` and
            // `event` with it.
            if (passed && !FireEvent(event, serial)) return false;
        }
    }
    return true;
}

bool Animator::CompleteClipNow() {
    const AnimatorState& state = Current();
    const uint32_t serial = _serial;
    // Set before the events, so handlers see the clip at its end. A looping clip too fires its
    // events once here.
    _time = state.length;
    _clipStarted = true;
    for (const auto& event : state.events) {
        if (!FireEvent(event, serial)) return false;
    }
    return true;
}

bool Animator::FireEvent(const AnimatorEvent& event, uint32_t serial) {
    const Ref<Animator> self(this);
    SendMessage(GameObject(), event.method);
    return self && _serial == serial;
}

// ---- transitions ----

const AnimatorTransition* Animator::ReadyTransition() const {
    const double normalized = NormalizedTime();
    for (const auto& transition : Current().transitions) {
        // On a looping clip an exit time stays met once reached: 0.9 holds at 0.95 and also at
        // 1.2.
        if (transition.hasExitTime && normalized + TimeTolerance < transition.exitTime) continue;
        // The first transition that holds wins, so list order is priority. One without conditions
        // holds as soon as its exit time allows. For a trigger only being set counts and c.value
        // is ignored; an unknown parameter never holds.
        const bool holds = std::all_of(transition.conditions.begin(), transition.conditions.end(), [this](const auto& c) {
            if (auto trigger = _triggers.find(c.parameter); trigger != _triggers.end()) return trigger->second;
            auto flag = _bools.find(c.parameter);
            return flag != _bools.end() && flag->second == c.value;
        });
        if (holds) return &transition;
    }
    return nullptr;
}

void Animator::FollowTransitions(int limit) {
    for (int taken = 0; taken < limit; ++taken) {
        const AnimatorTransition* transition = ReadyTransition();
        if (!transition) return;
        for (const auto& condition : transition->conditions) {
            // Used up before the state is entered, so a hook can set the trigger again for the
            // next step, and one trigger can't drive two transitions of a chain. Triggers of
            // transitions not taken stay set.
            if (auto trigger = _triggers.find(condition.parameter); trigger != _triggers.end()) trigger->second = false;
        }
        if (!EnterState(_controller.StateIndex(transition->to))) return;
    }
    // Reached only when the limit is used up. A chain that settles on exactly its last allowed
    // step has nothing ready and gives no warning.
    if (limit > 1 && ReadyTransition()) {
        Log::Warning("Animator: transitions keep firing from " + Quoted(CurrentStateName()) + " in instant mode, stopped",
                     this);
    }
}

}  // namespace Engine
