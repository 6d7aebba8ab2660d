// The coin counter as the lobby and the colouring screen show it: a tap on it opens the coin shop.

#include <gtest/gtest.h>

#include "economy/EconomyPopupsSupport.h"
#include "economy/counters/CurrencyPrefabs.h"
#include "engine/ui/Button.h"
#include "ui/UiBuild.h"

namespace Tintora::EconomyTests {
namespace {

class CoinCounterTap : public EconomyPopupsTest {
protected:
    // Builds a fresh root canvas, puts the prefab registered under the address on it and steps the
    // world once before handing the object back. The address must already be in the prefab
    // registry, so the test registers the currency prefabs first.
    Engine::SceneObject& ShowCounter(const std::string& address) {
        Engine::SceneObject& screen = World().Create("Screen");
        UI::Build::RootCanvas(screen, 0);
        const Engine::Ref<Engine::SceneObject> counter = World().loop.PrefabRegistry().Instantiate(address, &screen);
        EXPECT_TRUE(counter) << address;
        World().Step();
        return *counter.Get();
    }
};

TEST_F(CoinCounterTap, ATapOnTheCoinCounterOpensTheShop) {
    Economy::RegisterCurrencyPrefabs(World().loop.PrefabRegistry());
    StartEconomy(0);
    Engine::SceneObject& coins = ShowCounter(std::string(Economy::CounterAddressPrefix) + "Coins");
    ASSERT_TRUE(coins.ActiveInHierarchy()) << "shown while the coins service is on";
    // Checked before the click, so that the popup found at the end can be put down to the tap.
    EXPECT_FALSE(popups->IsPopupShowing(POPUP::PopupShop));
    Click(coins.GetComponent<Engine::UI::Button>());
    // The popup is looked for after 30 steps, not straight after the click.
    World().Step(30);
    EXPECT_TRUE(popups->IsPopupShowing(POPUP::PopupShop));
}

}  // namespace
}  // namespace Tintora::EconomyTests
