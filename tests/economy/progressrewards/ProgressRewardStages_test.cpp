// Where a picture opened at some progress stands among its stages.

#include <gtest/gtest.h>

#include "economy/progressrewards/ProgressRewardStages.h"

namespace Tintora::EconomyTests {
namespace {

TEST(ProgressRewardStages, APictureStandsBeforeTheFirstStageItHasNotReached) {
    std::vector<Economy::ProgressStageRewards> stages(3);
    stages[0].ActuationPercentage = 25;
    stages[1].ActuationPercentage = 50;
    stages[2].ActuationPercentage = 75;
    const std::pair<float, int> cases[] = {{0.0f, 0}, {0.25f, 1}, {0.3f, 1}, {0.5f, 2}, {0.74f, 2}, {0.75f, 3}, {1.0f, 3}};
    for (const auto& [progress, stage] : cases) EXPECT_EQ(Economy::FirstStageAbove(stages, progress), stage) << progress;
}

}  // namespace
}  // namespace Tintora::EconomyTests
