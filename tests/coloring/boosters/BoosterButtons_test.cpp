// The booster buttons: the native button's state table and lock, the blink and offer timers,
// the cost label, the set-up of a row of buttons, and the locked booster's message.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coloring/ColoringTestSupport.h"
#include "coloring/boosters/BoosterButtonSetup.h"
#include "coloring/boosters/BoosterButtons.h"
#include "coloring/boosters/BoosterController.h"
#include "coloring/boosters/BoosterPanels.h"
#include "coloring/boosters/BoosterType.h"
#include "coloring/boosters/BoosterUnlockerHandler.h"
#include "coloring/boosters/GameFieldBoosterButton.h"
#include "coloring/hint/HintViewHandlers.h"
#include "core/events/EventsManager.h"
#include "core/services/ServiceLocator.h"
#include "core/standins/FakeLocalisationManager.h"
#include "engine/anim/Animator.h"
#include "engine/io/PersistentFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/SteppedLoop.h"
#include "support/TestPaths.h"
#include "ui/text/UniversalText.h"

namespace ColoringTests {
namespace {

using Tintora::CURRENCY;
using Tintora::Booster::BoosterButtonChangeBoosterScript;
using Tintora::Booster::BoosterController;
using Tintora::Booster::BoosterCurrencyCostLabel;
using Tintora::Booster::BoosterType;
using Tintora::Booster::BoosterUnlockerHandler;
using Tintora::Booster::GameFieldBoosterButtonSetupHandler;
using Tintora::Booster::GameFieldBoosterPanel;
using Tintora::Booster::LockedBoosterHintButton;
using Tintora::Booster::NativeUIBoosterButton;
using State = Tintora::Booster::BoosterButtonState;
using Tintora::Core::ServiceLocator;

// The least that makes a booster the controller can hold: the buttons' tests need boosters that
// can be found and selected, not what they do on the field.
class SimpleBooster : public BoosterType {
public:
    std::string HintMessageKey() const override { return ""; }
};

// The animator of a booster button: the two bools and the two one-shot states.
Engine::AnimatorController ButtonAnimator() {
    // Blink and Offer can be entered only from Idle and fall back to it by themselves after 0.05
    // s. A frame here is 0.02 s, so three steps are enough for either to play out.
    return Engine::AnimatorBuilder()
        .Bool("Disabled")
        .Bool("Selected")
        .Trigger("Blink")
        .Trigger("Offer")
        .State("Idle", 1.0)
        .Looping()
        .State("Blink", 0.05)
        .State("Offer", 0.05)
        .Transition("Idle", "Blink")
        .WhenTrigger("Blink")
        .Transition("Idle", "Offer")
        .WhenTrigger("Offer")
        .Transition("Blink", "Idle")
        .ExitTime()
        .Transition("Offer", "Idle")
        .ExitTime()
        .Build();
}

// Builds the services, an unlocker without rules and a controller with three boosters. The tests
// add buttons with Button() and set rules or prices before they step the first frame, when the
// components start.
class BoosterButtons : public ::testing::Test {
protected:
    // The order matters: the folder is set before any component exists, the coins are built on the
    // currencies, and the services are bound before the controller and the buttons that use them
    // are started.
    BoosterButtons() {
        Engine::PersistentFolder::Set(temp.Path());
        currencies = &frames.Create("Currencies").AddComponent<FakeCurrencies>();
        ServiceLocator::BindServicesFromComponent(*currencies);
        coins = &frames.Create("Coins").AddComponent<FakeCoins>(*currencies);
        ServiceLocator::BindServicesFromComponent(*coins);
        popups = &frames.Create("Popups").AddComponent<FakePopups>();
        ServiceLocator::Bind<Tintora::UI::IPopupsManager>(popups);
        unlocker = &frames.Create("Unlocker").AddComponent<BoosterUnlockerHandler>();
        Engine::SceneObject& controllerObject = frames.Create("Boosters");
        // The controller takes a booster's id from its object's name, so these names are the ids
        // the tests use. The children are made before the controller is added and are left
        // inactive for it to activate.
        for (const char* id : {"Hint", "Bomb", "Fill"}) {
            Engine::SceneObject& child = controllerObject.CreateChild(id);
            child.SetActive(false);
            child.AddComponent<SimpleBooster>();
        }
        // Hint alone gets a price id, which leads to the price of 25 set below. Bomb and Fill have
        // none, so the use test lets them through without any balance or coins.
        controllerObject.Child(0)->GetComponent<SimpleBooster>()->_currencyCostID = "BuyBoosters1";
        controller = &controllerObject.AddComponent<BoosterController>();
        controller->_boosterUnlocker = unlocker;
        coins->prices["BuyBoosters1"] = 25;
    }

