#pragma once
// Instances a shop part made from templates under one parent: each released to the prefabs it
// came from, from the last to the first, when the part is rebuilt or destroyed.

#include <string>

#include "engine/Prefabs.h"
#include "engine/SceneObject.h"

namespace Tintora::Economy::TemplateInstances {

// Releases every child of parent, from the last to the first; a child that is not an instance
// is destroyed.
void ReleaseChildren(Engine::Prefabs& prefabs, Engine::SceneObject& parent);

}  // namespace Tintora::Economy::TemplateInstances
