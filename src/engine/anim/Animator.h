#pragma once
// Animator: a state machine of timed clips on a scene object, standing in for an animation
// player. It draws nothing: a state is a clip length with events (methods called through
// SendMessage on the object when the clip reaches a time, or its end), and enter / exit hooks,
// through which states drive property tweens (how popups animate).
//
// Every Update the current clip advances by the frame's delta (scaled, or unscaled), its events
// that were passed fire in time order (a looping clip fires them on every loop), then the first
// transition of the state whose conditions hold is taken (one per frame). Play jumps at once.
// In instant mode (for tests) every clip completes in the moment it is entered: its events fire
// at once and transitions waiting for its exit time follow in the same call.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/anim/AnimatorController.h"

namespace Engine {

class Animator final : public Component {
public:
    // Bounds a chain of transitions followed in one call in instant mode.
    static constexpr int MaxInstantTransitions = 32;

    // Refused with an error log, keeping the controller it had, when it does not validate.
    // Parameters take their initial values; the default state is entered now if the animator
    // is active and enabled, else when it is next enabled.
    bool SetController(AnimatorController controller);
    // The same from JSON text (see AnimatorController.h).
    bool LoadController(std::string_view jsonText);
    const AnimatorController& Controller() const { return _controller; }

    // An unknown parameter, or one of the other kind, is a warning and changes nothing.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // Stays set until a transition reads it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Enters a state now, from its start. An unknown state is a warning; the current one stays.
    void Play(std::string_view stateName);
    // Empty before a state is entered.
    std::string_view CurrentStateName() const;
    // Seconds into the clip over its length: 1 at the end; a looping clip keeps counting (2.5 is
    // halfway through its third loop). A clip of length 0 is always at 1.
    double NormalizedTime() const;

    // One hook per state and kind; an empty function removes it.
    void SetEnterHook(std::string_view stateName, std::function<void()> hook);
    void SetExitHook(std::string_view stateName, std::function<void()> hook);

    void SetUnscaledTime(bool unscaled = true) { _unscaled = unscaled; }
    void SetInstantMode(bool instant = true) { _instant = instant; }
    bool InstantMode() const { return _instant; }

    void OnEnable() override;
    void Update() override;

private:
    using Hooks = std::map<std::string, std::function<void()>, std::less<>>;

    const AnimatorState& Current() const { return _controller.states[static_cast<size_t>(_stateIndex)]; }
    void EnterDefaultState();
    void EnterAndSettle(int index);
    // False when a hook or an event changed the state or destroyed the animator meanwhile.
    bool EnterState(int index);
    bool AdvanceClip(double delta);
    bool CompleteClipNow();
    bool FireEvent(const AnimatorEvent& event, uint32_t serial);
    void FollowTransitions(int limit);
    const AnimatorTransition* ReadyTransition() const;
    bool RunHook(const Hooks& hooks, const std::string& stateName, uint32_t serial);
    void SetHook(Hooks& hooks, std::string_view stateName, std::function<void()> hook);
    bool* FindParameter(std::map<std::string, bool, std::less<>>& parameters, std::string_view name,
                        std::string_view kind);

    AnimatorController _controller;
    std::map<std::string, bool, std::less<>> _bools;
    std::map<std::string, bool, std::less<>> _triggers;  // name -> set
    Hooks _enterHooks;
    Hooks _exitHooks;
    int _stateIndex = -1;
    double _time = 0.0;
    bool _clipStarted = false;  // the first advance of a clip also fires its events at time 0
    uint32_t _serial = 0;       // bumped on every state entry
    bool _unscaled = false;
    bool _instant = false;
};

}  // namespace Engine
