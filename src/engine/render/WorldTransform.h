#pragma once
// World placement of scene objects: each Transform is local to its parent.

#include "engine/SceneObject.h"
#include "engine/render/Matrix4.h"

namespace Engine {

Matrix4 LocalToWorldMatrix(const SceneObject& object);
Vector3 WorldPosition(const SceneObject& object);

}  // namespace Engine
