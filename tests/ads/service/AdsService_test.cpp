// The ads service over the network adapter and a scripted SDK: the interstitial click gates and
// rests on unscaled time, the rewarded cool-down across restarts, a rewarded ad completed on the
// SDK's thread, no-ads mode, and requests that can't be shown ending with their callbacks.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdsTestSupport.h"
#include "ads/views/InterstitialPopupData.h"
#include "support/RecordingPopups.h"
#include "ui/popups/IPopupsManager.h"
#include "core/dates/DateUtils.h"
#include "engine/LoopServices.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/time/Time.h"

namespace Tintora::AdsTests {
namespace {

using Ads::AdsService;
using Outcome = Core::Platform::ScriptedAdsSdk::ShowOutcome;

// Builds one entry of the interstitial places as a bare JSON object; the caller supplies the field
// name and the array brackets. std::to_string writes a float with six decimals, so 10.0f becomes
// 10.000000, which is still a valid JSON number.
std::string InterstitialPlace(int firstSession, int clicks, float intervalSeconds = 0.0f) {
    return R"({"Name":"Progress","Enabled":true,"ClicksNeedToShowFirstSession":)" + std::to_string(firstSession) +
           R"(,"ClicksNeedToShow":)" + std::to_string(clicks) + R"(,"IntervalSeconds":)" +
           std::to_string(intervalSeconds) + "}";
}

// Returns a whole field, name included and with no comma at either end. It can therefore come
// first in ConfigWith, and whatever a test adds after it must begin with a comma.
std::string RewardedShop(int minutes) {
    return R"("_adsPlacesRewarded":[{"Name":"Shop","Enabled":true,"Reward":"25","MinutesInterval":)" +
           std::to_string(minutes) + R"(,"RewardCurrency":[{"currencyId":"Coins","count":25}]}])";
}

// One gate setting and the answers expected from successive readiness checks in a run. The length
// of answers also sets how many checks are made.
struct ClickGateCase {
    int firstSession;
    int clicks;
    std::vector<bool> answers;
};

class ClickGates : public AdsTest, public ::testing::WithParamInterface<ClickGateCase> {};

// The same answers are expected from both launches, so neither gate may carry its count over to
// the next run, and the first-session gate applies in the second launch too.
TEST_P(ClickGates, EveryReadinessTestCountsAndANewLaunchCountsAgain) {
    const ClickGateCase& gate = GetParam();
    const std::string config =
        ConfigWith(R"("_adsPlacesInterstitial":[)" + InterstitialPlace(gate.firstSession, gate.clicks) + "]");
    for (int launch = 0; launch < 2; ++launch) {
        Launch(config);
        std::vector<bool> answers;
        for (size_t i = 0; i < gate.answers.size(); ++i) {
            // The second argument alternates between true and false while the expected answers
            // ignore it: a check counts as a click with either value.
            answers.push_back(ads->IsAnyInterstitialReady(PLACE::Progress, i % 2 == 0));
        }
        EXPECT_EQ(answers, gate.answers) << "launch " << launch;
    }
}

// The two gates add up, and the first check allowed is number firstSession + clicks + 1. With 1
// and 2, checks one to three are refused and the fourth passes; with 0 and 0 the first passes.
// Once open, the gate stays open for further checks as long as nothing is shown.
INSTANTIATE_TEST_SUITE_P(Gates, ClickGates,
                         ::testing::Values(ClickGateCase{1, 2, {false, false, false, true, true}},
                                           ClickGateCase{0, 2, {false, false, true}},
                                           ClickGateCase{2, 0, {false, false, true}},
                                           ClickGateCase{0, 0, {true, true}}));

// With a gate of two clicks, the check is click one and the refused show is click two, so the next
// check is the third and passes. Code that checks before it shows uses up the gate twice as fast.
TEST_F(AdsTest, ACheckFollowedByAShowCountsTwoClicks) {
    Launch(ConfigWith(R"("_adsPlacesInterstitial":[)" + InterstitialPlace(0, 2) + "]"));
    int closed = 0;
    EXPECT_FALSE(ads->IsAnyInterstitialReady(PLACE::Progress, false));
    // No frame passes before closed is tested, so a refused show has to run its close callback
    // inside the call itself.
    ads->ShowInterstitial(PLACE::Progress, nullptr, [&] { ++closed; });
    EXPECT_EQ(closed, 1) << "a refused show still closes";
    EXPECT_TRUE(ads->IsAnyInterstitialReady(PLACE::Progress, false));
}

// The rest that holds is the longer of the global and the place interval; the two are not added,
// and the place does not override the global one.
struct RestCase {
    int globalInterval;
    float placeInterval;
    double refusedUntil;  // unscaled seconds after the close that are still refused
};

class InterstitialRests : public AdsTest, public ::testing::WithParamInterface<RestCase> {};

// Shows one interstitial, stops game time, then checks readiness shortly before and shortly after
// the expected end of the rest.
TEST_P(InterstitialRests, RunOnUnscaledTimeEvenWhileTheGameIsPaused) {
    const RestCase& rest = GetParam();
    Launch(ConfigWith(R"("_interstitialInterval":)" + std::to_string(rest.globalInterval) +
                      R"(,"_adsPlacesInterstitial":[)" + InterstitialPlace(0, 0, rest.placeInterval) + "]"));
    std::vector<std::string> order;
    ads->ShowInterstitial(PLACE::Progress, [&] { order.push_back("showed"); }, [&] { order.push_back("closed"); });
    Settle();
    ASSERT_EQ(order, (std::vector<std::string>{"showed", "closed"}));
    EXPECT_FALSE(ads->IsAdsShowedNow());

    // At time scale zero scaled time stands still, so a rest counted on it would never end and the
    // last check would fail.
    RunLoop().FrameTime().SetTimeScale(0.0);
    // Settle has already passed this much time, and the rest began within it at the ad's close, so
    // it is taken off the wait.
    const double settled = SettleRounds * FramesPerRound * FrameSeconds;
    // Aims at 1 s before the end, and the cast rounds down to whole half-second frames. For a 12 s
    // rest that is 10.5 to 11 s after the show; the five frames below add 2.5 s and reach 13 to
    // 13.5 s. The spare second covers the time between show and close. A rest shorter than the
    // settling time plus 1 s would give a negative frame count.
    PassFrames(static_cast<int>((rest.refusedUntil - settled - 1.0) / 0.5), 0.5);
    EXPECT_FALSE(ads->IsAnyInterstitialReady(PLACE::Progress, true));
    PassFrames(5, 0.5);
    EXPECT_TRUE(ads->IsAnyInterstitialReady(PLACE::Progress, true));
}

// The global interval wins with 30 against 10, the place wins with 12 against 5, and a place
// interval of 0 leaves the global 8 in force.
INSTANTIATE_TEST_SUITE_P(Rests, InterstitialRests,
                         ::testing::Values(RestCase{30, 10.0f, 30.0}, RestCase{5, 12.0f, 12.0}, RestCase{8, 0.0f, 8.0}));

TEST_F(AdsTest, ACompletedRewardedAdRestsInterstitialsACancelledOneDoesNot) {
    const std::string config = ConfigWith(RewardedShop(0) + R"(,"_interstitialIntervalAfterRewarded":2,
        "_adsPlacesInterstitial":[)" + InterstitialPlace(0, 0) + "]");
    // Each outcome gets its own launch, so the rest left by the watched ad can't reach the
    // cancelled case.
    for (const Outcome outcome : {Outcome::Watched, Outcome::Closed}) {
        Launch(config);
        sdk->QueueShow(RewardedUnit, outcome);
        ads->ShowRewarded(PLACE::Shop, "", nullptr, nullptr);
        // Waits for the SDK's thread and then passes a counted number of frames. Settle would pass
        // more time of its own and eat into the 2 s rest being measured.
        sdk->WaitDelivered();
        PassFrames(11, FrameSeconds);  // the flush after 0.2 s, then one frame more
        const bool watched = outcome == Outcome::Watched;
        // Watched: refused now and allowed after the two seconds below. Closed early: allowed at
        // once, as no rest was started.
        EXPECT_EQ(ads->IsAnyInterstitialReady(PLACE::Progress, true), !watched);
        PassFrames(2, 1.0);
        EXPECT_TRUE(ads->IsAnyInterstitialReady(PLACE::Progress, true));
    }
}

// The cool-down is 5 minutes, or 300 s, and its date is kept in the preferences under a key that
// ends with the place's name, which is how it outlives the service.
TEST_F(AdsTest, TheRewardedCoolDownHoldsAcrossARestartOnTheWallClock) {
    const std::string config = ConfigWith(RewardedShop(5));
    Launch(config);
    ASSERT_TRUE(ads->IsAnyRewardedReady(PLACE::Shop));
    ads->ShowRewarded(PLACE::Shop, "", nullptr, nullptr);
    Settle();
    ASSERT_TRUE(Engine::Preferences::HasKey("ADS_REWARD_DATE_KEYShop"));

    // 240 of the 300 s are over, so the new run must still refuse and report a time left above
    // zero.
    Clock().SetUtcNowTicks(Clock().UtcNowTicks() + static_cast<int64_t>(4 * 60) * Engine::TicksPerSecond);
    Launch(config);
    EXPECT_FALSE(ads->IsAnyRewardedReady(PLACE::Shop));
    EXPECT_GT(ads->GetTimeForRewardedReady(PLACE::Shop).TotalSeconds(), 0.0);

    // 240 + 61 = 301 s, one second past the cool-down.
    Clock().SetUtcNowTicks(Clock().UtcNowTicks() + static_cast<int64_t>(61) * Engine::TicksPerSecond);
    Launch(config);
    EXPECT_TRUE(ads->IsAnyRewardedReady(PLACE::Shop));

    Engine::Preferences::SetString("ADS_REWARD_DATE_KEYShop", "not a date");
    EXPECT_TRUE(ads->IsAnyRewardedReady(PLACE::Shop)) << "an unreadable date holds nothing back";
}

// The SDK reports from its own thread, and the service acts on the notices in later frames. Here
// it gets two reward notices and a close for one show, and must turn them into one completion and
// no cancel.
TEST_F(AdsTest, ARewardWatchedOnTheSdkThreadGrantsOnceThenItsCloseIsIgnored) {
    Launch(ConfigWith(RewardedShop(0)));
    std::vector<std::string> events;
    ads->RewardStarted().Subscribe([&](PLACE) { events.push_back("started"); });
    ads->RewardCompleted().Subscribe([&](PLACE place, std::string custom) {
        events.push_back("completed " + EnumToString(place) + " " + custom);
    });
    ads->RewardCanceled().Subscribe([&](PLACE) { events.push_back("canceled"); });
    int successes = 0;
    int failures = 0;
    ads->ShowRewarded(PLACE::Shop, "bonus", [&] { ++successes; }, [&] { ++failures; });
    EXPECT_TRUE(ads->IsAdsShowedNow());
    // The network repeats its reward notice before the close.
    sdk->Send({Core::Platform::AdsSdkNoticeKind::RewardedReceivedReward, RewardedUnit, {}});
    Settle();

    // The whole list is compared, so a second completed from the repeated notice or a canceled
    // from the close would fail here.
    EXPECT_EQ(events, (std::vector<std::string>{"started", "completed Shop bonus"}));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    // 25 is a single grant of the place's RewardCurrency; a grant for each notice would give 50.
    EXPECT_EQ(ledger->GetCurrency(CURRENCY::Coins), 25);
    EXPECT_FALSE(ads->IsAdsShowedNow());
    std::vector<std::string> adEvents;
    // The journal also holds lines that are not about ads, such as the currency grant looked for
    // below, so only the ad events are compared, in order.
    for (const auto& line : journal) {
        if (line.rfind("tn_ads_", 0) == 0) adEvents.push_back(line);
    }
    EXPECT_EQ(adEvents, (std::vector<std::string>{"tn_ads_rewarded_showed 0 pr_ad_network=Applovin pr_placement=Shop",
                                                  "tn_ads_rewarded_complete 0 pr_ad_network=Applovin pr_placement=Shop"}));
    bool grantedForAds = false;
    // Both words must stand in the same line; a Coins line with another reason does not count.
    for (const auto& line : journal) grantedForAds |= line.find("Coins") != std::string::npos && line.find("Ads") != std::string::npos;
    EXPECT_TRUE(grantedForAds) << "the grant is reported with the ads reason";
}

// The place's reward, the caller's own grant and the count of rewarded ads must land in the save
// together. If they were split over two writes, a run ending between them would keep only a part.
TEST_F(AdsTest, ACompletedRewardedAdsGrantAndItsCountReachTheSaveInOneWriteThatTheNextRunReads) {
    const std::string config = ConfigWith(
        R"("_adsPlacesRewarded":[{"Name":"Shop","Enabled":true,"RewardCurrency":[{"currencyId":"Coins","count":25},
        {"currencyId":"Hint","count":2}]}])");
    Launch(config);
    // Reads the document anew at each call, so the same lambda serves before and after the
    // relaunch.
    const auto granted = [this] { return document.root["AdsService"]["_rewardedGranted"]; };
    // The caller grants for the ad too: it joins the same write.
    ads->ShowRewarded(PLACE::Shop, "", [this] { ledger->AddCurrency(CURRENCY::Hint, 1, REASON::Ads, "caller", PLACE::Shop); },
                      nullptr);
    // Taken after the show call, so that writes made by the launch or by opening the ad are left
    // out of the difference.
    const int writesBefore = save->Writes();
    Settle();
    EXPECT_EQ(save->Writes() - writesBefore, 1) << "no write holds a part of the grant";
    EXPECT_EQ(granted(), 1);

    // The next run reads the document as that one write left it.
    Launch(config);
    EXPECT_EQ(ledger->GetCurrency(CURRENCY::Coins), 25);
    // Two from the place's reward and one from the caller's success callback.
    EXPECT_EQ(ledger->GetCurrency(CURRENCY::Hint), 3);
    EXPECT_EQ(granted(), 1);
    Settle();
    EXPECT_EQ(ledger->GetCurrency(CURRENCY::Coins), 25) << "nothing is granted again in the next run";
}

