#pragma once
// The arithmetic of a reward set's stages, apart from the service that gives them: where a
// picture opened at some progress stands, and which thresholds a set may keep.
//
// The bar maps progress piecewise between neighbouring thresholds, so two equal thresholds (or
// one at 0, equal to the bar's start) would divide by zero there; thresholds must rise strictly
// within 1 to 100 and a stage that breaks the order is refused when the configuration loads.

#include <string>
#include <vector>

#include "economy/progressrewards/ContentProgressRewardServiceConfig.h"

namespace Tintora::Economy {

inline constexpr int LowestStagePercentage = 1;
inline constexpr int HighestStagePercentage = 100;

// A threshold in percent as a progress, 0 to 1.
float StagePercent(const ProgressStageRewards& stage);

// The first of the intermediate stages whose threshold lies above the progress; their count
// when the progress is at or above every one of them.
int FirstStageAbove(const std::vector<ProgressStageRewards>& stages, float progress);

// Takes out of the set every intermediate stage whose threshold is not above the one before it
// (or lies outside 1 to 100); one line per stage taken out, for the log.
std::vector<std::string> RefuseUnorderedStages(ProgressRewardSet& set);

}  // namespace Tintora::Economy
