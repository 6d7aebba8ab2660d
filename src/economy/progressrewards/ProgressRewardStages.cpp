/*
 * Turns stage thresholds into progress values, finds where a progress stands among them, and
 * filters a set's stages down to a strictly rising list. FirstStageAbove stops at the first higher
 * threshold, so it relies on the order that RefuseUnorderedStages leaves behind.
 */
#include "economy/progressrewards/ProgressRewardStages.h"

#include "engine/text/Format.h"

namespace Tintora::Economy {

float StagePercent(const ProgressStageRewards& stage) { return static_cast<float>(stage.ActuationPercentage) / 100.0f; }

int FirstStageAbove(const std::vector<ProgressStageRewards>& stages, float progress) {
    for (size_t i = 0; i < stages.size(); ++i) {
        // A progress equal to a threshold counts as past it: with stages at 25 and 50, progress
        // 0.5 gives 2, the count.
        if (progress < StagePercent(stages[i])) return static_cast<int>(i);
    }
    return static_cast<int>(stages.size());
}

std::vector<std::string> RefuseUnorderedStages(ProgressRewardSet& set) {
    std::vector<std::string> refused;
    std::vector<ProgressStageRewards> kept;
    int previous = LowestStagePercentage - 1;
    for (size_t i = 0; i < set.Stages.size(); ++i) {
        const ProgressStageRewards& stage = set.Stages[i];
        const int percentage = stage.ActuationPercentage;
        if (percentage > previous && percentage <= HighestStagePercentage) {
            kept.push_back(stage);
            // Only a kept stage moves the bound: of 20, 60, 40, 80 the 40 is refused and 80 is
            // compared with 60.
            previous = percentage;
            continue;
        }
        refused.push_back(Engine::Format("stage {0} ({1}) at {2}% is refused: thresholds must rise strictly within "
                                         "{3}% to {4}%, the stage before it is at {5}%",
                                         i, stage.ItemId, percentage, LowestStagePercentage, HighestStagePercentage,
                                         previous));
    }
    set.Stages = std::move(kept);
    return refused;
}

}  // namespace Tintora::Economy
