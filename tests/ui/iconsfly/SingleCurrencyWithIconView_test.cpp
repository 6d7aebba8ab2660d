#include <gtest/gtest.h>

#include "core/contracts/ICurrencyManager.h"
#include "core/services/Service.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "support/SteppedLoop.h"
#include "ui/IconLoader.h"
#include "ui/UiBuild.h"
#include "ui/iconsfly/SingleCurrencyWithIconView.h"

using namespace Tintora;
using Tintora::Economy::CurrencyReward;
using Tintora::UI::SingleCurrencyWithIconView;

namespace Tintora::UiTests {

// Coins have icons; every other currency has none.
class IconAddresses final : public Core::Service, public Economy::ICurrencyManager {
    TINTORA_LOCATOR_CLASS(Tintora::UiTests::IconAddresses)
    TINTORA_SERVICE_BIND(Economy::ICurrencyManager)
public:
    int GetCurrency(std::optional<CURRENCY>) const override { return UnknownBalance; }
    void AddCurrency(std::optional<CURRENCY>, int, REASON, const std::string&, PLACE) override {}
    void SetCurrencyBalance(std::optional<CURRENCY>, int, REASON, const std::string&, PLACE) override {}
    bool RemoveCurrency(std::optional<CURRENCY>, int, REASON, const std::string&, PLACE) override { return false; }
    std::string GetCurrencyIconAddress(CURRENCY currencyType, bool bigIcon) const override {
        // An empty address means that there is no icon. For big Coins the result is
        // "CurrencyBig/Coins", the address under which the fixture registers its prefab.
        if (currencyType != CURRENCY::Coins) return "";
        return std::string(bigIcon ? BigIconAddressPrefix : IconAddressPrefix) + EnumToString(currencyType);
    }
};

class SingleCurrencyWithIconViewTest : public ::testing::Test {
protected:
    SingleCurrencyWithIconViewTest() {
        // The address has to match the one IconAddresses builds, or the loader would find nothing
        // to create. The child's name lets a test recognise the loaded icon.
        frames.loop.PrefabRegistry().Register("CurrencyBig/Coins", [](Engine::SceneObject& parent) -> Engine::SceneObject& {
            return parent.CreateChild("CoinsIcon");
        });
        frames.Create("Currencies").AddComponent<IconAddresses>();
        Engine::SceneObject& object = frames.Create("View");
        view = &object.AddComponent<SingleCurrencyWithIconView>();
        label = &object.CreateChild("Count").AddComponent<Engine::UI::Text>();
        holder = &object.CreateChild("Icon");
        holder->AddComponent<UI::IconLoader>();
        view->_countText = label;
        view->_iconParent = *holder;
    }

    Engine::LogCapture log;
    TestSupport::SteppedLoop frames;
    SingleCurrencyWithIconView* view = nullptr;
    Engine::UI::Text* label = nullptr;
    Engine::SceneObject* holder = nullptr;
};

}  // namespace Tintora::UiTests

using Tintora::UiTests::SingleCurrencyWithIconViewTest;

TEST_F(SingleCurrencyWithIconViewTest, AnAmountOfZeroShowsZeroWithTheBigIcon) {
    view->Init(CurrencyReward{"Coins", 0});
    // The frames give the icon time to load; the text does not need them, as the next test reads
    // it right after Init.
    frames.Step(2);
    EXPECT_EQ(label->GetText(), "0");
    EXPECT_EQ(holder->GetComponent<UI::IconLoader>()->IconAddress(), "CurrencyBig/Coins");
    ASSERT_EQ(holder->ChildCount(), 1u);
    EXPECT_EQ(holder->Child(0)->Name(), "CoinsIcon");
    EXPECT_FALSE(log.ContainsSubstring("SingleCurrencyWithIconView"));
}

TEST_F(SingleCurrencyWithIconViewTest, EachMissingPieceIsLoggedAndTheCountStillShows) {
    struct Case {
        const char* currency;
        bool withLoader;
        bool withHolder;
        const char* error;
    };
    // The first id is a known currency without an icon, and the second is no currency at all, so
    // its type is printed as nothing. In the last case the parent's name is missing too, which
    // leaves two spaces in the message.
    const Case cases[] = {
        {"Hint", true, true, "SingleCurrencyWithIconView Can't load a currency icon! type: Hint"},
        {"Nothing", true, true, "SingleCurrencyWithIconView Can't load a currency icon! type: "},
        {"Coins", false, true, "SingleCurrencyWithIconView iconLoader == null _iconParent Plain Coins"},
        {"Coins", false, false, "SingleCurrencyWithIconView _iconParent == null _iconParent  Coins"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        log.Clear();
        Engine::SceneObject& plain = frames.Create("Plain");
        // The view keeps this change for the following cases, so the cases that need the fixture's
        // holder have to come first.
        if (!c.withLoader) view->_iconParent = plain;
        if (!c.withHolder) view->_iconParent.Reset();
        view->Init(CurrencyReward{c.currency, 25});
        EXPECT_EQ(label->GetText(), "25");
        EXPECT_TRUE(log.Contains(c.error));
    }
}

TEST(CurrencyRewardTest, TheCurrencyIsReadFromItsIdAndFollowsAChangedId) {
    CurrencyReward reward{"coins", 3};
    EXPECT_EQ(reward.CurrencyType(), CURRENCY::Coins) << "names match without regard to case";
    // The id is a plain field, so the change can only be noticed when the type is next asked for.
    reward.currencyId = "Hint";
    EXPECT_EQ(reward.CurrencyType(), CURRENCY::Hint);
    Engine::LogCapture log;
    reward.currencyId = "NoSuchCurrency";
    EXPECT_EQ(reward.CurrencyType(), std::nullopt);
    // The failed result is remembered as well: a second call with the same id does not parse it
    // again, so there is one warning and not two.
    EXPECT_EQ(reward.CurrencyType(), std::nullopt);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u) << "read once";
}

TEST(IconViewTest, TheIconPositionOfACellInACanvasIsItsScreenPoint) {
    TestSupport::SteppedLoop frames;
    frames.loop.Ui().SetScreen({{1080.0f, 1920.0f}});
    Engine::SceneObject& canvas = frames.Create("Canvas");
    UI::Build::RootCanvas(canvas, 0);
    Engine::SceneObject& cell = UI::Build::Placed(canvas, "Cell", {0.0f, 0.0f}, {200.0f, 300.0f}, {100.0f, 100.0f});
    auto& view = cell.AddComponent<UI::IconView>();
    Engine::SceneObject& holder = UI::Build::Placed(cell, "Holder", {0.5f, 0.5f}, {10.0f, 20.0f}, {50.0f, 50.0f});
    view._iconParent = holder.AddComponent<UI::IconLoader>();
    frames.Step();
    const Engine::Vector3 position = view.GetIconPosition();
    // The cell's lower left corner is at (200, 300) and its centre is 50 further each way; the
    // holder's offset (10, 20) from there gives (260, 370).
    EXPECT_NEAR(position.x, 260.0f, 1e-3f);
    EXPECT_NEAR(position.y, 370.0f, 1e-3f);
}
