// The shop part of the colouring screen's hint button, loaded into the button as the screen
// does and given the button's count: the count or the get-more mark by the player's hints and
// unlimited boosters, and what a tap does (use the hint, buy one for coins and use it, open the
// shop, or leave it to the button's own path), exactly one use per tap.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "coloring/boosters/BoosterController.h"
#include "coloring/boosters/BoosterType.h"
#include "coloring/boosters/GameFieldBoosterButton.h"
#include "coloring/build/FieldBindings.h"
#include "economy/EconomyPopupsSupport.h"
#include "economy/shop/ShopButtonBooster.h"
#include "engine/Find.h"
#include "ui/IconLoader.h"

namespace Tintora::EconomyTests {
namespace {

// A booster whose use charges one through the controller (bought for coins when none is left).
class ChargingBooster final : public Booster::BoosterType {
public:
    int uses = 0;
    std::string HintMessageKey() const override { return ""; }
    void UseBooster() override {
        ++uses;
        if (Booster::IBoosterController* controller = Controller()) controller->UseBoosterOnField(*this);
    }
};

constexpr const char* BoosterCurrencies = R"({"CurrencyTypes":[
    {"UniqueID":"Coins","DefaultValue":0},{"UniqueID":"Hint","DefaultValue":0},
    {"UniqueID":"UnlimitedBoost","DefaultValue":0},{"UniqueID":"FreeWatch","DefaultValue":0}]})";
constexpr const char* BoosterPrices = R"({"EnableCoinsServiceConfig":true,
    "CoinActivitiesDictInfos":[{"id":"BuyBoosters1","price":25}]})";

struct Player {
    int hints = 0;
    int coins = 0;
    bool unlimited = false;
};

class ShopButtonBoosterTest : public EconomyPopupsTest {
protected:
    // The hint booster, its button with the shop part loaded into it, and the player's balances.
    void StartHintButton(const Player& player, bool openShop = true) {
        StartEconomy(player.coins, "{}", BoosterCurrencies, BoosterPrices);
        ledger->SetCurrencyBalance(CURRENCY::Hint, player.hints, REASON::Cheat, "", PLACE::Project);
        ledger->SetCurrencyBalance(CURRENCY::UnlimitedBoost, player.unlimited ? 1 : 0, REASON::Cheat, "", PLACE::Project);
        Engine::SceneObject& boosters = CreateObject("Boosters");
        Engine::SceneObject& child = boosters.CreateChild("Hint");
        child.SetActive(false);
        hint = &child.AddComponent<ChargingBooster>();
        hint->_currencyCostID = "BuyBoosters1";
        boosters.AddComponent<Booster::BoosterController>();

        Engine::SceneObject& button = CreateObject("HintButton");
        button.AddComponent<Engine::UI::Button>();
        auto& booster = button.AddComponent<Booster::NativeUIBoosterButton>();
        booster.SetBooster("Hint");
        button.AddComponent<Coloring::BoosterButtonClick>()._boosterButton = &booster;
        Engine::SceneObject& count = button.CreateChild("BoosterCount");
        button.CreateChild("ShopPart").AddComponent<UI::IconLoader>().LoadAsync("Boosters/Shop/Hint");
        World().Step(3);
        part = Engine::FindObjectOfType<Economy::ShopButtonBooster>();
        ASSERT_TRUE(part) << "the shop part loaded into the button";
        part->SetCountObject(&count);
        part->OpenShopIfNeedBoosters = openShop;
        hintButton = button.GetComponent<Engine::UI::Button>();
    }

    bool Shown(const Engine::Ref<Engine::SceneObject>& object) const { return object && object->ActiveSelf(); }

    ChargingBooster* hint = nullptr;
    Economy::ShopButtonBooster* part = nullptr;
    Engine::UI::Button* hintButton = nullptr;
};

TEST_F(ShopButtonBoosterTest, TheCountShowsWhileThePlayerHasHintsAndTheGetMoreMarkWhileNone) {
    struct Case {
        Player player;
        bool count;
        bool getMore;
    };
    for (const Case& c : {Case{{3, 0, false}, true, false}, Case{{0, 0, false}, false, true},
                          Case{{0, 0, true}, false, false}, Case{{3, 0, true}, false, false}}) {
        SCOPED_TRACE(std::to_string(c.player.hints) + (c.player.unlimited ? " unlimited" : ""));
        Restart();
        StartHintButton(c.player);
        EXPECT_EQ(part->_boosterID, "Hint") << "taken from the booster button";
        EXPECT_EQ(Shown(part->_countObject), c.count);
        EXPECT_EQ(Shown(part->_getMoreObject), c.getMore);
    }

    // A balance change shows it at once.
    Restart();
    StartHintButton({0, 0, false});
    ledger->AddCurrency(CURRENCY::Hint, 2, REASON::Cheat, "", PLACE::Project);
    World().Step();
    EXPECT_TRUE(Shown(part->_countObject));
    EXPECT_FALSE(Shown(part->_getMoreObject));
}

TEST_F(ShopButtonBoosterTest, ATapUsesTheHintBuysOneOrOpensTheShop) {
    struct Case {
        const char* name;
        Player player;
        bool openShop;
        int uses;
        int coinsAfter;
        std::optional<POPUP> popup;
    };
    for (const Case& c : {
             Case{"has hints", {2, 0, false}, true, 1, 0, std::nullopt},
             Case{"buys one for coins", {0, 100, false}, true, 1, 75, std::nullopt},
             Case{"short of coins", {0, 10, false}, true, 0, 10, POPUP::PopupShop},
             Case{"short of coins, shop off", {0, 10, false}, false, 0, 10, POPUP::PopupNeedCoins},
             Case{"unlimited", {0, 0, true}, true, 1, 0, std::nullopt},
         }) {
        SCOPED_TRACE(c.name);
        Restart();
        StartHintButton(c.player, c.openShop);
        Click(hintButton);
        World().Step(3);
        EXPECT_EQ(hint->uses, c.uses);
        EXPECT_EQ(Coins(), c.coinsAfter);
        if (!c.popup) {
            EXPECT_EQ(popups->GetOpenPopupsCount(), 0);
        } else {
            EXPECT_TRUE(popups->IsPopupShowing(*c.popup));
            EXPECT_EQ(popups->GetOpenPopupsCount(), 1);
        }
    }
}

}  // namespace
}  // namespace Tintora::EconomyTests
