// The shop's categories beyond the coin packs and their cells: the coins-for-ads category (its
// own buttons, complete at once), the promo category with and without its manager and banners,
// the promo button, and the exchange cell with its one-tap trade.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/contracts/IPromoManager.h"
#include "economy/EconomyPopupsSupport.h"
#include "economy/refill/CurrencyExchangerService.h"
#include "economy/shop/Shop.h"
#include "economy/shop/ShopCategoryCoinsForAds.h"
#include "economy/shop/ShopCategoryPromo.h"
#include "economy/shop/ShopElementByCoins.h"
#include "economy/shop/ShopElementPromoButton.h"
#include "economy/shop/ShopExchangeElement.h"
#include "economy/views/ButtonCoinsForAdd.h"
#include "economy/views/ButtonCoinsForAddByTimer.h"
#include "engine/Find.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Preferences.h"

namespace Tintora::EconomyTests {
namespace {

using Ads::PromoConfig;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A promo manager with a scripted list of shop banners; it writes every promo it is asked to show.
class ScriptedPromos final : public Core::Service, public Ads::IPromoManager {
    TINTORA_LOCATOR_CLASS(Tintora::EconomyTests::ScriptedPromos)
    TINTORA_SERVICE_BIND(Tintora::Ads::IPromoManager)
public:
    std::vector<PromoConfig> banners;
    bool canShow = true;
    std::vector<std::string> shown;

    void CheckPromoPlacement(PLACE) override {}
    void CompletePromo(const PromoConfig&) override {}
    std::vector<PromoConfig> GetAllPromoShopBanners() const override { return banners; }
    std::optional<PromoConfig> GetPromoConfigByID(const std::string& id) const override {
        for (const PromoConfig& promo : banners) {
            if (promo.PromoID == id) return promo;
        }
        return std::nullopt;
    }
    bool IsPromoCanBeShowed(const PromoConfig&) const override { return canShow; }
    void ShowPromo(const PromoConfig& config) override { shown.push_back(config.PromoID); }
};

// A banner that writes the promo it was given.
class RecordingBanner final : public Engine::Component, public Ads::IPromoView {
public:
    std::string promo;
    void Init(const PromoConfig& config) override { promo = config.PromoID; }
};

PromoConfig Promo(std::string id, std::string banner, bool enabled = true) {
    PromoConfig promo;
    promo.PromoID = std::move(id);
    promo.ShopPromoBanner = std::move(banner);
    promo.Enabled = enabled;
    return promo;
}

constexpr const char* PromoThenPacks = R"({"ShopCategories":[
    {"Name":"ShopPromo","TemplateResourceName":"Shop/Promo"},
    {"Name":"packs","TemplateResourceName":"Shop/CoinPacks","Elements":[{"ProductID":"pack_other"}]}]})";

class ShopCategoriesTest : public EconomyPopupsTest {
protected:
    ShopCategoriesTest() { Engine::PersistentFolder::Set(temp.Path()); }

    ScriptedPromos& BindPromos(std::vector<PromoConfig> banners) {
        auto& promos = CreateService<ScriptedPromos>("Promos");
        promos.banners = std::move(banners);
        return promos;
    }

    void RegisterBanner(const std::string& address) {
        World().loop.PrefabRegistry().Register(address, [](Engine::SceneObject& parent) -> Engine::SceneObject& {
            Engine::SceneObject& root = parent.CreateChild("Banner");
            root.AddComponent<RecordingBanner>();
            return root;
        });
    }

    // Opens the shop popup and lets its list build.
    Economy::Shop& OpenShop(int frames = 60) {
        popups->ShowPopupAsync(POPUP::PopupShop).Forget();
        World().Step(frames);
        auto* list = Engine::FindObjectOfType<Economy::Shop>();
        EXPECT_TRUE(list);
        return *list;
    }

    static std::vector<std::string> BannersShown() {
        std::vector<std::string> promos;
        for (const RecordingBanner* banner : Engine::FindObjectsOfType<RecordingBanner>()) promos.push_back(banner->promo);
        return promos;
    }
};

// Without the promo manager, and with a manager that has no shop banners, the promo category
// says why, hides and reports loaded, so the categories after it are still made.
TEST_F(ShopCategoriesTest, APromoCategoryWithoutManagerOrBannersHidesAndTheListGoesOn) {
    struct Case {
        const char* name;
        bool manager;
        const char* message;
        Engine::LogLevel level;
    };
    for (const Case& c : {Case{"no manager", false, Economy::ShopCategoryPromo::NoPromoManagerWarning, Engine::LogLevel::Warning},
                          Case{"no banners", true, Economy::ShopCategoryPromo::EmptyListMessage, Engine::LogLevel::Info}}) {
        SCOPED_TRACE(c.name);
        Restart();
        StartEconomy(0, PromoThenPacks);
        if (c.manager) BindPromos({});
        Economy::Shop& list = OpenShop();
        ASSERT_TRUE(list.IsBuilt());
        auto* promo = Engine::FindObjectOfType<Economy::ShopCategoryPromo>(true);
        ASSERT_TRUE(promo);
        EXPECT_TRUE(promo->IsLoaded());
        EXPECT_FALSE(promo->GameObject().ActiveSelf());
        EXPECT_THAT(log.Messages(c.level), ::testing::Contains(c.message));
        EXPECT_EQ(Engine::FindObjectsOfType<Economy::ShopElementByCoins>().size(), 1u) << "the packs after it";
    }
}

