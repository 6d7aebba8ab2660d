// The ads configuration and its place models: what the service reads from its asset, entries
// that can't work skipped with an error, the place matching rule, the place rest and the
// app-open currency gate.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsTestSupport.h"
#include "ads/config/AdsServiceConfig.h"

namespace Tintora::AdsTests {
namespace {

using Ads::AdsServiceConfig;

TEST_F(AdsTest, PlaceEntriesThatCannotWorkAreSkippedWithAnErrorAndTheRestStay) {
    // Five of the six entries break a rule, and a bad one doesn't take its neighbours with it:
    // BoosterHint comes after two skipped entries and still has to work.
    Launch(ConfigWith(R"("_adsPlacesRewarded":[{"Name":"","Enabled":true},{"Name":"Shop","Enabled":true,"MinutesInterval":-3},
        {"Name":"BoosterHint","Enabled":true,"Reward":"x7"}],
        "_adsPlacesInterstitial":[{"Name":"Progress","Enabled":true,"ClicksNeedToShow":-1},
        {"Name":"Progress","Enabled":true,"IntervalSeconds":-2}],"_adsPlacesBanner":[{"Enabled":true}])"));
    EXPECT_TRUE(log.Contains("AdsService: the rewarded place \"\" is skipped: it has no name"));
    EXPECT_TRUE(log.Contains("AdsService: the rewarded place \"Shop\" is skipped: MinutesInterval is negative"));
    EXPECT_TRUE(log.Contains("AdsService: the interstitial place \"Progress\" is skipped: a click count is negative"));
    EXPECT_TRUE(log.Contains("AdsService: the banner place \"\" is skipped: it has no name"));
    // The count runs over all three lists: two rewarded, two interstitial and one banner entry.
    // The entry with the negative IntervalSeconds is checked only through this sum, as no message
    // of its own is looked for above.
    EXPECT_TRUE(log.Contains("AdsService: 5 place entries of the config were skipped"));
    EXPECT_FALSE(ads->IsAnyRewardedReady(PLACE::Shop));
    EXPECT_TRUE(ads->IsAnyRewardedReady(PLACE::BoosterHint));
    EXPECT_EQ(ads->GetAdsPlaceRewardString(PLACE::BoosterHint), "x7");
    EXPECT_EQ(ads->GetAdsPlaceRewardInt(PLACE::BoosterHint), 0) << "a reward that is no number reads as 0";
    // Both Progress entries were skipped, so no interstitial place is left to answer, although
    // each of them was enabled.
    EXPECT_FALSE(ads->IsAnyInterstitialReady(PLACE::Progress, true));
}

TEST_F(AdsTest, AnEntryAnswersThePlaceItsNameReadsAs) {
    Launch(ConfigWith(R"("_adsPlacesRewarded":[{"Name":"shop","Enabled":true,"Reward":"12"},
        {"Name":"Shpo","Enabled":true},{"Name":"Album"}])"));
    EXPECT_TRUE(ads->IsAnyRewardedReady(PLACE::Shop)) << "names are read in any letter case";
    EXPECT_EQ(ads->GetAdsPlaceRewardInt(PLACE::Shop), 12);
    EXPECT_TRUE(ads->IsAnyRewardedReady(PLACE::Loading)) << "a misspelt name answers the loading place";
    EXPECT_FALSE(ads->IsAnyRewardedReady(PLACE::Album)) << "an entry is off until enabled";
    // Unlike Album, which has an entry that is off, Progress has no entry at all; the answer is
    // the same, but the log names the place.
    EXPECT_FALSE(ads->IsAnyRewardedReady(PLACE::Progress));
    EXPECT_TRUE(log.Contains("AdsService: Reward Place with name (Progress) was not founded"));
}

TEST(AdsPlaceRest, AZeroRestIsAlwaysOverAndARestEndsOnTime) {
    Ads::AdsPlaceInterstitialModel place;
    EXPECT_TRUE(place.CheckIntervalDelay(0.0)) << "over before it ever started";
    // IntervalSeconds is still at its default here, so a rest started at 5.0 is already over at
    // 5.0.
    place.UpdateNextIntervalDelayTime(5.0);
    EXPECT_TRUE(place.CheckIntervalDelay(5.0));
    place.IntervalSeconds = 10.0f;
    place.UpdateNextIntervalDelayTime(5.0);
    // The rest runs from 5.0 for 10 seconds, so it ends at 15.0. The end itself counts as over:
    // 14.9 is still blocked and 15.0 is not.
    EXPECT_FALSE(place.CheckIntervalDelay(14.9));
    EXPECT_TRUE(place.CheckIntervalDelay(15.0));
}

struct GateCase {
    const char* settings;
    int coins;
    bool passes;
};

class AppOpenGate : public AdsTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(AppOpenGate, ComparesEveryListedBalance) {
    Launch(ConfigWith(""));
    ledger->SetCurrencyBalance(CURRENCY::Coins, GetParam().coins, REASON::Cheat, "", PLACE::Shop);
    std::optional<AdsServiceConfig::AppOpenSettings> settings;
    // Text without characters leaves the optional unset, so that case tests a config with no gate
    // settings at all, not settings whose lists are empty.
    if (*GetParam().settings) {
        settings.emplace();
        // A case whose JSON can't be read stops here, so a typing mistake in the table isn't taken
        // for an answer of the gate.
        ASSERT_TRUE(Engine::Records::OverlayFromText(*settings, GetParam().settings));
    }
    EXPECT_EQ(Ads::AppOpenGatePasses(settings, *ledger), GetParam().passes) << GetParam().settings;
}

// Limits are inclusive: with a minimum of 10, a balance of 10 passes and 9 fails; with a maximum
// of 10, 11 fails. For Vip the -1 is compared like any balance, so it is below a minimum of 0 and
// within a maximum of 0. The coins of those two cases play no part.
INSTANTIATE_TEST_SUITE_P(
    Gates, AppOpenGate,
    ::testing::Values(GateCase{"", 0, true}, GateCase{R"({"MinCurrency":[{"currencyId":"Coins","count":10}]})", 10, true},
                      GateCase{R"({"MinCurrency":[{"currencyId":"Coins","count":10}]})", 9, false},
                      GateCase{R"({"MaxCurrency":[{"currencyId":"Coins","count":10}]})", 11, false},
                      // The ledger does not carry Vip: its balance reads -1.
                      GateCase{R"({"MinCurrency":[{"currencyId":"Vip","count":0}]})", 0, false},
                      GateCase{R"({"MaxCurrency":[{"currencyId":"Vip","count":0}]})", 0, true}));

}  // namespace
}  // namespace Tintora::AdsTests
