// The network adapter over the scripted SDK: what it hands the SDK at start and in which order,
// the notices from the SDK's thread carried out on the loop in order, reloads and retries, and
// the banner's offsets.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/AdsTestSupport.h"
#include "engine/render/RenderService.h"

namespace Tintora::AdsTests {
namespace {

using Load = Core::Platform::ScriptedAdsSdk::LoadOutcome;
using Core::Platform::AdsSdkNoticeKind;

// Fixture whose handlers all append to one list, so a test can check the order across different
// event sources. It subscribes before Init, so a notice raised during initialisation would be in
// the list too; tests interested in later events clear it first.
class Adapter : public AdsTest {
protected:
    // The adapter alone on a fresh run, initialised with the kinds given.
    Ads::AdsPlatformApplovin& Start(bool appOpen = false, Ads::BANNER_POS bannerPos = Ads::BANNER_POS::BOTTOM) {
        // The adapter is built on the new launch and configured with the settings and the scripted
        // SDK before Init uses them. Tests that change settings must therefore do so before
        // calling Start.
        StartLaunch();
        auto& adapter = CreateObject("Applovin").AddComponent<Ads::AdsPlatformApplovin>();
        adapter.Configure(settings, sdk);
        // Set before the first subscription, because NameOf compares against this pointer's
        // sources when an event arrives.
        platform = &adapter;
        for (auto* source : {&adapter.RewardStarted(), &adapter.RewardCompleted(), &adapter.RewardCanceled(),
                             &adapter.RewardReady(), &adapter.InterstitialReady(), &adapter.RectChanged()}) {
            source->Subscribe([this, source] { events.push_back(NameOf(source)); });
        }
        adapter.Init(true, true, true, bannerPos, appOpen);
        return adapter;
    }
    // Sources are told apart by address. The last return is a fallback, so a source added to the
    // list in Start also needs its own comparison here, or it would be recorded as RectChanged.
    std::string NameOf(const Engine::EventSource<>* source) const {
        if (source == &platform->RewardStarted()) return "RewardStarted";
        if (source == &platform->RewardCompleted()) return "RewardCompleted";
        if (source == &platform->RewardCanceled()) return "RewardCanceled";
        if (source == &platform->RewardReady()) return "RewardReady";
        if (source == &platform->InterstitialReady()) return "InterstitialReady";
        return "RectChanged";
    }
    std::vector<std::string> Calls(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const auto& call : sdk->Calls()) {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test that does not scan the rest of the call.
            if (call.rfind(prefix, 0) == 0) found.push_back(call);
        }
        return found;
    }

    // Game time moves at most a third of a second per frame: quarter-second frames keep it real.
    void PassGameSeconds(double seconds) { PassFrames(static_cast<int>(seconds / 0.25) + 1, 0.25); }

