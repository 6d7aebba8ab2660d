/*
 * Builds the mesh of a sprite or plain texture inside the element's local rect. Image::FillMesh
 * works out the rect, the texture coordinates and the texture, then hands them to one filler
 * chosen by image type; a filled image is split again into radial and linear. The fillers are
 * const and take rect and uv by value, so they can adjust both freely. The setters mark the
 * vertices dirty only when ChangeField returns true.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectMath.h"

namespace Engine::UI {
namespace {

constexpr Color32 White{255, 255, 255, 255};
constexpr float DegreesToRadians = 3.14159265358979f / 180.0f;
constexpr float QuadrantDegrees = 90.0f;
// The direction (degrees, counter-clockwise from +x) each radial origin starts from.
constexpr float RadialStartDegrees[] = {-90.0f, 0.0f, 90.0f, 180.0f};

// A point of rect (and the same point of uv) from coordinates in [0, 1].
Vector2 Lerp2(Rect rect, float x, float y) { return {rect.x + rect.width * x, rect.y + rect.height * y}; }

// Where the ray from the centre at this angle meets the border of the unit square [-1, 1]^2.
Vector2 SquareEdgePoint(float degrees) {
    const float c = std::cos(degrees * DegreesToRadians), s = std::sin(degrees * DegreesToRadians);
    // Dividing by the larger component puts it at 1 or -1: at 45 degrees both are about 0.707,
    // giving the corner (1, 1). The larger one is at least about 0.707 for any angle, so the
    // division never meets zero.
    const float reach = std::max(std::fabs(c), std::fabs(s));
    return {c / reach, s / reach};
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (ChangeField(_sprite, std::move(sprite))) SetVerticesDirty();
}

void Image::SetType(ImageType type) {
    if (ChangeField(_type, type)) SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
    if (ChangeField(_preserveAspect, value)) SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    if (ChangeField(_fillMethod, method)) SetVerticesDirty();
}

// Stored as given, because the meaning depends on the fill method: 1 is the far edge for a linear
// fill but the right side for a radial one.
void Image::SetFillOriginIndex(int origin) {
    if (ChangeField(_fillOrigin, origin)) SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    if (ChangeField(_fillAmount, std::clamp(amount, 0.0f, 1.0f))) SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
    if (ChangeField(_fillClockwise, value)) SetVerticesDirty();
}

void Image::FillMesh(GraphicMesh& mesh) {
    const Rect rect = LocalRect(GameObject());
    // An empty rect adds no quads, which also lets FillSimple divide by the height.
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    const Texture* texture = _sprite ? _sprite->GetTexture().get() : nullptr;
    const Rect uv = _sprite ? _sprite->UvRect() : Rect{0.0f, 0.0f, 1.0f, 1.0f};
    switch (_type) {
        case ImageType::Simple: FillSimple(mesh, rect, uv, White, texture); break;
        case ImageType::Sliced: FillSliced(mesh, rect, uv, White, texture); break;
        case ImageType::Filled:
            if (_fillMethod == FillMethod::Radial360) {
                FillRadial(mesh, rect, uv, White, texture);
            } else {
                FillLinear(mesh, rect, uv, White, texture);
            }
            break;
    }
}

void Image::FillSimple(GraphicMesh& mesh, Rect rect, Rect uv, Color32 white, const Texture* texture) const {
    if (_preserveAspect && _sprite && _sprite->TextureRect().height > 0.0f) {
        // A 200 x 100 rect with a square sprite has ratio 2 against 1, so the quad becomes 100
        // wide and moves 50 to the right. A rect narrower than the sprite keeps its width and
        // loses height instead.
        const float spriteAspect = _sprite->TextureRect().width / _sprite->TextureRect().height;
        if (rect.width / rect.height > spriteAspect) {
            const float width = rect.height * spriteAspect;
            rect = {rect.x + (rect.width - width) * 0.5f, rect.y, width, rect.height};
        } else {
            const float height = rect.width / spriteAspect;
            rect = {rect.x, rect.y + (rect.height - height) * 0.5f, rect.width, height};
        }
    }
    mesh.AddQuad(rect, uv, white, texture);
}

void Image::FillSliced(GraphicMesh& mesh, Rect rect, Rect uv, Color32 white, const Texture* texture) const {
    if (!_sprite) {
        mesh.AddQuad(rect, uv, white, texture);
        return;
    }
    const Vector4 border = _sprite->Border();  // left, bottom, right, top
    const Rect pixels = _sprite->TextureRect();
    // Borders in canvas units, shrunk together when the rect cannot hold both.
    float left = border.x, bottom = border.y, right = border.z, top = border.w;
    // Borders of 20 and 20 in a rect 30 wide are scaled by 0.75 to 15 each, so they meet without
    // overlapping. The two axes shrink independently.
    if (left + right > rect.width && left + right > 0.0f) {
        const float scale = rect.width / (left + right);
        left *= scale, right *= scale;
    }
    if (bottom + top > rect.height && bottom + top > 0.0f) {
        const float scale = rect.height / (bottom + top);
        bottom *= scale, top *= scale;
    }
    const float xs[4] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};
    // The texture cuts use the unscaled borders, so a shrunken corner still shows its whole part
    // of the sprite. With a 20 pixel left border on a 100 pixel sprite, the first cut lies at 0.2
    // of the uv width.
    const float us[4] = {uv.x, uv.x + uv.width * border.x / pixels.width,
                         uv.x + uv.width * (1.0f - border.z / pixels.width), uv.x + uv.width};
    const float vs[4] = {uv.y, uv.y + uv.height * border.y / pixels.height,
                         uv.y + uv.height * (1.0f - border.w / pixels.height), uv.y + uv.height};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect part{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            // A zero border, or borders that take up the whole rect, leave parts with no area;
            // these are skipped.
            if (part.width <= 0.0f || part.height <= 0.0f) continue;
            const Rect partUv{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
            mesh.AddQuad(part, partUv, white, texture);
        }
    }
}

void Image::FillLinear(GraphicMesh& mesh, Rect rect, Rect uv, Color32 white, const Texture* texture) const {
    if (_fillAmount <= 0.0f) return;
    const bool horizontal = _fillMethod == FillMethod::Horizontal;
    const bool fromFar = _fillOrigin == 1;
    // The filled span as fractions of the whole: an amount of 0.25 from the far side gives 0.75 to
    // 1, which on a rect 200 wide at x = 0 is a strip 50 wide at 150.
    float from = fromFar ? 1.0f - _fillAmount : 0.0f;
    float to = fromFar ? 1.0f : _fillAmount;
    auto part = [&](Rect whole) {
        return horizontal ? Rect{whole.x + whole.width * from, whole.y, whole.width * (to - from), whole.height}
                          : Rect{whole.x, whole.y + whole.height * from, whole.width, whole.height * (to - from)};
    };
    // Cutting rect and uv by the same fractions uncovers the picture instead of squeezing it.
    mesh.AddQuad(part(rect), part(uv), white, texture);
}

void Image::FillRadial(GraphicMesh& mesh, Rect rect, Rect uv, Color32 white, const Texture* texture) const {
    if (_fillAmount <= 0.0f) return;
    // The sweep in degrees: an amount of 0.4 gives 144, drawn as one full quarter and one of 54
    // degrees.
    const float filled = _fillAmount * 4.0f * QuadrantDegrees;
    // The clamp keeps an index outside 0 to 3 from reading past the table.
    const float start = RadialStartDegrees[std::clamp(_fillOrigin, 0, 3)];
    // Angles grow counter-clockwise, so a clockwise fill subtracts them: from the bottom (-90), a
    // quarter turn ends at -180, the left side.
    const float direction = _fillClockwise ? -1.0f : 1.0f;
    auto corner = [&](float degreesFromStart, Vector2& position, Vector2& texel) {
        const Vector2 unit = SquareEdgePoint(start + direction * degreesFromStart);
        const float x = (unit.x + 1.0f) * 0.5f, y = (unit.y + 1.0f) * 0.5f;
        position = Lerp2(rect, x, y);
        texel = Lerp2(uv, x, y);
    };
    // Each quarter turn is a fan of the centre, its start, the square's corner half-way (when
    // reached) and its end: one quad, degenerate when the corner is not reached.
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        const float begin = quadrant * QuadrantDegrees;
        const float span = std::min(filled - begin, QuadrantDegrees);
        if (span <= 0.0f) break;
        Vector2 positions[4], uvs[4];
        positions[0] = Lerp2(rect, 0.5f, 0.5f);
        uvs[0] = Lerp2(uv, 0.5f, 0.5f);
        corner(begin, positions[1], uvs[1]);
        corner(begin + span, positions[3], uvs[3]);
        // Starts are multiples of 90 degrees, so the square's corner lies 45 into each quarter. A
        // span of 54 passes it and needs the extra point, or the outer edge would cut the corner
        // off; a span of 30 repeats its end point and draws a triangle.
        if (span > QuadrantDegrees * 0.5f) {
            corner(begin + QuadrantDegrees * 0.5f, positions[2], uvs[2]);
        } else {
            positions[2] = positions[3];
            uvs[2] = uvs[3];
        }
        mesh.AddQuad(positions, uvs, white, texture);
    }
}

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    if (ChangeField(_texture, std::move(texture))) SetVerticesDirty();
}

void RawImage::SetUvRect(Rect uvRect) {
    if (ChangeField(_uvRect, uvRect)) SetVerticesDirty();
}

// Draws the texture coordinates as set, with no aspect fitting, and passes a null texture when
// none is assigned.
void RawImage::FillMesh(GraphicMesh& mesh) {
    const Rect rect = LocalRect(GameObject());
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    mesh.AddQuad(rect, _uvRect, White, _texture.get());
}

}  // namespace Engine::UI
