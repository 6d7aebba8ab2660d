/*
 * Turns a short digit string into one centred quad per digit. The setters only store values and
 * mark the geometry stale; the next Geometry call rebuilds the quads once, however many changes
 * came before it. Rebuild fills fixed member arrays, and Geometry hands out views of them rather
 * than copies.
 */
#include "coloring/numbers/NumberText.h"

namespace Tintora::Coloring {

void NumberText::SetDigits(std::shared_ptr<const DigitSprites> digits) {
    _digits = std::move(digits);
    _dirty = true;
}

void NumberText::SetText(std::string_view text) {
    _length = 0;
    for (const char c : text) {
        // The text "-12a345" is kept as "1234": other characters are skipped and digits past
        // MaxDigits are dropped.
        if (c < '0' || c > '9' || _length == MaxDigits) continue;
        _text[_length++] = c;
    }
    _dirty = true;
}

void NumberText::SetColor(Engine::Color color) {
    if (color == _color) return;
    _color = color;
    _dirty = true;
}

void NumberText::Rebuild() const {
    _dirty = false;
    _quads = 0;
    // With zero quads Geometry reports nothing to draw; a later SetDigits or SetText marks the
    // text dirty, so it is tried again.
    if (!_digits || !_digits->Texture() || _length == 0) return;
    // Widths in world units: each digit keeps its sprite's proportions at the digit height.
    std::array<float, MaxDigits> widths{};
    float total = 0.0f;
    for (size_t i = 0; i < _length; ++i) {
        const Engine::Sprite& sprite = *_digits->digits[static_cast<size_t>(_text[i] - '0')];
        const Engine::Rect rect = sprite.TextureRect();
        widths[i] = rect.height > 0.0f ? _digitHeight * rect.width / rect.height : 0.0f;
        // The last digit counts in full, the others by their advance. Two digits 0.5 wide give
        // 0.41 + 0.5 = 0.91, so the first starts at -0.455 and the last ends at 0.455.
        total += i + 1 < _length ? widths[i] * DigitAdvance : widths[i];
    }
    const Engine::Color32 tint = _color.ToColor32();
    const float bottom = -_digitHeight * 0.5f, top = _digitHeight * 0.5f;
    float left = -total * 0.5f;
    for (size_t i = 0; i < _length; ++i) {
        const Engine::Sprite& sprite = *_digits->digits[static_cast<size_t>(_text[i] - '0')];
        const Engine::Rect uv = sprite.UvRect();
        const float right = left + widths[i];
        const size_t v = _quads * 4;
        _vertices[v] = {{left, bottom, 0.0f}, {uv.x, uv.y}, tint};
        _vertices[v + 1] = {{right, bottom, 0.0f}, {uv.XMax(), uv.y}, tint};
        _vertices[v + 2] = {{right, top, 0.0f}, {uv.XMax(), uv.YMax()}, tint};
        _vertices[v + 3] = {{left, top, 0.0f}, {uv.x, uv.YMax()}, tint};
        const auto base = static_cast<uint32_t>(v);
        const size_t n = _quads * 6;
        _indices[n] = base;
        _indices[n + 1] = base + 1;
        _indices[n + 2] = base + 2;
        _indices[n + 3] = base + 2;
        _indices[n + 4] = base + 3;
        _indices[n + 5] = base;
        ++_quads;
        left += widths[i] * DigitAdvance;
    }
}

bool NumberText::Geometry(Engine::RendererGeometry& geometry) const {
    if (_dirty) Rebuild();
    // Quads exist only if the last rebuild had digits, so _digits is not null below.
    if (_quads == 0 || _color.a <= 0.0f) return false;
    geometry.vertices = std::span<const Engine::Vertex>(_vertices.data(), _quads * 4);
    geometry.indices = std::span<const uint32_t>(_indices.data(), _quads * 6);
    geometry.mainTexture = _digits->Texture();
    return true;
}

}  // namespace Tintora::Coloring
