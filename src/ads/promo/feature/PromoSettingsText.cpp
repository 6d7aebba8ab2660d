/*
 * Turns a settings text into key-value pairs in two cuts, first at commas, then at colons. The
 * pieces are views into the caller's text while it is being cut; the result holds its own strings,
 * so it may outlive that text.
 */
#include "ads/promo/feature/PromoSettingsText.h"

#include <algorithm>
#include <cctype>

namespace Tintora::Ads {
namespace {

constexpr char PairSeparator = ',';
constexpr char KeySeparator = ':';

// The cast matters: passing a negative char to isspace is undefined behaviour.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string Key(std::string_view written) {
    std::string key = WithoutBlanks(written);
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t begin = 0;
    while (true) {
        const size_t end = text.find(separator, begin);
        // Empty parts are kept, so n separators give n + 1 parts: "a,,b" gives "a", "" and "b".
        parts.push_back(text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        if (end == std::string_view::npos) return parts;
        begin = end + 1;
    }
}

// A piece with a colon: its first part is the key, its second the value.
PromoSetting Pair(std::string_view piece) {
    // Callers must have found a colon, or parts[1] would not exist. "Time:45:x" gives the key
    // "time" and the value "45".
    const std::vector<std::string_view> parts = Split(piece, KeySeparator);
    return {Key(parts[0]), std::string(parts[1])};
}

}  // namespace

std::string WithoutBlanks(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text) {
        if (!IsBlank(c)) kept += c;
    }
    return kept;
}

PromoSettings ReadPromoSettings(std::string_view text) {
    PromoSettings settings;
    if (text.empty()) return settings;
    if (text.find(PairSeparator) == std::string_view::npos) {
        if (text.find(KeySeparator) == std::string_view::npos) {
            settings.pairs.push_back({Key(text), {}});
        } else {
            settings.pairs.push_back(Pair(text));
        }
        return settings;
    }
    for (std::string_view piece : Split(text, PairSeparator)) {
        if (piece.find(KeySeparator) == std::string_view::npos) {
            if (!WithoutBlanks(piece).empty()) settings.skipped.emplace_back(piece);
        } else {
            settings.pairs.push_back(Pair(piece));
        }
    }
    return settings;
}

}  // namespace Tintora::Ads
