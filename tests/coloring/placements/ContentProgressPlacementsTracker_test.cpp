// The ad and promo points along a picture's progress: the first value only positions the
// pointer, later values fire at most the next point, a jump skips the points it passes, a point
// with an unknown place or promo shows nothing, and a tracker switched off never fires.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "coloring/placements/ContentProgressPlacementsTracker.h"
#include "core/constants/EnumNames.h"
#include "core/events/EventsManager.h"
#include "core/services/Service.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/RunContext.h"
#include "support/FakeAdsManager.h"
#include "support/SteppedLoop.h"

namespace Tintora::ColoringTests {
namespace {

using Coloring::ContentProgressPlacementsTracker;
using Point = ContentProgressPlacementsTracker::PercentToPlacePoint;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A promo service that knows the ids a test lists and records what it is told to show. With an
// empty list every lookup fails.
class RecordingPromos final : public Core::Service, public Ads::IPromoManager {
    TINTORA_LOCATOR_CLASS(Tintora::ColoringTests::RecordingPromos)
    TINTORA_SERVICE_BIND(Tintora::Ads::IPromoManager)
public:
    std::vector<std::string> known;
    // Answers for all promos alike. It doesn't affect the lookup, so a promo can be known and
    // still not showable.
    bool canShow = true;
    std::vector<std::string> shown;
    void CheckPromoPlacement(PLACE) override {}
    void CompletePromo(const Ads::PromoConfig&) override {}
    bool IsPromoCanBeShowed(const Ads::PromoConfig&) const override { return canShow; }
    std::vector<Ads::PromoConfig> GetAllPromoShopBanners() const override { return {}; }
    std::optional<Ads::PromoConfig> GetPromoConfigByID(const std::string& id) const override {
        for (const auto& name : known) {
            if (name != id) continue;
            // Just the id is filled in, which is enough to recognise the promo in the shown list.
            Ads::PromoConfig config;
            config.PromoID = id;
            return config;
        }
        return std::nullopt;
    }
    void ShowPromo(const Ads::PromoConfig& config) override { shown.push_back(config.PromoID); }
};

class Placements : public ::testing::Test {
protected:
    Placements() {
        // Both services exist by now, since members are initialised before this body runs, and no
        // tracker has been created yet.
        Core::ServiceLocator::BindServicesFromComponent(ads);
        Core::ServiceLocator::BindServicesFromComponent(promos);
    }
    ContentProgressPlacementsTracker& Track(std::vector<Point> points, bool enabled = true) {
        auto& tracker = frames.Create("Tracker").AddComponent<ContentProgressPlacementsTracker>();
        // The switch and the points are set before the step, so the tracker starts with them in
        // place.
        tracker._enabled = enabled;
        tracker.PercentToPlace = std::move(points);
        frames.Step();
        return tracker;
    }
    // Goes out through the shared events manager, so it reaches all trackers alive in the test,
    // not just the latest.
    static void Progress(float value) {
        Core::EventsManager::Instance().Publish<float>(ProgressEvents::ProgressChanged, value);
    }
    // What the ads service was asked, in order.
    std::vector<std::string> Asked() const {
        std::vector<std::string> asked;
        // Interstitials are listed before rewarded ads whatever their order in time; the order
        // holds within one kind.
        for (const PLACE place : ads.ShowInterstitialCalls()) asked.push_back("interstitial " + EnumToString(place));
        for (const PLACE place : ads.ShowRewardedCalls()) asked.push_back("rewarded " + EnumToString(place));
        return asked;
    }

