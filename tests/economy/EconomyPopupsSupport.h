#pragma once
// Shared by the tests of the economy's popups: a run (EconomyTest) with a 1080 x 1920 screen,
// the popups layer, the economy's templates, the coin ledger, the coins service with a price
// list and the shop's configuration, so that a test opens a real popup, presses its buttons and reads balances.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "economy/EconomyTestSupport.h"
#include "economy/build/EconomyPrefabs.h"
#include "economy/coins/CoinsService.h"
#include "economy/ledger/CurrencyService.h"
#include "economy/shop/ShopService.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "ui/popups/PopupsLayer.h"
#include "ui/popups/PopupsManager.h"

namespace Tintora::EconomyTests {

class EconomyPopupsTest : public EconomyTest {
protected:
    static constexpr const char* Currencies = R"({"CurrencyTypes":[
        {"UniqueID":"Coins","DefaultValue":0,"BonusPrefix":"+"},
        {"UniqueID":"Hint","DefaultValue":0,"BonusPrefix":"+"},
        {"UniqueID":"FreeWatch","DefaultValue":0},
        {"UniqueID":"Vip","DefaultValue":0}]})";

    // Pictures' prices, and two hint packs.
    static constexpr const char* PriceList = R"({"EnableCoinsServiceConfig":true,
        "CoinActivitiesDictInfos":[{"id":"COIN_PATTERN","price":120},{"id":"PayPattern3","price":500}],
        "CoinProductsDictInfos":[
            {"id":"pack_hints","price":500,"currencies":[{"currencyId":"Hint","count":5}]},
            {"id":"pack_other","price":80,"currencies":[{"currencyId":"Hint","count":1}]}]})";

    // The popups, the ledger (of these currencies) with that many coins, the coins service (with
    // this price list) and the shop's configuration (no categories unless given).
    void StartEconomy(int coinsBalance, const std::string& shopConfig = "{}",
                      const std::string& currencies = Currencies, const std::string& priceList = PriceList) {
        World().loop.Ui().SetScreen({{1080.0f, 1920.0f}});
        Economy::RegisterEconomyPrefabs(World().loop.PrefabRegistry());
        WriteConfig("CurrencyService", currencies);
        WriteConfig("CoinsService", priceList);
        WriteConfig("ShopService", shopConfig);
        ledger = &LoadService<Economy::CurrencyService>("CurrencyService");
        ledger->SetCurrencyBalance(CURRENCY::Coins, coinsBalance, REASON::Cheat, "", PLACE::Project);
        coins = &LoadService<Economy::CoinsService>("CoinsService");
        LoadService<Economy::ShopService>("ShopService");
        Engine::SceneObject& layer = World().Create("PopupsLayer");
        popups = &UI::BuildPopupsLayer(layer);
        World().Step();
        ASSERT_TRUE(popups->IsLoaded());
    }

    // Opens the popup with its init callback; it shows on the next frame.
    template <class T>
    T* Open(POPUP id, std::function<void(T&)> init, UI::PopupShow option = UI::PopupShow::STACK) {
        popups->ShowPopupAsync<T>(id, option, std::move(init)).Forget();
        World().Step();
        return popups->GetCurrentPopup<T>();
    }

    static void Click(Engine::UI::Button* button) {
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->GameObject().ActiveInHierarchy()) << button->GameObject().Name() << " is hidden";
        button->OnClick().Invoke();
    }

    int Coins() const { return ledger->GetCurrency(CURRENCY::Coins); }
    // The journal lines of the coins spent.
    std::vector<std::string> CoinSpends() const {
        std::vector<std::string> lines;
        for (const std::string& line : journal) {
            if (line.starts_with("tn_resources_remove") && line.find("pr_currency=Coins") != std::string::npos) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    Economy::CurrencyService* ledger = nullptr;
    Economy::CoinsService* coins = nullptr;
    UI::PopupsManager* popups = nullptr;
};

}  // namespace Tintora::EconomyTests