    // Makes a button object with everything the native button works on: the UI button it enables
    // or disables and the animator it drives. Its fields are filled in before the next frame, so a
    // test must step once before it relies on the button's state.
    NativeUIBoosterButton& Button(const std::string& booster) {
        Engine::SceneObject& object = frames.Create("Button" + booster);
        auto& uiButton = object.AddComponent<Engine::UI::Button>();
        auto& animator = object.AddComponent<Engine::Animator>();
        animator.SetController(ButtonAnimator());
        // The hooks run when the state is entered, not when the trigger is set, so `shown` lists
        // what really played. The id is captured by copy because the hook outlives this call.
        animator.SetEnterHook("Blink", [this, booster] { shown.push_back(booster + " Blink"); });
        animator.SetEnterHook("Offer", [this, booster] { shown.push_back(booster + " Offer"); });
        auto& button = object.AddComponent<NativeUIBoosterButton>();
        button._anim = &animator;
        button._booster = booster;
        buttons.push_back(&uiButton);
        return button;
    }
    static bool Bool(const NativeUIBoosterButton& button, const char* name) { return button._anim->GetBool(name); }
    static bool Interactable(const NativeUIBoosterButton& button) {
        return button.GameObject().GetComponent<Engine::UI::Button>()->Interactable();
    }

