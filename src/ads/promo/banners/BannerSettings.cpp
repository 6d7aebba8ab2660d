/*
 * Splits a promo's settings text into key and value items or into a link and picture pair, and
 * decides which links may be opened. Parsing does not judge the values: a caller restores a link's
 * colon where the format dropped it, then checks the result before use.
 */
#include "ads/promo/banners/BannerSettings.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"
#include "engine/io/SafePath.h"

namespace Tintora::Ads {
namespace {

constexpr char ItemSeparator = ',';
constexpr char KeySeparator = ':';

// Empty parts are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty part, so
// the result has at least one element. The parts are views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::string WithoutLineBreaks(std::string_view item) {
    std::string kept;
    for (const char c : item) {
        if (c != '\n' && c != '\r') kept += c;
    }
    return kept;
}

std::string KeyOf(std::string_view part) {
    std::string key;
    for (const char c : part) {
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values, which a plain char can hold for non-ASCII bytes.
        if (c != ' ') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return key;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

std::vector<BannerSetting> BannerSettings::Parse(std::string_view data) {
    std::vector<BannerSetting> settings;
    for (const std::string_view raw : Split(data, ItemSeparator)) {
        const std::string item = WithoutLineBreaks(raw);
        if (item.empty()) continue;
        // The parts point into `item`, so the key and value are copied into strings before the
        // loop moves on. "Bnr_Url:https//host/a:b" becomes the key "bnr_url" and the value
        // "https//host/a".
        const std::vector<std::string_view> parts = Split(item, KeySeparator);
        settings.push_back({KeyOf(parts[0]), parts.size() > 1 ? std::string(parts[1]) : std::string()});
    }
    return settings;
}

// Items are taken as written, with spaces and line breaks kept. A comma inside the link would end
// it early, and items after the second are ignored.
std::optional<BannerLinkSettings> BannerSettings::ParseLink(std::string_view data) {
    const std::vector<std::string_view> items = Split(data, ItemSeparator);
    if (items.size() < 2) return std::nullopt;
    return BannerLinkSettings{std::string(items[0]), std::string(items[1])};
}

std::string BannerSettings::RestoreLink(std::string_view link) {
    for (const std::string_view scheme : {std::string_view("https"), std::string_view("http")}) {
        const std::string written = std::string(scheme) + "//";
        if (StartsWithNoCase(link, written)) return std::string(link.substr(0, scheme.size())) + "://" + std::string(link.substr(written.size()));
    }
    return std::string(link);
}

bool BannerSettings::IsWebLink(std::string_view link) {
    const bool anyBad = std::any_of(link.begin(), link.end(), [](char c) {
        // Through unsigned char, bytes from 0x80 up count as large values and pass; as negative
        // chars they would be refused as control characters.
        return static_cast<unsigned char>(c) <= ' ' || c == 0x7F;
    });
    if (anyBad) return false;
    for (const std::string_view prefix : {std::string_view("https://"), std::string_view("http://")}) {
        if (StartsWithNoCase(link, prefix)) {
            const std::string_view rest = link.substr(prefix.size());
            return !rest.empty() && rest.front() != '/';
        }
    }
    return false;
}

bool BannerSettings::CheckWebLink(std::string_view link, std::string_view bannerName) {
    if (IsWebLink(link)) return true;
    Engine::Log::Error("Banner " + std::string(bannerName) + ": the link '" + Engine::SafePath::Printable(link) +
                       "' is refused: only http and https links are opened");
    return false;
}

}  // namespace Tintora::Ads