// One banner per enabled promo, in order; a banner whose template fails is skipped with a
// warning, without the wait, and one whose address is no plain relative path never reaches the
// templates; a list whose promos are all disabled leaves the category shown and empty.
TEST_F(ShopCategoriesTest, ThePromoCategoryMakesABannerPerEnabledPromoInOrder) {
    StartEconomy(0, PromoThenPacks);
    RegisterBanner("Test/Banner");
    BindPromos({Promo("first", "Test/Banner"), Promo("off", "Test/Banner", false), Promo("broken", "Test/Missing"),
                Promo("outside", "../Test/Banner"), Promo("last", "Test/Banner")});
    Economy::Shop& list = OpenShop(120);
    ASSERT_TRUE(list.IsBuilt());
    auto* promo = Engine::FindObjectOfType<Economy::ShopCategoryPromo>();
    ASSERT_TRUE(promo);
    EXPECT_TRUE(promo->IsLoaded());
    EXPECT_THAT(BannersShown(), ElementsAre("first", "last"));
    EXPECT_TRUE(log.Contains("ShopCategoryPromo: the banner template Test/Missing can't be loaded"));
    EXPECT_TRUE(log.ContainsSubstring("Promo outside: the shop banner address '../Test/Banner' is refused"));
    EXPECT_FALSE(log.ContainsSubstring("the banner template ../Test/Banner"));

    Restart();
    StartEconomy(0, PromoThenPacks);
    BindPromos({Promo("off", "Test/Banner", false)});
    OpenShop();
    promo = Engine::FindObjectOfType<Economy::ShopCategoryPromo>();
    ASSERT_TRUE(promo) << "shown";
    EXPECT_TRUE(promo->IsLoaded());
    EXPECT_EQ(promo->ContentContainer->ChildCount(), 0u);
}

// The promo button hides unless its id names a promo the manager may show now; a click shows it.
TEST_F(ShopCategoriesTest, APromoButtonShowsOnlyAPromoThatMayShowAndOpensIt) {
    struct Case {
        const char* id;
        bool manager;
        bool canShow;
        bool shown;
    };
    for (const Case& c : {Case{"sale", true, true, true}, Case{"", true, true, false}, Case{"unknown", true, true, false},
                          Case{"sale", true, false, false}, Case{"sale", false, true, false}}) {
        SCOPED_TRACE(std::string(c.id) + (c.manager ? "" : " without manager") + (c.canShow ? "" : " not now"));
        Restart();
        StartEconomy(0);
        ScriptedPromos* promos = nullptr;
        if (c.manager) {
            promos = &BindPromos({Promo("sale", "")});
            promos->canShow = c.canShow;
        }
        Engine::Ref<Engine::SceneObject> cell = World().loop.PrefabRegistry().Instantiate("ShopElement/PromoButton");
        ASSERT_TRUE(cell);
        auto* button = cell->GetComponent<Economy::ShopElementPromoButton>();
        Economy::ShopElementConfig config;
        config.ProductID = c.id;
        button->Init(config);
        World().Step();
        EXPECT_EQ(cell->ActiveSelf(), c.shown);
        if (!c.shown) continue;
        Click(button->GetButton());
        EXPECT_THAT(promos->shown, ElementsAre("sale"));
    }
}

constexpr const char* TradeCurrencies = R"({"CurrencyTypes":[
    {"UniqueID":"Coins","DefaultValue":0},{"UniqueID":"Hint","DefaultValue":0},{"UniqueID":"Fill","DefaultValue":0},
    {"UniqueID":"Bomb","DefaultValue":0},{"UniqueID":"FreeWatch","DefaultValue":0}]})";
constexpr const char* TradePrices = R"({"EnableCoinsServiceConfig":true,
    "CoinProductsDictInfos":[{"id":"trade","price":25,"currencies":[{"currencyId":"Hint","count":1}]}]})";
constexpr const char* TradeRates = R"({"Currency":[
    {"Name":"trade","FromCurrency":{"UniqueID":"Coins","Value":25},"ToCurrency":[{"UniqueID":"Hint","Value":1}]},
    {"Name":"three","FromCurrency":{"UniqueID":"Coins","Value":90},
     "ToCurrency":[{"UniqueID":"Hint","Value":2},{"UniqueID":"Fill","Value":3},{"UniqueID":"Bomb","Value":4}]}]})";

