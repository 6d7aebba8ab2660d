#pragma once
// The cache database: per cache group, the names (hashes) of its cached files, least recently
// used first. Kept in memory by the files loader and written as compact JSON to
// "<persistent>/Cache/database":
//   {"groups":[{"cacheGroup":"contentpreview","hashes":["0cc1...","9f2e..."]}]}

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/records/Record.h"

namespace Tintora::Core::Files {

struct AssetsCacheGroupVO {
    std::string cacheGroup;
    // Least recently used first; each hash at most once.
    std::vector<std::string> hashes;
    TINTORA_RECORD(AssetsCacheGroupVO, cacheGroup, hashes)
};

struct AssetsCacheDateBaseVO {
    // In the order the groups were first used.
    std::vector<AssetsCacheGroupVO> groups;
    TINTORA_RECORD(AssetsCacheDateBaseVO, groups)

    // The first group of that name, or null.
    const AssetsCacheGroupVO* FindGroup(std::string_view cacheGroup) const;
    // Makes the hash the group's most recent entry (adding the group at the end when it is new),
    // then removes entries from the front while the group holds more than `limit` (at least 1).
    // Returns the removed hashes, oldest first.
    std::vector<std::string> Touch(std::string_view cacheGroup, const std::string& hash, int32_t limit);
    // Drops entries that are not cache file names (a damaged or edited file could otherwise
    // name paths outside the cache) and repeats of a hash within a group. Returns how many.
    size_t DropInvalidEntries();
};

}  // namespace Tintora::Core::Files
