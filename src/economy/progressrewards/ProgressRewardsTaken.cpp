/*
 * Looks up, raises and removes one next-stage number per picture by a linear search on the content
 * id; MarkTaken adds the entry the first time.
 */
#include "economy/progressrewards/ProgressRewardsTaken.h"

#include <algorithm>

namespace Tintora::Economy {

int ProgressRewardsTaken::NextStage(const std::string& contentId) const {
    const auto entry = std::ranges::find(pictures, contentId, &ProgressRewardsTakenEntry::contentId);
    return entry == pictures.end() ? 0 : entry->nextStage;
}

void ProgressRewardsTaken::MarkTaken(const std::string& contentId, int stage) {
    const auto entry = std::ranges::find(pictures, contentId, &ProgressRewardsTakenEntry::contentId);
    if (entry == pictures.end()) {
        pictures.push_back({contentId, stage + 1});
    } else {
        // One number stands for all lower stages too, and the larger wins: after stage 2 it is 3,
        // and marking stage 0 again leaves 3.
        entry->nextStage = std::max(entry->nextStage, stage + 1);
    }
}

bool ProgressRewardsTaken::Forget(const std::string& contentId) {
    return std::erase_if(pictures, [&](const ProgressRewardsTakenEntry& entry) { return entry.contentId == contentId; }) > 0;
}

}  // namespace Tintora::Economy
