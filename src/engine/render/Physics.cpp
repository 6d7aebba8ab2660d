/*
 * Finds the nearest hit by testing the loop's colliders one after another, shrinking the allowed
 * distance with each hit.
 */
#include "engine/render/Physics.h"

#include "engine/SceneObject.h"
#include "engine/render/RenderService.h"

namespace Engine::Physics {

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    RenderService* render = CurrentRenderService();
    if (!render) return false;
    QuadCollider* nearest = nullptr;
    float nearestDistance = maxDistance;
    Vector2 nearestCoord;
    for (QuadCollider* collider : render->Colliders()) {
        if (!LayerInMask(collider->GameObject().Layer(), layerMask)) continue;
        float distance = 0.0f;
        Vector2 coord;
        // The limit starts at maxDistance and drops to the best hit so far, so Intersect itself
        // refuses farther quads.
        if (!collider->Intersect(ray, nearestDistance, distance, coord)) continue;
        // Intersect accepts a distance equal to the limit. Testing `nearest` lets a first hit at
        // exactly maxDistance count, while a later tie loses.
        if (nearest && distance >= nearestDistance) continue;
        nearest = collider;
        nearestDistance = distance;
        nearestCoord = coord;
    }
    if (!nearest) return false;
    Renderer* renderer = nearest->GetComponent<Renderer>();
    hit = {&nearest->GameObject(), nearest, renderer, renderer ? renderer->DrawMaterial() : nullptr, nearestCoord,
           ray.GetPoint(nearestDistance), nearestDistance};
    return true;
}

}  // namespace Engine::Physics
