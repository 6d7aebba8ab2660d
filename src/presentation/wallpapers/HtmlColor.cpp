/*
 * Turns a colour text into an Engine::Color by way of one packed 32-bit value, red in the top byte
 * and alpha in the lowest. Texts that start with # go to the digit parser and the others are
 * looked up in a table. Both paths end in FromRgba, and a text that fits neither gives nullopt.
 */
#include "presentation/wallpapers/HtmlColor.h"

#include <array>
#include <cstdint>

namespace Tintora::Presentation {
namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgba;
};

constexpr std::array<NamedColor, 23> ColorNames{{
    {"red", 0xFF0000FF},     {"cyan", 0x00FFFFFF},    {"blue", 0x0000FFFF},   {"darkblue", 0x0000A0FF},
    {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF}, {"yellow", 0xFFFF00FF}, {"lime", 0x00FF00FF},
    {"fuchsia", 0xFF00FFFF}, {"white", 0xFFFFFFFF},   {"silver", 0xC0C0C0FF}, {"grey", 0x808080FF},
    {"gray", 0x808080FF},    {"black", 0x000000FF},   {"orange", 0xFFA500FF}, {"brown", 0xA52A2AFF},
    {"maroon", 0x800000FF},  {"green", 0x008000FF},   {"olive", 0x808000FF},  {"navy", 0x000080FF},
    {"teal", 0x008080FF},    {"aqua", 0x00FFFFFF},    {"magenta", 0xFF00FFFF},
}};

constexpr float ChannelMax = 255.0f;

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// Folds only a, and only ASCII letters, so b must already be lower case, as the table's names are.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const char lower = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (lower != b[i]) return false;
    }
    return true;
}

Engine::Color FromRgba(uint32_t rgba) {
    // The shift picks the byte: for 0xFFA500FF, channel(16) takes 0xA5, which is 165, and gives
    // 165 / 255, about 0.647.
    auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFFu) / ChannelMax; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

// Short forms repeat each digit ("#F80" is "#FF8800"); a missing alpha is opaque.
std::optional<Engine::Color> ParseHex(std::string_view digits) {
    const bool shortForm = digits.size() == 3 || digits.size() == 4;
    // A lone # or a text of five digits ends here, which keeps the indexing below in range.
    if (!shortForm && digits.size() != 6 && digits.size() != 8) return std::nullopt;
    const size_t perChannel = shortForm ? 1 : 2;
    const size_t channels = digits.size() / perChannel;
    uint32_t rgba = 0;
    // Always runs four times, so each channel lands in its own byte. "F80" gives FF, 88 (8 * 16 +
    // 8 = 136) and 00, and the fourth round keeps 0xFF: 0xFF8800FF.
    for (size_t i = 0; i < 4; ++i) {
        int value = 0xFF;
        if (i < channels) {
            const std::optional<int> high = HexDigit(digits[i * perChannel]);
            const std::optional<int> low = shortForm ? high : HexDigit(digits[i * perChannel + 1]);
            if (!high || !low) return std::nullopt;
            value = *high * 16 + *low;
        }
        rgba = (rgba << 8) | static_cast<uint32_t>(value);
    }
    return FromRgba(rgba);
}

}  // namespace

std::optional<Engine::Color> ParseHtmlColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') return ParseHex(text.substr(1));
    for (const NamedColor& named : ColorNames) {
        if (EqualsIgnoringCase(text, named.name)) return FromRgba(named.rgba);
    }
    return std::nullopt;
}

}  // namespace Tintora::Presentation
