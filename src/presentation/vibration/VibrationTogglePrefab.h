#pragma once
// The vibration switch of the settings: the settings popup's switch (as for effects and music),
// built centred in the slot it is given, driven by a VibrationToggleButton.

namespace Engine {
class SceneObject;
}

namespace Tintora::Presentation {

Engine::SceneObject& BuildVibrationToggle(Engine::SceneObject& parent);

}  // namespace Tintora::Presentation
