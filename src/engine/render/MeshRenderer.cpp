/*
 * Points a draw at the mesh's own arrays, and returns false without a mesh or valid triangles.
 */
#include "engine/render/MeshRenderer.h"

namespace Engine {

bool MeshRenderer::Geometry(RendererGeometry& geometry) const {
    if (!_mesh) return false;
    geometry.vertices = _mesh->DrawVertices();
    geometry.indices = _mesh->DrawIndices();
    geometry.mainTexture = nullptr;
    geometry.kept = &_mesh->Kept();
    return !geometry.indices.empty();
}

}  // namespace Engine
