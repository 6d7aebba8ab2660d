// The booster manager: the use test, the charge and its report, selection and what the field
// shows meanwhile, the hint booster, and the unlock rules.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "coloring/ColoringTestSupport.h"
#include "coloring/boosters/BoosterController.h"
#include "coloring/boosters/BoosterType.h"
#include "coloring/boosters/BoosterUnlockerHandler.h"
#include "coloring/camera/CameraController.h"
#include "coloring/fieldui/GameFieldUIController.h"
#include "coloring/hint/HintViewHandlers.h"
#include "content/ContentAppConstants.h"
#include "core/events/EventsManager.h"
#include "core/events/ProfileEvents.h"
#include "core/services/ServiceLocator.h"
#include "core/standins/FakeAnalyticsManager.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Preferences.h"
#include "engine/render/Camera.h"
#include "support/SteppedLoop.h"
#include "support/TestPaths.h"

namespace ColoringTests {
namespace {

using Tintora::CURRENCY;
using Tintora::POPUP;
using Tintora::Booster::BoosterController;
using Tintora::Booster::BoosterType;
using Tintora::Booster::BoosterUnlockerHandler;
using Tintora::Booster::HintBooster;
using Tintora::Coloring::IHintField;
using Tintora::Core::ServiceLocator;

// A booster of the base kind, with notes of what reaches it.
class PlainBooster : public BoosterType {
public:
    std::string HintMessageKey() const override { return key; }
    // Counts how often the controller switches the booster off, as when another one is selected in
    // its place.
    void DisableBooster() override { ++disabled; }
    // Keeps the positions the controller passes on, so a test can tell a tap that was used from a
    // drag that was not.
    void UseBoosterOnPlace(Engine::Vector2 at) override { places.push_back(at); }
    // Returned as the hint's message key. Left empty, the booster shows no hint while it is
    // selected.
    std::string key;
    int disabled = 0;
    std::vector<Engine::Vector2> places;
};

// A whole booster set-up on fakes: the services, a camera, the field's interface, and a controller
// with Hint, Bomb and Fill. The three differ in price, hint message and whether they hide the
// palette, and the tests rest on those differences.
class Boosters : public ::testing::Test {
protected:
    // Services and scene objects come first and the controller last, so that everything it works
    // with exists when the frames at the end start it. A test's body therefore begins with a
    // running controller, and a field set there must be one that is read on use.
    Boosters() {
        Engine::PersistentFolder::Set(temp.Path());
        currencies = &frames.Create("Currencies").AddComponent<FakeCurrencies>();
        ServiceLocator::BindServicesFromComponent(*currencies);
        coins = &frames.Create("Coins").AddComponent<FakeCoins>(*currencies);
        ServiceLocator::BindServicesFromComponent(*coins);
        analytics = &frames.Create("Analytics").AddComponent<Tintora::Analytics::FakeAnalyticsManager>();
        ServiceLocator::BindServicesFromComponent(*analytics);
        bubbles = &frames.Create("Bubbles").AddComponent<FakeBubbles>();
        ServiceLocator::BindServicesFromComponent(*bubbles);
        popups = &frames.Create("Popups").AddComponent<FakePopups>();
        ServiceLocator::Bind<Tintora::UI::IPopupsManager>(popups);
        Engine::SceneObject& cameraObject = frames.Create("FieldCamera");
        // The tag marks this as the main camera, the one whose position the hint test reads.
        cameraObject.SetTag(std::string(Engine::Camera::MainCameraTag));
        camera = &cameraObject.AddComponent<Engine::Camera>();
        cameraController = &frames.Create("CameraController").AddComponent<Tintora::Coloring::CameraController>();
        MakeUI();
        field = &frames.Create("Field").AddComponent<HintField>();

        Engine::SceneObject& controllerObject = frames.Create("Boosters");
        // The one booster with a coin price, 30 by the id set below, and the one that acts on the
        // field instead of waiting for a tap.
        hint = &AddBooster<HintBooster>(controllerObject, "Hint");
        hint->_coloringController = field;
        hint->_hintMessageKey = "UseHint";
        hint->_iconPath = "HintIcon";
        hint->_currencyCostID = "BuyBoosters1";
        bomb = &AddBooster<PlainBooster>(controllerObject, "Bomb");
        bomb->_boosterCurrency = CURRENCY::Bomb;
        bomb->key = "UseBomb";
        // Bomb hides the palette while it is selected. Fill below neither does that nor has a hint
        // message, which gives the switching test two different cases.
        bomb->HidePallet = true;
        fill = &AddBooster<PlainBooster>(controllerObject, "Fill");
        fill->_boosterCurrency = CURRENCY::Fill;
        // Added after its boosters, which it finds among its children.
        controller = &controllerObject.AddComponent<BoosterController>();
        // Subscribed before the first frame, so nothing the controller reports from its start on
        // is missed. Deselecting is reported as an empty id.
        controller->OnChangeSelectedBooster().Subscribe([this](const std::string& id) { selections.push_back(id); });
        controller->OnUseBoosterEvent().Subscribe([this](const std::string& id) { uses.push_back(id); });
        coins->prices["BuyBoosters1"] = 30;
        frames.Step(3);
    }