    std::vector<std::string> events;
};

// Does not use Start, because the player service has to be bound between the launch and Init for
// its id to be available.
TEST_F(Adapter, StartsTheSdkWithTheRealConsentAndTheGeneratedIdThenSetsUpInOrder) {
    StartLaunch();
    auto& playerService = CreateObject("Player").AddComponent<TestPlayer>();
    Core::ServiceLocator::BindServicesFromComponent(playerService);
    auto& adapter = CreateObject("Applovin").AddComponent<Ads::AdsPlatformApplovin>();
    adapter.Configure(settings, sdk);
    adapter.Init(true, true, true, Ads::BANNER_POS::BOTTOM, false);
    EXPECT_FALSE(adapter.isInitialized()) << "initialised only once the SDK says so";
    Settle();
    ASSERT_TRUE(adapter.isInitialized());
    // The whole call list is compared, so an extra, missing or swapped call fails. Consent, key
    // and user id stand before InitializeSdk; the audio parameter, the banner and the loads follow
    // it.
    const std::vector<std::string> expected{"SetHasUserConsent false",
                                            "SetSdkKey " + std::string(SdkKey),
                                            "SetUserId " + std::string(PlayerId),
                                            "InitializeSdk",
                                            "SetExtraParameter return_audio_focus true",
                                            "CreateBanner " + std::string(BannerUnit) + " bottom",
                                            "SetBannerBackgroundColor " + std::string(BannerUnit),
                                            "LoadInterstitial " + std::string(InterstitialUnit),
                                            "LoadRewardedAd " + std::string(RewardedUnit)};
    EXPECT_EQ(sdk->Calls(), expected);

    // A later change of consent reaches the SDK inside the call, with no frame in between.
    adapter.SetUserConsent(true);
    EXPECT_EQ(sdk->Calls().back(), "SetHasUserConsent true");
    for (const auto& line : log.Messages()) {
        for (const char* secret : {SdkKey, InterstitialUnit, RewardedUnit, BannerUnit, AppOpenUnit}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << "logged a secret: " << line;
        }
    }
}

// Start binds no player service. The missing id costs a log line and the SetUserId call, but
// initialisation still completes.
TEST_F(Adapter, WithoutAPlayerIdTheNetworkGetsNone) {
    auto& adapter = Start();
    Settle();
    EXPECT_TRUE(adapter.isInitialized());
    EXPECT_TRUE(Calls("SetUserId").empty());
    EXPECT_TRUE(log.Contains("ApplovinAdsPlatform - can't use IUserInfoService.UserID"));
}

TEST_F(Adapter, AWatchedRewardedAdRaisesItsEventsInOrderOnTheLoop) {
    auto& adapter = Start();
    Settle();
    // Drops what the first loads raised, so the list below belongs to this one show.
    events.clear();
    adapter.ShowRewarded(PLACE::Shop);
    EXPECT_EQ(events, std::vector<std::string>{"RewardStarted"}) << "started at once";
    // Waits for the SDK's own thread, not for the loop: the notices have arrived but no frame has
    // run, so they must still be counted as recorded.
    sdk->WaitDelivered();
    EXPECT_GT(adapter.RecordedCount(), 0u) << "notices wait in the record until the loop flushes them";
    PassFrames(5, FrameSeconds);
    EXPECT_EQ(events.size(), 1u) << "not before 0.2 s of real time";
    Settle();
    // RewardCanceled also follows a fully watched ad, after RewardCompleted, so a listener can't
    // take it alone as a lost reward. The closing RewardReady belongs to the reload.
    EXPECT_EQ(events, (std::vector<std::string>{"RewardStarted", "RewardCompleted", "RectChanged", "RewardCanceled",
                                                "RectChanged", "RewardReady"}));
    // One load from the start and one after the ad was hidden.
    EXPECT_EQ(Calls("LoadRewardedAd").size(), 2u) << "reloaded once hidden";
}

TEST_F(Adapter, AFailedLoadIsRetriedAfterThreeSecondsOfGameTime) {
    auto& adapter = Start();
    // Both failures are queued before Settle lets the first load go out. The loads then run: fail,
    // 3 s, fail, 3 s, and the third, with nothing queued for it, succeeds.
    sdk->QueueLoad(RewardedUnit, Load::Fails);
    sdk->QueueLoad(RewardedUnit, Load::Fails);
    Settle();
    EXPECT_EQ(Calls("LoadRewardedAd").size(), 1u);
    // 3.0 / 0.25 + 1 gives 13 frames, or 3.25 s, so the retry time is passed and not just touched.
    // The Settle after it brings the SDK's answer back to the loop.
    PassGameSeconds(3.0);
    Settle();
    EXPECT_EQ(Calls("LoadRewardedAd").size(), 2u);
    PassGameSeconds(3.0);
    Settle();
    EXPECT_EQ(Calls("LoadRewardedAd").size(), 3u);
    EXPECT_TRUE(adapter.IsRewardedReady());
}

TEST_F(Adapter, ABannerReportsItsOffsetAtTheEdgeItWasShownFor) {
    // Initialised for the bottom but shown at the top below: the offset must follow the position
    // given to ShowBanner.
    auto& adapter = Start(false, Ads::BANNER_POS::BOTTOM);
    Settle();
    Engine::DeviceProfile profile = Engine::DeviceProfile::Phone();
    profile.dpi = 320.0f;
    RunLoop().Render().GetScreen().SetProfile(profile);
    // The screen profile and the banner height are set before ShowBanner, since the offset is read
    // right after it with no frame in between.
    sdk->SetAdaptiveBannerHeight(50.0f);
    adapter.ShowBanner(Ads::BANNER_TYPE::BANNER, Ads::BANNER_POS::TOP, PLACE::Progress);
    EXPECT_EQ(adapter.GetBannerOffset(), (Ads::BannerOffsets{{Ads::BANNER_POS::TOP, 110}, {Ads::BANNER_POS::BOTTOM, 0}}));
    adapter.HideBanners();
    // Hiding sets the offset to 0 and keeps both edges in the table.
    EXPECT_EQ(adapter.GetBannerOffset(), (Ads::BannerOffsets{{Ads::BANNER_POS::TOP, 0}, {Ads::BANNER_POS::BOTTOM, 0}}));
    Settle();
    // The list is not cleared after the start, so the 2 covers the whole run.
    EXPECT_EQ(std::count(events.begin(), events.end(), "RectChanged"), 2);
}

TEST_F(Adapter, InterstitialAndRewardedLoadingWaitForTheAppOpenUnitUpToTenSeconds) {
    settings._appOpenUnitID = AppOpenUnit;
    Start(true);
    // A pending load gives no answer, which leaves the timeout as the way on.
    sdk->QueueLoad(AppOpenUnit, Load::Pending);
    Settle();
    // The app open unit is itself loaded through LoadInterstitial, so the prefix finds it. Being
    // the single entry shows that the interstitial unit has not been asked for yet.
    EXPECT_EQ(Calls("LoadInterstitial"), std::vector<std::string>{"LoadInterstitial " + std::string(AppOpenUnit)});
    // 41 frames of 0.25 s make 10.25 s, just past the limit.
    PassGameSeconds(10.0);
    Settle();
    EXPECT_TRUE(log.Contains("AppOpen load Timeout"));
    EXPECT_EQ(Calls("LoadRewardedAd").size(), 1u);
}

}  // namespace
}  // namespace Tintora::AdsTests
