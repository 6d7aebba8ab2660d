/*
 * Maintains per-group recency lists in which position is the only record of age. Touch reorders
 * and trims one list and hands the evicted hashes to the caller, since nothing here deletes a
 * file. DropInvalidEntries restores the rule that a hash occurs once in a group, on which Touch
 * relies when it erases a single match.
 */
#include "core/files/AssetsCacheDatabase.h"

#include <algorithm>
#include <unordered_set>

#include "core/files/HashString.h"

namespace Tintora::Core::Files {

const AssetsCacheGroupVO* AssetsCacheDateBaseVO::FindGroup(std::string_view cacheGroup) const {
    auto found = std::find_if(groups.begin(), groups.end(),
                              [&](const AssetsCacheGroupVO& group) { return group.cacheGroup == cacheGroup; });
    return found == groups.end() ? nullptr : &*found;
}

std::vector<std::string> AssetsCacheDateBaseVO::Touch(std::string_view cacheGroup, const std::string& hash,
                                                      int32_t limit) {
    auto found = std::find_if(groups.begin(), groups.end(),
                              [&](const AssetsCacheGroupVO& group) { return group.cacheGroup == cacheGroup; });
    if (found == groups.end()) {
        groups.push_back({std::string(cacheGroup), {}});
        // push_back may have reallocated groups, so the iterator is taken anew.
        found = std::prev(groups.end());
    }
    std::vector<std::string>& hashes = found->hashes;
    auto existing = std::find(hashes.begin(), hashes.end(), hash);
    if (existing != hashes.end()) hashes.erase(existing);
    hashes.push_back(hash);
    // A limit of zero or below counts as 1, so the hash just added is never evicted.
    const size_t keep = static_cast<size_t>(std::max<int32_t>(1, limit));
    if (hashes.size() <= keep) return {};
    // With 5 hashes and keep at 3, evictedEnd is begin + 2: the two oldest are moved out, then
    // their slots are erased.
    const auto evictedEnd = hashes.begin() + static_cast<std::ptrdiff_t>(hashes.size() - keep);
    std::vector<std::string> evicted(std::make_move_iterator(hashes.begin()), std::make_move_iterator(evictedEnd));
    hashes.erase(hashes.begin(), evictedEnd);
    return evicted;
}

size_t AssetsCacheDateBaseVO::DropInvalidEntries() {
    size_t dropped = 0;
    for (AssetsCacheGroupVO& group : groups) {
        std::unordered_set<std::string> seen;
        const size_t before = group.hashes.size();
        // insert reports false for a repeat, so the occurrence nearest the front is the one kept.
        std::erase_if(group.hashes,
                      [&](const std::string& hash) { return !HashString::IsHash(hash) || !seen.insert(hash).second; });
        dropped += before - group.hashes.size();
    }
    return dropped;
}

}  // namespace Tintora::Core::Files