class ExchangeCellTest : public ShopCategoriesTest {
protected:
    void StartTrades(int coins, const std::string& shopConfig = "{}") {
        StartEconomy(coins, shopConfig, TradeCurrencies, TradePrices);
        // The save goes on across runs: no hint is left from an earlier one.
        ledger->SetCurrencyBalance(CURRENCY::Hint, 0, REASON::Cheat, "", PLACE::Project);
        WriteConfig("CurrencyExchangerService", TradeRates);
        LoadService<Economy::CurrencyExchangerService>("CurrencyExchangerService");
    }
    // A cell with its from text and two to texts.
    Economy::ShopExchangeElement& Cell() {
        Engine::SceneObject& object = CreateObject("Cell");
        auto& cell = object.AddComponent<Economy::ShopExchangeElement>();
        for (const char* name : {"From", "To0", "To1", "Title"}) {
            Engine::SceneObject& text = object.CreateChild(name);
            text.AddComponent<Engine::UI::Text>();
            auto& label = text.AddComponent<UI::UniversalText>();
            if (name == std::string("From")) cell._fromCurrencyText = &label;
            else if (name == std::string("Title")) cell._titleText = &label;
            else cell._toCurrencyTexts.emplace_back(label);
        }
        return cell;
    }
    static std::vector<std::string> Texts(Economy::ShopExchangeElement& cell) {
        std::vector<std::string> texts{cell._fromCurrencyText->text()};
        for (auto& to : cell._toCurrencyTexts) texts.push_back(to->text());
        texts.push_back(cell._titleText->text());
        return texts;
    }
};

// A rate with three received currencies and two "to" texts fills two; the title is the
// translation of the prefix and the id; a rate that is not configured shows nothing.
TEST_F(ExchangeCellTest, TheCellShowsTheRateAsFarAsItsTextsGo) {
    StartTrades(0);
    Economy::ShopElementConfig config;
    config.ProductID = "three";
    Economy::ShopExchangeElement& cell = Cell();
    cell.Init(config);
    EXPECT_THAT(Texts(cell), ElementsAre("90", "2", "3", "ProductTitle_three"));

    Economy::ShopExchangeElement& missing = Cell();
    config.ProductID = "gold";
    missing.Init(config);
    EXPECT_THAT(Texts(missing), ElementsAre("", "", "", "ProductTitle_gold"));
    EXPECT_TRUE(log.Contains("CurrencyExchangerServiceConfig not find currency 'gold'"));
}

// The shop's trade card: one tap with the price spends it and gives the pack; one coin short
// spends nothing, gives nothing and shows the need-coins popup.
TEST_F(ExchangeCellTest, ATradeCardBuysInOneTapAndShortOfCoinsShowsWhatIsLacking) {
    for (const int balance : {25, 24}) {
        SCOPED_TRACE(balance);
        Restart();
        StartTrades(balance, R"({"ShopCategories":[{"Name":"ShopQuickTrade","TemplateResourceName":"Shop/Exchange",
            "Elements":[{"ProductID":"trade","IconResourceName":"CurrencyBig/Hint"}]}]})");
        OpenShop();
        auto* card = Engine::FindObjectOfType<Economy::ShopExchangeElement>();
        ASSERT_TRUE(card);
        EXPECT_EQ(card->_fromCurrencyText->text(), "25");
        EXPECT_EQ(card->_toCurrencyTexts[0]->text(), "1");
        Click(card->_buyButton->GetButton());
        World().Step(5);
        EXPECT_EQ(Coins(), balance == 25 ? 0 : 24);
        EXPECT_EQ(ledger->GetCurrency(CURRENCY::Hint), balance == 25 ? 1 : 0);
        EXPECT_EQ(popups->IsPopupShowing(POPUP::PopupNeedCoins), balance == 24);
    }
}

// The coins-for-ads category is complete as soon as it is made: its title, the free gift that
// locks after use, and the ad's button, which hides while the game has no rewarded ads.
TEST_F(ShopCategoriesTest, TheCoinsForAdsCategoryCarriesItsOwnButtons) {
    StartEconomy(0, R"({"ShopCategories":[{"Name":"ShopFreeCoins","TemplateResourceName":"Shop/CoinsForAds"}]})",
                 Currencies, R"({"EnableCoinsServiceConfig":true,
                    "CoinActivitiesDictInfos":[{"id":"FreeCoins","price":25},{"id":"CoinsByAds","price":30}]})");
    Economy::Shop& list = OpenShop(10);
    ASSERT_TRUE(list.IsBuilt());
    auto* category = Engine::FindObjectOfType<Economy::ShopCategoryCoinsForAds>();
    ASSERT_TRUE(category);
    EXPECT_TRUE(category->IsLoaded());
    EXPECT_EQ(category->_titleText->text(), "ShopFreeCoins");
    auto* free = Engine::FindObjectOfType<Economy::ButtonCoinsForAddByTimer>();
    ASSERT_TRUE(free);
    const auto ads = Engine::FindObjectsOfType<Economy::ButtonCoinsForAdd>();
    EXPECT_EQ(ads.size(), 1u) << "the free gift only: the ad's card hides without ads";
    Click(free->GetButton());
    World().Step(120);
    EXPECT_EQ(Coins(), 25);
    EXPECT_TRUE(free->LockButton());
}

}  // namespace
}  // namespace Tintora::EconomyTests
