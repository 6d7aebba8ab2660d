#pragma once
// The achievements in the save document, under "SaveAchievements": the tier ids of the collected
// tiers in order of collection, and the points of every tier that has some and is not collected.
// A tier id is in at most one of the two lists.

#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tintora::Progression {

struct SaveAchievement {
    std::string Id;
    int NumCompleted = 0;
    TINTORA_RECORD(SaveAchievement, Id, NumCompleted)
};

struct SaveAchievementsVO {
    std::vector<std::string> _collectedAchievements;
    std::vector<SaveAchievement> _savedAchievements;
    TINTORA_RECORD(SaveAchievementsVO, _collectedAchievements, _savedAchievements)

    // The record of that tier id; null when there is none.
    const SaveAchievement* RecordOf(const std::string& tierId) const;
    bool IsCollected(const std::string& tierId) const;
    // Sets the tier's points, appending its record when it has none.
    void WritePoints(const std::string& tierId, int points);
    // Drops the tier's record and lists the tier as collected (once).
    void MarkCollected(const std::string& tierId);
};

}  // namespace Tintora::Progression