TEST_F(AdsTest, NoAdsStopsInterstitialsAndBannersButNotRewardedForTheRestOfTheRun) {
    Launch(ConfigWith(RewardedShop(0) + R"(,"_adsPlacesInterstitial":[)" + InterstitialPlace(0, 0) +
                      R"(],"_adsPlacesBanner":[{"Name":"Progress","Enabled":true,"Position":1}])"));
    ads->ShowBanner(PLACE::Progress);
    ASSERT_TRUE(ads->IsBannerShowed());

    // The service reacts to the currency change itself: the banner is gone right after this call,
    // with no frame in between.
    ledger->AddCurrency(CURRENCY::Noads, 1, REASON::Buy, "noads", PLACE::Shop);
    EXPECT_FALSE(ads->IsBannerShowed());
    EXPECT_FALSE(ads->IsAnyInterstitialReady(PLACE::Progress, true));
    EXPECT_FALSE(ads->IsBannerReady(PLACE::Progress));
    EXPECT_TRUE(ads->IsAnyRewardedReady(PLACE::Shop));

    // Taking the currency away again does not bring the ads back; the mode is latched for the run
    // and not read from the balance at each check.
    ledger->SetCurrencyBalance(CURRENCY::Noads, 0, REASON::Cheat, "", PLACE::Shop);
    EXPECT_FALSE(ads->IsAnyInterstitialReady(PLACE::Progress, true)) << "no-ads mode lasts the run";
}

