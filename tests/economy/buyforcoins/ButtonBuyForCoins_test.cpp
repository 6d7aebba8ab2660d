// The one-tap buy button: its price label, and its click with enough coins (one spend with its
// reason and place, then the success event), too few (the not-enough event, nothing spent), and
// an id without a price (nothing spent, no event: a refused purchase is not a success).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "economy/EconomyPopupsSupport.h"
#include "economy/buyforcoins/ButtonBuyForCoins.h"
#include "engine/ui/Text.h"

namespace Tintora::EconomyTests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ButtonBuyForCoinsTest : public EconomyPopupsTest {
protected:
    // A button of the product in a scene, started; its events write into the journal of events.
    Economy::ButtonBuyForCoins& StartButton(const std::string& product) {
        Engine::SceneObject& object = CreateObject("BuyButton");
        object.SetActive(false);
        object.AddComponent<Engine::UI::Button>();
        Engine::SceneObject& price = object.CreateChild("Price");
        price.AddComponent<Engine::UI::Text>();
        auto& button = object.AddComponent<Economy::ButtonBuyForCoins>();
        button._costLabel = &price.AddComponent<UI::UniversalText>();
        button.ProductID = product;
        button._place = "Shop";
        button.DoOnSuccsessBuy.Subscribe([this] { events.push_back("success, coins " + std::to_string(Coins())); });
        button.DoIfNotEnoughtCoins.Subscribe([this] { events.push_back("not enough"); });
        object.SetActive(true);
        World().Step();
        return button;
    }

    std::vector<std::string> events;
};

TEST_F(ButtonBuyForCoinsTest, AClickBuysWithEnoughCoinsAndReportsTooFew) {
    struct Case {
        int balance;
        int after;
        const char* event;
    };
    for (const Case& c : {Case{80, 0, "success, coins 0"}, Case{100, 20, "success, coins 20"}, Case{79, 79, "not enough"}}) {
        SCOPED_TRACE(c.balance);
        Restart();
        StartEconomy(c.balance);
        events.clear();
        journal.clear();  // the journal goes on across runs
        Economy::ButtonBuyForCoins& button = StartButton("pack_other");
        EXPECT_EQ(button._costLabel->text(), "80");
        Click(button.GetButton());
        EXPECT_EQ(Coins(), c.after);
        EXPECT_THAT(events, ElementsAre(c.event));
        const std::vector<std::string> spends = CoinSpends();
        if (c.after == c.balance) {
            EXPECT_THAT(spends, IsEmpty());
            continue;
        }
        ASSERT_EQ(spends.size(), 1u);
        EXPECT_NE(spends[0].find("pr_content_type=BuyForCoins"), std::string::npos) << spends[0];
        EXPECT_NE(spends[0].find("pr_placement=Shop"), std::string::npos) << spends[0];
    }
}

TEST_F(ButtonBuyForCoinsTest, AnIdWithoutAPriceSpendsNothingAndRaisesNoEvent) {
    StartEconomy(500);
    Economy::ButtonBuyForCoins& button = StartButton("pack_unknown");
    EXPECT_EQ(button._costLabel->text(), "");
    Click(button.GetButton());
    EXPECT_EQ(Coins(), 500);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_TRUE(log.Contains("Coin Service: can't buy pack_unknown: it has no price"));

    // Without a product id the click does nothing at all.
    Economy::ButtonBuyForCoins& empty = StartButton("");
    Click(empty.GetButton());
    EXPECT_EQ(Coins(), 500);
    EXPECT_THAT(events, IsEmpty());
}

}  // namespace
}  // namespace Tintora::EconomyTests
