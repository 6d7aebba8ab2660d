#pragma once
// The "key:value" pairs of a promo's CustomSettings text, as the feature promo popups read them.
// Pairs are separated by commas; a key is compared with its blanks removed and in lower case,
// a value keeps its blanks. A text without a comma is one pair, or, without a colon, a key with
// an empty value. In a text with commas a piece without a colon names no pair: it is skipped and
// kept aside so its reader can say so (a blank one, as after a last comma, is not). Of a piece
// with several colons only the first two parts count.

#include <string>
#include <string_view>
#include <vector>

namespace Tintora::Ads {

struct PromoSetting {
    std::string key;
    std::string value;

    bool operator==(const PromoSetting&) const = default;
};

struct PromoSettings {
    std::vector<PromoSetting> pairs;
    // The pieces that named no pair, as written.
    std::vector<std::string> skipped;
};

PromoSettings ReadPromoSettings(std::string_view text);

// The text without spaces, tabs and line breaks.
std::string WithoutBlanks(std::string_view text);

}  // namespace Tintora::Ads
