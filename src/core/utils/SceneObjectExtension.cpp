/*
 * Creates children under a holder and puts them at the world origin with no world rotation. The
 * three functions share that placement step and differ in scale: one leaves a built copy's scale
 * alone, one cancels the scale inherited from the parents, one sets the local scale to one.
 */
#include "core/utils/SceneObjectExtension.h"

#include "engine/tween/TransformSpace.h"

namespace Tintora::Core::Utils {
namespace {

constexpr const char* TemplateHolderName = "AddChildHolder";

// World origin, no world rotation; the local scale is left alone.
void PlaceAtWorldOrigin(Engine::SceneObject& object) {
    Engine::SetWorldPosition(object, Engine::Vector3::Zero());
    const Engine::SceneObject* parent = object.Parent();
    // Rotations add up along the parents, so the negated sum cancels them: a parent at 30 under a
    // root at 15 gives -45 here.
    object.GetTransform().rotationZ = parent ? -WorldRotationZ(*parent) : 0.0f;
}

// A zero scale has no inverse; returning 0 keeps infinities out of the transform.
float InverseScale(float scale) { return scale != 0.0f ? 1.0f / scale : 0.0f; }

Engine::Vector3 WorldScale(const Engine::SceneObject& object) {
    Engine::Vector3 scale = Engine::Vector3::One();
    for (const Engine::SceneObject* current = &object; current; current = current->Parent()) {
        const Engine::Vector3 local = current->GetTransform().scale;
        scale = {scale.x * local.x, scale.y * local.y, scale.z * local.z};
    }
    return scale;
}

}  // namespace

float WorldRotationZ(const Engine::SceneObject& object) {
    float rotation = 0.0f;
    for (const Engine::SceneObject* current = &object; current; current = current->Parent()) {
        rotation += current->GetTransform().rotationZ;
    }
    return rotation;
}

Engine::SceneObject& AddChild(Engine::SceneObject& holder, const Engine::PrefabBuilder& templateBuilder) {
    // Built under an inactive holding object so the copy wakes only once it is complete.
    Engine::SceneObject& building = holder.CreateChild(TemplateHolderName);
    building.SetActive(false);
    Engine::SceneObject& copy = templateBuilder(building);
    // Moved out first, so that destroying the holding object does not take the copy with it.
    copy.SetParent(&holder);
    Engine::DestroyImmediate(building);
    PlaceAtWorldOrigin(copy);
    return copy;
}

Engine::SceneObject& AddChild(Engine::SceneObject& holder, std::string goName) {
    Engine::SceneObject& child = holder.CreateChild(std::move(goName));
    PlaceAtWorldOrigin(child);
    const Engine::Vector3 parentScale = WorldScale(holder);
    // With a holder scaled 2 under a root scaled 4, the product is 8 and the child gets 0.125.
    child.GetTransform().scale = {InverseScale(parentScale.x), InverseScale(parentScale.y),
                                  InverseScale(parentScale.z)};
    return child;
}

Engine::SceneObject& AddNewChild(Engine::SceneObject& holder, std::string name) {
    Engine::SceneObject& child = holder.CreateChild(std::move(name));
    PlaceAtWorldOrigin(child);
    child.GetTransform().scale = Engine::Vector3::One();
    return child;
}

}  // namespace Tintora::Core::Utils
