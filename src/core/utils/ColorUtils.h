#pragma once
// Colour parsing, packing, comparison, random colours and interpolation. Packed colours are
// Engine::Color32 (byte channels); float colours are Engine::Color (channels 0 to 1).

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/Color.h"

namespace Tintora::Core::Utils {

// What ConvertHexToColor gives for text that is not a hex colour: opaque white, which leaves
// whatever it tints unchanged.
inline constexpr Engine::Color32 InvalidHexColor{255, 255, 255, 255};

bool IsEqualTo(Engine::Color32 aCol, Engine::Color32 aRef);

// Every "0x" and "#" removed, then digit pairs: red, green, blue, and alpha when exactly eight
// digits remain (else 255). Null for fewer than six digits or a pair that is not hexadecimal.
std::optional<Engine::Color32> TryConvertHexToColor(std::string_view hex);
// TryConvertHexToColor, or InvalidHexColor and a warning naming the text.
Engine::Color32 ConvertHexToColor(std::string_view hex);
// 0xAARRGGBB.
Engine::Color32 ConvertUintToColor(uint32_t aCol);

// Red, green and blue each drawn between the two colours' channels; alpha 1.
Engine::Color GetRandomColor(Engine::Color start, Engine::Color end);
// Red, green and blue each drawn in [0, 1]; alpha 1.
Engine::Color GetRandomColor();
// Per channel start + (end - start) * value, unclamped.
Engine::Color ColorLerp(Engine::Color _startColor, Engine::Color _endColor, float _value);

}  // namespace Tintora::Core::Utils
