#pragma once
// The configured albums ("ServiceConfigs/ContentAlbumsService"): bundles of catalogue pictures,
// each with its cover, title and description, opened at once, for coins or by rewarded ads.

#include <string>
#include <vector>

#include "core/services/ServiceConfig.h"
#include "engine/records/Record.h"

namespace Tintora::Progression {

struct AlbumInfo {
    std::string ID;
    // The second "_"-separated part of the IDs of the album's own pictures.
    std::string Code;
    std::string TitleTextID;
    std::string DescriptionTextID;
    std::string CoverImage;
    std::string TitleImage;
    float TitleAnchor = 0.0f;
    // Above 0: the coin price is multiplied by it (0.7 is 70 % of the price).
    float Discount = 0.0f;
    int ContentCount = 0;
    // An Album::LockType value; another number counts as open.
    int LockType = 0;
    int CountAds = 0;
    // Picture IDs and "#" chunk references.
    std::vector<std::string> Content;
    bool IsHiddenAlbum = false;
    bool NewAlbum = false;
    TINTORA_RECORD(AlbumInfo, ID, Code, TitleTextID, DescriptionTextID, CoverImage, TitleImage, TitleAnchor, Discount,
                   ContentCount, LockType, CountAds, Content, IsHiddenAlbum, NewAlbum)
};

struct ContentAlbumsServiceConfig : Core::ServiceConfig {
    // Off: the service offers no albums, as if it were not there.
    bool EnableAlbums = false;
    // In display order.
    std::vector<AlbumInfo> Albums;
    TINTORA_RECORD(ContentAlbumsServiceConfig, RemoteVarID, EnableAlbums, Albums)
};

}  // namespace Tintora::Progression
