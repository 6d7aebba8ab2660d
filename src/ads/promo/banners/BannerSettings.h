#pragma once
// What a promo banner reads from its promo's free CustomSettings text, and the checks its
// remote-overridable parts pass before they are used.
//
// The banner format: items separated by commas; "\n" and "\r" are removed from every item and
// empty items are skipped. An item is split at every ':': the first part is the key (spaces
// removed, lower-cased), the second the value (used unchanged; further parts are dropped); an item
// without ':' is a key with an empty value. A link's value therefore has no colon after its
// scheme ("https//host/path"); RestoreLink puts it back.
//
// The link banner's format (BannerUrl): the link and the picture's address, separated by a comma.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tintora::Ads {

struct BannerSetting {
    std::string key;
    std::string value;

    bool operator==(const BannerSetting&) const = default;
};

struct BannerLinkSettings {
    std::string link;
    std::string picture;
};

class BannerSettings final {
public:
    BannerSettings() = delete;

    static constexpr std::string_view BannerKey = "banner";
    static constexpr std::string_view InnerImageKey = "bnr_img";
    static constexpr std::string_view UrlKey = "bnr_url";
    static constexpr std::string_view PageKey = "bnr_page";
    static constexpr std::string_view PromoKey = "bnr_promo";
    static constexpr std::string_view PopupKey = "bnr_popup";

    // The items of the banner format, in order.
    static std::vector<BannerSetting> Parse(std::string_view data);
    // The link banner's two items; none with fewer than two.
    static std::optional<BannerLinkSettings> ParseLink(std::string_view data);

    // "http//" and "https//" get their colon back; anything else stays as it is.
    static std::string RestoreLink(std::string_view link);
    // Only web links leave the game from a banner: http or https (any letter case), a host after
    // "//", and no spaces or control characters.
    static bool IsWebLink(std::string_view link);
    // IsWebLink, and otherwise an error log naming the banner and the refused link.
    static bool CheckWebLink(std::string_view link, std::string_view bannerName);
};

}  // namespace Tintora::Ads
