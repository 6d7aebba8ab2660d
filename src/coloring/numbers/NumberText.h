#pragma once
// NumberText: draws a whole number in the world with the digit sprites, centred on its object,
// each digit _digitHeight world units high (at scale 1), tinted by its colour (the label's fade
// is the colour's alpha). A number has at most MaxDigits digits; other characters are not drawn.
// Changing the text or the colour rebuilds a few vertices and allocates nothing.

#include <array>
#include <memory>
#include <string_view>

#include "coloring/numbers/DigitSprites.h"
#include "engine/Color.h"
#include "engine/render/Renderer.h"

namespace Tintora::Coloring {

class NumberText final : public Engine::Renderer {
public:
    static constexpr size_t MaxDigits = 4;
    // Digits stand this share of a digit's width apart.
    static constexpr float DigitAdvance = 0.82f;

    // Configured: the height of a digit at scale 1, in world units.
    float _digitHeight = 1.0f;

    void SetDigits(std::shared_ptr<const DigitSprites> digits);
    const std::shared_ptr<const DigitSprites>& Digits() const { return _digits; }
    void SetText(std::string_view text);
    std::string_view Text() const { return {_text.data(), _length}; }
    Engine::Color GetColor() const { return _color; }
    void SetColor(Engine::Color color);

    bool Geometry(Engine::RendererGeometry& geometry) const override;

private:
    void Rebuild() const;

    std::shared_ptr<const DigitSprites> _digits;
    std::array<char, MaxDigits> _text{};
    size_t _length = 0;
    Engine::Color _color = Engine::Color::Black();
    mutable std::array<Engine::Vertex, MaxDigits * 4> _vertices{};
    mutable std::array<uint32_t, MaxDigits * 6> _indices{};
    mutable size_t _quads = 0;
    mutable bool _dirty = true;
};

}  // namespace Tintora::Coloring
