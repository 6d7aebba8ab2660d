/*
 * Converts positions between local and world space by following an object's chain of parents.
 * WorldPosition applies the parent transforms from the nearest outwards; SetWorldPosition undoes
 * them from the outermost inwards and stores the result as the local position.
 */
#include "engine/tween/TransformSpace.h"

#include <cmath>
#include <numbers>

#include "engine/SceneObject.h"

namespace Engine {
namespace {

constexpr float DegreesToRadians = std::numbers::pi_v<float> / 180.0f;

Vector3 RotateZ(Vector3 point, float degrees) {
    const float c = std::cos(degrees * DegreesToRadians);
    const float s = std::sin(degrees * DegreesToRadians);
    return {c * point.x - s * point.y, s * point.x + c * point.y, point.z};
}

float Unscale(float value, float scale) { return scale == 0.0f ? 0.0f : value / scale; }

Vector3 ToParentSpace(const Transform& transform, Vector3 point) {
    // Scale comes before rotation: with scale 2, rotation 90 and position (10, 0, 0), the point
    // (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (10, 2, 0).
    const Vector3 scaled{point.x * transform.scale.x, point.y * transform.scale.y, point.z * transform.scale.z};
    return transform.position + RotateZ(scaled, transform.rotationZ);
}

Vector3 FromParentSpace(const Transform& transform, Vector3 point) {
    // Undoes ToParentSpace in reverse order: position, rotation, scale.
    const Vector3 unrotated = RotateZ(point - transform.position, -transform.rotationZ);
    return {Unscale(unrotated.x, transform.scale.x), Unscale(unrotated.y, transform.scale.y),
            Unscale(unrotated.z, transform.scale.z)};
}

// A world point in the local space of object (the space its children live in).
Vector3 WorldToLocalSpace(const SceneObject& object, Vector3 world) {
    const Vector3 inParent = object.Parent() ? WorldToLocalSpace(*object.Parent(), world) : world;
    return FromParentSpace(object.GetTransform(), inParent);
}

}  // namespace

Vector3 WorldPosition(const SceneObject& object) {
    // An object's own scale and rotation don't move its origin, so the walk starts at its parent.
    Vector3 position = object.GetTransform().position;
    for (const SceneObject* parent = object.Parent(); parent; parent = parent->Parent()) {
        position = ToParentSpace(parent->GetTransform(), position);
    }
    return position;
}

void SetWorldPosition(SceneObject& object, Vector3 position) {
    object.GetTransform().position = object.Parent() ? WorldToLocalSpace(*object.Parent(), position) : position;
}

}  // namespace Engine
