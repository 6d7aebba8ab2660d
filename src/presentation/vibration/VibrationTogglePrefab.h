#pragma once
// The vibration switch of the settings: a track with a sliding knob, built into the slot it is
// given (pinned to the slot's right edge), driven by a VibrationToggleButton.

namespace Engine {
class SceneObject;
}

namespace Tintora::Presentation {

Engine::SceneObject& BuildVibrationToggle(Engine::SceneObject& parent);

}  // namespace Tintora::Presentation
