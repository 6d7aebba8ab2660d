#pragma once
// What the interface asks of the content catalogue about one picture: the rarity index of its
// catalogue entry (NONE 0, SILVER 1, GOLD 2). The catalogue service implements it.

#include <optional>
#include <string_view>

#include "core/services/ServiceType.h"

namespace Tintora::ContentApp {

class IContentRarityLookup {
    TINTORA_BINDABLE(Tintora::ContentApp::IContentRarityLookup)
public:
    virtual ~IContentRarityLookup() = default;

    // The entry's ContentRaretyIndex; none when the catalogue has no entry with this id.
    virtual std::optional<int> GetContentRarityIndex(std::string_view contentId) const = 0;
};

}  // namespace Tintora::ContentApp
