#pragma once
// Shared by the tests of the economy's popups: a run (EconomyTest) with a 1080 x 1920 screen,
// the popups layer, the economy's templates, the coin ledger and a coins service over it, and a
// stand-in shop popup, so that a test opens a real popup, presses its buttons and reads balances.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "core/contracts/ICoinsService.h"
#include "economy/EconomyTestSupport.h"
#include "economy/build/EconomyPrefabs.h"
#include "economy/ledger/CurrencyService.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "ui/PopupsLayer.h"
#include "ui/PopupsManager.h"

namespace Tintora::EconomyTests {

// Prices by ID, paid from the ledger's coins.
class LedgerCoins final : public Core::Service, public Economy::ICoinsService {
    TINTORA_LOCATOR_CLASS(Tintora::EconomyTests::LedgerCoins)
    TINTORA_SERVICE_BIND(Tintora::Economy::ICoinsService)
public:
    struct Purchase {
        std::string id;
        REASON reason;
        PLACE place;
    };
    std::map<std::string, int, std::less<>> prices;
    std::vector<Purchase> purchases;

    bool ServiceEnable() const override { return true; }
    int GetCountCoins(std::string_view id) const override {
        const auto found = prices.find(id);
        return found == prices.end() ? 0 : found->second;
    }
    bool IsEnoughCoins(std::string_view costID) const override {
        return Ledger().GetCurrency(CURRENCY::Coins) >= GetCountCoins(costID);
    }
    bool BuyForCoins(std::string_view id, REASON reason, PLACE place) override {
        if (!IsEnoughCoins(id)) return false;
        purchases.push_back({std::string(id), reason, place});
        return Ledger().RemoveCurrency(CURRENCY::Coins, GetCountCoins(id), reason, std::string(id), place);
    }

private:
    static Economy::ICurrencyManager& Ledger() { return *Core::ServiceLocator::Get<Economy::ICurrencyManager>(); }
};

// A popup with no behaviour of its own, standing in for a template the test does not build.
class StandInPopup final : public UI::Popup {};

class EconomyPopupsTest : public EconomyTest {
protected:
    static constexpr const char* Currencies = R"({"CurrencyTypes":[
        {"UniqueID":"Coins","DefaultValue":0,"BonusPrefix":"+"},
        {"UniqueID":"Hint","DefaultValue":0,"BonusPrefix":"+"},
        {"UniqueID":"FreeWatch","DefaultValue":0}]})";

    // The popups, the ledger with that many coins and the coins service.
    void StartEconomy(int coinsBalance) {
        World().loop.Ui().SetScreen({{1080.0f, 1920.0f}});
        Economy::RegisterEconomyPrefabs(World().loop.PrefabRegistry());
        RegisterStandIn(POPUP::PopupShop);
        WriteConfig("CurrencyService", Currencies);
        ledger = &LoadService<Economy::CurrencyService>("CurrencyService");
        ledger->SetCurrencyBalance(CURRENCY::Coins, coinsBalance, REASON::Cheat, "", PLACE::Project);
        coins = &CreateService<LedgerCoins>("CoinsService");
        Engine::SceneObject& layer = World().Create("PopupsLayer");
        popups = &UI::BuildPopupsLayer(layer);
        World().Step();
        ASSERT_TRUE(popups->IsLoaded());
    }

    void RegisterStandIn(POPUP id) {
        World().loop.PrefabRegistry().Register(
            std::string(UI::PopupsManager::PopupsAddressPrefix) + EnumToString(id),
            [](Engine::SceneObject& parent) -> Engine::SceneObject& {
                Engine::SceneObject& root = parent.CreateChild("StandIn");
                root.SetActive(false);
                root.AddComponent<StandInPopup>();
                return root;
            });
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

    Economy::CurrencyService* ledger = nullptr;
    LedgerCoins* coins = nullptr;
    UI::PopupsManager* popups = nullptr;
};

}  // namespace Tintora::EconomyTests
