/*
 * Implements small scene helpers that mostly act from engine callbacks: animator hooks send
 * messages, a toggle listener switches an object, and start or enable callbacks load a prefab or
 * set the frame rate. The tag search is static and keeps its last result in the current run
 * context, so separate contexts do not share it.
 */
#include "core/utils/SmallComponents.h"

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Messages.h"
#include "engine/Prefabs.h"
#include "engine/RunContext.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/time/Time.h"
#include "engine/ui/Toggle.h"

namespace Tintora::Core::Utils {
namespace {

// The run's state of these helpers: the last tag search's result.
struct SmallComponentsState {
    std::vector<Engine::Ref<Engine::SceneObject>> lastTagSearch;
};

SmallComponentsState& State() { return Engine::RunContext::Current().State<SmallComponentsState>(); }

void SendIfNamed(Engine::Animator& animator, const std::string& message) {
    if (!message.empty()) Engine::SendMessage(animator.GameObject(), message);
}

}  // namespace

void StateBehaviorMessage::OnStateEnter(Engine::Animator& animator) const { SendIfNamed(animator, StateEnterMessage); }

void StateBehaviorMessage::OnStateExit(Engine::Animator& animator) const { SendIfNamed(animator, StateExitMessage); }

void StateBehaviorMessage::AttachTo(Engine::Animator& animator, std::string_view stateName,
                                    StateBehaviorMessage behaviour) {
    Engine::Animator* target = &animator;  // the hooks live in the animator, so it outlives them
    // Each hook holds its own copy of the behaviour, so changing the caller's object after
    // attaching has no effect on the messages sent.
    animator.SetEnterHook(stateName, [target, behaviour] { behaviour.OnStateEnter(*target); });
    animator.SetExitHook(stateName, [target, behaviour] { behaviour.OnStateExit(*target); });
}

void ToggleImageSwitcher::Start() {
    Engine::UI::Toggle* toggle = ToggleButton.Get();
    if (!toggle) {
        Engine::Log::Warning("ToggleImageSwitcher: no toggle is set", this);
        return;
    }
    // Applied once before listening, because the listener only runs on later changes and the
    // target must match the toggle from the start.
    Apply();
    _listener = toggle->OnValueChanged().AddListener([this](bool) { Apply(); });
}

void ToggleImageSwitcher::OnDestroy() {
    // The listener captures this component, so it must be removed before the component goes. The
    // toggle may already be gone, and an id of 0 means nothing was registered.
    if (Engine::UI::Toggle* toggle = ToggleButton.Get(); toggle && _listener != 0) {
        toggle->OnValueChanged().RemoveListener(_listener);
    }
    _listener = 0;
}

void ToggleImageSwitcher::Apply() {
    Engine::UI::Toggle* toggle = ToggleButton.Get();
    Engine::SceneObject* target = Target.Get();
    // With TurnOnIfOn false the match is reversed: a toggle that is on hides the target, one that
    // is off shows it.
    if (toggle && target) target->SetActive(toggle->IsOn() == TurnOnIfOn);
}

void AddressLoader::Start() { OwnerLoop().PrefabRegistry().InstantiateAsync(_address, &GameObject()); }

void TargetFrameRate::OnEnable() {
    // In an editor run the rate is left untouched unless inEditor is set.
    if (Engine::Log::IsEditorRun() && !inEditor) return;
    OwnerLoop().FrameTime().SetTargetFrameRate(targetFrameRate);
}

std::vector<Engine::Ref<Engine::SceneObject>> TagChildsFinder::Find(const Engine::SceneObject& parent,
                                                                    std::string_view tag) {
    std::vector<Engine::Ref<Engine::SceneObject>> list;
    Search(parent, tag, list);
    State().lastTagSearch = list;
    return list;
}

void TagChildsFinder::Search(const Engine::SceneObject& parent, std::string_view tag,
                             std::vector<Engine::Ref<Engine::SceneObject>>& list) {
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        Engine::SceneObject& child = *parent.Child(i);
        // A match is added before its own descendants, and the search goes on below it, so nested
        // matches are all found. The list is never cleared here.
        if (child.Tag() == tag) list.emplace_back(child);
        Search(child, tag, list);
    }
}

// Returns a reference to the stored list, whose contents the next Find replaces; copy it to keep a
// result.
const std::vector<Engine::Ref<Engine::SceneObject>>& TagChildsFinder::List() { return State().lastTagSearch; }


}  // namespace Tintora::Core::Utils
