/*
 * Turns hex texts and packed integers into byte colours, and mixes or draws float colours. Hex
 * input is stripped of its marks, checked for length and read pair by pair; TryConvertHexToColor
 * reports a failure as an empty result, which ConvertHexToColor turns into a warning and a
 * fallback colour.
 */
#include "core/utils/ColorUtils.h"

#include <string>

#include "engine/Log.h"
#include "engine/Random.h"

namespace Tintora::Core::Utils {
namespace {

constexpr size_t RgbDigits = 6;
constexpr size_t RgbaDigits = 8;
constexpr uint8_t OpaqueAlpha = 255;

std::string WithoutHexMarks(std::string_view hex) {
    std::string cleaned(hex);
    // Searches from the start after each removal, so "0x" goes wherever it stands, even when a
    // removal has just formed it.
    for (size_t at; (at = cleaned.find("0x")) != std::string::npos;) cleaned.erase(at, 2);
    std::erase(cleaned, '#');
    return cleaned;
}

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

std::optional<uint8_t> HexPair(std::string_view text, size_t at) {
    // Reads two characters unchecked, so the caller must make sure that at + 1 is inside the text.
    const std::optional<int> high = HexDigit(text[at]), low = HexDigit(text[at + 1]);
    if (!high || !low) return std::nullopt;
    // "7F" gives 7 * 16 + 15 = 127; the largest pair, "FF", gives 255 and still fits the byte.
    return static_cast<uint8_t>(*high * 16 + *low);
}

uint8_t ByteAt(uint32_t value, int shift) { return static_cast<uint8_t>(value >> shift & 0xFFu); }

}  // namespace

bool IsEqualTo(Engine::Color32 aCol, Engine::Color32 aRef) { return aCol == aRef; }

std::optional<Engine::Color32> TryConvertHexToColor(std::string_view hex) {
    const std::string cleaned = WithoutHexMarks(hex);
    // Six characters are the least that the three pairs below can read.
    if (cleaned.size() < RgbDigits) return std::nullopt;
    const auto red = HexPair(cleaned, 0), green = HexPair(cleaned, 2), blue = HexPair(cleaned, 4);
    // Alpha is read only from exactly eight digits, which also keeps that read in range; other
    // lengths come out opaque.
    const auto alpha = cleaned.size() == RgbaDigits ? HexPair(cleaned, 6) : std::optional<uint8_t>(OpaqueAlpha);
    if (!red || !green || !blue || !alpha) return std::nullopt;
    return Engine::Color32{*red, *green, *blue, *alpha};
}

Engine::Color32 ConvertHexToColor(std::string_view hex) {
    if (const auto color = TryConvertHexToColor(hex)) return *color;
    Engine::Log::Warning("ConvertHexToColor: \"" + std::string(hex) + "\" is not a hex colour; using white");
    return InvalidHexColor;
}

Engine::Color32 ConvertUintToColor(uint32_t aCol) {
    // The integer holds alpha in its top byte, then red, green and blue: 0x80FF4020 gives red 255,
    // green 64, blue 32 and alpha 128.
    return {ByteAt(aCol, 16), ByteAt(aCol, 8), ByteAt(aCol, 0), ByteAt(aCol, 24)};
}

Engine::Color GetRandomColor(Engine::Color start, Engine::Color end) {
    Engine::Random& random = Engine::Random::Shared();
    // Each channel is drawn on its own, so the result need not lie on the line between the two
    // colours. Their alpha is ignored.
    const float red = random.RangeFloat(start.r, end.r);
    const float green = random.RangeFloat(start.g, end.g);
    const float blue = random.RangeFloat(start.b, end.b);
    return {red, green, blue, 1.0f};
}

Engine::Color GetRandomColor() { return GetRandomColor(Engine::Color::Black(), Engine::Color::White()); }

Engine::Color ColorLerp(Engine::Color _startColor, Engine::Color _endColor, float _value) {
    // Values outside 0 to 1 run past the ends: from 0.2 to 0.6, a value of 1.5 gives 0.8.
    return Engine::Color::LerpUnclamped(_startColor, _endColor, _value);
}

}  // namespace Tintora::Core::Utils
