// The boosters of the boosters-for-an-ad promo come from the ads service, over the network
// adapter and a scripted SDK: the reward of the popup's place is granted once for an ad watched
// to its end, and nothing for one that is closed early or fails to display.

#include <gtest/gtest.h>

#include <string>

#include "ads/AdsTestSupport.h"
#include "ads/build/PromoPrefabs.h"
#include "ads/promo/feature/PopupPromoBoostersForAd.h"
#include "core/services/ServiceLocator.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "ui/promo/ScriptedPromos.h"

namespace Tintora::AdsTests {
namespace {

using Outcome = Core::Platform::ScriptedAdsSdk::ShowOutcome;

constexpr const char* PromoRewarded =
    R"("_adsPlacesRewarded":[{"Name":"Promo","Enabled":true,"RewardCurrency":[{"currencyId":"Hint","count":2}]}])";

class BoostersForAdReward : public AdsTest {
protected:
    // The popup as the promo manager shows it.
    Ads::PopupPromoBoostersForAd& ShowPopup() {
        Ads::RegisterFeaturePromoPrefabs(RunLoop().PrefabRegistry());
        auto& promos = CreateObject("Promos").AddComponent<UiTests::ScriptedPromos>();
        Core::ServiceLocator::Bind<Ads::IPromoManager>(&promos);
        const Engine::Ref<Engine::SceneObject> root =
            RunLoop().PrefabRegistry().Instantiate("Popups/" + EnumToString(POPUP::PopupPromoBoostersForAd));
        auto* popup = root->GetComponent<Ads::PopupPromoBoostersForAd>();
        popup->InitPromo(Ads::PromoConfig{.PromoID = Ads::BoostersForAdPromoId, .CustomSettings = "icon:Hint, ads:Promo"});
        popup->Show({});
        return *popup;
    }
};

TEST_F(BoostersForAdReward, OnlyAnAdWatchedToItsEndGrantsThePlacesBoosters) {
    struct Case {
        const char* name;
        Outcome outcome;
        int hints;
    };
    for (const Case& c : {Case{"watched", Outcome::Watched, 2}, Case{"left early", Outcome::Closed, 0},
                          Case{"failed to display", Outcome::DisplayFails, 0}}) {
        SCOPED_TRACE(c.name);
        Launch(ConfigWith(PromoRewarded));
        ASSERT_TRUE(ads->IsAnyRewardedReady(PLACE::Promo));
        const int before = ledger->GetCurrency(CURRENCY::Hint);
        sdk->QueueShow(RewardedUnit, c.outcome);
        ShowPopup().OnPressWatchAds();
        Settle();
        EXPECT_EQ(ledger->GetCurrency(CURRENCY::Hint) - before, c.hints);
    }
}

}  // namespace
}  // namespace Tintora::AdsTests
