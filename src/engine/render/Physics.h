#pragma once
// Rays against the enabled QuadColliders of the current loop.

#include <limits>
#include <memory>

#include "engine/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/QuadCollider.h"
#include "engine/render/Renderer.h"

namespace Engine {

struct RaycastHit {
    Ref<SceneObject> object;
    Ref<QuadCollider> collider;
    Ref<Renderer> renderer;              // the object's renderer, if it has one
    std::shared_ptr<Material> material;  // the material that renderer draws with
    Vector2 textureCoord;                // 0, 0 at the quad's bottom-left
    Vector3 point;
    float distance = 0.0f;
};

namespace Physics {

inline constexpr float Infinity = std::numeric_limits<float>::infinity();

// The nearest quad the ray meets within maxDistance on a layer of layerMask (the first enabled
// on a tie). False, and `hit` unchanged, when it meets none.
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity, int layerMask = AllLayers);

}  // namespace Physics
}  // namespace Engine
