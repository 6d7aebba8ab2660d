#include "coloring/outline/SvgImage.h"

#include "engine/SceneObject.h"
#include "engine/ui/RectMath.h"

namespace Tintora::Coloring {

void SvgImage::SetSprite(std::shared_ptr<OutlineSprite> sprite) {
    _sprite = std::move(sprite);
    SetVerticesDirty();
}

void SvgImage::FillMesh(Engine::UI::GraphicMesh& mesh) {
    if (!_sprite) return;
    const Engine::Rect frame = _sprite->Bounds();
    if (frame.width <= 0.0f || frame.height <= 0.0f) return;
    // The rect as laid out (also when its anchors stretch it), in local space around the pivot;
    // the frame maps onto it.
    const Engine::Rect rect = Engine::UI::LocalRect(GameObject());
    const Engine::Vector2 size{rect.width, rect.height};
    const Engine::Vector2 origin{rect.x, rect.y};
    auto place = [&](const Engine::Vector3& p) {
        return Engine::Vector2{origin.x + (p.x - frame.x) / frame.width * size.x,
                               origin.y + (p.y - frame.y) / frame.height * size.y};
    };
    const Engine::Mesh& source = *_sprite->GetMesh();
    const std::vector<Engine::Vector3>& vertices = source.Vertices();
    const std::vector<Engine::Color>& colors = source.Colors();
    const std::vector<uint32_t>& triangles = source.Triangles();
    const Engine::Vector2 uvs[4]{};
    // UI meshes are quads: each triangle is a quad whose last two corners coincide.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Engine::Vector2 corners[4]{place(vertices[triangles[i]]), place(vertices[triangles[i + 1]]),
                                         place(vertices[triangles[i + 2]]), place(vertices[triangles[i + 2]])};
        const Engine::Color c = colors.empty() ? Engine::Color::White() : colors[triangles[i]];
        const Engine::Color32 color{static_cast<uint8_t>(c.r * 255.0f + 0.5f), static_cast<uint8_t>(c.g * 255.0f + 0.5f),
                                    static_cast<uint8_t>(c.b * 255.0f + 0.5f), static_cast<uint8_t>(c.a * 255.0f + 0.5f)};
        mesh.AddQuad(corners, uvs, color, nullptr);
    }
}

}  // namespace Tintora::Coloring
