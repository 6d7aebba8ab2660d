#pragma once
// A part of a texture to draw as one picture: its rectangle in texture pixels (y-up), a pivot
// (normalised inside the rectangle: 0.5, 0.5 is the centre), a 9-slice border (left, bottom,
// right, top in pixels) and how many pixels make one world unit.

#include <memory>
#include <string>

#include "engine/Rect.h"
#include "engine/render/Texture2D.h"

namespace Engine {

class Sprite final {
public:
    static constexpr float DefaultPixelsPerUnit = 100.0f;

    // A rectangle reaching outside the texture is clamped to it, a pixels-per-unit that is not
    // positive becomes the default; both logged.
    Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = DefaultPixelsPerUnit, Vector4 border = {}, std::string name = {});
    // The whole texture.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture2D> texture,
                                               float pixelsPerUnit = DefaultPixelsPerUnit);

    const std::string& Name() const { return _name; }
    const std::shared_ptr<Texture2D>& GetTexture() const { return _texture; }
    Rect TextureRect() const { return _rect; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 PivotPixels() const { return {_pivot.x * _rect.width, _pivot.y * _rect.height}; }
    Vector4 Border() const { return _border; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    // In world units.
    Vector2 Size() const { return {_rect.width / _pixelsPerUnit, _rect.height / _pixelsPerUnit}; }
    // The rectangle in texture coordinates (0..1).
    Rect UvRect() const;

private:
    std::shared_ptr<Texture2D> _texture;
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit;
    Vector4 _border;
    std::string _name;
};

}  // namespace Engine
