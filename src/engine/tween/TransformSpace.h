#pragma once
// World positions of scene objects. A transform is local to its parent: a point p of the child's
// space is at parent.position + rotateZ(parent.rotationZ, parent.scale * p) in the parent's.

#include "engine/Math.h"

namespace Engine {

class SceneObject;

Vector3 WorldPosition(const SceneObject& object);
// Sets the local position that puts the object at a world position. An axis a parent scales
// to 0 can't be placed and is set to 0.
void SetWorldPosition(SceneObject& object, Vector3 position);

}  // namespace Engine
