#pragma once
// The rewarded ads counted toward the ads albums, in the save document under "SaveAlbums": one
// record per configured album that needs ads, in configuration order.

#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tintora::Progression {

struct AlbumSave {
    std::string Id;
    // From 0 to the album's CountAds.
    int CountAds = 0;
    TINTORA_RECORD(AlbumSave, Id, CountAds)
};

struct SaveAlbumVO {
    std::vector<AlbumSave> SaveAlbums;
    TINTORA_RECORD(SaveAlbumVO, SaveAlbums)
};

}  // namespace Tintora::Progression
