#pragma once
// Draws a mesh with its material (the material's _MainTex is the texture).

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

class MeshRenderer final : public Renderer {
public:
    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

    bool Geometry(RendererGeometry& geometry) const override;

private:
    std::shared_ptr<Mesh> _mesh;
};

}  // namespace Engine
