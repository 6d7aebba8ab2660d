#pragma once
// What the catalogue and the content unlocker ask of the albums and stories of the progression
// subsystem. Callers look the services up at the time of the call and cope with their absence.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/ServiceType.h"

namespace Tintora::Progression {

struct Album {
    enum class LockType { None = 0, Currency = 1, Ads = 3 };

    std::string ID;
    LockType Lock = LockType::None;
    // The title image name.
    std::string CoverImage;
    bool IsHiddenAlbum = false;
    // The album's picture IDs, its configured list expanded through the catalogue.
    std::vector<std::string> LevelList;
    // The second "_"-separated part of the IDs of the album's own pictures.
    std::string Code{};
    // Text keys of the title and the description.
    std::string TitleText{};
    std::string DescriptionText{};
    // The title image name shown in the album's popup, and where it is anchored.
    std::string TitleImage{};
    float TitleAnchor = 0.0f;
    // Above 0: the coin price is multiplied by it.
    float Discount = 0.0f;
    // The picture count an album cell shows (0: it shows none).
    int ContentCount = 0;
    // The rewarded ads an ads album needs.
    int CountAds = 0;
    bool IsNewAlbum = false;
};

class IContentAlbumsService {
    TINTORA_BINDABLE(Tintora::Progression::IContentAlbumsService)
public:
    virtual ~IContentAlbumsService() = default;
    // The album of that ID; null, with the error "ContentAlbumsService: Can't find Album with
    // ID: <id>", for an unknown one.
    virtual const Album* GetAlbumData(std::string_view albumID) = 0;
    // The album a picture belongs to; null, with a warning, when none holds it.
    virtual const Album* GetAlbumBuyContentId(std::string_view contentID) = 0;
};

class IStoriesService {
    TINTORA_BINDABLE(Tintora::Progression::IStoriesService)
public:
    virtual ~IStoriesService() = default;
    // The ID of the saved story whose chapters hold the picture; nothing when none does.
    virtual std::optional<std::string> GetStoryByPatternID(std::string_view patternID) = 0;
    // The hidden flag of the configured story; false for an unknown ID.
    virtual bool IsHiddenStory(std::string_view id) const = 0;
    // Remembers the story that holds the picture: the next time the lobby shows, that story's
    // popup and page open.
    virtual void OpenLastOpenStory(std::string_view patternID) = 0;
    // The lock name of a story picture for analytics: "Coins" when its story has a coin cost,
    // else "Free".
    virtual std::string DefinePurchaseType(std::string_view patternID) = 0;
};

}  // namespace Tintora::Progression
