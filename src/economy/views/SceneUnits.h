#pragma once
// Distances of the currency flights are given in scene units, those of a default orthographic
// camera, which shows 2 x DefaultOrthographicSize of them from the bottom of the screen to its
// top. The UI measures in screen pixels; this turns one into the other through the height of
// the root canvas the element is drawn on.

namespace Engine {
class SceneObject;
}

namespace Tintora::Economy {

// The UI units of one scene unit for an element; 0 outside any canvas.
float SceneUnitInUi(const Engine::SceneObject& element);

}  // namespace Tintora::Economy
