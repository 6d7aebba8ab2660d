/*
 * Builds sprites whose rectangle lies inside their texture and whose pixels per unit is positive,
 * so Size() can divide by it. The constructor repairs bad values and logs them instead of failing.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/text/Format.h"

namespace Engine {

Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border,
               std::string name)
    : _texture(std::move(texture)), _rect(rect), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit), _border(border),
      _name(std::move(name)) {
    // Settled first, because the error logs below name the sprite.
    if (_name.empty() && _texture) _name = _texture->Name();
    // Written as a negation so that NaN is caught along with zero and negative values.
    if (!(_pixelsPerUnit > 0.0f)) {
        Log::Error(Format("Sprite: '{0}' has {1} pixels per unit; using {2}", _name, pixelsPerUnit,
                          DefaultPixelsPerUnit));
        _pixelsPerUnit = DefaultPixelsPerUnit;
    }
    const float textureWidth = _texture ? static_cast<float>(_texture->Width()) : 0.0f;
    const float textureHeight = _texture ? static_cast<float>(_texture->Height()) : 0.0f;
    // The low corner is clamped first, then the high corner between it and the texture's edge, so
    // the size can't go negative. On a 100 pixel wide texture, x -10 with width 50 becomes x 0
    // with width 40. Without a texture everything collapses to zero.
    const Rect clamped{std::clamp(rect.x, 0.0f, textureWidth), std::clamp(rect.y, 0.0f, textureHeight), 0, 0};
    const Rect fitted{clamped.x, clamped.y, std::clamp(rect.XMax(), clamped.x, textureWidth) - clamped.x,
                      std::clamp(rect.YMax(), clamped.y, textureHeight) - clamped.y};
    if (!(fitted == rect)) {
        Log::Error(Format("Sprite: the rectangle of '{0}' reaches outside its {1} x {2} texture; clamped", _name,
                          textureWidth, textureHeight));
        _rect = fitted;
    }
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture2D> texture, float pixelsPerUnit) {
    // Measured before the texture is moved into the sprite.
    const Rect whole{0, 0, texture ? float(texture->Width()) : 0.0f, texture ? float(texture->Height()) : 0.0f};
    return std::make_shared<Sprite>(std::move(texture), whole, Vector2{0.5f, 0.5f}, pixelsPerUnit);
}

Rect Sprite::UvRect() const {
    if (!_texture || _texture->Width() == 0 || _texture->Height() == 0) return {0, 0, 1, 1};
    const float width = static_cast<float>(_texture->Width()), height = static_cast<float>(_texture->Height());
    return {_rect.x / width, _rect.y / height, _rect.width / width, _rect.height / height};
}

}  // namespace Engine