TEST_F(AdsTest, RequestsThatCannotShowEndWithTheirCallbacks) {
    Launch(ConfigWith(RewardedShop(0) + R"(,"_adsPlacesInterstitial":[)" + InterstitialPlace(0, 0) + "]"));
    int failures = 0;
    int closed = 0;
    std::vector<PLACE> errors;
    ads->RewardErrorShowed().Subscribe([&](PLACE place) { errors.push_back(place); });

    // A rewarded request while another ad is on screen.
    ads->ShowRewarded(PLACE::Shop, "", nullptr, nullptr);
    // The first ad is still open, as no frame has passed. The refusal calls the failure callback
    // at once but raises no RewardErrorShowed, which is why errors holds a single Shop further
    // down, from the request without fill.
    ads->ShowRewarded(PLACE::Shop, "", nullptr, [&] { ++failures; });
    EXPECT_EQ(failures, 1);
    Settle();

    // No fill: the network has no ad.
    sdk->SetReady(RewardedUnit, false);
    sdk->SetReady(InterstitialUnit, false);
    ads->ShowRewarded(PLACE::Shop, "", nullptr, [&] { ++failures; });
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(errors, std::vector<PLACE>{PLACE::Shop});
    ads->ShowInterstitial(PLACE::Progress, nullptr, [&] { ++closed; });
    EXPECT_EQ(closed, 1);

    // No adapter at all.
    Launch(ConfigWith(RewardedShop(0)), false);
    EXPECT_FALSE(ads->IsAdsAvailibleOnThisStore());
    EXPECT_EQ(ads->AdsPlatformName(), "undefined");
    ads->ShowRewarded(PLACE::Shop, "", nullptr, [&] { ++failures; });
    ads->ShowInterstitial(PLACE::Progress, nullptr, [&] { ++closed; });
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(ads->IsAdsShowedNow());
}

