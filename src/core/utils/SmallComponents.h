#pragma once
// Small pieces that scenes and templates attach to their objects, each set up where it is used:
//   StateBehaviorMessage  turns an animator state's entry and exit into named messages
//   ToggleImageSwitcher   shows an object while a toggle is on (or off)
//   AddressLoader         creates the prefab at an address under its own object
//   TargetFrameRate       sets the loop's target frame rate whenever it is enabled
//   TagChildsFinder       collects the descendants that carry a tag

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/anim/Animator.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEvent.h"

namespace Tintora::Core::Utils {

// Sends StateEnterMessage to the animated object when its state is entered and
// StateExitMessage when it is left (SendMessage: every component with a method of that name
// gets it; none is an error log). An empty text sends nothing.
class StateBehaviorMessage {
public:
    std::string StateEnterMessage;
    std::string StateExitMessage;

    void OnStateEnter(Engine::Animator& animator) const;
    void OnStateExit(Engine::Animator& animator) const;

    // Becomes the enter and exit hooks of the animator's state (replacing hooks it had there).
    static void AttachTo(Engine::Animator& animator, std::string_view stateName, StateBehaviorMessage behaviour);
};

class ToggleImageSwitcher : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Toggle> ToggleButton;
    Engine::Ref<Engine::SceneObject> Target;
    bool TurnOnIfOn = true;

    // Target is active exactly while the toggle's state equals TurnOnIfOn, from the first frame on.
    void Start() override;
    void OnDestroy() override;

private:
    void Apply();

    Engine::UI::ListenerId _listener = 0;
};

class AddressLoader : public Engine::Component {
public:
    std::string _address;

    // Starts creating the prefab at _address as a child of this object; the prefab registry
    // logs a failure, nothing else reports it.
    void Start() override;
};

class TargetFrameRate : public Engine::Component {
public:
    int targetFrameRate = Engine::Time::DefaultTargetFrameRate;
    // Also in editor runs, which otherwise keep their rate.
    bool inEditor = false;

    void OnEnable() override;
};

class TagChildsFinder final {
public:
    TagChildsFinder() = delete;

    // The descendants of parent (not parent itself) whose tag equals tag, depth first in child
    // order; inactive ones too. The result is also kept as the last search's List().
    static std::vector<Engine::Ref<Engine::SceneObject>> Find(const Engine::SceneObject& parent, std::string_view tag);
    // The recursive step: adds the matching descendants of parent to list.
    static void Search(const Engine::SceneObject& parent, std::string_view tag,
                       std::vector<Engine::Ref<Engine::SceneObject>>& list);
    // The result of the last Find.
    static const std::vector<Engine::Ref<Engine::SceneObject>>& List();
};

}  // namespace Tintora::Core::Utils
