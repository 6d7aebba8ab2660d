/*
 * Lays a number out as a row of digit sprites, as tall as the rect and centred across it; the
 * setters mark the mesh dirty only on a real change.
 */
#include "coloring/palette/DigitsImage.h"

#include <charconv>

#include "coloring/numbers/NumberText.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectMath.h"

namespace Tintora::Coloring {

void DigitsImage::SetDigits(std::shared_ptr<const DigitSprites> digits) {
    if (digits == _digits) return;
    _digits = std::move(digits);
    SetVerticesDirty();
}

void DigitsImage::SetNumber(int number) {
    if (number == _number) return;
    _number = number;
    SetVerticesDirty();
}

void DigitsImage::FillMesh(Engine::UI::GraphicMesh& mesh) {
    // Refusing negative numbers also keeps a minus sign out of the digit lookup below.
    if (!_digits || !_digits->Texture() || _number < 0) return;
    std::array<char, MaxDigits> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), _number);
    // A number longer than MaxDigits draws nothing rather than a cut-off value.
    if (written.ec != std::errc()) return;
    const auto length = static_cast<size_t>(written.ptr - text.data());
    const Engine::Rect rect = Engine::UI::LocalRect(GameObject());
    const float height = rect.height;
    std::array<float, MaxDigits> widths{};
    float total = 0.0f;
    for (size_t i = 0; i < length; ++i) {
        const Engine::Rect r = _digits->digits[static_cast<size_t>(text[i] - '0')]->TextureRect();
        widths[i] = r.height > 0.0f ? height * r.width / r.height : 0.0f;
        // Digits move on by a fraction of their width, but the last counts in full: three of width
        // 10 with an advance of 0.8 would total 8 + 8 + 10 = 26.
        total += i + 1 < length ? widths[i] * NumberText::DigitAdvance : widths[i];
    }
    // Centred in the rect.
    const float bottom = rect.y;
    float left = rect.x + (rect.width - total) * 0.5f;
    const Engine::Color32 white{255, 255, 255, 255};
    for (size_t i = 0; i < length; ++i) {
        const Engine::Sprite& sprite = *_digits->digits[static_cast<size_t>(text[i] - '0')];
        mesh.AddQuad(Engine::Rect{left, bottom, widths[i], height}, sprite.UvRect(), white, sprite.GetTexture().get());
        left += widths[i] * NumberText::DigitAdvance;
    }
}

}  // namespace Tintora::Coloring