    // The child's name becomes the booster's id, so it must be the one the tests ask for. T
    // decides only which component is added.
    template <class T>
    T& AddBooster(Engine::SceneObject& parent, const std::string& id) {
        Engine::SceneObject& child = parent.CreateChild(id);
        child.SetActive(false);  // the controller activates its boosters
        return child.AddComponent<T>();
    }

    // Builds the two interface elements the controller shows and hides, the palette and the hint,
    // and registers them with the interface controller.
    void MakeUI() {
        Engine::SceneObject& screen = frames.Create("GameFieldUI");
        auto& pallet = screen.CreateChild("Pallet").AddComponent<Tintora::Coloring::GameFieldPanel>();
        pallet._elementBody = pallet.GameObject();
        hintView = &screen.CreateChild("Hint").AddComponent<Tintora::Coloring::HintViewHandler>();
        hintView->_elementBody = hintView->GameObject();
        ui = &screen.AddComponent<Tintora::Coloring::GameFieldUIController>();
        // The names are those of the two child objects created above; the elements themselves are
        // listed separately below.
        ui->_baseElements = {{Tintora::Coloring::BaseElement::Pallet, "Pallet"},
                             {Tintora::Coloring::BaseElement::Hint, "Hint"}};
        ui->_guiElementsObjects = {&pallet, hintView};
        // The local reference hides the member of the same name, so the member needs `this->`.
        this->pallet = &pallet;
    }

    std::vector<std::string> AnalyticsCalls() const { return analytics->Calls(); }
    // Gives the camera's move and zoom time to finish before their end values are read.
    void Settle() { frames.Step(30); }

