#pragma once
// The one look of the settings popup's switches (effects, music, vibration): a track that is
// tinted when on, with a white knob at its left end when off and at its right end when on; the
// whole of it is the button.

#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"

namespace Tintora::Presentation {

// The parts of a switch that show its state.
struct SwitchLook {
    Engine::Ref<Engine::UI::Image> track;
    Engine::Ref<Engine::SceneObject> knob;
    void Render(bool on) const;
};

struct SettingsSwitch {
    Engine::SceneObject& root;
    SwitchLook look;
};

// Builds a switch centred in its slot, drawn off; the caller adds the component that drives it.
SettingsSwitch BuildSettingsSwitch(Engine::SceneObject& parent, std::string name);

}  // namespace Tintora::Presentation
