#pragma once
// The base of components that draw in the scene: a material and a sorting order. While enabled
// they are drawn by every camera whose culling mask has their object's layer, sorted by sorting
// order (lowest first), then by world z (farthest first), then by when they were enabled.

#include <memory>
#include <span>

#include "engine/Component.h"
#include "engine/render/KeptGeometry.h"
#include "engine/render/Material.h"

namespace Engine {

// What a renderer draws, in its object's local space.
struct RendererGeometry {
    std::span<const Vertex> vertices;
    std::span<const uint32_t> indices;
    const Texture* mainTexture = nullptr;  // overrides the material's _MainTex when set
    // The same triangles kept on the device, for geometry that stays the same between frames.
    const KeptGeometry* kept = nullptr;
};

class Renderer : public Component {
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // Null: the renderer's default (see DrawMaterial).
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    // The material it draws with: its own, else the default sprite material (Shaders/Unlit).
    const std::shared_ptr<Material>& DrawMaterial() const;
    // False when there is nothing to draw.
    virtual bool Geometry(RendererGeometry& geometry) const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Renderer() = default;

private:
    std::shared_ptr<Material> _material;
    int _sortingOrder = 0;
};

}  // namespace Engine