    TestSupport::TempDir temp;
    TestSupport::SteppedLoop frames;
    Engine::LogCapture log;
    FakeCurrencies* currencies = nullptr;
    FakeCoins* coins = nullptr;
    Tintora::Analytics::FakeAnalyticsManager* analytics = nullptr;
    FakeBubbles* bubbles = nullptr;
    FakePopups* popups = nullptr;
    Engine::Camera* camera = nullptr;
    Tintora::Coloring::CameraController* cameraController = nullptr;
    Tintora::Coloring::GameFieldUIController* ui = nullptr;
    Tintora::Coloring::GameFieldPanel* pallet = nullptr;
    Tintora::Coloring::HintViewHandler* hintView = nullptr;
    HintField* field = nullptr;
    HintBooster* hint = nullptr;
    PlainBooster* bomb = nullptr;
    PlainBooster* fill = nullptr;
    BoosterController* controller = nullptr;
    // What was selected, in order, with "" for a return to no booster.
    std::vector<std::string> selections;
    // The ids UseBooster was called with, exactly as given, whether or not the use succeeded.
    std::vector<std::string> uses;
};

TEST_F(Boosters, BindsItselfAndActivatesItsBoostersByTheirObjectNames) {
    // The fixture never binds the controller, so finding it here shows that it did so itself.
    EXPECT_EQ(ServiceLocator::Get<Tintora::Booster::IBoosterController>(), controller);
    EXPECT_TRUE(hint->GameObject().ActiveSelf());
    EXPECT_EQ(controller->GetBoosterCurrency("Bomb"), CURRENCY::Bomb);
    // An unknown id gives no value rather than some default currency.
    EXPECT_EQ(controller->GetBoosterCurrency("Needle"), std::nullopt);
    // True for Hint, which has a coin price id, and false for Bomb, which has a currency of its
    // own but none to be bought with.
    EXPECT_TRUE(controller->IsBoosterForCurrency("Hint"));
    EXPECT_FALSE(controller->IsBoosterForCurrency("Bomb"));
    EXPECT_EQ(controller->GetBoosterCurrencyCost("Hint"), 30);
    // Without a price id the cost is 0 and a line is logged, so 0 does not mean the booster is
    // free.
    EXPECT_EQ(controller->GetBoosterCurrencyCost("Bomb"), 0);
    EXPECT_TRUE(log.Contains("BoosterController: Booster Bomb don't have Currency Cost Key"));
    // With the coin service off, even a priced booster costs 0, though its price is still 30.
    coins->enabled = false;
    EXPECT_EQ(controller->GetBoosterCurrencyCost("Hint"), 0);
    EXPECT_TRUE(log.Contains("BoosterController: CoinService disabled"));
}

// One row of the use test: the state of the price, coins and balances, the answer wanted, and the
// popup a refusal brings.
struct UseCase {
    const char* name;
    bool priced;       // the booster has a coin price id
    bool coinsOn;
    int balance;
    bool unlimited;
    int price;
    int coins;
    bool usable;
    // Empty also for one refusal: with the coins off nothing is shown, as there is nothing to
    // offer.
    std::optional<POPUP> popup;  // shown when asked to show one
};

class BoosterUseTest : public Boosters, public ::testing::WithParamInterface<UseCase> {};

TEST_P(BoosterUseTest, FollowsTheOrderOfTheRules) {
    const UseCase& c = GetParam();
    // Changed after the controller has started: the price id, the service and the balances are all
    // read when the question is asked.
    hint->_currencyCostID = c.priced ? "BuyBoosters1" : "";
    coins->enabled = c.coinsOn;
    coins->prices["BuyBoosters1"] = c.price;
    currencies->Set(CURRENCY::Hint, c.balance);
    currencies->Set(CURRENCY::Coins, c.coins);
    currencies->Set(CURRENCY::UnlimitedBoost, c.unlimited ? 1 : 0);
    // Asked first without the right to show a popup, so the list must still be empty. The second
    // call must give the same answer and may add the popup; the other way round, the first check
    // of the list would prove nothing.
    EXPECT_EQ(controller->CanUseBooster("Hint", false), c.usable);
    EXPECT_TRUE(popups->shown.empty());
    EXPECT_EQ(controller->CanUseBooster("Hint", true), c.usable);
    if (!c.popup) {
        EXPECT_TRUE(popups->shown.empty());
        return;
    }
    ASSERT_EQ(popups->shown.size(), 1u);
    EXPECT_EQ(popups->shown[0].type, *c.popup);
    EXPECT_EQ(popups->shown[0].option, Tintora::UI::PopupShow::STACK);
    // The popup is told which booster was wanted. The lookup gives null when the argument is
    // missing or of another type, which the assertion catches before it is read.
    const auto* data = Tintora::UI::PopupArgAs<std::string>(popups->shown[0].data, 0);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(*data, "Hint");
}

// The rows fix the order of the rules. No price id wins over everything, even coins that are off.
// Coins off then refuses in spite of a balance of 5. A balance of 1 or the unlimited boost passes
// without coins. Last come the coins: 30 of 30 is enough and 29 is not. A price of 0 is refused
// and leads to the shop, even with 100 coins.
INSTANTIATE_TEST_SUITE_P(
    Rules, BoosterUseTest,
    ::testing::Values(UseCase{"NoPriceIdAlwaysUsable", false, false, 0, false, 0, 0, true, std::nullopt},
                      UseCase{"CoinsOff", true, false, 5, false, 30, 100, false, std::nullopt},
                      UseCase{"OwnBalance", true, true, 1, false, 30, 0, true, std::nullopt},
                      UseCase{"Unlimited", true, true, 0, true, 30, 0, true, std::nullopt},
                      UseCase{"EnoughCoins", true, true, 0, false, 30, 30, true, std::nullopt},
                      UseCase{"TooFewCoins", true, true, 0, false, 30, 29, false, POPUP::PopupNeedCoins},
                      UseCase{"PriceZero", true, true, 0, false, 0, 100, false, POPUP::PopupShop}),
    [](const auto& info) { return info.param.name; });

TEST_F(Boosters, WithNoneLeftAUseIsBoughtForCoinsAndSpentSoTheBalanceStaysZero) {
    currencies->Set(CURRENCY::Coins, 100);
    controller->UseBoosterOnField(*hint);
    // The order matters: the coins are taken first, one Hint is added, and that Hint is spent like
    // any other. The coins go from 100 to 70, and the Hint balance from 0 to 1 and back to 0.
    EXPECT_EQ(currencies->calls, (std::vector<std::string>{"Remove Coins 30 BuyBoosterByCoins Coins Project",
                                                            "Add Hint 1 BuyBoosterByCoins Hint Project",
                                                            "Remove Hint 1 UseBooster Hint Project"}));
    EXPECT_EQ(currencies->GetCurrency(CURRENCY::Coins), 70);
    EXPECT_EQ(currencies->GetCurrency(CURRENCY::Hint), 0);
    EXPECT_EQ(AnalyticsCalls().back(), "CustomEvent tn_use_booster 0 pr_booster=Hint pr_currency=Hint");
}

TEST_F(Boosters, UnlimitedBoostersChargeNothingAndAreStillReported) {
    currencies->Set(CURRENCY::Bomb, 2);
    currencies->Set(CURRENCY::UnlimitedBoost, 1);
    EXPECT_TRUE(controller->UnlimitedBoosters());
    // The flag on the booster follows the currency within the call that sets it, and is cleared
    // the same way at the end of the test.
    EXPECT_TRUE(bomb->UnlimitedBooster);
    // Drops what the set-up may have left, so that an empty list means the use itself charged
    // nothing.
    currencies->calls.clear();
    controller->UseBoosterOnField(*bomb);
    EXPECT_TRUE(currencies->calls.empty());
    // The number after the event's name is the booster's balance, still 2 because nothing was
    // taken.
    EXPECT_EQ(AnalyticsCalls().back(), "CustomEvent tn_use_booster 2 pr_booster=Bomb pr_currency=Bomb");
    currencies->Set(CURRENCY::UnlimitedBoost, 0);
    EXPECT_FALSE(bomb->UnlimitedBooster);
}

TEST_F(Boosters, ABoosterWithoutPriceAndNoneLeftIsRefusedByTheLedgerButReported) {
    controller->UseBoosterOnField(*bomb);
    // With no price id there is no purchase to fall back on, so the controller goes straight to
    // the charge. The ledger turns it down, and the use is reported all the same with a balance of
    // 0.
    EXPECT_EQ(currencies->calls, (std::vector<std::string>{"Remove Bomb 1 UseBooster Bomb Project refused"}));
    EXPECT_EQ(AnalyticsCalls().back(), "CustomEvent tn_use_booster 0 pr_booster=Bomb pr_currency=Bomb");
}

TEST_F(Boosters, UseByIdReportsEveryCallAndAnEmptyIdUsesTheSelectedBooster) {
    // Nothing is selected, so the empty id finds no booster to use. The call is still reported,
    // and no selection follows.
    controller->UseBooster("");
    EXPECT_EQ(uses, (std::vector<std::string>{""}));
    EXPECT_TRUE(selections.empty());
    // An unknown id is logged and reported but leaves the selection alone, as the list at the end
    // shows.
    controller->UseBooster("Needle");
    EXPECT_TRUE(log.Contains("BoosterController: Can't find booster with id :Needle"));
    controller->UseBooster("Bomb");  // no price: usable; the base use selects it
    EXPECT_EQ(controller->State(), "Bomb");
    controller->UseBooster("");  // the selected one, toggled off
    EXPECT_EQ(controller->State(), "");
    EXPECT_EQ(uses, (std::vector<std::string>{"", "Needle", "Bomb", ""}));
    EXPECT_EQ(selections, (std::vector<std::string>{"Bomb", ""}));
}

TEST_F(Boosters, SelectingShowsItsHintAndHidesThePaletteWhichStaysHiddenWhenSwitchingStraightOn) {
    std::vector<std::string> notInteractable;
    controller->OnChangeInteractableBooster().Subscribe([&](const std::string& id) { notInteractable.push_back(id); });
    // Shown first, so that finding it hidden afterwards is the controller's doing.
    pallet->Show(false);
    // Bomb has both a hint message and HidePallet, so the hint appears and the palette goes. The
    // other boosters are not reported as not interactable in this case.
    controller->ChangeActiveBoosterState(*bomb);
    EXPECT_FALSE(pallet->IsVisible());
    EXPECT_TRUE(hintView->IsVisible());
    EXPECT_TRUE(log.Contains("BoosterController: Select Booster - Bomb"));
    EXPECT_TRUE(notInteractable.empty());  // the palette is hidden instead
    controller->ChangeActiveBoosterState(*fill);  // no hint key: the hint goes, the palette stays hidden
    // Switching straight on disables the booster that was selected, once, before the new one takes
    // over.
    EXPECT_EQ(bomb->disabled, 1);
    EXPECT_FALSE(pallet->IsVisible());
    EXPECT_FALSE(hintView->IsVisible());
    // Fill does not hide the palette itself, so the boosters other than Fill are reported instead,
    // in the controller's order.
    EXPECT_EQ(notInteractable, (std::vector<std::string>{"Hint", "Bomb"}));
    // Selecting the selected booster again deselects it, and only now does the palette come back.
    controller->ChangeActiveBoosterState(*fill);
    EXPECT_TRUE(pallet->IsVisible());
    EXPECT_EQ(selections, (std::vector<std::string>{"Bomb", "Fill", ""}));
    // One pause for each selection and one play at the end: the switch from Bomb to Fill does not
    // start the bubbles in between.
    EXPECT_EQ(bubbles->calls, (std::vector<std::string>{"Pause", "Pause", "Play"}));
}

TEST_F(Boosters, AReleaseWithoutDragUsesTheSelectedBoosterAtThatPlace) {
    // Bomb has to be selected first: the controller hands a place only to the selected booster.
    controller->ChangeActiveBoosterState(*bomb);
    Engine::UI::PointerEventData data;
    data.position = {300.0f, 400.0f};
    cameraController->OnPointerDown(data);
    cameraController->OnPointerUp(data);
    data.position = {500.0f, 400.0f};
    cameraController->OnPointerDown(data);
    // The drag is what sets the second press apart from the first. Its release must not count as a
    // tap, so (500, 400) is missing from the places below.
    cameraController->OnDrag(data);
    cameraController->OnPointerUp(data);
    EXPECT_EQ(bomb->places, (std::vector<Engine::Vector2>{{300.0f, 400.0f}}));
}

TEST_F(Boosters, TheHintCentresTheFirstUncolouredSegmentOfTheActiveColourAndChargesOneUse) {
    // Each segment has a texel position and whether it is coloured. The first is coloured and must
    // be passed over; of the two left the earlier wins, so the camera goes to (75, 30) and not to
    // (90, 90).
    field->segments = {{{10.0f, 10.0f}, true}, {{75.0f, 30.0f}, false}, {{90.0f, 90.0f}, false}};
    currencies->Set(CURRENCY::Hint, 2);
    std::vector<std::string> profile;
    Tintora::Core::ProfileEvents::Instance().Subscribe("ForProfile", [&](const Tintora::Core::DataProfile& data) {
        profile.push_back(data.Id + " " + data.Description);
    });
    controller->UseBooster("Hint");
    EXPECT_EQ(selections, (std::vector<std::string>{"Hint", ""}));  // selected and back within the use
    EXPECT_EQ(profile, (std::vector<std::string>{"UseBooster Hint"}));
    EXPECT_EQ(field->boosterUses, 1);
    // One of the two hints is spent; the balance covers it, so no coins are needed.
    EXPECT_EQ(currencies->GetCurrency(CURRENCY::Hint), 1);
    Settle();
    // Texel (75, 30) lies at 0.04 x (75 - 50, 30 - 50) = (1, -0.8) from the picture's centre.
    EXPECT_NEAR(camera->GameObject().GetTransform().position.x, 1.0f, 1e-3);
    EXPECT_NEAR(camera->GameObject().GetTransform().position.y, -0.8f, 1e-3);
    EXPECT_NEAR(cameraController->GetEndZoom(), HintBooster::DefaultZoom, 1e-3);
}

TEST_F(Boosters, TheHintWithEverySegmentColouredOrNoColourChargesAndMovesNothing) {
    field->segments = {{{10.0f, 10.0f}, true}};
    currencies->Set(CURRENCY::Hint, 2);
    controller->UseBooster("Hint");
    // No active colour, the second way to have nothing to show; the first call had a colour whose
    // only segment was already done.
    field->activeColor = -1;
    controller->UseBooster("Hint");
    EXPECT_TRUE(log.Contains("BoosterController: segmentsList is null"));
    Settle();
    // Both calls pass the use test, as the balance is 2, so an unchanged balance shows that the
    // charge comes only once a segment is found.
    EXPECT_EQ(currencies->GetCurrency(CURRENCY::Hint), 2);
    EXPECT_EQ(field->boosterUses, 0);
    // Still the zoom the camera began with, not the one a hint moves to.
    EXPECT_FLOAT_EQ(cameraController->GetEndZoom(), 1.0f);
    // The whole list is searched, since other events may have been sent and only a booster's use
    // would be wrong.
    for (const std::string& call : AnalyticsCalls()) EXPECT_EQ(call.find("tn_use_booster"), std::string::npos);
}

// Adds an unlocker whose rules each test chooses. The fixture's own controller has none, so the
// tests speak to the unlocker directly or give it to a controller.
class BoosterUnlock : public Boosters {
protected:
    // Sets the rules and subscribes before the frame that starts the unlocker, so an unlock made
    // at the start would be noted too.
    BoosterUnlockerHandler& Unlocker(std::vector<BoosterUnlockerHandler::BoosterLock> rules) {
        auto& unlocker = frames.Create("Unlocker").AddComponent<BoosterUnlockerHandler>();
        unlocker._lockedBoosters = std::move(rules);
        unlocker.UnlockBoosterEvent().Subscribe([this](const std::string& id) { unlocked.push_back(id); });
        frames.Step();
        return unlocker;
    }
    std::vector<std::string> unlocked;
};

TEST_F(BoosterUnlock, ARuleWithNothingToWaitForUnlocksOnTheFirstAskShowingItsTutorialOnce) {
    // No pictures and no progress are needed, so the rule is met from the beginning, but it is the
    // question below that unlocks it.
    auto& unlocker = Unlocker({{"Bomb", 0, 0.0f, "BombTutorial"}});
    EXPECT_FALSE(unlocker.IsBoosterLocked("Bomb", 0.0f));
    EXPECT_EQ(unlocked, (std::vector<std::string>{"Bomb"}));
    // The unlock is stored under the booster's id, so it does not depend on the rule being met
    // again.
    EXPECT_EQ(Engine::Preferences::GetInt("BoosterUnlocked_Bomb"), 1);
    ASSERT_EQ(popups->Count(POPUP::PopupTutorial), 1);
    EXPECT_EQ(*Tintora::UI::PopupArgAs<std::string>(popups->shown[0].data, 0), "BombTutorial");
    // Neither asking again nor opening the play screen repeats the unlock: the event and the
    // tutorial both stay at one.
    EXPECT_FALSE(unlocker.IsBoosterLocked("Bomb", 0.0f));
    Tintora::Core::EventsManager::Instance().Publish<float>(Tintora::ProgressEvents::PlayScreenOpen, 0.0f);
    EXPECT_EQ(popups->Count(POPUP::PopupTutorial), 1);
    EXPECT_EQ(unlocked.size(), 1u);
    EXPECT_FALSE(unlocker.IsBoosterLocked("Needle", 0.0f));  // no rule: not locked
}

TEST_F(BoosterUnlock, TheRuleNeedingTheLeastProgressIsWatchedAndUnlocksWhenItIsReached) {
    // Three complete pictures satisfy Fill's 0 and Bomb's 2 but not Hint's 5. Of the two that then
    // wait for progress, Bomb needs 0.3 and Fill 0.5, so Bomb is watched although Fill stands
    // first.
    currencies->Set(CURRENCY::ContentCompleted, 3);
    auto& unlocker = Unlocker({{"Fill", 0, 0.5f, ""}, {"Bomb", 2, 0.3f, ""}, {"Hint", 5, 0.1f, ""}});
    auto& events = Tintora::Core::EventsManager::Instance();
    events.Publish<float>(Tintora::ProgressEvents::PlayScreenOpen, 0.0f);
    ASSERT_NE(unlocker.CheckBooster(), nullptr);
    EXPECT_EQ(unlocker.CheckBooster()->BoosterID, "Bomb");  // "Hint" waits for pictures, not progress
    // Below Bomb's 0.3, so nothing unlocks. The 0.4 that follows passes it but not Fill's 0.5, so
    // only Bomb is released and the watch moves on to Fill.
    events.Publish<float>(Tintora::ProgressEvents::ProgressChanged, 0.25f);
    EXPECT_TRUE(unlocked.empty());
    events.Publish<float>(Tintora::ProgressEvents::ProgressChanged, 0.4f);
    EXPECT_EQ(unlocked, (std::vector<std::string>{"Bomb"}));
    EXPECT_EQ(unlocker.CheckBooster()->BoosterID, "Fill");
    // Full progress does not make up for missing pictures: both parts of a rule must be met.
    EXPECT_TRUE(unlocker.IsBoosterLocked("Hint", 1.0f));
}

TEST_F(BoosterUnlock, TheControllerPassesUnlocksOnToItsButtons) {
    auto& unlocker = Unlocker({{"Bomb", 0, 0.2f, ""}});
    controller->_boosterUnlocker = &unlocker;
    // A second controller picks up the unlocker at its start.
    Engine::DestroyImmediate(controller->GameObject());
    Engine::SceneObject& object = frames.Create("Boosters2");
    AddBooster<PlainBooster>(object, "Bomb");
    auto& second = object.AddComponent<BoosterController>();
    // Given before the first frame, because the controller subscribes to the unlocker when it
    // starts.
    second._boosterUnlocker = &unlocker;
    std::vector<std::string> passed;
    second.OnUnlockBooster().Subscribe([&](const std::string& id) { passed.push_back(id); });
    frames.Step();
    EXPECT_TRUE(second.IsBoosterLocked("Bomb"));  // asked with progress 0
    // Exactly the rule's 0.2: reaching the progress is enough, it need not be passed.
    Tintora::Core::EventsManager::Instance().Publish<float>(Tintora::ProgressEvents::PlayScreenOpen, 0.2f);
    EXPECT_EQ(passed, (std::vector<std::string>{"Bomb"}));
    // The same question as before the event, again without any progress given, now has the other
    // answer: once unlocked, a booster stays so.
    EXPECT_FALSE(second.IsBoosterLocked("Bomb"));
}

}  // namespace
}  // namespace ColoringTests
