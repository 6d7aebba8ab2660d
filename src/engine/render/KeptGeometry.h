#pragma once
// Vertices and indices kept on the device that draws them (IRenderDevice::CreateGeometry): sent
// there on the first draw and again only after a change, so that drawing geometry that stays the
// same sends none of it, frame after frame. Its owner (a mesh, the UI renderer) keeps the copy it
// draws from and calls Changed whenever that copy changes. A copy of the owner starts without a
// kept copy of its own.

#include <span>

#include "engine/render/RenderDevice.h"

namespace Engine {

class KeptGeometry {
public:
    KeptGeometry() = default;
    ~KeptGeometry();
    KeptGeometry(const KeptGeometry&) {}
    KeptGeometry& operator=(const KeptGeometry&);

    void Changed() { _changed = true; }
    // The geometry to draw on this device, made or updated from these spans (the owner's current
    // copy) when it is new there or has changed; 0 when the device keeps no geometry or there is
    // nothing to keep.
    DeviceGeometryId On(IRenderDevice& device, std::span<const Vertex> vertices,
                        std::span<const uint32_t> indices) const;
    // Frees the kept copy (on a device that still lives).
    void Release() const;

private:
    // id 0 on a live device: that device keeps no geometry.
    mutable DeviceResource _gpu;
    mutable bool _changed = true;
};

}  // namespace Engine
