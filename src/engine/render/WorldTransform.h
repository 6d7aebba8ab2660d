#pragma once
// The matrix that places a scene object's local space in the world (each Transform is local to
// its parent); world positions alone are in engine/tween/TransformSpace.h.

#include "engine/SceneObject.h"
#include "engine/render/Matrix4.h"

namespace Engine {

Matrix4 LocalToWorldMatrix(const SceneObject& object);

}  // namespace Engine
