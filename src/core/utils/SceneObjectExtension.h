#pragma once
// Adding children to a holder (a transform or a UI transform: both are scene objects here).
// A template is a prefab builder: it makes the copy's tree under the parent it is given.

#include <string>

#include "engine/Prefabs.h"
#include "engine/SceneObject.h"

namespace Tintora::Core::Utils {

// A copy of the template made under the holder, placed at the world origin with no rotation.
// The copy's components wake once its whole tree exists, as with an instantiated prefab.
Engine::SceneObject& AddChild(Engine::SceneObject& holder, const Engine::PrefabBuilder& templateBuilder);
// A new empty object parented to the holder, keeping its world placement: at the world
// origin, with no rotation and scale one in the world.
Engine::SceneObject& AddChild(Engine::SceneObject& holder, std::string goName);
// A new empty object parented to the holder, then placed at the world origin with no rotation
// and a local scale of one.
Engine::SceneObject& AddNewChild(Engine::SceneObject& holder, std::string name);

// The sum of the z rotations (degrees) from the object up to its root.
float WorldRotationZ(const Engine::SceneObject& object);

}  // namespace Tintora::Core::Utils
