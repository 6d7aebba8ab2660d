#pragma once
// The stages taken per picture, kept in the save document under "ContentProgressRewardsTaken".
// A stage's entry and what its chest granted are written together (one write), so a game killed
// while the stage's popup is open has both or neither: the reward is never lost and, when the
// picture opens again with progress from before the stage (its own files are written apart),
// never given twice.
//
// A picture's entry lives as long as its progress: it goes when the picture is restarted or its
// folder deleted (it is coloured anew), and stays while it is finished (a completion that runs
// again gives no second final chest).

#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tintora::Economy {

struct ProgressRewardsTakenEntry {
    std::string contentId;
    // The first stage not taken yet.
    int nextStage = 0;
    TINTORA_RECORD(ProgressRewardsTakenEntry, contentId, nextStage)
};

struct ProgressRewardsTaken {
    static constexpr const char* SaveKey = "ContentProgressRewardsTaken";

    std::vector<ProgressRewardsTakenEntry> pictures;
    TINTORA_RECORD(ProgressRewardsTaken, pictures)

    // 0 for a picture without an entry.
    int NextStage(const std::string& contentId) const;
    // Raises the picture's next stage to stage + 1 (never lowers it).
    void MarkTaken(const std::string& contentId, int stage);
    // False when the picture had no entry.
    bool Forget(const std::string& contentId);
};

}  // namespace Tintora::Economy
