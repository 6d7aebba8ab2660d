/*
 * Creates the device's copy on first use or on another device, updates it after a change, and
 * otherwise just returns its id.
 */
#include "engine/render/KeptGeometry.h"

namespace Engine {

KeptGeometry::~KeptGeometry() { Release(); }

KeptGeometry& KeptGeometry::operator=(const KeptGeometry&) {
    Release();
    // The source's device copy is not shared, as each object frees its own; the next On uploads
    // afresh.
    _changed = true;
    return *this;
}

void KeptGeometry::Release() const {
    _gpu.Reset([](IRenderDevice& device, uint32_t id) { device.DestroyGeometry(id); });
    _changed = true;
}

DeviceGeometryId KeptGeometry::On(IRenderDevice& device, std::span<const Vertex> vertices,
                                  std::span<const uint32_t> indices) const {
    if (vertices.empty() || indices.empty()) return 0;
    if (!_gpu.IsOn(device)) {
        Release();
        _gpu.Bind(device, device.CreateGeometry(vertices, indices));
        _changed = false;
    } else if (_changed) {
        // Id 0 means this device declined to keep geometry, so nothing is updated.
        if (_gpu.id != 0) device.UpdateGeometry(_gpu.id, vertices, indices);
        _changed = false;
    }
    return _gpu.id;
}

}  // namespace Engine
