/*
 * Parses dotted version texts and orders the results. TryParse cuts the text at the dots and gives
 * each piece to ParsePart; a single bad piece rejects the whole text.
 */
#include "services/support/version/ClientVersion.h"

#include <charconv>

namespace Tintora::Support {
namespace {

bool IsDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

std::optional<int> ParsePart(std::string_view text) {
    // Checked first because from_chars would accept a minus sign, so "-1" would pass as a number.
    if (!IsDigits(text)) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Catches digits that don't fit an int, such as 2147483648.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<ClientVersion> ClientVersion::TryParse(std::string_view text) {
    ClientVersion version;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        const std::optional<int> value = ParsePart(part);
        // The count is tested before the write, so a fifth part is refused instead of running past
        // the array. In "1.4." the piece after the last dot is empty and fails here too.
        if (!value || version._count == MaxParts) return std::nullopt;
        version._parts[version._count++] = *value;
        if (dot == std::string_view::npos) return version;
        start = dot + 1;
    }
}

std::strong_ordering ClientVersion::operator<=>(const ClientVersion& other) const {
    for (int index = 0; index < MaxParts; ++index) {
        // The first differing part decides. For 1.2 against 1.2.0, the parts at index 2 are -1 and
        // 0, so 1.2 is lower; 1.10 is above 1.9, as numbers are compared.
        if (const auto order = PartOrMissing(index) <=> other.PartOrMissing(index); order != 0) return order;
    }
    return std::strong_ordering::equal;
}

}  // namespace Tintora::Support