    // Declared first and so destroyed last, after the loop and the objects made through it.
    TestSupport::TempDir temp;
    TestSupport::SteppedLoop frames;
    Engine::LogCapture log;
    FakeCurrencies* currencies = nullptr;
    FakeCoins* coins = nullptr;
    FakePopups* popups = nullptr;
    BoosterUnlockerHandler* unlocker = nullptr;
    BoosterController* controller = nullptr;
    std::vector<Engine::UI::Button*> buttons;
    // The one-shot states entered, in order, as "Bomb Blink". Tests clear it to look only at what
    // follows.
    std::vector<std::string> shown;
};

// One row of the state table: the button is put in `from`, asked for `to`, and must end in
// `result` with the given animator bools and interactability.
struct StateCase {
    const char* name;
    State from;
    State to;
    // Differs from `to` for Blink and Offer: they are not states a button stays in, so it keeps
    // the one it had.
    State result;
    bool disabled;
    bool selected;
    bool interactable;
    const char* played;  // "" when nothing plays
};

class NativeButtonStates : public BoosterButtons, public ::testing::WithParamInterface<StateCase> {};

TEST_P(NativeButtonStates, FollowTheTable) {
    const StateCase& c = GetParam();
    NativeUIBoosterButton& button = Button("Bomb");
    // Lets the button start before its state is set.
    frames.Step();
    button.SetState(c.from);
    // Time for anything the first change played to end, so that after the clear only the second
    // change can add to `shown`.
    frames.Step(3);
    shown.clear();
    button.SetState(c.to);
    frames.Step(3);
    EXPECT_EQ(button.CurrentState(), c.result);
    EXPECT_EQ(Bool(button, "Disabled"), c.disabled);
    EXPECT_EQ(Bool(button, "Selected"), c.selected);
    EXPECT_EQ(Interactable(button), c.interactable);
    // An empty `played` becomes an empty list, so a row without an animation fails if anything
    // plays at all. The other rows want exactly one entry.
    EXPECT_EQ(shown, std::string(c.played).empty() ? std::vector<std::string>{}
                                                   : std::vector<std::string>{std::string("Bomb ") + c.played});
}

// Blink and Offer play from Idle only: in Use and Disable they change neither the bools nor the
// state. Disabled and Selected are never both set, and only Disable takes the interactability
// away. Interactable shows the same bools as Idle but stays a state of its own.
INSTANTIATE_TEST_SUITE_P(
    Unlocked, NativeButtonStates,
    ::testing::Values(StateCase{"BlinkFromIdle", State::Idle, State::Blink, State::Idle, false, false, true, "Blink"},
                      StateCase{"OfferFromIdle", State::Idle, State::Offer, State::Idle, false, false, true, "Offer"},
                      StateCase{"BlinkWhileUsed", State::Use, State::Blink, State::Use, false, true, true, ""},
                      StateCase{"OfferWhileDisabled", State::Disable, State::Offer, State::Disable, true, false, false, ""},
                      StateCase{"Disable", State::Idle, State::Disable, State::Disable, true, false, false, ""},
                      StateCase{"UseFromDisable", State::Disable, State::Use, State::Use, false, true, true, ""},
                      StateCase{"IdleFromUse", State::Use, State::Idle, State::Idle, false, false, true, ""},
                      StateCase{"InteractableFromDisable", State::Disable, State::Interactable, State::Interactable,
                                false, false, true, ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(BoosterButtons, ALockedButtonThatIsUsedShowsNothingAndOffersItselfEnabledOnceUnlocked) {
    // The fields are the booster, the pictures to complete, the progress to reach and the
    // tutorial. Bomb waits for no pictures but for 30% of the current one.
    unlocker->_lockedBoosters = {{"Bomb", 0, 0.3f, ""}};
    NativeUIBoosterButton& button = Button("Bomb");
    frames.Step();
    EXPECT_TRUE(button.Locked());
    EXPECT_FALSE(Interactable(button));
    EXPECT_TRUE(Bool(button, "Disabled"));  // shown disabled
    // A locked button remembers the state it is given without showing it: CurrentState becomes Use
    // while Selected stays false and the button stays disabled. The Blink after it is dropped.
    button.SetState(State::Use);
    button.SetState(State::Blink);
    frames.Step(3);
    EXPECT_EQ(button.CurrentState(), State::Use);
    EXPECT_FALSE(Bool(button, "Selected"));
    EXPECT_TRUE(shown.empty());
    // Progress 0.5 is past the rule's 0.3, so the unlocker releases Bomb. The button leaves the
    // Use it had remembered, returns to Idle and plays one offer to draw attention to itself.
    Tintora::Core::EventsManager::Instance().Publish<float>(Tintora::ProgressEvents::PlayScreenOpen, 0.5f);
    frames.Step(3);
    EXPECT_FALSE(button.Locked());
    EXPECT_EQ(button.CurrentState(), State::Idle);
    EXPECT_TRUE(Interactable(button));
    EXPECT_FALSE(Bool(button, "Disabled"));
    EXPECT_EQ(shown, (std::vector<std::string>{"Bomb Offer"}));
}

TEST_F(BoosterButtons, UnlockingADisabledButtonOffersItOnlyWhenItReturnsToIdle) {
    NativeUIBoosterButton& button = Button("Bomb");
    frames.Step();
    button.SetState(State::Disable);
    // The lock comes and goes while the button is disabled, where an offer cannot play. It is kept
    // as pending, which NeedUnlockOffer tells, instead of being lost.
    button.SetLocked(true);
    button.SetLocked(false);
    frames.Step(3);
    EXPECT_TRUE(button.NeedUnlockOffer());
    EXPECT_TRUE(shown.empty());
    // Idle is the first state in which the pending offer can play; playing it clears the flag, so
    // it is made once.
    button.SetState(State::Idle);
    frames.Step(3);
    EXPECT_EQ(shown, (std::vector<std::string>{"Bomb Offer"}));
    EXPECT_FALSE(button.NeedUnlockOffer());
}

TEST_F(BoosterButtons, ButtonsFollowTheSelection) {
    NativeUIBoosterButton& bomb = Button("Bomb");
    NativeUIBoosterButton& fill = Button("Fill");
    frames.Step();
    // The controller tells the buttons of the selection within the call, so no frame is stepped
    // before the checks. The selected button goes to Use and the other to Disable; the same call
    // again deselects, and both return to Idle.
    controller->UseBooster("Bomb");
    EXPECT_EQ(bomb.CurrentState(), State::Use);
    EXPECT_EQ(fill.CurrentState(), State::Disable);
    controller->UseBooster("Bomb");
    EXPECT_EQ(bomb.CurrentState(), State::Idle);
    EXPECT_EQ(fill.CurrentState(), State::Idle);
    // A button's click uses its booster through the same test as the controller.
    fill.UseBooster();
    EXPECT_EQ(controller->State(), "Fill");
}

TEST_F(BoosterButtons, ThePanelBlinksEveryButtonInTurnAndOffersOnOneUntilABoosterIsSelected) {
    // A braced list is evaluated from left to right, so the buttons are created in row order.
    std::vector<NativeUIBoosterButton*> row = {&Button("Hint"), &Button("Bomb"), &Button("Fill")};
    auto& panel = frames.Create("Panel").AddComponent<GameFieldBoosterPanel>();
    for (auto* button : row) panel._boostersButtons.push_back(button);
    // Blink passes are 1 s apart with 0.1 s between buttons, and offers come every 1.5 s. The
    // times are chosen so that the first 1.6 s hold two whole passes and a single offer, with the
    // offer last.
    panel._timeBetweenBlinks = 1.0f;
    panel._timeBetweenBoosterOffers = 1.5f;
    panel._timeBetweenBlinkingBoosters = 0.1f;
    frames.Step();
    panel.PlayAllAnimations(0.0f);
    frames.Step(20);  // 0.4 s: one pass over the three buttons
    EXPECT_EQ(shown, (std::vector<std::string>{"Hint Blink", "Bomb Blink", "Fill Blink"}));
    shown.clear();
    frames.Step(60);  // to 1.6 s: the second pass, then an offer
    // Three blinks of the second pass and one offer. The assertion stops the test here if there
    // are fewer, as the next line reads the fourth entry.
    ASSERT_EQ(shown.size(), 4u);
    // Which button is offered is not fixed, so the expected name is taken from the index the panel
    // reports.
    EXPECT_EQ(shown[3], row[static_cast<size_t>(panel.CurrentOffer())]->Booster() + " Offer");
    controller->UseBooster("Bomb");
    EXPECT_FALSE(panel.DoAnimations());
    shown.clear();
    // Four seconds, longer than both the blink and the offer interval, so silence means the panel
    // has stopped and is not merely waiting.
    frames.Step(200);
    EXPECT_TRUE(shown.empty());
}

TEST_F(BoosterButtons, OffersReachEveryButtonOfARowAndAlwaysTheOnlyOne) {
    // With one button the choice of the next offer has nothing else to turn to and must still land
    // on index 0; with three, none may be left out.
    for (size_t count : {1u, 3u}) {
        auto& panel = frames.Create("Panel").AddComponent<GameFieldBoosterPanel>();
        std::vector<int> hits(count, 0);
        // The buttons share one id, so hits are counted by index in the row and not by name.
        for (size_t i = 0; i < count; ++i) panel._boostersButtons.push_back(&Button("Bomb"));
        panel._isUseBlinkOnBoosters = false;
        // One frame long, so that 200 frames give room for many offers. Blinking is switched off
        // to leave the offers alone on the panel.
        panel._timeBetweenBoosterOffers = 0.02f;
        frames.Step();
        panel.PlayAllAnimations(0.0f);
        for (int i = 0; i < 200; ++i) {
            frames.Step();
            // A negative index means no offer has been made yet. It must be kept out of the cast,
            // which would turn it into a huge subscript.
            if (panel.CurrentOffer() >= 0) ++hits[static_cast<size_t>(panel.CurrentOffer())];
        }
        for (size_t i = 0; i < count; ++i) EXPECT_GT(hits[i], 0) << count << " buttons, button " << i;
        // Removed at once, so the panel of the first round does not run on through the second.
        Engine::DestroyImmediate(panel.GameObject());
    }
}

TEST_F(BoosterButtons, TheCostLabelShowsThePriceOnlyWhileNoneIsLeft) {
    Engine::SceneObject& labelObject = frames.Create("Cost");
    Engine::SceneObject& body = labelObject.CreateChild("Body");
    body.AddComponent<Engine::UI::Text>();
    auto& label = labelObject.AddComponent<BoosterCurrencyCostLabel>();
    label._body = body;
    label._costLabel = &body.AddComponent<Tintora::UI::UniversalText>();
    label._booster = "Hint";
    frames.Step(2);
    // The price is found through the booster: Hint's cost id "BuyBoosters1" leads to 25.
    EXPECT_EQ(label._costLabel->text(), "25");
    EXPECT_TRUE(label.IsShown());
    // No frame is stepped between a change and its check: the label has to react to the currency's
    // change itself, not on its next update.
    currencies->Set(CURRENCY::Hint, 1);
    EXPECT_FALSE(label.IsShown());
    currencies->Set(CURRENCY::Hint, 0);
    EXPECT_TRUE(label.IsShown());
    currencies->Set(CURRENCY::Coins, 0);  // another currency changes nothing
    EXPECT_TRUE(label.IsShown());
    label.SetBooster("Bomb");  // no price
    EXPECT_FALSE(label.IsShown());
}

// A part of a button that notes what it is told.
class NotingShopButton : public Engine::Component, public Tintora::Booster::IShopBoosterButton {
public:
    // Notes the id only; the currency is not looked at.
    void SetBooster(const std::string& id, CURRENCY) override { booster = id; }
    void SetOpenShopIfNeedBoosters(bool open) override { openShop = open; }
    void SetCountObject(Engine::SceneObject*) override {}
    std::string booster;
    bool openShop = false;
};

TEST_F(BoosterButtons, ARowOfFiveButtonsWithThreeBoostersDeactivatesTheLastTwo) {
    Engine::SceneObject& handlerObject = frames.Create("Setup");
    // Kept inactive while its lists are filled, so that the handler does not set up the row before
    // the buttons, boosters and data are all in place. Activating it below lets it start.
    handlerObject.SetActive(false);
    auto& setup = handlerObject.AddComponent<GameFieldBoosterButtonSetupHandler>();
    std::vector<NativeUIBoosterButton*> row;
    std::vector<NotingShopButton*> shops;
    // Each button carries its own script, which passes the booster on to the native button and to
    // the shop part. Both are kept by index, so that the checks can ask what reached each place in
    // the row.
    for (int i = 0; i < 5; ++i) {
        NativeUIBoosterButton& button = Button("");
        auto& script = button.GameObject().AddComponent<BoosterButtonChangeBoosterScript>();
        script._boosterButton = &button;
        shops.push_back(&button.GameObject().AddComponent<NotingShopButton>());
        script._shopButton = shops.back();
        setup._boosterButtons.push_back(&script);
        row.push_back(&button);
    }
    // Matched by index with the refresh types below: Hint is refilled by "Shop", Bomb by
    // "Currency" and Fill by "Ads". Places 3 and 4 have no booster.
    setup._activeBoosters = {"Hint", "Bomb", "Fill"};
    setup._boostersRefreshType = {"Shop", "Currency", "Ads"};
    // Looked up by booster id, not by position: Bomb's record stands first here, yet the first
    // button must become Hint.
    setup._boostersData = {{"Bomb", CURRENCY::Bomb, nullptr, Tintora::PLACE::BoosterBomb},
                           {"Hint", CURRENCY::Hint, nullptr, Tintora::PLACE::BoosterHint}};
    handlerObject.SetActive(true);
    frames.Step();
    EXPECT_EQ(row[0]->Booster(), "Hint");
    EXPECT_EQ(row[1]->Booster(), "Bomb");
    EXPECT_EQ(row[2]->Booster(), "");  // no data for "Fill": an empty record
    EXPECT_TRUE(row[2]->GameObject().ActiveSelf());
    // Three boosters fill places 0 to 2, so the buttons at 3 and 4 are switched off. The third
    // stays on although its booster has no data.
    EXPECT_FALSE(row[3]->GameObject().ActiveSelf());
    EXPECT_FALSE(row[4]->GameObject().ActiveSelf());
    EXPECT_EQ(shops[0]->booster, "Hint");
    // Only the "Shop" type lets the button open the shop when none is left; "Currency" turns that
    // off.
    EXPECT_TRUE(shops[0]->openShop);
    EXPECT_FALSE(shops[1]->openShop);
    // "Ads" takes the shop button off its button.
    EXPECT_EQ(row[2]->GameObject().GetComponent<NotingShopButton>(), nullptr);
}

// The message depends on what is still missing: pictures come first, and the progress is named
// only when no more pictures are needed.
TEST_F(BoosterButtons, ATapOnALockedBoosterSaysWhatUnlocksIt) {
    auto& localisation = frames.Create("Localisation").AddComponent<Tintora::Localisation::FakeLocalisationManager>();
    localisation.Load();
    localisation.SetTranslation("LockedLevels", "Complete {0} more pictures");
    localisation.SetTranslation("LockedPercent", "Colour {0}% of this picture");
    ServiceLocator::BindServicesFromComponent(localisation);
    Engine::SceneObject& plate = frames.Create("Plate");
    auto& hint = plate.AddComponent<Tintora::Coloring::TopPlateMessageHintViewHandler>();
    Engine::SceneObject& text = plate.CreateChild("Text");
    text.AddComponent<Engine::UI::Text>();
    hint._hintText = &text.AddComponent<Tintora::UI::UniversalText>();
    hint._showTime = 2.0f;
    Engine::SceneObject& buttonObject = frames.Create("Locked");
    buttonObject.AddComponent<Engine::UI::Button>();
    auto& locked = buttonObject.AddComponent<LockedBoosterHintButton>();
    locked._hintView = &hint;
    locked._boosterUnlocker = unlocker;
    locked._booster = "Bomb";
    locked._messageLevelKey = "LockedLevels";
    locked._messagePercentKey = "LockedPercent";
    // Five pictures are needed and three are complete, so the first click must say 2.
    unlocker->_lockedBoosters = {{"Bomb", 5, 0.5f, ""}};
    currencies->Set(CURRENCY::ContentCompleted, 3);
    frames.Step();
    locked.OnButtonClick();
    EXPECT_EQ(hint._hintText->text(), "Complete 2 more pictures");
    // The count is read once, at the first click.
    currencies->Set(CURRENCY::ContentCompleted, 5);
    locked.OnButtonClick();
    // Read afresh, the count of 5 would leave no pictures to go and bring up the percent message.
    // The button still works with the 3 it read first.
    EXPECT_EQ(hint._hintText->text(), "Complete 2 more pictures");
    // The rule, unlike the count, is read at each click. It now needs 3 pictures, which the
    // remembered 3 meets, so the message turns to the progress and shows 0.5 as 50.
    unlocker->_lockedBoosters = {{"Bomb", 3, 0.5f, ""}};
    locked.OnButtonClick();
    EXPECT_EQ(hint._hintText->text(), "Colour 50% of this picture");
}

}  // namespace
}  // namespace ColoringTests
