// The adapters of builds without their network's SDK: each operation's fixed answer and its
// warning, rewarded ads that complete inside the show request, interstitials that end inside it,
// and the ads service over such an adapter from its config's store entry.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsTestSupport.h"
#include "ads/build/StubAdsPlatformPrefabs.h"
#include "ads/platform/AdsPlatformAdmob.h"
#include "ads/platform/AdsPlatformVungle.h"

namespace Tintora::AdsTests {
namespace {

using Ads::AdsPlatformStub;
using Ads::BANNER_POS;
using Ads::BANNER_TYPE;

// One network's expectations: the platform name, the prefab address it is made from, and the exact
// text of its warning.
struct StubCase {
    const char* name;
    const char* address;
    const char* warning;
};

// Lets GoogleTest print the case by name in its output; without it the struct would be shown as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const StubCase& stub) { return out << stub.name; }

// Runs each test below once per StubCase. The adapter is made from its registered prefab, so the
// address is tested along with the behaviour.
class StubAdapters : public AdsTest, public ::testing::WithParamInterface<StubCase> {
protected:
    AdsPlatformStub& Make() {
        StartLaunch();
        Ads::RegisterStubAdsPlatformPrefabs(RunLoop().PrefabRegistry());
        instance = RunLoop().PrefabRegistry().Instantiate(GetParam().address);
        EXPECT_TRUE(instance);
        auto* adapter = instance->GetComponentInChildren<AdsPlatformStub>(true);
        EXPECT_NE(adapter, nullptr);
        return *adapter;
    }
    size_t Warnings() const {
        size_t count = 0;
        // Each comparison adds 0 or 1. The whole message must match at warning level, so a changed
        // wording makes the count fall short.
        for (const auto& message : log.Messages(Engine::LogLevel::Warning)) count += message == GetParam().warning;
        return count;
    }
    Engine::Ref<Engine::SceneObject> instance;
};

// The name and the subscriptions must stay silent, so they are used first, while the count is
// still 0. Each of the calls after that adds exactly one warning.
TEST_P(StubAdapters, EveryOperationWarnsAndGivesItsFixedAnswerButTheNameAndSubscriptions) {
    AdsPlatformStub& adapter = Make();
    const auto id = adapter.RewardReady().Subscribe([] {});
    adapter.RewardReady().Unsubscribe(id);
    EXPECT_EQ(adapter.PlatformName(), GetParam().name);
    EXPECT_EQ(Warnings(), 0u);

    adapter.Init(true, true, true, BANNER_POS::BOTTOM, true);
    // Interstitial and rewarded ads answer ready although isInitialized stays false further down,
    // so readiness says nothing about initialisation here.
    EXPECT_TRUE(adapter.IsInterstitialReady());
    EXPECT_TRUE(adapter.IsRewardedReady());
    EXPECT_FALSE(adapter.IsBannerReady());
    adapter.ShowBanner(BANNER_TYPE::BANNER, BANNER_POS::TOP, PLACE::Progress);
    adapter.HideBanners();
    EXPECT_EQ(adapter.GetBannerOffset(), std::nullopt) << "no offsets at all, not an empty table";
    EXPECT_FALSE(adapter.isInitialized());
    EXPECT_FALSE(adapter.IsSupportAppOpen());
    EXPECT_FALSE(adapter.IsAppOpenAdAvailable());
    adapter.ShowAppOpen(PLACE::Loading);
    adapter.LoadAppOpen();
    adapter.ShowRewarded(PLACE::Shop);  // no listeners: only the warning
    // Init, three readiness questions, ShowBanner, HideBanners, GetBannerOffset, isInitialized,
    // two app open questions, ShowAppOpen, LoadAppOpen and ShowRewarded make 13. An operation
    // added above changes this number.
    EXPECT_EQ(Warnings(), 13u);
}

TEST_P(StubAdapters, ARewardedAdCompletesAndAnInterstitialEndsInsideTheShowRequest) {
    AdsPlatformStub& adapter = Make();
    std::vector<std::string> events;
    // Two listeners on one source show that both are called, in the order they subscribed.
    adapter.RewardCompleted().Subscribe([&] { events.push_back("completed a"); });
    adapter.RewardCompleted().Subscribe([&] { events.push_back("completed b"); });
    adapter.InterstitialShowed().Subscribe([&] { events.push_back("interstitial showed"); });
    adapter.InterstitialClosed().Subscribe([&] { events.push_back("interstitial closed"); });
    // These sources must stay silent. RewardStarted is among them, so a listener can't count on a
    // start before the completion with these adapters.
    for (auto* never : {&adapter.RewardStarted(), &adapter.RewardCanceled(), &adapter.RewardErrorShowed(),
                        &adapter.RectChanged(), &adapter.AppOpenShowed(), &adapter.AppOpenClosed()}) {
        never->Subscribe([&] { events.push_back("unexpected"); });
    }

    adapter.ShowRewarded(PLACE::Shop);
    // Compared with no frame passed since the request, which proves the events were raised inside
    // the call.
    EXPECT_EQ(events, (std::vector<std::string>{"completed a", "completed b"}));
    adapter.ShowInterstitial(PLACE::Progress);
    EXPECT_EQ(events, (std::vector<std::string>{"completed a", "completed b", "interstitial showed", "interstitial closed"}));
    // Three half-second frames give a delayed event the time to show up.
    PassFrames(3, 0.5);
    EXPECT_EQ(events.size(), 4u) << "nothing comes later";
}

TEST_P(StubAdapters, TheAdsServiceOverTheStubGrantsARewardOnceAndEndsInterstitialsAtOnce) {
    // The tested address is spliced into the store entry between raw string pieces. The interval
    // after a rewarded ad is 0 because this test asks for an interstitial shortly after one.
    const std::string config = std::string(R"({"Stores":[{"Store":3,"AdsPlatformConfigTemplate":")") +
                               GetParam().address + R"("}],)" + R"("_adsPlacesRewarded":[{"Name":"Shop","Enabled":true,
        "RewardCurrency":[{"currencyId":"Coins","count":25}]}],"_interstitialIntervalAfterRewarded":0,
        "_adsPlacesInterstitial":[{"Name":"Progress","Enabled":true}]})";
    // The config names the adapter by address, so its prefab is registered through the callback
    // handed to the launch.
    LaunchWith(config, [this] { Ads::RegisterStubAdsPlatformPrefabs(RunLoop().PrefabRegistry()); });
    ASSERT_TRUE(ads->IsAdsAvailibleOnThisStore());
    EXPECT_EQ(ads->AdsPlatformName(), GetParam().name);
    EXPECT_EQ(ads->GetBannerOffsets(), std::nullopt);

    std::vector<std::string> order;
    ads->RewardCompleted().Subscribe([&](PLACE place, std::string custom) {
        order.push_back("completed " + EnumToString(place) + " " + custom);
    });
    ASSERT_TRUE(ads->IsAnyRewardedReady(PLACE::Shop));
    ads->ShowRewarded(PLACE::Shop, "bonus", [&] { order.push_back("success"); }, [&] { order.push_back("failure"); });
    // The service's event comes before the request's own success callback and carries the custom
    // text. No failure is recorded, and no frame was needed.
    EXPECT_EQ(order, (std::vector<std::string>{"completed Shop bonus", "success"}));
    EXPECT_EQ(ledger->GetCurrency(CURRENCY::Coins), 25);
    EXPECT_FALSE(ads->IsAdsShowedNow());
    PassFrames(3, 0.5);
    // Read again after 1.5 s, so a second grant arriving late would show as 50.
    EXPECT_EQ(ledger->GetCurrency(CURRENCY::Coins), 25) << "one grant per request";

    order.clear();
    ASSERT_TRUE(ads->IsAnyInterstitialReady(PLACE::Progress, true));
    ads->ShowInterstitial(PLACE::Progress, [&] { order.push_back("showed"); }, [&] { order.push_back("closed"); });
    EXPECT_EQ(order, (std::vector<std::string>{"showed", "closed"}));
    EXPECT_FALSE(ads->IsAdsShowedNow()) << "a later request is not refused as another ad on screen";
    // An empty custom text and a null failure callback are both accepted here.
    ads->ShowRewarded(PLACE::Shop, "", [&] { order.push_back("success"); }, nullptr);
    // The completion event also adds an entry to the list, so just the last one, the callback's,
    // is compared.
    EXPECT_EQ(order.back(), "success");
    // Two rewarded requests of 25 each; the interstitial between them added nothing.
    EXPECT_EQ(ledger->GetCurrency(CURRENCY::Coins), 50);
}

// The last argument turns the case name into the test's suffix. GoogleTest needs these suffixes
// unique and free of spaces and punctuation. A further stub is covered by adding its row here.
INSTANTIATE_TEST_SUITE_P(
    Networks, StubAdapters,
    ::testing::Values(StubCase{"Admob", Ads::AdmobPlatformAddress, Ads::AdsPlatformAdmob::MissingSdkWarning},
                      StubCase{"Vungle", Ads::VunglePlatformAddress, Ads::AdsPlatformVungle::MissingSdkWarning}),
    [](const ::testing::TestParamInfo<StubCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Tintora::AdsTests