// An empty SDK key keeps the adapter from initialising. The launch is put together by hand so that
// the state between Load and the end of the wait can be seen. The config also asks for an app-open
// ad at the start, and loading must end even so.
TEST_F(AdsTest, AnAdapterThatNeverInitialisesDoesNotHoldLoading) {
    settings.SDKKey.clear();
    WriteConfig("AdsService", ConfigWith(R"("_appOpenEnabledOnStart":true,"_appOpenStartSession":1)"));
    StartLaunch();
    ledger = &LoadService<Economy::CurrencyService>("Currencies");
    player = &CreateService<TestPlayer>("Player");
    RegisterPlatform();
    auto& service = CreateService<AdsService>("Ads");
    service.Load();
    EXPECT_FALSE(service.IsLoaded());
    // The cast drops any fraction of the wait, and the extra one-second frame carries the clock
    // past the limit.
    PassFrames(static_cast<int>(AdsService::AdapterInitWaitSeconds) + 1, 1.0);
    EXPECT_TRUE(service.IsLoaded());
    EXPECT_TRUE(log.Contains("ApplovinAdsPlatform SDKKey must be setup!"));
    EXPECT_TRUE(log.Contains("AdsService : LoadCompleted"));
}

}  // namespace
}  // namespace Tintora::AdsTests

