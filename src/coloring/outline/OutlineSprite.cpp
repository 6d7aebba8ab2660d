/*
 * Merges tessellated geometries into a single mesh, moving their points from SVG user units to
 * world units around the view box's centre. Each geometry's colour is copied to its vertices, so
 * one mesh can hold many colours, and the order of the geometries stays the order of the
 * triangles.
 */
#include "coloring/outline/OutlineSprite.h"

namespace Tintora::Coloring {

std::shared_ptr<OutlineSprite> OutlineSprite::FromGeometries(std::span<const TessellatedGeometry> geometries,
                                                             const Engine::Rect& viewport) {
    size_t vertexCount = 0, indexCount = 0;
    for (const TessellatedGeometry& geometry : geometries) {
        vertexCount += geometry.vertices.size();
        indexCount += geometry.indices.size();
    }
    std::vector<Engine::Vector3> vertices;
    std::vector<Engine::Color> colors;
    std::vector<uint32_t> triangles;
    vertices.reserve(vertexCount);
    colors.reserve(vertexCount);
    triangles.reserve(indexCount);
    // The view box's centre is the pivot; SVG's y grows downward, the world's upward.
    const float centreX = viewport.x + viewport.width * 0.5f;
    const float centreY = viewport.y + viewport.height * 0.5f;
    for (const TessellatedGeometry& geometry : geometries) {
        // Indices count from zero within their own geometry. If the first one has 4 vertices,
        // index 0 of the second becomes 4.
        const auto base = static_cast<uint32_t>(vertices.size());
        for (const Engine::Vector2& p : geometry.vertices) {
            // With a view box of 0 0 200 100 the centre is (100, 50), so the corner (200, 0) lands
            // at (1, 0.5).
            vertices.push_back({(p.x - centreX) / PixelsPerUnit, (centreY - p.y) / PixelsPerUnit, 0.0f});
            colors.push_back(geometry.color);
        }
        for (const uint32_t index : geometry.indices) triangles.push_back(base + index);
    }
    auto mesh = std::make_shared<Engine::Mesh>("Outline");
    mesh->SetVertices(std::move(vertices));
    mesh->SetColors(std::move(colors));
    mesh->SetTriangles(std::move(triangles));
    // The frame comes from the view box, not from the vertices; 200 by 100 gives {-1, -0.5, 2, 1}.
    const Engine::Rect bounds{-viewport.width * 0.5f / PixelsPerUnit, -viewport.height * 0.5f / PixelsPerUnit,
                              viewport.width / PixelsPerUnit, viewport.height / PixelsPerUnit};
    return std::shared_ptr<OutlineSprite>(new OutlineSprite(std::move(mesh), bounds));
}

}  // namespace Tintora::Coloring
