#pragma once
// The data of an Animator: named states, each a clip of some length with events, and the
// transitions between them driven by bool and trigger parameters. Plain records, so a
// controller is built in code (AnimatorBuilder) or read from JSON:
//
//   {"defaultState": "Hidden", "triggers": ["open"], "bools": {"shown": false},
//    "states": [
//      {"name": "Hidden", "length": 0,
//       "transitions": [{"to": "Opening", "conditions": [{"parameter": "open"}]}]},
//      {"name": "Opening", "length": 0.35, "events": [{"method": "OnOpened"}],
//       "transitions": [{"to": "Shown", "hasExitTime": true}]},
//      {"name": "Shown", "length": 1, "loop": true}]}

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/OperationResult.h"
#include "engine/records/Record.h"

namespace Engine {

// A method called through SendMessage on the animator's object when the clip reaches a time.
struct AnimatorEvent {
    std::string method;
    std::optional<double> time;  // seconds into the clip; absent: the clip's end
    TINTORA_RECORD(AnimatorEvent, method, time)
};

// A bool parameter must equal value; a trigger must be set (value is not read).
struct AnimatorCondition {
    std::string parameter;
    bool value = true;
    TINTORA_RECORD(AnimatorCondition, parameter, value)
};

// Taken when every condition holds and, with an exit time, once the state's normalised time has
// reached exitTime. The triggers it reads are consumed.
struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    double exitTime = 1.0;
    TINTORA_RECORD(AnimatorTransition, to, conditions, hasExitTime, exitTime)
};

struct AnimatorState {
    std::string name;
    double length = 1.0;  // seconds
    bool loop = false;
    std::vector<AnimatorEvent> events;
    std::vector<AnimatorTransition> transitions;  // tried in order
    TINTORA_RECORD(AnimatorState, name, length, loop, events, transitions)
};

struct AnimatorController {
    std::string defaultState;  // empty: the first state
    std::map<std::string, bool> bools;  // name -> initial value
    std::vector<std::string> triggers;
    std::vector<AnimatorState> states;
    TINTORA_RECORD(AnimatorController, defaultState, bools, triggers, states)

    const AnimatorState* FindState(std::string_view name) const;
    int StateIndex(std::string_view name) const;  // -1 when absent
    bool IsTrigger(std::string_view name) const;
    bool IsBool(std::string_view name) const { return bools.find(std::string(name)) != bools.end(); }
};

// Every name a controller refers to exists, and every number is in range. The message names
// the first problem found.
OperationResult ValidateAnimatorController(const AnimatorController& controller);

// Reads and validates a controller; out is left as it was on failure. Logs nothing.
OperationResult ParseAnimatorController(std::string_view jsonText, AnimatorController& out);

// Builds a controller in code. Event and looping settings go to the last state added,
// conditions and exit times to the last transition added; a setting with nothing to go to is
// dropped with an error log. Build() does not validate: the Animator does when it is given one.
//
//   AnimatorBuilder().Trigger("close")
//       .State("Shown", 1.0).Looping()
//       .State("Closing", 0.3).EndEvent("OnClosed")
//       .Transition("Shown", "Closing").WhenTrigger("close")
//       .Build();
class AnimatorBuilder final {
public:
    AnimatorBuilder& Bool(std::string name, bool initial = false);
    AnimatorBuilder& Trigger(std::string name);
    AnimatorBuilder& DefaultState(std::string name);
    AnimatorBuilder& State(std::string name, double lengthSeconds);
    AnimatorBuilder& Looping(bool loop = true);
    AnimatorBuilder& EndEvent(std::string method);
    AnimatorBuilder& Event(double atSeconds, std::string method);
    AnimatorBuilder& Transition(std::string_view from, std::string to);
    AnimatorBuilder& WhenBool(std::string parameter, bool value);
    AnimatorBuilder& WhenTrigger(std::string trigger);
    AnimatorBuilder& ExitTime(double normalisedTime = 1.0);
    AnimatorController Build() const { return _controller; }

private:
    AnimatorState* LastState(std::string_view setting);
    AnimatorTransition* LastTransition(std::string_view setting);

    AnimatorController _controller;
    int _transitionState = -1;  // the state that holds the last transition added
};

}  // namespace Engine
