/*
 * Turns text into an enum's value and a value into text by searching the member table that the
 * header's templates pass in. ParseEnumValue trims the text and lets its first character choose
 * the path: a digit or sign leads to ParseInteger, anything else to ParseNameList, and neither
 * falls back to the other.
 */
#include "core/constants/EnumNames.h"

#include <charconv>

#include "engine/text/AsciiText.h"
#include "engine/text/NumberText.h"

namespace Tintora {
namespace {

std::optional<int32_t> ValueOfName(std::span<const EnumMember> members, std::string_view name) {
    for (const EnumMember& member : members) {
        if (Engine::AsciiText::EqualsIgnoringCase(member.name, name)) return member.value;
    }
    return std::nullopt;
}

// The text must not be empty, since front() needs a character; ParseEnumValue returns before this
// for empty text.
bool LooksNumeric(std::string_view text) {
    const char first = text.front();
    return (first >= '0' && first <= '9') || first == '-' || first == '+';
}

std::optional<int32_t> ParseInteger(std::string_view text) {
    const bool negative = text.front() == '-';
    if (negative || text.front() == '+') text.remove_prefix(1);
    // A lone "-" is empty once its sign is removed, so emptiness is tested before front() is read.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    uint64_t magnitude = 0;
    auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (code != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    // The negative side reaches one further: "-2147483648" is accepted, "2147483648" gives
    // nothing.
    const uint64_t limit = negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
    if (magnitude > limit) return std::nullopt;
    const int64_t value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    return static_cast<int32_t>(value);
}

std::optional<int32_t> ParseNameList(std::span<const EnumMember> members, std::string_view text) {
    int32_t combined = 0;
    while (true) {
        const size_t comma = text.find(',');
        // Without a comma, substr takes the whole rest. One unknown piece rejects the list, and
        // numbers are not read here. With the header's example, "Lobby, Coloring" gives 101 | 102
        // = 103.
        const std::optional<int32_t> value = ValueOfName(members, Engine::AsciiText::Trim(text.substr(0, comma)));
        if (!value) return std::nullopt;
        combined |= *value;
        if (comma == std::string_view::npos) return combined;
        text.remove_prefix(comma + 1);
    }
}

}  // namespace

std::string EnumValueText(std::span<const EnumMember> members, int32_t value) {
    for (const EnumMember& member : members) {
        if (member.value == value) return std::string(member.name);
    }
    return Engine::NumberText::FromInt64(value);
}

std::optional<int32_t> ParseEnumValue(std::span<const EnumMember> members, std::string_view text) {
    text = Engine::AsciiText::Trim(text);
    if (text.empty()) return std::nullopt;
    if (LooksNumeric(text)) return ParseInteger(text);
    return ParseNameList(members, text);
}

}  // namespace Tintora
