#pragma once
// Triangles into a UI graphic's mesh, which is made of quads: each triangle becomes a quad whose
// last corner repeats its third. The vertex colour is white: the UI renderer multiplies it by
// the graphic's colour.

#include <span>

#include "engine/Math.h"
#include "engine/ui/Graphic.h"

namespace Tintora::Presentation {

// uvs holds one coordinate per vertex, or a single one that every vertex takes.
void AddTriangleQuads(Engine::UI::GraphicMesh& mesh, std::span<const Engine::Vector2> vertices,
                      std::span<const Engine::Vector2> uvs, std::span<const int> triangles);

}  // namespace Tintora::Presentation
