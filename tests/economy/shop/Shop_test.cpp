// The coin shop: categories made strictly in configuration order, the default and spacer
// element templates, a template that fails, the coin pack sold through its card (one coin short
// opens the shop, the exact price buys the goods), and the list's opening scroll.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/EconomyPopupsSupport.h"
#include "economy/buyforcoins/PopupBuyForCoins.h"
#include "economy/shop/PopupShop.h"
#include "economy/shop/Shop.h"
#include "economy/shop/ShopCategoryIapByCoinsGroup.h"
#include "economy/shop/ShopElementByCoins.h"
#include "economy/shop/ShopParts.h"
#include "economy/shop/ShopScroller.h"
#include "economy/shop/ShopService.h"
#include "engine/Find.h"

namespace Tintora::EconomyTests {
namespace {

using Economy::IShopCategory;
using Economy::ShopCategoryConfig;
using ::testing::ElementsAre;

// A category that reports itself loaded a number of frames after it was initialised, and writes
// its name into the journal when it is.
class SlowCategory final : public Engine::Component, public IShopCategory {
public:
    int framesToLoad = 0;
    std::vector<std::string>* order = nullptr;

    void InitCategory(const ShopCategoryConfig& config) override {
        _name = config.Name;
        _left = framesToLoad;
        _started = true;
        Finish();
    }
    bool IsLoaded() const override { return _started && _left < 0; }
    void Update() override {
        if (_started && _left >= 0) Finish();
    }

private:
    void Finish() {
        if (_left-- == 0 && order) order->push_back(_name);
    }
    std::string _name;
    int _left = 0;
    bool _started = false;
};

// An element that writes the product it shows.
class RecordingElement final : public Engine::Component, public Economy::IShopElement {
public:
    std::string shown;
    void Init(const Economy::ShopElementConfig& config) override { shown = config.ProductID; }
};

class ShopTest : public EconomyPopupsTest {
protected:
    void StartShop(int coinsBalance, const std::string& shopConfig) { StartEconomy(coinsBalance, shopConfig); }

    void RegisterSlowCategory(const std::string& address, int frames) {
        World().loop.PrefabRegistry().Register(address, [this, frames](Engine::SceneObject& parent) -> Engine::SceneObject& {
            Engine::SceneObject& root = parent.CreateChild("Slow");
            auto& category = root.AddComponent<SlowCategory>();
            category.framesToLoad = frames;
            category.order = &loaded;
            return root;
        });
    }

    void RegisterRecordingElement(const std::string& address) {
        World().loop.PrefabRegistry().Register(address, [](Engine::SceneObject& parent) -> Engine::SceneObject& {
            Engine::SceneObject& root = parent.CreateChild("Recording");
            root.AddComponent<RecordingElement>();
            return root;
        });
    }

    // A list built by hand under a container, as a template carries it.
    Economy::Shop& MakeList() {
        Engine::SceneObject& object = World().Create("ShopList");
        object.SetActive(false);
        Engine::SceneObject& container = object.CreateChild("Container");
        auto& list = object.AddComponent<Economy::Shop>();
        list.Container = &container;
        object.SetActive(true);
        return list;
    }

    // The names of the container's children, in order.
    static std::vector<std::string> ChildNames(const Engine::SceneObject& parent) {
        std::vector<std::string> names;
        for (size_t i = 0; i < parent.ChildCount(); ++i) {
            if (parent.Child(i)->ActiveSelf()) names.push_back(parent.Child(i)->Name());
        }
        return names;
    }

    std::vector<std::string> loaded;
};

TEST_F(ShopTest, CategoriesStandInConfigurationOrderEvenWhenOneTakesLonger) {
    StartShop(0, R"({"ShopCategories":[
        {"Name":"first","TemplateResourceName":"Test/Quick"},
        {"Name":"second","TemplateResourceName":"Test/Slow"},
        {"Name":"third","TemplateResourceName":"Test/Quick"}]})");
    RegisterSlowCategory("Test/Quick", 0);
    RegisterSlowCategory("Test/Slow", 20);
    Economy::Shop& list = MakeList();
    World().Step(60);
    ASSERT_TRUE(list.IsBuilt());
    EXPECT_THAT(loaded, ElementsAre("first", "second", "third"));
    EXPECT_EQ(list.Container->ChildCount(), 3u);
}

TEST_F(ShopTest, AFailedCategoryTemplateIsSkippedWithAWarning) {
    StartShop(0, R"({"ShopCategories":[
        {"Name":"first","TemplateResourceName":"Test/Missing"},
        {"Name":"second","TemplateResourceName":"Test/Quick"}]})");
    RegisterSlowCategory("Test/Quick", 0);
    Economy::Shop& list = MakeList();
    World().Step(30);
    EXPECT_TRUE(list.IsBuilt());
    EXPECT_THAT(loaded, ElementsAre("second"));
    EXPECT_TRUE(log.Contains("Shop category Test/Missing can't be loaded"));
}

