#pragma once
// Draws a sprite as a quad around its pivot, Sprite::Size() world units large, tinted by a
// colour and optionally mirrored.

#include <array>
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

class SpriteRenderer final : public Renderer {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    bool Geometry(RendererGeometry& geometry) const override;

private:
    std::shared_ptr<Sprite> _sprite;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
    mutable std::array<Vertex, 4> _quad;
};

// Two triangles over four corners listed bottom-left, bottom-right, top-right, top-left.
inline constexpr std::array<uint32_t, 6> QuadIndices{0, 1, 2, 2, 3, 0};

}  // namespace Engine
