#pragma once
// One piece of a picture's outline as it is drawn: a mesh of coloured triangles in world units
// around its pivot, the centre of the SVG's view box, with y up. Every piece of one outline has
// the view box as its frame, so the pieces lie on each other as in the file.

#include <memory>
#include <span>
#include <vector>

#include "coloring/outline/Tessellation.h"
#include "engine/Rect.h"
#include "engine/render/Mesh.h"

namespace Tintora::Coloring {

class OutlineSprite final {
public:
    // SVG user units (pixels) per world unit.
    static constexpr float PixelsPerUnit = 100.0f;

    // The geometries (user units, y down) placed around the centre of the view box, y flipped up.
    static std::shared_ptr<OutlineSprite> FromGeometries(std::span<const TessellatedGeometry> geometries,
                                                         const Engine::Rect& viewport);

    const std::shared_ptr<Engine::Mesh>& GetMesh() const { return _mesh; }
    // The frame in world units around the pivot (centred on it).
    const Engine::Rect& Bounds() const { return _bounds; }
    size_t VertexCount() const { return _mesh->Vertices().size(); }

private:
    OutlineSprite(std::shared_ptr<Engine::Mesh> mesh, Engine::Rect bounds)
        : _mesh(std::move(mesh)), _bounds(bounds) {}

    std::shared_ptr<Engine::Mesh> _mesh;
    Engine::Rect _bounds;
};

using OutlineSprites = std::vector<std::shared_ptr<OutlineSprite>>;

}  // namespace Tintora::Coloring
