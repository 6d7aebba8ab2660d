// Progress percentages reported once per visit, from the screen's progress events.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "coloring/ContentProgressTracker.h"
#include "core/constants/Constants.h"
#include "core/events/EventsManager.h"
#include "core/services/ServiceLocator.h"
#include "core/standins/FakeAnalyticsManager.h"
#include "support/SteppedLoop.h"

namespace ColoringTests {
namespace {

using Tintora::ProgressEvents;
using Tintora::Analytics::FakeAnalyticsManager;
using Tintora::Analytics::IAnalyticsManager;

// Each row drives one visit: a fake analytics service and a tracker are set up, a picture opens at
// the opened value, the progress values are published in turn, and the calls the fake recorded
// must equal sent exactly, in order. Progress is a fraction from 0 to 1 while percents are whole
// numbers, so 0.5 is held against 50. An empty sent demands that nothing was recorded. The
// separate test at the end opens a picture twice on one tracker.
struct TrackCase {
    const char* name;
    std::vector<int> percents;
    float opened;
    std::vector<float> progress;
    std::vector<std::string> sent;
};

class Tracking : public ::testing::TestWithParam<TrackCase> {};

TEST_P(Tracking, ReportsEachPercentageFirstReachedInTheVisitInOrder) {
    TestSupport::SteppedLoop frames;
    auto& analytics = frames.Create("Analytics").AddComponent<FakeAnalyticsManager>();
    // Bound under the interface, not the fake's own type, and before the tracker exists, so a
    // lookup of IAnalyticsManager finds the fake from the tracker's start.
    Tintora::Core::ServiceLocator::Bind<IAnalyticsManager>(&analytics);
    frames.Create("Tracker").AddComponent<Tintora::Coloring::ContentProgressTracker>(GetParam().percents);
    frames.Step();
    auto& events = Tintora::Core::EventsManager::Instance();
    events.Publish<float>(ProgressEvents::PlayScreenOpen, GetParam().opened);
    for (const float progress : GetParam().progress) events.Publish<float>(ProgressEvents::ProgressChanged, progress);
    EXPECT_THAT(analytics.Calls(), ::testing::ElementsAreArray(GetParam().sent));
}

// Opened at 0.3, 25 is already behind: 0.4 sends nothing, 0.5 sends 50 because reaching it exactly
// counts, 1.0 sends 75, and the repeated 1.0 sends nothing. A jump from 0.2 to 0.8 sends 25, 50
// and 75 as three calls, lowest first. The names end up in the test names, so they must be unique
// and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, Tracking,
    ::testing::Values(TrackCase{"OpenedPastTheFirst",
                                {25, 50, 75},
                                0.3f,
                                {0.4f, 0.5f, 1.0f, 1.0f},
                                {"CustomEvent tn_pattern_progress_50 0", "CustomEvent tn_pattern_progress_75 0"}},
                      TrackCase{"OpenedPastTheLast", {25, 50, 75}, 0.8f, {0.9f, 1.0f}, {}},
                      TrackCase{"AnEmptyList", {}, 0.0f, {0.5f, 1.0f}, {}},
                      TrackCase{"AJumpOverSeveral",
                                {25, 50, 75},
                                0.0f,
                                {0.2f, 0.8f},
                                {"CustomEvent tn_pattern_progress_25 0", "CustomEvent tn_pattern_progress_50 0",
                                 "CustomEvent tn_pattern_progress_75 0"}},
                      TrackCase{"OutOfOrderListIsSorted", {50, 25}, 0.0f, {0.3f}, {"CustomEvent tn_pattern_progress_25 0"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TrackingVisits, ANewOpeningStartsOver) {
    TestSupport::SteppedLoop frames;
    auto& analytics = frames.Create("Analytics").AddComponent<FakeAnalyticsManager>();
    Tintora::Core::ServiceLocator::Bind<IAnalyticsManager>(&analytics);
    auto& tracker = frames.Create("Tracker").AddComponent<Tintora::Coloring::ContentProgressTracker>(std::vector<int>{50});
    frames.Step();
    auto& events = Tintora::Core::EventsManager::Instance();
    events.Publish<float>(ProgressEvents::ProgressChanged, 0.6f);
    EXPECT_TRUE(analytics.Calls().empty()) << "nothing is tracked before a picture opens";
    events.Publish<float>(ProgressEvents::PlayScreenOpen, 0.0f);
    events.Publish<float>(ProgressEvents::ProgressChanged, 0.6f);
    // 0.6 passed the only percentage, 50, so nothing is left to wait for until the next opening.
    EXPECT_FALSE(tracker.IsTracking());
    events.Publish<float>(ProgressEvents::PlayScreenOpen, 0.1f);
    events.Publish<float>(ProgressEvents::ProgressChanged, 0.5f);
    // One call for each visit; the 0.6 published before the first opening adds none.
    EXPECT_EQ(analytics.Calls().size(), 2u);
}

}  // namespace
}  // namespace ColoringTests
