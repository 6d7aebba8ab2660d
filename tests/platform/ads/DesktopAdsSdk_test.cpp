// The desktop ad SDK: units become ready after their load delay, shows go to the stage, and the
// notices follow in the order a real SDK sends them, the reward only for an ad watched to its end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/DesktopAdsSdk.h"

namespace {

using namespace Tintora::Core::Platform;
using Kind = AdsSdkNoticeKind;

constexpr const char* Rewarded = "rewarded";
constexpr const char* Interstitial = "interstitial";

// A stage that keeps the ad it was asked to play, for the test to end.
class HeldStage final : public IHouseAdStage {
public:
    // Nothing is played: the end callback is kept, and the ad counts as running until the test
    // calls onEnd with the way it ended.
    void PlayFullScreen(HouseAdFormat playedFormat, const std::string& playedPlacement, EndCallback end) override {
        format = playedFormat;
        placement = playedPlacement;
        onEnd = std::move(end);
    }
    void ShowBanner(bool top, float heightPoints) override {
        atTop = top;
        height = heightPoints;
    }
    // A height of 0 is how this stage records that no banner is showing.
    void HideBanner() override { height = 0.0f; }

    // Starts as Interstitial, so a test that expects Rewarded or AppOpen passes only if the SDK
    // really passed that format.
    HouseAdFormat format = HouseAdFormat::Interstitial;
    std::string placement;
    EndCallback onEnd;
    bool atTop = false;
    float height = 0.0f;
};

struct Heard {
    std::vector<Kind> kinds;
    void Clear() { kinds.clear(); }
};

class DesktopAdsSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdk.SetStage(&stage);
        // Only the kind of each notice is kept, in order of arrival, which is what the tests
        // compare.
        sdk.SetListener([this](const AdsSdkNotice& notice) { heard.kinds.push_back(notice.kind); });
    }

    DesktopAdsSdk sdk;
    HeldStage stage;
    Heard heard;
};

TEST_F(DesktopAdsSdkTest, InitialisesWithTheConsentAndIdItIsGiven) {
    sdk.SetHasUserConsent(true);
    sdk.SetSdkKey("key");
    sdk.SetUserId("player");
    sdk.InitializeSdk();
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_TRUE(sdk.HasUserConsent());
    EXPECT_EQ(sdk.UserId(), "player");
    // The notice arrives within InitializeSdk, without time being advanced.
    EXPECT_EQ(heard.kinds, std::vector<Kind>{Kind::Initialized});
}

TEST_F(DesktopAdsSdkTest, AUnitIsReadyOnlyOnceItsLoadDelayIsOver) {
    sdk.LoadRewardedAd(Rewarded);
    sdk.Advance(DesktopAdsSdk::LoadDelaySeconds * 0.5);
    EXPECT_FALSE(sdk.IsRewardedAdReady(Rewarded));
    EXPECT_TRUE(heard.kinds.empty());
    // The second half brings the total to exactly the load delay, so a unit is ready when the
    // delay is reached, not only once it is passed.
    sdk.Advance(DesktopAdsSdk::LoadDelaySeconds * 0.5);
    EXPECT_TRUE(sdk.IsRewardedAdReady(Rewarded));
    EXPECT_EQ(heard.kinds, std::vector<Kind>{Kind::RewardedLoaded});
}

struct RewardedEnd {
    const char* name;
    HouseAdEnd end;
    std::vector<Kind> notices;
};

class DesktopRewardedEnd : public DesktopAdsSdkTest, public ::testing::WithParamInterface<RewardedEnd> {};

TEST_P(DesktopRewardedEnd, SendsTheRewardOnlyForAnAdWatchedToItsEnd) {
    sdk.LoadRewardedAd(Rewarded);
    sdk.Advance(DesktopAdsSdk::LoadDelaySeconds);
    // Drops the RewardedLoaded notice, so the lists compared below begin with the show.
    heard.Clear();
    sdk.ShowRewardedAd(Rewarded, "BoosterHint");
    EXPECT_EQ(stage.format, HouseAdFormat::Rewarded);
    EXPECT_FALSE(sdk.IsRewardedAdReady(Rewarded)) << "a shown unit must load again";
    EXPECT_EQ(heard.kinds, std::vector<Kind>{Kind::RewardedDisplayed});
    ASSERT_TRUE(stage.onEnd);
    stage.onEnd(GetParam().end);
    // The notices are not cleared between show and end, so each expected list starts with
    // RewardedDisplayed. Revenue is reported for both ends; the reward comes only for Watched,
    // between the revenue and the hidden notice.
    EXPECT_EQ(heard.kinds, GetParam().notices);
}

// The last argument names each case after its entry, so a failure reads as Watched or Left instead
// of a number. GoogleTest accepts only letters, digits and underscores in such names.
INSTANTIATE_TEST_SUITE_P(
    Ends, DesktopRewardedEnd,
    ::testing::Values(RewardedEnd{"Watched", HouseAdEnd::Watched,
                                  {Kind::RewardedDisplayed, Kind::RevenuePaid, Kind::RewardedReceivedReward, Kind::RewardedHidden}},
                      RewardedEnd{"Left", HouseAdEnd::Left, {Kind::RewardedDisplayed, Kind::RevenuePaid, Kind::RewardedHidden}}),
    [](const ::testing::TestParamInfo<RewardedEnd>& info) { return std::string(info.param.name); });

TEST_F(DesktopAdsSdkTest, AShowOfAUnitNotReadyFailsToDisplayWithoutTheStage) {
    sdk.ShowRewardedAd(Rewarded, "BoosterHint");
    sdk.ShowInterstitial(Interstitial, "PatternCompleted");
    // An empty callback means the stage was never asked to play. Both failures are reported during
    // the show calls.
    EXPECT_FALSE(stage.onEnd);
    EXPECT_EQ(heard.kinds, (std::vector<Kind>{Kind::RewardedDisplayFailed, Kind::InterstitialDisplayFailed}));
}

TEST_F(DesktopAdsSdkTest, TheAppOpenUnitPlaysAsAnAppOpenAdAndEndsHidden) {
    // The app-open unit goes through the interstitial calls; this id alone makes the SDK ask the
    // stage for the AppOpen format. Its end is reported as InterstitialHidden, and no displayed
    // notice comes before the revenue.
    sdk.SetAppOpenUnit("app-open");
    sdk.LoadInterstitial("app-open");
    sdk.Advance(DesktopAdsSdk::LoadDelaySeconds);
    heard.Clear();
    sdk.ShowInterstitial("app-open", "Loading");
    EXPECT_EQ(stage.format, HouseAdFormat::AppOpen);
    stage.onEnd(HouseAdEnd::Watched);
    EXPECT_EQ(heard.kinds, (std::vector<Kind>{Kind::RevenuePaid, Kind::InterstitialHidden}));
}

TEST_F(DesktopAdsSdkTest, TheBannerShowsWhereItWasCreatedAndHides) {
    sdk.CreateBanner("banner", false);
    sdk.ShowBanner("banner");
    EXPECT_FALSE(stage.atTop);
    // The height was 0 before the show, so this value proves that the banner reached the stage.
    EXPECT_EQ(stage.height, DesktopAdsSdk::BannerHeightPoints);
    sdk.HideBanner("banner");
    EXPECT_EQ(stage.height, 0.0f);
    EXPECT_FALSE(sdk.IsBannerShown());
}

}  // namespace