namespace Tintora::AdsTests {
namespace {

// A place that asks first opens the configured popup over the current one; the interstitial
// shows only through the popup's show action, and a refusal runs the caller's close.
TEST_F(AdsTest, APlaceThatAsksFirstOpensThePermissionPopupWithItsActions) {
    // Both click gates are zero, so the permission popup is all that stands between the request
    // and the ad.
    const std::string place =
        R"({"Name":"Progress","Enabled":true,"ClicksNeedToShowFirstSession":0,"ClicksNeedToShow":0,"ShowPermissionPopup":true})";
    for (const bool agree : {true, false}) {
        Launch(ConfigWith(R"("_permitInterstitialPopup":"PopupPermitInterstitial","_adsPlacesInterstitial":[)" + place + "]"));
        auto& popups = CreateObject("Popups").AddComponent<TestSupport::RecordingPopups>();
        // Bound after the launch, so the service has to look up the popups manager when it needs
        // it and not keep what it found at its start.
        Core::ServiceLocator::Bind<UI::IPopupsManager>(&popups);
        std::vector<std::string> order;
        ads->ShowInterstitial(PLACE::Progress, [&] { order.push_back("showed"); }, [&] { order.push_back("closed"); });
        Settle();
        ASSERT_EQ(popups.shown.size(), 1u);
        EXPECT_EQ(popups.shown[0].type, POPUP::PopupPermitInterstitial);
        EXPECT_EQ(popups.shown[0].option, UI::PopupShow::STACK);
        // Settling has passed frames and still neither callback has run: the request waits for the
        // player's choice, however long that takes.
        EXPECT_TRUE(order.empty());
        const std::optional<Ads::InterstitialPopupData> data =
            Ads::ReadInterstitialPopupData(popups.shown[0].data, "PermitInterstitialPopup");
        ASSERT_TRUE(data);
        EXPECT_EQ(data->place, PLACE::Progress);
        (agree ? data->showInterstitial : data->onClose)();
        Settle();
        // Agreeing gives the usual pair of a shown ad. Refusing runs the close alone, so the
        // caller goes on without ever being told that an ad was shown.
        const std::vector<std::string> expected = agree ? std::vector<std::string>{"showed", "closed"}
                                                        : std::vector<std::string>{"closed"};
        EXPECT_EQ(order, expected);
        Core::ServiceLocator::Unbind<UI::IPopupsManager>();
    }
}

}  // namespace
}  // namespace Tintora::AdsTests

