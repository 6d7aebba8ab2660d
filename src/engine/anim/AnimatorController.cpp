/*
 * Looks up, checks and parses the records an Animator runs on, and builds them step by step in
 * code. Parsed text fills a fresh controller, which must pass validation before it replaces the
 * caller's. Validation first settles names that are unique and not empty, then checks each state
 * against the whole controller, and stops at the first problem. The builder's calls depend on
 * order: each setting lands on the latest state or the latest transition, found through LastState
 * and LastTransition.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <set>

#include "engine/Log.h"
#include "engine/anim/AnimatorText.h"
#include "engine/text/NumberText.h"

namespace Engine {
namespace {

using AnimatorText::Quoted;

// Needs the whole controller because a transition may lead to any state, also one listed later,
// and its conditions name parameters kept outside the state.
OperationResult CheckState(const AnimatorController& controller, const AnimatorState& state) {
    const std::string where = "state " + Quoted(state.name);
    // Written as a negated >= so that NaN is refused as well; length 0 passes.
    if (!(state.length >= 0.0)) {
        return OperationResult::Failure(where + " has a negative length " + NumberText::FromDouble(state.length));
    }
    for (const auto& event : state.events) {
        if (event.method.empty()) return OperationResult::Failure(where + " has an event without a method");
        // Both ends of the clip are allowed: with length 0.35, an event at 0.35 passes and one at
        // 0.4 fails. An event without a time has nothing to check.
        if (event.time && (*event.time < 0.0 || *event.time > state.length)) {
            return OperationResult::Failure(where + " has event " + Quoted(event.method) + " at " +
                                            NumberText::FromDouble(*event.time) + " s, outside its clip");
        }
    }
    for (const auto& transition : state.transitions) {
        if (!controller.FindState(transition.to)) {
            return OperationResult::Failure(where + " has a transition to an unknown state " + Quoted(transition.to));
        }
        for (const auto& condition : transition.conditions) {
            if (!controller.IsBool(condition.parameter) && !controller.IsTrigger(condition.parameter)) {
                return OperationResult::Failure(where + " has a condition on an unknown parameter " +
                                                Quoted(condition.parameter));
            }
        }
    }
    return OperationResult::Success();
}

}  // namespace

// The pointer reaches into the states vector, so adding a state can leave it dangling.
const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    const int index = StateIndex(name);
    return index < 0 ? nullptr : &states[static_cast<size_t>(index)];
}

int AnimatorController::StateIndex(std::string_view name) const {
    // A linear search in which the first match wins; names are only known to be unique once the
    // controller has been validated.
    const auto it = std::find_if(states.begin(), states.end(), [name](const auto& s) { return s.name == name; });
    return it == states.end() ? -1 : static_cast<int>(it - states.begin());
}

bool AnimatorController::IsTrigger(std::string_view name) const {
    return std::find(triggers.begin(), triggers.end(), name) != triggers.end();
}

OperationResult ValidateAnimatorController(const AnimatorController& controller) {
    if (controller.states.empty()) return OperationResult::Failure("the controller has no states");
    // The views point into the controller's own strings, which stay unchanged while this set
    // lives.
    std::set<std::string_view> names;
    for (const auto& state : controller.states) {
        if (state.name.empty()) return OperationResult::Failure("a state has no name");
        if (!names.insert(state.name).second) return OperationResult::Failure("two states are named " + Quoted(state.name));
    }
    for (const auto& trigger : controller.triggers) {
        // A condition gives only a parameter name, so a name of both kinds would leave open which
        // one it tests.
        if (controller.IsBool(trigger)) {
            return OperationResult::Failure("parameter " + Quoted(trigger) + " is both a bool and a trigger");
        }
    }
    // An empty default is accepted here, since it stands for the first state, and the check above
    // ensures there is one.
    if (!controller.defaultState.empty() && !controller.FindState(controller.defaultState)) {
        return OperationResult::Failure("the default state " + Quoted(controller.defaultState) + " is not a state");
    }
    for (const auto& state : controller.states) {
        if (auto result = CheckState(controller, state); !result) return result;
    }
    return OperationResult::Success();
}

OperationResult ParseAnimatorController(std::string_view jsonText, AnimatorController& out) {
    AnimatorController read;
    if (auto result = Records::OverlayFromText(read, jsonText); !result) return result;
    if (auto result = ValidateAnimatorController(read); !result) return result;
    // Reached only after both steps succeed, which is what keeps out untouched on failure.
    out = std::move(read);
    return OperationResult::Success();
}

// ---- AnimatorBuilder ----

AnimatorBuilder& AnimatorBuilder::Bool(std::string name, bool initial) {
    // Declaring the same bool again overwrites its initial value.
    _controller.bools[std::move(name)] = initial;
    return *this;
}

AnimatorBuilder& AnimatorBuilder::Trigger(std::string name) {
    _controller.triggers.push_back(std::move(name));
    return *this;
}

AnimatorBuilder& AnimatorBuilder::DefaultState(std::string name) {
    // Not looked up here, so the default may be named before its state is added.
    _controller.defaultState = std::move(name);
    return *this;
}

// Moves the target of Looping, EndEvent and Event to the new state, but not that of WhenBool,
// WhenTrigger and ExitTime, which stay with the last transition.
AnimatorBuilder& AnimatorBuilder::State(std::string name, double lengthSeconds) {
    AnimatorState state;
    state.name = std::move(name);
    state.length = lengthSeconds;
    _controller.states.push_back(std::move(state));
    return *this;
}

AnimatorBuilder& AnimatorBuilder::Looping(bool loop) {
    if (auto* state = LastState("Looping")) state->loop = loop;
    return *this;
}

AnimatorBuilder& AnimatorBuilder::EndEvent(std::string method) {
    if (auto* state = LastState("EndEvent")) state->events.push_back({std::move(method), std::nullopt});
    return *this;
}

AnimatorBuilder& AnimatorBuilder::Event(double atSeconds, std::string method) {
    // Events are kept in call order, not sorted by time.
    if (auto* state = LastState("Event")) state->events.push_back({std::move(method), atSeconds});
    return *this;
}

// The from state must already have been added, while to is stored unchecked and may be added
// later.
AnimatorBuilder& AnimatorBuilder::Transition(std::string_view from, std::string to) {
    const int index = _controller.StateIndex(from);
    if (index < 0) {
        Log::Error("AnimatorBuilder: Transition from unknown state " + Quoted(from) + " dropped");
        // Clears the target so that conditions chained after a dropped transition are dropped too,
        // instead of landing on an earlier transition.
        _transitionState = -1;
        return *this;
    }
    _controller.states[static_cast<size_t>(index)].transitions.push_back({std::move(to), {}, false, 1.0});
    // An index rather than a pointer, because a later State call can reallocate the vector.
    _transitionState = index;
    return *this;
}

AnimatorBuilder& AnimatorBuilder::WhenBool(std::string parameter, bool value) {
    // Repeated calls add up: every condition on the transition has to hold.
    if (auto* transition = LastTransition("WhenBool")) transition->conditions.push_back({std::move(parameter), value});
    return *this;
}

AnimatorBuilder& AnimatorBuilder::WhenTrigger(std::string trigger) {
    if (auto* transition = LastTransition("WhenTrigger")) transition->conditions.push_back({std::move(trigger), true});
    return *this;
}

AnimatorBuilder& AnimatorBuilder::ExitTime(double normalisedTime) {
    if (auto* transition = LastTransition("ExitTime")) {
        transition->hasExitTime = true;
        transition->exitTime = normalisedTime;
    }
    return *this;
}

// The result is for immediate use, as the next State call may move the states.
AnimatorState* AnimatorBuilder::LastState(std::string_view setting) {
    if (_controller.states.empty()) {
        Log::Error("AnimatorBuilder: " + std::string(setting) + " before any State dropped");
        return nullptr;
    }
    return &_controller.states.back();
}

AnimatorTransition* AnimatorBuilder::LastTransition(std::string_view setting) {
    if (_transitionState < 0) {
        Log::Error("AnimatorBuilder: " + std::string(setting) + " without a Transition dropped");
        return nullptr;
    }
    // The list has an element here: _transitionState is set only after a transition was pushed to
    // that state.
    return &_controller.states[static_cast<size_t>(_transitionState)].transitions.back();
}

}  // namespace Engine
