/*
 * Runs the theme shop against a real currency ledger, the theme engine and the progress steps,
 * with popups recorded instead of shown. Launch writes the configurations, loads the services in
 * order and binds the popups; the tests then build cells, a list or a confirmation window by hand
 * and drive them directly. Two ways to a theme are followed: paying for it from a cell, and
 * reaching a progress step, either by a direct call or by counting finished pictures. Outcomes are
 * read from the ledger, SkinsManager, the save document, the log and the label texts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/contracts/ICurrencyManager.h"
#include "core/standins/FakeLocalisationManager.h"
#include "economy/ledger/CurrencyService.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Button.h"
#include "presentation/themes/ThemesTestSupport.h"
#include "presentation/themes/shop/SkinsProgressUnlocker.h"
#include "presentation/themes/shop/SkinsShop.h"
#include "presentation/themes/shop/SkinsShopElement.h"
#include "presentation/themes/shop/SkinsShopService.h"
#include "presentation/themes/shop/ThemePurchase.h"
#include "presentation/themes/shop/ThemeProgressByPictures.h"
#include "presentation/themes/shop/WantBuyPopup.h"
#include "engine/ui/Text.h"
#include "ui/text/UniversalText.h"
#include "support/RecordingPopups.h"

namespace Tintora::ThemesTests {
namespace {

using Themes::SkinsManager;
using Themes::SkinsShopElement;
using Themes::SkinsShopElementConfig;
using Themes::SkinStatus;
using ::testing::ElementsAre;

// Joins the cell builder registered in the list test to the template address given to the shop;
// the two must match for the list to make its cells.
constexpr const char* CellAddress = "Test/ThemeCell";

// Coins start at the given amount when the save holds no balance, and the count of finished
// pictures starts at 0, which the progress test relies on.
std::string Ledger(int coins) {
    return R"({"CurrencyTypes":[{"UniqueID":"Coins","DefaultValue":)" + std::to_string(coins) +
           R"(},{"UniqueID":"ContentCompleted","DefaultValue":0}]})";
}

// The price has two meanings: an amount to spend, or, with byThreshold, a balance to reach. With
// 100 coins, a threshold of 100 opens the theme and 101 leaves it locked.
SkinsShopElementConfig Priced(const std::string& theme, int price, bool byThreshold = false) {
    SkinsShopElementConfig entry;
    entry.SkinID = theme;
    entry.GroupID = Group;
    entry.CurrencyPrice = {"Coins", price};
    entry.UnlockByTotalValue = byThreshold;
    return entry;
}

// A ledger whose every spend is refused, though it reports plenty.
class RefusingLedger final : public Engine::Component, public Economy::ICurrencyManager {
public:
    // Well above the price of 50 used with it, so a purchase passes a check of the balance and
    // fails at the spend itself.
    int GetCurrency(std::optional<CURRENCY>) const override { return 1000; }
    void AddCurrency(std::optional<CURRENCY>, int, REASON, const std::string&, PLACE) override {}
    void SetCurrencyBalance(std::optional<CURRENCY>, int, REASON, const std::string&, PLACE) override {}
    bool RemoveCurrency(std::optional<CURRENCY>, int, REASON, const std::string&, PLACE) override { return false; }
    std::string GetCurrencyIconAddress(CURRENCY, bool) const override { return {}; }
};

// The pointers below are set by Launch and belong to scene objects of the current run, so after a
// RestartRun they must not be used until Launch is called again.
class ThemeShopTest : public ThemesTest {
protected:
    // The configurations are written before the services that read them are loaded. The defaults
    // give a shop without entries and no progress steps, so a test passes just the part it is
    // about.
    void Launch(int coins, const std::string& shopConfig = R"({"_skins":[]})",
                const std::string& steps = R"({"SkinsProgressSteps":[]})") {
        WriteConfig("CurrencyService", Ledger(coins));
        WriteConfig("SkinsShopService", shopConfig);
        WriteConfig("SkinsProgressUnlocker", steps);
        ledger = &LoadService<Economy::CurrencyService>("CurrencyService");
        // A becomes the active and unlocked theme, which leaves B as the locked one that the
        // purchase tests work on.
        LaunchEngine("A");
        LoadService<Themes::SkinsShopService>("SkinsShopService");
        LoadService<Themes::SkinsProgressUnlocker>("SkinsProgressUnlocker");
        popups = &CreateObject("Popups").AddComponent<TestSupport::RecordingPopups>();
        // Bound after the services are loaded and before the frame passes, so popups opened by the
        // tests land in the recorder.
        Core::ServiceLocator::Bind<UI::IPopupsManager>(popups);
        PassFrames(1, 0.02);
    }
    // The button goes on first, so it is already there when the element is added. The cell has no
    // theme until the caller passes one to Init.
    SkinsShopElement& Cell() {
        Engine::SceneObject& object = CreateObject("Cell");
        object.AddComponent<Engine::UI::Button>();
        return object.AddComponent<SkinsShopElement>();
    }
    int Coins() const { return ledger->GetCurrency(CURRENCY::Coins); }

    Economy::CurrencyService* ledger = nullptr;
    TestSupport::RecordingPopups* popups = nullptr;
};

// The rows run down the order of precedence: active beats unlocked, unlocked beats the price, and
// a price or threshold beats the plain locked state. Each theme but the last carries an entry, so
// a wrong order would show as a currency status.
TEST_F(ThemeShopTest, ACellTakesTheFirstStatusThatApplies) {
    Launch(100);
    SkinsManager::UnlockSkin("D", Group);
    struct Case {
        const char* what;
        const char* theme;
        std::optional<SkinsShopElementConfig> entry;
        SkinStatus status;
    };
    // C is open without an unlock, while D was opened above; both end as Unlocked in spite of
    // their price.
    const Case cases[] = {
        {"the active theme, priced", "A", Priced("A", 50), SkinStatus::Active},
        {"an unlocked theme, priced", "D", Priced("D", 50), SkinStatus::Unlocked},
        {"a theme never locked, priced", "C", Priced("C", 50), SkinStatus::Unlocked},
        {"a locked theme, priced", "B", Priced("B", 50), SkinStatus::LockedCurrency},
        {"a locked theme, balance at the threshold", "B", Priced("B", 100, true), SkinStatus::Unlocked},
        {"a locked theme, balance under the threshold", "B", Priced("B", 101, true), SkinStatus::LockedVip},
        {"a locked theme without an entry", "B", std::nullopt, SkinStatus::Locked},
    };
    for (const Case& each : cases) {
        SkinsShopElement& cell = Cell();
        // A null entry means that the shop sells nothing for this theme. The pointer leads into
        // cases, which lives until the end of the test.
        cell.Init(*SkinsManager::GetSkinByID(each.theme, Group), Group, each.entry ? &*each.entry : nullptr);
        EXPECT_EQ(cell.Status(), each.status) << each.what;
    }
}

// C comes first although its entry is last in the configuration, as it opens by threshold. B has
// both an entry and a step and still appears once. D has a shop entry for group 2 but a step for
// group 1. A has neither and is not listed.
TEST_F(ThemeShopTest, TheListShowsEachThemeOnceInTheFourPassesOrder) {
    Engine::Prefabs& prefabs = RunLoop().PrefabRegistry();
    prefabs.Register(CellAddress, [](Engine::SceneObject& parent) -> Engine::SceneObject& {
        Engine::SceneObject& cell = parent.CreateChild("Cell");
        cell.AddComponent<SkinsShopElement>();
        return cell;
    });
    Launch(100,
           R"({"_skins":[{"SkinID":"B","GroupID":1,"CurrencyPrice":{"currencyId":"Coins","count":5}},)"
           R"({"SkinID":"D","GroupID":2,"CurrencyPrice":{"currencyId":"Coins","count":5}},)"
           R"({"SkinID":"C","GroupID":1,"CurrencyPrice":{"currencyId":"Coins","count":5},"UnlockByTotalValue":true}]})",
           R"({"SkinsProgressSteps":[{"StepID":3,"UnlockedSkinName":"B","UnlockedGroupID":1},)"
           R"({"StepID":4,"UnlockedSkinName":"D","UnlockedGroupID":1}]})");
    Engine::SceneObject& list = CreateObject("List");
    // Kept inactive until the container and the template address are set, because the list fills
    // itself when it is activated.
    list.SetActive(false);
    auto& shop = list.AddComponent<Themes::SkinsShop>();
    shop._contentContainer = &list.CreateChild("Content");
    shop._contentItemTemplate = CellAddress;
    list.SetActive(true);
    EXPECT_THAT(shop.ShownThemes(), ElementsAre("C", "B", "D"));

    SkinsManager::SetActiveSkin("C", Group);
    EXPECT_THAT(shop.ShownThemes(), ElementsAre("C", "B", "D")) << "rebuilt at the activation";
    // The cells of the first build get a frame to go away; were they kept beside the new ones, the
    // container would hold 6.
    PassFrames(1, 0.02);
    EXPECT_EQ(shop._contentContainer->ChildCount(), 3u);
}

// The price is 50: a balance of 50 is enough and falls to 0, while 49 stays untouched and opens
// the popup. No frame passes after the click, so the whole purchase must be done within the call.
TEST_F(ThemeShopTest, BuyingAtOnceSpendsUnlocksActivatesAndSavesOrOpensTheNotEnoughPopup) {
    struct Case {
        int coins;
        bool bought;
    };
    for (const Case& each : {Case{50, true}, Case{49, false}}) {
        RestartRun();
        // The first case leaves B unlocked and the coins spent in the document, which would spoil
        // the second.
        document.root = Core::JsonValue::object();
        Launch(each.coins);
        const SkinsShopElementConfig entry = Priced("B", 50);
        SkinsShopElement& cell = Cell();
        cell.Init(*SkinsManager::GetSkinByID("B", Group), Group, &entry);
        const int writes = save->Writes();
        cell.OnButtonClick();
        EXPECT_EQ(Coins(), each.bought ? 0 : each.coins) << each.coins;
        EXPECT_EQ(SkinsManager::IsSkinLocked("B", Group), !each.bought) << each.coins;
        EXPECT_EQ(SkinsManager::GetActiveSkinIndex(Group), each.bought ? 1 : 0) << each.coins;
        EXPECT_EQ(popups->shown.size(), each.bought ? 0u : 1u) << each.coins;
        if (!each.bought) {
            EXPECT_EQ(popups->shown[0].type, POPUP::NotEnoughCoins);
            // The checks below read the stored unlock, which a refused purchase does not make.
            continue;
        }
        EXPECT_GT(save->Writes(), writes) << "written at once";
        const auto& stored = document.root["theme_manager"]["Groups"];
        // The default theme A was unlocked at launch, so the bought one is last in the list.
        EXPECT_EQ(stored.back()["UnlockedSkins"].back(), "B");
    }
}

// The warning in the log proves that the purchase got as far as the spend. After the refusal the
// callback must not run, the theme must stay locked and nothing may be written.
TEST_F(ThemeShopTest, ARefusedSpendGivesNothing) {
    Launch(0);
    auto& refusing = CreateObject("Ledger").AddComponent<RefusingLedger>();
    // Bound after Launch, so the purchase finds this ledger and not the real one, which holds 0
    // coins.
    Core::ServiceLocator::Bind<Economy::ICurrencyManager>(&refusing);
    const int writes = save->Writes();
    int bought = 0;
    const bool paid = Themes::ThemePurchase::PayAndUnlock(*SkinsManager::GetSkinByID("B", Group), Group, Priced("B", 50),
                                                          [&bought] { ++bought; });
    EXPECT_FALSE(paid);
    EXPECT_EQ(bought, 0);
    EXPECT_TRUE(SkinsManager::IsSkinLocked("B", Group));
    EXPECT_EQ(save->Writes(), writes);
    EXPECT_THAT(log.Messages(Engine::LogLevel::Warning), ::testing::Contains("ThemePurchase: the spend for B was refused; nothing is given"));
}

// Three entries share step 2. The unknown name in the middle is logged and skipped, and D after it
// is still unlocked.
TEST_F(ThemeShopTest, AProgressStepUnlocksEveryThemeOfItsIdAndWarnsOfAMissingOne) {
    Launch(0, R"({"_skins":[]})",
           R"({"SkinsProgressSteps":[{"StepID":2,"UnlockedSkinName":"B","UnlockedGroupID":1},)"
           R"({"StepID":2,"UnlockedSkinName":"nope","UnlockedGroupID":1},{"StepID":2,"UnlockedSkinName":"D","UnlockedGroupID":1}]})");
    auto* unlocker = Core::ServiceLocator::Get<Themes::SkinsProgressUnlocker>();
    std::vector<std::string> raised;
    unlocker->SkinUnlokedForProgressEvent().Subscribe([&raised](const std::string& name) { raised.push_back(name); });
    unlocker->TakeStepReward(2, true);
    EXPECT_THAT(raised, ElementsAre("B", "D"));
    EXPECT_FALSE(SkinsManager::IsSkinLocked("B", Group));
    // With true as the second argument the unlocked themes are also put on; the last one stays, so
    // D at index 3 is active.
    EXPECT_EQ(SkinsManager::GetActiveSkinIndex(Group), 3);
    EXPECT_THAT(log.Messages(Engine::LogLevel::Warning),
                ::testing::Contains("SkinsProgressUnlocker: TakeStepReward not founded skin with name nope"));
    // A theme without a step gives -1, and a step with several themes gives the first of them.
    EXPECT_EQ(unlocker->GetStepIDForSkin("C"), -1);
    EXPECT_EQ(unlocker->GetSkinForStepID(2), "B");
}

// The label is built from the translated words and the step's number. A theme without a step, such
// as C, shows the -1 of the look-up as it is.
TEST_F(ThemeShopTest, TheLevelLabelNamesTheStepThatUnlocksTheCellsTheme) {
    Launch(0, R"({"_skins":[]})", R"({"SkinsProgressSteps":[{"StepID":3,"UnlockedSkinName":"B","UnlockedGroupID":1}]})");
    auto& texts = CreateObject("Texts").AddComponent<Localisation::FakeLocalisationManager>();
    texts.SetTranslation(Themes::SkinsShopElementLevel::LevelKey, "Finish level");
    texts.Load();
    Core::ServiceLocator::Bind<Localisation::ILocalisationManager>(&texts);
    SkinsShopElement& cell = Cell();
    Engine::SceneObject& label = cell.GameObject().CreateChild("Level");
    // Inactive while its components are added, so the level component already has its text when it
    // is first enabled.
    label.SetActive(false);
    label.AddComponent<Engine::UI::Text>();
    auto& text = label.AddComponent<UI::UniversalText>();
    label.AddComponent<Themes::SkinsShopElementLevel>()._label = &text;
    label.SetActive(true);
    struct Case {
        const char* theme;
        const char* shown;
    };
    for (const Case& each : {Case{"B", "Finish level 3"}, Case{"C", "Finish level -1"}}) {
        cell.Init(*SkinsManager::GetSkinByID(each.theme, Group), Group, nullptr);
        EXPECT_EQ(text.text(), each.shown);
    }
}

// The balance of ContentCompleted serves as the number of the step reached: the second picture
// gives B, the third D, and the fourth has no step and must not give a theme again.
TEST_F(ThemeShopTest, FinishedPicturesReachTheStepsOnceEachAndTheCellShowsTheStepUntilThen) {
    Launch(0, R"({"_skins":[]})",
           R"({"SkinsProgressSteps":[{"StepID":2,"UnlockedSkinName":"B","UnlockedGroupID":1},)"
           R"({"StepID":3,"UnlockedSkinName":"D","UnlockedGroupID":1}]})");
    auto& texts = CreateObject("Texts").AddComponent<Localisation::FakeLocalisationManager>();
    texts.SetTranslation(Themes::SkinsShopElementLevel::LevelKey, "Finish level");
    texts.Load();
    Core::ServiceLocator::Bind<Localisation::ILocalisationManager>(&texts);
    auto* unlocker = Core::ServiceLocator::Get<Themes::SkinsProgressUnlocker>();
    unlocker->GameObject().AddComponent<Themes::ThemeProgressByPictures>();
    std::vector<std::string> unlocked;
    unlocker->SkinUnlokedForProgressEvent().Subscribe([&unlocked](const std::string& name) { unlocked.push_back(name); });
    // Lets the component that follows the picture count start before the first picture is added.
    PassFrames(2, 0.02);

    SkinsShopElement& cell = Cell();
    Engine::SceneObject& level = cell.GameObject().CreateChild("Level");
    level.AddComponent<Engine::UI::Text>();
    auto& text = level.AddComponent<UI::UniversalText>();
    level.AddComponent<Themes::SkinsShopElementLevel>()._label = &text;
    level.SetActive(false);
    // Ties the level object to the Locked status, so Init turns it on while D is locked and off
    // once it is open.
    cell._statusObjects.push_back({SkinStatus::Locked, &level, {}});
    struct Case {
        int finished;
        std::vector<std::string> unlocked;
        SkinStatus statusOfD;
    };
    const Case cases[] = {{1, {}, SkinStatus::Locked},
                          {2, {"B"}, SkinStatus::Locked},
                          {3, {"B", "D"}, SkinStatus::Unlocked},
                          {4, {"B", "D"}, SkinStatus::Unlocked}};
    for (const Case& each : cases) {
        ledger->AddCurrency(CURRENCY::ContentCompleted, 1, REASON::ContentComplete, "", PLACE::Progress);
        EXPECT_EQ(ledger->GetCurrency(CURRENCY::ContentCompleted), each.finished);
        // The list grows over the whole loop, so each row names all themes given so far, and a
        // repeated unlock would show as a duplicate.
        EXPECT_EQ(unlocked, each.unlocked) << each.finished << " finished";
        cell.Init(*SkinsManager::GetSkinByID("D", Group), Group, nullptr);
        EXPECT_EQ(cell.Status(), each.statusOfD) << each.finished << " finished";
        EXPECT_EQ(level.ActiveSelf(), each.statusOfD == SkinStatus::Locked);
        if (level.ActiveSelf()) {
            EXPECT_EQ(text.text(), "Finish level 3");
        }
    }
    EXPECT_EQ(SkinsManager::GetActiveSkin(Group)->name, "A") << "a step unlocks its theme without putting it on";
}

// The back button returns as soon as closing begins, in both cases. The window itself stays active
// until its hide animation reports the end, or goes at once when windowAnimator is left null.
TEST_F(ThemeShopTest, TheConfirmationClosesAtTheEndOfItsWindowsAnimationOrAtOnceWithoutOne) {
    Launch(0);
    for (const bool animated : {true, false}) {
        Engine::SceneObject& object = CreateObject("WantBuy");
        auto& popup = object.AddComponent<Themes::WantBuyPopup>();
        Engine::SceneObject& back = CreateObject("Back");
        popup.backButton = &back;
        if (animated) {
            auto& animator = object.AddComponent<Engine::Animator>();
            // The window rests in a looping state until the trigger moves it to a hide state of
            // 0.2 s, whose end event makes the popup deactivate its object.
            animator.SetController(Engine::AnimatorBuilder()
                                       .Trigger(Themes::WantBuyPopup::HideTrigger)
                                       .DefaultState(Themes::WantBuyPopup::ShownState)
                                       .State(Themes::WantBuyPopup::ShownState, 1.0)
                                       .Looping()
                                       .State(Themes::WantBuyPopup::HideTrigger, 0.2)
                                       .EndEvent("DisableObject")
                                       .Transition(Themes::WantBuyPopup::ShownState, Themes::WantBuyPopup::HideTrigger)
                                       .WhenTrigger(Themes::WantBuyPopup::HideTrigger)
                                       .Build());
            popup.windowAnimator = &animator;
        }
        popup.Show(*SkinsManager::GetSkinByID("B", Group), Group, Priced("B", 10));
        EXPECT_FALSE(back.ActiveSelf());
        popup.ClosePopup();
        EXPECT_TRUE(back.ActiveSelf());
        EXPECT_EQ(object.ActiveSelf(), animated) << "animated: still shown while it closes";
        // 15 frames of 0.02 s make 0.3 s, enough for the 0.2 s hide state to finish.
        PassFrames(15, 0.02);
        EXPECT_FALSE(object.ActiveSelf()) << animated;
    }
}

}  // namespace
}  // namespace Tintora::ThemesTests
