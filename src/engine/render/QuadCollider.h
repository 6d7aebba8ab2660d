#pragma once
// A rectangle in its object's local xy-plane (size and centre in local units) that rays from a
// camera can hit; see Physics::Raycast. Marked as a trigger, it raises TriggerEntered once each
// time another enabled collider's footprint comes to overlap its own (see TriggerContacts).

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Math.h"
#include "engine/render/RenderTypes.h"

namespace Engine {

class QuadCollider final : public Component {
public:
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }
    Vector2 Center() const { return _center; }
    void SetCenter(Vector2 center) { _center = center; }

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger) { _isTrigger = trigger; }
    // Raised with the collider that entered this trigger.
    EventSource<QuadCollider&>& TriggerEntered() { return _triggerEntered; }

    // The world-space xy box around the quad's four corners.
    void WorldFootprint(Vector2& min, Vector2& max) const;

    // Where the ray meets the quad (edges included): the distance along the ray and the texture
    // coordinate (0, 0 at the quad's bottom-left, 1, 1 at its top-right). False when it misses.
    bool Intersect(const Ray& ray, float maxDistance, float& distance, Vector2& textureCoord) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 _size = Vector2::One();
    Vector2 _center;
    bool _isTrigger = false;
    EventSource<QuadCollider&> _triggerEntered;
};

}  // namespace Engine