    Engine::RunContext run;
    TestSupport::SteppedLoop frames;
    Engine::LogCapture log;
    // The order of these members matters: both services are created through frames, which must
    // already be initialised.
    Ads::FakeAdsManager& ads = frames.Create("Ads").AddComponent<Ads::FakeAdsManager>();
    RecordingPromos& promos = frames.Create("Promos").AddComponent<RecordingPromos>();
};

// The pointer is the index of the next point to fire, with special values for not positioned yet
// and for none left.
TEST_F(Placements, OnAFourColourPictureTheFirstColourOnlyPositionsAndTheSecondFiresTheHalfPoint) {
    // The two spellings of the type differ in case on purpose: the second must fire just as well.
    auto& tracker = Track({{0.25f, "interstitial", "Progress"}, {0.5f, "Interstitial", "ContentPercent10"}});
    EXPECT_EQ(tracker.NextPoint(), ContentProgressPlacementsTracker::NotPositioned);
    Progress(0.25f);
    EXPECT_THAT(Asked(), IsEmpty());
    // The first value places the pointer on the first point beyond it. The point at exactly 0.25
    // counts as passed, so the pointer goes to index 1.
    EXPECT_EQ(tracker.NextPoint(), 1);
    // Reaching a point exactly is enough to fire it.
    Progress(0.5f);
    EXPECT_THAT(Asked(), ElementsAre("interstitial ContentPercent10"));
    EXPECT_EQ(tracker.NextPoint(), ContentProgressPlacementsTracker::NoPointLeft);
    // With no point left, further progress asks for nothing more.
    Progress(0.75f);
    Progress(1.0f);
    EXPECT_THAT(Asked(), ElementsAre("interstitial ContentPercent10"));
}

TEST_F(Placements, AJumpFiresOnlyTheNextPointAndEndsTheList) {
    auto& tracker = Track({{0.25f, "rewarded", "Shop"}, {0.5f, "Rewarded", "Progress"}});
    Progress(0.0f);
    ASSERT_EQ(tracker.NextPoint(), 0);
    // The value passes both points, but just the one under the pointer fires. The pointer then
    // looks for a point beyond 0.75, finds none and ends, so the rewarded ad at 0.5 is never asked
    // for.
    Progress(0.75f);
    EXPECT_THAT(Asked(), ElementsAre("rewarded Shop"));
    EXPECT_EQ(tracker.NextPoint(), ContentProgressPlacementsTracker::NoPointLeft);
}

TEST_F(Placements, APointThatNamesNoPlaceOrPromoShowsNothingAndThePointerMovesOn) {
    promos.known = {"quests"};
    auto& tracker = Track({{0.2f, "interstitial", "Nowhere"},
                           {0.4f, "promo", "missing"},
                           {0.6f, "promo", "quests"},
                           {0.8f, "interstitial", ""},
                           {0.9f, "interstitial", "Progress"}});
    // 0.1 positions the pointer on index 0; 0.2 and 0.4 then use up the two unknown names, each
    // logging its own message, and leave it on index 2.
    for (const float progress : {0.1f, 0.2f, 0.4f}) Progress(progress);
    EXPECT_THAT(Asked(), IsEmpty());
    EXPECT_TRUE(log.Contains("ContentProgressPlacementsTracker: Can't find PLACE Nowhere"));
    EXPECT_TRUE(log.Contains("ContentProgressPlacementsTracker: Can't find PROMO missing"));
    EXPECT_EQ(tracker.NextPoint(), 2);

    // A known promo that can't show now still uses up its point: it isn't tried again once canShow
    // is back to true.
    promos.canShow = false;
    Progress(0.6f);
    EXPECT_THAT(promos.shown, IsEmpty()) << "a promo that can't show now does nothing";
    promos.canShow = true;
    // An empty place name asks for nothing, yet the pointer must move past it for the last point
    // to fire at 0.9.
    Progress(0.8f);  // the point without a place
    Progress(0.9f);
    EXPECT_THAT(Asked(), ElementsAre("interstitial Progress"));
}

TEST_F(Placements, APromoPointShowsItsPromoAndWithoutAPromoManagerShowsNothing) {
    promos.known = {"quests"};
    Track({{0.5f, "promo", "quests"}, {0.7f, "promo", "quests"}});
    Progress(0.1f);
    Progress(0.5f);
    EXPECT_THAT(promos.shown, ElementsAre("quests"));

    // The tracker above is still alive and hears the values below too, but its next point is at
    // 0.7, so 0.5 fires nothing there. The log message therefore comes from the later tracker.
    Core::ServiceLocator::Unbind<Ads::IPromoManager>();
    auto& later = Track({{0.5f, "promo", "quests"}});
    Progress(0.1f);
    Progress(0.5f);
    // The point is used up even though no manager could show its promo.
    EXPECT_EQ(later.NextPoint(), ContentProgressPlacementsTracker::NoPointLeft);
    EXPECT_THAT(promos.shown, ElementsAre("quests"));
    EXPECT_TRUE(log.ContainsSubstring("no promo manager; the promo quests can't be shown"));
}

TEST_F(Placements, SwitchedOffItNeverFiresAndThePointerStaysUnpositioned) {
    // The values pass the point and reach the end, so an enabled tracker would be positioned by
    // 0.0 and fire at 0.25.
    auto& tracker = Track({{0.25f, "interstitial", "Progress"}}, false);
    for (const float progress : {0.0f, 0.25f, 0.5f, 1.0f}) Progress(progress);
    EXPECT_THAT(Asked(), IsEmpty());
    // Still unpositioned rather than at the end: a disabled tracker ignores the first value as
    // well.
    EXPECT_EQ(tracker.NextPoint(), ContentProgressPlacementsTracker::NotPositioned);
}

}  // namespace
}  // namespace Tintora::ColoringTests