namespace Tintora::AdsTests {
namespace {

// The shipped config's places one after another, as a player meets them: the half-picture break,
// the final chest's close, leaving the finished picture, the next picture's half. Its global rest
// keeps the second of any two of them from following the first within the rest.
TEST_F(AdsTest, TheShippedRestKeepsAnyTwoInterstitialsOfAPictureApart) {
    // Reads the real asset, so a change to the shipped rest or to these places is tested here as
    // well.
    const auto shipped = Engine::Files::ReadText(std::filesystem::path(TINTORA_ASSETS_DIR) / "ServiceConfigs" / "AdsService.json");
    ASSERT_TRUE(shipped);
    nlohmann::json config = nlohmann::json::parse(shipped.value);
    // Only the store entry is replaced, to point at the test's platform template; the rest of the
    // shipped config stays as it is.
    config["Stores"] = nlohmann::json::parse(R"([{"Store":3,"AdsPlatformConfigTemplate":")" + std::string(PlatformTemplate) + "\"}]");
    const int rest = config["_interstitialInterval"].get<int>();
    ASSERT_GE(rest, 60) << "a minute at the least between two interstitials";
    // The pairs form a cycle, so each of the three places is tested once as the first ad and once
    // as the follower.
    const std::pair<PLACE, PLACE> followers[] = {{PLACE::Progress, PLACE::OpenRewardClose},
                                                 {PLACE::OpenRewardClose, PLACE::PatternCompleted},
                                                 {PLACE::PatternCompleted, PLACE::Progress}};
    for (const auto& [first, second] : followers) {
        SCOPED_TRACE(EnumToString(first) + " then " + EnumToString(second));
        Launch(config.dump());
        // Readiness at the very first check also shows that this place has no click gate in the
        // shipped config, so later refusals come from the rest.
        ASSERT_TRUE(ads->IsAnyInterstitialReady(first, false));
        int closed = 0;
        ads->ShowInterstitial(first, nullptr, [&] { ++closed; });
        Settle();
        ASSERT_EQ(closed, 1);
        // With a rest of 60 this passes 58 s on top of the settling after the close, which is
        // still short of the end; the two further seconds below complete it. This holds while
        // settling takes less than 2 s.
        PassFrames(rest - 2, 1.0);
        EXPECT_FALSE(ads->IsAnyInterstitialReady(second, false));
        ads->ShowInterstitial(second, nullptr, [&] { ++closed; });
        EXPECT_EQ(closed, 2) << "refused, and the caller goes on";
        EXPECT_FALSE(ads->IsAdsShowedNow());
        PassFrames(2, 1.0);
        EXPECT_TRUE(ads->IsAnyInterstitialReady(second, false));
    }
}

}  // namespace
}  // namespace Tintora::AdsTests
