/*
 * Keeps the saved tiers in two plain lists searched from the front by exact tier id. A tier moves
 * one way, from the points records to the collected list, through MarkCollected.
 */
#include "progression/achievements/AchievementsSave.h"

#include <algorithm>

namespace Tintora::Progression {

const SaveAchievement* SaveAchievementsVO::RecordOf(const std::string& tierId) const {
    const auto found = std::ranges::find(_savedAchievements, tierId, &SaveAchievement::Id);
    // Points into the vector: a later WritePoints or MarkCollected may leave it dangling.
    return found == _savedAchievements.end() ? nullptr : &*found;
}

bool SaveAchievementsVO::IsCollected(const std::string& tierId) const {
    return std::ranges::find(_collectedAchievements, tierId) != _collectedAchievements.end();
}

// Does not look at the collected list; the caller must skip collected tiers, or the id would stand
// in both.
void SaveAchievementsVO::WritePoints(const std::string& tierId, int points) {
    const auto found = std::ranges::find(_savedAchievements, tierId, &SaveAchievement::Id);
    if (found != _savedAchievements.end()) {
        found->NumCompleted = points;
    } else {
        _savedAchievements.push_back({tierId, points});
    }
}

void SaveAchievementsVO::MarkCollected(const std::string& tierId) {
    std::erase_if(_savedAchievements, [&tierId](const SaveAchievement& record) { return record.Id == tierId; });
    // Listed also when the tier had no record of its points: a collected tier stays collected.
    if (!IsCollected(tierId)) _collectedAchievements.push_back(tierId);
}

}  // namespace Tintora::Progression
