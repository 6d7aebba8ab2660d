/*
 * Follows an analytics event from its registration to the SDK, and checks how its parameters are
 * read. RecordingPlatform stands in for a real SDK: it keeps what it is given in tracked, can
 * delay its readiness and can throw on a chosen key. An event waits in the platform's queue until
 * initialization is complete, and is then passed on in order, without its null parameters. The
 * mask tests ask PassesMask directly, so they need no initialization. Each platform test builds
 * its own stepped loop, which must outlive the component created in it, and the last test works on
 * a bare event.
 */
#include "analytics/platform/AnalyticsServicePlatform.h"

#include <gtest/gtest.h>

#include <limits>

#include "analytics/platform/RecordingPlatform.h"
#include "engine/Log.h"
#include "support/SteppedLoop.h"

namespace AnalyticsTests {
namespace {

using Tintora::Analytics::AnalyticsEvent;
using Tintora::Analytics::AnalyticsEvents;
using Tintora::Analytics::AnalyticsNull;
using Tintora::Analytics::AnalyticsParameters;
using Tintora::Analytics::AnalyticsProperties;
using Mask = Tintora::Analytics::AnalyticsServicePlatform::EventsMaskType;

// One mask setting with the keys it must keep and drop. The mode decides what a match means: under
// NotTrackThisEvents a listed beginning drops the key, under TrackOnlyThisEvents a key needs one
// to be kept. Members and custom entries work as one list, so a match in either is enough.
struct MaskCase {
    // Becomes part of the generated test's name, so it must be unique among the cases and made of
    // letters and digits, as GoogleTest requires.
    const char* name;
    Mask mode;
    std::vector<AnalyticsEvents> members;
    std::vector<std::string> custom;
    std::vector<std::string> kept;
    std::vector<std::string> dropped;
};

class PlatformMask : public ::testing::TestWithParam<MaskCase> {};

TEST_P(PlatformMask, KeepsAndDropsKeysByTheirBeginning) {
    const MaskCase& c = GetParam();
    TestSupport::SteppedLoop loop;
    auto& platform = loop.Create("Platform").AddComponent<RecordingPlatform>();
    platform.EventsMaskMode = c.mode;
    platform.EventsMask = c.members;
    platform.EventsMaskCustom = c.custom;
    for (const std::string& key : c.kept) EXPECT_TRUE(platform.PassesMask(key)) << key;
    for (const std::string& key : c.dropped) EXPECT_FALSE(platform.PassesMask(key)) << key;
}

// Matching goes by the beginning of the key: tn_level_ drops tn_level_opened but not
// tn_loading_step, and tn_level_completed also drops tn_level_completed_10. An empty list matches
// no key, so it lets everything through in one mode and nothing in the other. An empty custom
// entry is passed over; taken as a beginning it would match each key.
INSTANTIATE_TEST_SUITE_P(
    Platforms, PlatformMask,
    ::testing::Values(
        MaskCase{"EmptyListsLetAllThrough", Mask::NotTrackThisEvents, {}, {}, {"tn_btn_click", "x"}, {}},
        MaskCase{"EmptyListsKeepNothingWhenOnlyListedAreKept", Mask::TrackOnlyThisEvents, {}, {}, {}, {"tn_btn_click"}},
        MaskCase{"APrefixMemberDropsEveryLevelEvent", Mask::NotTrackThisEvents, {AnalyticsEvents::tn_level_}, {},
                 {"tn_loading_step"}, {"tn_level_opened", "tn_level_started", "tn_level_failed", "tn_level_completed"}},
        MaskCase{"AMemberAlsoMatchesTheKeysItBegins", Mask::NotTrackThisEvents, {AnalyticsEvents::tn_level_completed}, {},
                 {"tn_level_started"}, {"tn_level_completed", "tn_level_completed_10"}},
        MaskCase{"ThePlainLifetimeKeyBeginsEveryMinutePoint", Mask::NotTrackThisEvents, {AnalyticsEvents::tn_lifetime}, {},
                 {"tn_loading_end"}, {"tn_lifetime", "tn_lifetime_30"}},
        MaskCase{"OnlyCustomPrefixesAreKept", Mask::TrackOnlyThisEvents, {}, {"tn_ads_"}, {"tn_ads_revenue"}, {"tn_btn_click"}},
        MaskCase{"AnEmptyCustomEntryMatchesNothing", Mask::NotTrackThisEvents, {}, {""}, {"tn_btn_click"}, {}},
        MaskCase{"AMemberOrACustomEntryKeepsAKeyWhenOnlyListedAreKept", Mask::TrackOnlyThisEvents,
                 {AnalyticsEvents::tn_tutorial_step}, {"content_"}, {"tn_tutorial_step", "content_completed_3"},
                 {"tn_tutorial_started"}}),
    [](const ::testing::TestParamInfo<MaskCase>& info) { return std::string(info.param.name); });

TEST(AnalyticsPlatform, EventsWaitInOrderUntilTheSdkIsReadyAndLeaveWithinTheFrame) {
    TestSupport::SteppedLoop loop;
    auto& platform = loop.Create("Platform").AddComponent<RecordingPlatform>();
    // With this off, TryToInit leaves the platform waiting, and the test decides when the SDK
    // becomes ready by calling InitComplete itself.
    platform.initAtOnce = false;
    platform.TryToInit();
    platform.RegisterEvent("first", {});
    platform.RegisterEvent("second", {});
    // Passing frames alone must not drain the queue while the SDK is not ready.
    loop.Step(3);
    EXPECT_TRUE(platform.tracked.empty());
    EXPECT_EQ(platform.QueuedEventCount(), 2u);

    platform.InitComplete();
    // No frame is stepped in between, so InitComplete itself has sent the waiting events, oldest
    // first.
    ASSERT_EQ(platform.tracked.size(), 2u);
    EXPECT_EQ(platform.tracked[0].EventKey, "first");
    EXPECT_EQ(platform.tracked[1].EventKey, "second");

    platform.RegisterEvent("third", {});
    loop.Step();
    ASSERT_EQ(platform.tracked.size(), 3u);
    EXPECT_EQ(platform.tracked[2].EventKey, "third");
}

TEST(AnalyticsPlatform, AValueLeftOutIsRemovedWithAWarningAndTheEventGoesOn) {
    TestSupport::SteppedLoop loop;
    auto& platform = loop.Create("Platform").AddComponent<RecordingPlatform>();
    platform.TryToInit();
    Engine::LogCapture log;
    platform.RegisterEvent("tn_btn_click", {{"a", AnalyticsNull{}}, {"b", int64_t{1}}});
    loop.Step();
    ASSERT_EQ(platform.tracked.size(), 1u);
    // The whole parameter set is compared, so b must be there and a must be gone, not merely
    // emptied.
    EXPECT_EQ(platform.tracked[0].Parameters, (AnalyticsParameters{{"b", int64_t{1}}}));
    EXPECT_TRUE(log.Contains("AnalyticsServicePlatform : key a has null value! Key was removed."));
}

TEST(AnalyticsPlatform, AnEventTheSdkThrowsOnIsLoggedAndTheNextFollows) {
    TestSupport::SteppedLoop loop;
    auto& platform = loop.Create("Platform").AddComponent<RecordingPlatform>();
    platform.throwOnKey = "bad";
    Engine::LogCapture log;
    platform.RegisterEvent("bad", {});
    platform.RegisterEvent("good", {});
    // Both events are already queued when initialization completes, so they leave in one pass. The
    // exception on the first has to be caught inside that pass, or the second would never be sent.
    platform.TryToInit();
    ASSERT_EQ(platform.tracked.size(), 1u);
    EXPECT_EQ(platform.tracked[0].EventKey, "good");
    // The line names the component's object, the event key and the exception's text, in that
    // order.
    EXPECT_TRUE(log.Contains("AnalyticsServicePlatform Platform track event bad Exception the SDK refused it"));
}

TEST(AnalyticsEventParameters, ReadTextAndNumbersAlike) {
    const AnalyticsEvent event("e", {{"pr_amount", std::string("12")},
                                     {"pr_level", int64_t{7}},
                                     {"pr_step", std::string("1.5")},
                                     {"pr_level_score", std::string("x")},
                                     {"pr_revenue", 0.25},
                                     {"pr_currency", std::numeric_limits<double>::quiet_NaN()}});
    // The same stored text is read in two ways: as the integer 12 here and as the text "12" by the
    // accessor below.
    EXPECT_EQ(event.GetIntParameter(AnalyticsProperties::pr_amount), 12);
    EXPECT_EQ(event.pr_amount(), "12");
    EXPECT_EQ(event.pr_level(), 7);
    // Text that is not a whole number reads as 0: "1.5" is not cut down to 1, and "x" does not
    // throw.
    EXPECT_EQ(event.pr_step(), 0);
    EXPECT_EQ(event.pr_level_score(), 0);
    EXPECT_EQ(event.pr_revenue(), "0.25");
    // Read as text, a NaN becomes "0", while a parameter that was never given reads as empty text,
    // as the next two checks show.
    EXPECT_EQ(event.pr_currency(), "0");
    EXPECT_EQ(event.pr_placement(), "");
    EXPECT_EQ(event.pr_content_type(), "");
}

}  // namespace
}  // namespace AnalyticsTests