// The default template for an empty address, a spacer before a "Multy" template and in place of
// one that fails to load.
TEST_F(ShopTest, ElementsComeFromTheirTemplatesWithSpacersWhereAsked) {
    StartShop(0, R"({"ShopCategories":[{"Name":"packs","TemplateResourceName":"Test/Category","Elements":[
        {"ProductID":"a","TemplateResourceName":""},
        {"ProductID":"b","TemplateResourceName":"Test/MultyCard"},
        {"ProductID":"c","TemplateResourceName":"Test/Missing"},
        {"ProductID":"d","TemplateResourceName":""}]}]})");
    RegisterRecordingElement("Test/Default");
    RegisterRecordingElement("Test/MultyCard");
    World().loop.PrefabRegistry().Register("Test/Space", [](Engine::SceneObject& parent) -> Engine::SceneObject& {
        return parent.CreateChild("Space");
    });
    Engine::SceneObject* content = nullptr;
    World().loop.PrefabRegistry().Register("Test/Category", [&content](Engine::SceneObject& parent) -> Engine::SceneObject& {
        Engine::SceneObject& root = parent.CreateChild("Category");
        auto& category = root.AddComponent<Economy::ShopCategoryIapByCoinsGroup>();
        content = &root.CreateChild("Content");
        category.ContentContainer = content;
        category.DefaultElementTemplate = "Test/Default";
        category._templateSpace = "Test/Space";
        return root;
    });
    Economy::Shop& list = MakeList();
    World().Step(30);
    ASSERT_TRUE(list.IsBuilt());
    ASSERT_TRUE(content);
    EXPECT_THAT(ChildNames(*content), ElementsAre("Recording", "Space", "Recording", "Space", "Recording"));
    EXPECT_TRUE(log.Contains("ShopCategoryIapByCoinsGroup: the element template Test/Missing can't be loaded"));
    std::vector<std::string> shown;
    for (size_t i = 0; i < content->ChildCount(); ++i) {
        if (auto* element = content->Child(i)->GetComponent<RecordingElement>()) shown.push_back(element->shown);
    }
    EXPECT_THAT(shown, ElementsAre("a", "b", "d"));
}

// One pack, and enough cards after it for the list to scroll.
constexpr const char* PackShop = R"({"ShopCategories":[{"Name":"ShopBoosterPacks",
    "TemplateResourceName":"Shop/CoinPacks","Elements":[{"ProductID":"pack_hints","IconResourceName":"CurrencyBig/Hint"},
    {"ProductID":"pack_other"},{"ProductID":"pack_other"},{"ProductID":"pack_other"},{"ProductID":"pack_other"},
    {"ProductID":"pack_other"},{"ProductID":"pack_other"},{"ProductID":"pack_other"},{"ProductID":"pack_other"}]}]})";

// The shop popup's card of a 500-coin pack: 499 coins open the shop over the buy popup and spend
// nothing; 500 buy it, leave 0 and give the pack's hints.
TEST_F(ShopTest, APackOfFiveHundredWithOneCoinShortOpensTheShopAndTheExactPriceBuysIt) {
    for (const int balance : {499, 500}) {
        SCOPED_TRACE(balance);
        Restart();
        StartShop(balance, PackShop);
        popups->ShowPopupAsync(POPUP::PopupShop).Forget();
        World().Step(60);
        auto* card = Engine::FindObjectOfType<Economy::ShopElementByCoins>();
        ASSERT_TRUE(card);
        EXPECT_EQ(card->ProductButton->_costLabel->text(), "500");
        Click(card->ProductButton->GetButton());
        World().Step(30);
        auto* buy = popups->GetCurrentPopup<Economy::PopupBuyForCoins>();
        ASSERT_TRUE(buy);
        EXPECT_EQ(buy->ContentType(), Economy::IPopupBuyForCoins::PopupContentType::Pack);
        Click(buy->_buttonBuy.Get());
        World().Step(30);
        if (balance == 499) {
            EXPECT_EQ(Coins(), 499);
            EXPECT_EQ(ledger->GetCurrency(CURRENCY::Hint), 0);
            EXPECT_TRUE(popups->IsPopupShowing(POPUP::PopupShop));
            EXPECT_EQ(popups->GetOpenPopupsCount(), 3) << "the shop, the buy popup and the shop over it";
        } else {
            EXPECT_EQ(Coins(), 0);
            EXPECT_EQ(ledger->GetCurrency(CURRENCY::Hint), 5);
            EXPECT_TRUE(popups->GetCurrentPopup<Economy::PopupShop>()) << "back to the shop";
        }
    }
}

TEST_F(ShopTest, TheShopPopupsListWaitsAtTheBottomThenRunsUpToTheTopOnce) {
    StartShop(0, PackShop);
    popups->ShowPopupAsync(POPUP::PopupShop).Forget();
    World().Step();
    auto* scroller = Engine::FindObjectOfType<Economy::ShopScroller>();
    ASSERT_TRUE(scroller);
    // Made, but not yet waited for.
    World().Step(20);
    EXPECT_TRUE(scroller->IsScrolling());
    World().Step(120);
    EXPECT_FALSE(scroller->IsScrolling());
    EXPECT_FLOAT_EQ(scroller->_scroll->VerticalNormalizedPosition(), 1.0f);
}

}  // namespace
}  // namespace Tintora::EconomyTests
