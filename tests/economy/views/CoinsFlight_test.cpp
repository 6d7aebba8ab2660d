// Coins earned by a view fly from it to the coin counter on screen: the grant goes through the
// reward-grant path at once, the counter keeps its number while the icons are in the air and
// counts to the new balance once they land.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "economy/EconomyTestSupport.h"
#include "economy/coins/CoinsService.h"
#include "economy/counters/CurrencyCounter.h"
#include "economy/counters/CurrencyPrefabs.h"
#include "economy/ledger/CurrencyService.h"
#include "economy/views/CoinsFlight.h"
#include "engine/Loop.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/UiBuild.h"
#include "ui/iconsfly/IconsFlyService.h"
#include "ui/rewards/RewardGrantService.h"

namespace Tintora::EconomyTests {
namespace {

// Brings up what a flight needs: the ledger with 100 coins, the coins service, the layer the icons
// fly on, the grant service and a screen canvas. The counter is left to each test, since its
// absence is a case of its own.
class CoinsFlight : public EconomyTest {
protected:
    CoinsFlight() {
        Engine::Loop& loop = RunLoop();
        loop.Ui().SetScreen({{1080.0f, 1920.0f}});
        // Has to come before ShowCounter, which creates the counter by its registered address.
        Economy::RegisterCurrencyPrefabs(loop.PrefabRegistry());
        WriteConfig("CurrencyService", R"({"CurrencyTypes":[{"UniqueID":"Coins","DefaultValue":100}]})");
        WriteConfig("CoinsService", R"({"EnableCoinsServiceConfig":true,
            "CoinActivitiesDictInfos":[{"id":"FreeCoins","price":25}]})");
        ledger = &LoadService<Economy::CurrencyService>("CurrencyService");
        LoadService<Economy::CoinsService>("CoinsService");
        Engine::SceneObject& layer = CreateObject("IconsFly");
        // The layer is inactive while its service is built and bound, and wakes once it can be
        // found through the locator.
        layer.SetActive(false);
        Core::ServiceLocator::BindServicesFromComponent(UI::BuildIconsFlyLayer(layer));
        layer.SetActive(true);
        CreateService<UI::RewardGrantService>("Grants");
        screen = &CreateObject("Screen");
        UI::Build::RootCanvas(*screen, 0);
        PassFrames(1, 1.0 / 60.0);
    }
    // Puts a coin counter near the top right corner of the screen, away from the button in the
    // centre, so that the icons have a way to fly. The scene owns the counter, and the reference
    // is good as long as the scene keeps it.
    Economy::CurrencyCounter& ShowCounter() {
        Engine::SceneObject& slot = UI::Build::Placed(*screen, "CounterSlot", {1.0f, 1.0f}, {-30.0f, -30.0f}, {230, 88});
        const Engine::Ref<Engine::SceneObject> counter = RunLoop().PrefabRegistry().Instantiate("Counters/Coins", &slot);
        return *counter.Get()->GetComponent<Economy::CurrencyCounter>();
    }
    static std::string Label(const Economy::CurrencyCounter& counter) {
        return counter.currencyCountText.Get()->GetTextUI()->GetText();
    }

    Economy::CurrencyService* ledger = nullptr;
    Engine::SceneObject* screen = nullptr;
};

TEST_F(CoinsFlight, TheCounterCountsUpOnceTheCoinsHaveFlownToIt) {
    Economy::CurrencyCounter& counter = ShowCounter();
    Engine::SceneObject& button = UI::Build::Placed(*screen, "Button", {0.5f, 0.5f}, {0.0f, 0.0f}, {100, 100});
    EXPECT_EQ(Label(counter), "100");

    // The button is passed as the place the icons start from.
    Economy::FlyCoinsToCounter("FreeCoins", REASON::Ads, PLACE::CoinsByAds, Engine::Ref<Engine::SceneObject>(button));
    EXPECT_EQ(ledger->GetCurrency(CURRENCY::Coins), 125);  // granted at once
    EXPECT_EQ(Label(counter), "100");                      // shown as the icons land
    // One grant waits for its icons. This record is what lets the label stay at 100 while the
    // ledger already has 125.
    EXPECT_EQ(counter.PendingRecords(), 1u);

    // Half a second in, the icons are still on their way and the label must not have moved.
    PassFrames(30, 1.0 / 60.0);
    EXPECT_EQ(Label(counter), "100");
    // Four more seconds cover the rest of the flight and the counting up, after which the label
    // agrees with the ledger and nothing is pending.
    PassFrames(240, 1.0 / 60.0);
    EXPECT_EQ(Label(counter), "125");
    EXPECT_EQ(counter.PendingRecords(), 0u);
}

TEST_F(CoinsFlight, WithoutACounterOnScreenTheCoinsAreGrantedAlone) {
    Engine::SceneObject& button = UI::Build::Placed(*screen, "Button", {0.5f, 0.5f}, {0.0f, 0.0f}, {100, 100});
    // No counter was created, so there is nowhere to fly to. The coins must be paid all the same,
    // and at once.
    Economy::FlyCoinsToCounter("FreeCoins", REASON::Ads, PLACE::CoinsByAds, Engine::Ref<Engine::SceneObject>(button));
    EXPECT_EQ(ledger->GetCurrency(CURRENCY::Coins), 125);
    // No activity has this id, so it is worth nothing and the balance stays at 125.
    Economy::FlyCoinsToCounter("None", REASON::Ads, PLACE::CoinsByAds, Engine::Ref<Engine::SceneObject>(button));
    EXPECT_EQ(ledger->GetCurrency(CURRENCY::Coins), 125);
}

}  // namespace
}  // namespace Tintora::EconomyTests
