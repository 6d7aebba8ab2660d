/*
 * Walks the index list three entries at a time and adds each triangle to the mesh as one quad,
 * taking positions and texture coordinates by the same index.
 */
#include "presentation/graphics/TriangleQuads.h"

namespace Tintora::Presentation {

void AddTriangleQuads(Engine::UI::GraphicMesh& mesh, std::span<const Engine::Vector2> vertices,
                      std::span<const Engine::Vector2> uvs, std::span<const int> triangles) {
    constexpr Engine::Color32 White{255, 255, 255, 255};
    auto uvOf = [&uvs](int index) { return uvs.size() == 1 ? uvs[0] : uvs[static_cast<size_t>(index)]; };
    // An incomplete triple at the end is dropped: with 7 indexes the loop runs for i = 0 and i =
    // 3, and index 6 is not read.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i];
        const int b = triangles[i + 1];
        const int c = triangles[i + 2];
        const Engine::Vector2 corners[4] = {vertices[static_cast<size_t>(a)], vertices[static_cast<size_t>(b)],
                                            vertices[static_cast<size_t>(c)], vertices[static_cast<size_t>(c)]};
        const Engine::Vector2 cornerUvs[4] = {uvOf(a), uvOf(b), uvOf(c), uvOf(c)};
        mesh.AddQuad(corners, cornerUvs, White, nullptr);
    }
}

}  // namespace Tintora::Presentation
