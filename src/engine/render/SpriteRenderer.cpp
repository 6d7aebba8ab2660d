/*
 * Builds a sprite's quad from its size, pivot and UV rectangle, or returns false without a usable
 * texture; flips swap only UVs, so the corners stay put.
 */
#include "engine/render/SpriteRenderer.h"

#include <utility>

namespace Engine {

bool SpriteRenderer::Geometry(RendererGeometry& geometry) const {
    if (!_sprite || !_sprite->GetTexture() || _sprite->GetTexture()->Width() == 0) return false;
    const Vector2 size = _sprite->Size();
    const Vector2 pivot = _sprite->Pivot();
    // The pivot is a fraction of the size and lands on the origin: at width 2, pivot.x 0.25 gives
    // -0.5 to 1.5.
    const float left = -pivot.x * size.x, right = left + size.x;
    const float bottom = -pivot.y * size.y, top = bottom + size.y;
    const Rect uv = _sprite->UvRect();
    float u0 = uv.x, u1 = uv.XMax(), v0 = uv.y, v1 = uv.YMax();
    if (_flipX) std::swap(u0, u1);
    if (_flipY) std::swap(v0, v1);
    const Color32 tint = _color.ToColor32();
    _quad = {Vertex{{left, bottom, 0}, {u0, v0}, tint}, Vertex{{right, bottom, 0}, {u1, v0}, tint},
             Vertex{{right, top, 0}, {u1, v1}, tint}, Vertex{{left, top, 0}, {u0, v1}, tint}};
    geometry.vertices = _quad;
    geometry.indices = QuadIndices;
    geometry.mainTexture = _sprite->GetTexture().get();
    return true;
}

}  // namespace Engine
