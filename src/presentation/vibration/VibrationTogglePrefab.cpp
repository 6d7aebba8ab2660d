/*
 * Assembles the switch on a single object: the root of the settings switch gets an animator and
 * the toggle component, which needs both the animator and the look before it draws.
 */
#include "presentation/vibration/VibrationTogglePrefab.h"

#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "presentation/SettingsSwitch.h"
#include "presentation/vibration/VibrationToggleButton.h"

namespace Tintora::Presentation {
namespace {

// The animator only keeps the state; the switch's look shows it.
constexpr const char* StateController = R"({"defaultState": "Shown", "bools": {"BtnState": false},
    "states": [{"name": "Shown", "length": 0}]})";

}  // namespace

Engine::SceneObject& BuildVibrationToggle(Engine::SceneObject& parent) {
    SettingsSwitch built = BuildSettingsSwitch(parent, "VibrationToggle");
    auto& animator = built.root.AddComponent<Engine::Animator>();
    // The bool in this JSON must keep the name in VibrationToggleButton::StateParameter, which
    // Redraw sets.
    animator.LoadController(StateController);
    auto& toggle = built.root.AddComponent<VibrationToggleButton>();
    toggle._animator = &animator;
    toggle.look = built.look;
    const Engine::Ref<VibrationToggleButton> shown = toggle;
    // The button must sit on the switch's root. The listener holds a Ref, so a click after the
    // component is gone does nothing.
    built.root.GetComponent<Engine::UI::Button>()->OnClick().AddListener([shown] {
        if (VibrationToggleButton* button = shown.Get()) button->OnToggle();
    });
    return built.root;
}

}  // namespace Tintora::Presentation
