/*
 * Checks small helpers for buttons and drop-downs on scene objects: clicks relayed to a button
 * higher up, an animator told which objects are present, an event raised on click, and typed texts
 * saved as options. The helpers pick up their neighbours and stored data when they awake or in the
 * first frame, so a test fills in the fields first, then activates or steps, and only then clicks
 * or reads. Saved texts pass from one saver to the next through the preferences.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/anim/Animator.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Preferences.h"
#include "support/SteppedLoop.h"
#include "support/TestPaths.h"
#include "ui/widgets/ButtonRelays.h"

using namespace Tintora::UI;

namespace {

class ButtonRelaysTest : public ::testing::Test {
protected:
    ButtonRelaysTest() { Engine::PersistentFolder::Set(folder.Path()); }

    // Top (a button) > Middle > Inner (a button with the relay, levels up).
    ButtonEventToParentButtonSender& Relay(int levels) {
        Engine::SceneObject& top = frames.Create("Top");
        topButton = &top.AddComponent<Engine::UI::Button>();
        topButton->OnClick().AddListener([this] { ++topClicks; });
        Engine::SceneObject& inner = top.CreateChild("Middle").CreateChild("Inner");
        // The relay looks for its target when it awakes, so its own button and the number of
        // levels have to be in place before the object is activated.
        inner.SetActive(false);
        innerButton = &inner.AddComponent<Engine::UI::Button>();
        auto& relay = inner.AddComponent<ButtonEventToParentButtonSender>();
        relay._findButtonInParent = levels;
        inner.SetActive(true);
        return relay;
    }

    // Declared first and so destroyed last: the folder still exists while the loop and its scene
    // are torn down.
    TestSupport::TempDir folder;
    Engine::LogCapture log;
    TestSupport::SteppedLoop frames;
    Engine::UI::Button* topButton = nullptr;
    Engine::UI::Button* innerButton = nullptr;
    int topClicks = 0;
};

}  // namespace

TEST_F(ButtonRelaysTest, AClickGoesToTheButtonTheGivenLevelsUp) {
    // Counted from Inner, one level up is Middle and two is Top.
    ButtonEventToParentButtonSender& relay = Relay(2);
    EXPECT_EQ(relay.ParentButton(), topButton);
    innerButton->OnClick().Invoke();
    EXPECT_EQ(topClicks, 1);
    EXPECT_TRUE(log.Contains("Inner ButtonSender Click send to Top"));
}

TEST_F(ButtonRelaysTest, LevelZeroFindsItsOwnButtonAndALevelAboveTheTopEndsThere) {
    ButtonEventToParentButtonSender& own = Relay(0);
    // Passing a click on to its own button would raise that same click again, so a relay with this
    // target sends nothing.
    EXPECT_EQ(own.ParentButton(), innerButton);
    innerButton->OnClick().Invoke();
    EXPECT_EQ(topClicks, 0) << "nothing is relayed";

    // Builds a second tree and points topButton and innerButton at it. Inner has just two objects
    // above it, so the climb stops at Top, while Level still reports the 7 asked for.
    ButtonEventToParentButtonSender& high = Relay(7);
    EXPECT_EQ(high.ParentButton()->GameObject().Name(), "Top");
    EXPECT_EQ(high.Level(), 7);
}

TEST_F(ButtonRelaysTest, AMissingTargetIsLoggedOnEveryClickAndNothingIsRaised) {
    ButtonEventToParentButtonSender& relay = Relay(1);  // Middle has no button
    // When the wanted object has no button, the target falls back to the relay's own one, and a
    // click then reports the failure.
    EXPECT_EQ(relay.ParentButton(), innerButton);
    // Drops what was logged during set-up, so that the count below covers the two clicks alone.
    log.Clear();
    innerButton->OnClick().Invoke();
    innerButton->OnClick().Invoke();
    EXPECT_EQ(log.Count(Engine::LogLevel::Info), 2u);
    EXPECT_TRUE(log.Contains("Inner ButtonSender can't find Button in parent(1) Middle"));
    EXPECT_EQ(topClicks, 0);
}

TEST_F(ButtonRelaysTest, TheOwnButtonMirrorsTheTargetsInteractableState) {
    ButtonEventToParentButtonSender& relay = Relay(2);
    // Switched on after the relay has awoken, which works because the state is copied as frames
    // pass; each change therefore needs a step before it is read.
    relay._trackInteractable = true;
    topButton->SetInteractable(false);
    frames.Step();
    EXPECT_FALSE(innerButton->Interactable());
    topButton->SetInteractable(true);
    frames.Step();
    EXPECT_TRUE(innerButton->Interactable());
}

TEST_F(ButtonRelaysTest, TheListStyleTellsTheAnimatorWhichObjectsArePresent) {
    Engine::SceneObject& list = frames.Create("List");
    auto& animator = list.AddComponent<Engine::Animator>();
    // Both flags start opposite to the expected result, so the test passes only if the handler
    // writes true for the active shop and false for the inactive ads.
    ASSERT_TRUE(animator.LoadController(R"({"bools": {"hasShop": false, "hasAds": true},
        "states": [{"name": "Idle", "length": 0}]})"));
    Engine::SceneObject& shop = list.CreateChild("Shop");
    Engine::SceneObject& ads = list.CreateChild("Ads");
    ads.SetActive(false);
    auto& style = list.AddComponent<ButtonListStyleHandler>();
    style._anim = animator;
    style._objects = {{shop, "hasShop"}, {ads, "hasAds"}, {shop, ""}};
    frames.Step(2);
    EXPECT_TRUE(animator.GetBool("hasShop"));
    EXPECT_FALSE(animator.GetBool("hasAds"));
}

TEST_F(ButtonRelaysTest, SeeAllRaisesItsEventOnClick) {
    Engine::SceneObject& object = frames.Create("SeeAll");
    auto& button = object.AddComponent<Engine::UI::Button>();
    auto& seeAll = object.AddComponent<SeeAll>();
    // Assigned before the first frame, when the component starts listening to the button.
    seeAll._buttonOnClick = button;
    int raised = 0;
    seeAll._onClickEvent.Subscribe([&] { ++raised; });
    frames.Step();
    button.OnClick().Invoke();
    EXPECT_EQ(raised, 1);
}

TEST_F(ButtonRelaysTest, SavedTextsMoveToTheEndAndComeBackAsOptions) {
    Engine::SceneObject& object = frames.Create("Saver");
    auto& field = frames.Create("Field").AddComponent<Engine::UI::InputField>();
    object.AddComponent<Engine::UI::Dropdown>();
    auto& saver = object.AddComponent<DropdownInputFieldSaver>();
    saver._saveTextField = field;
    frames.Step();
    // Saving a known text moves it and doesn't add it twice: alpha, beta and alpha again end as
    // beta, alpha.
    for (const char* text : {"alpha", "beta", "", "alpha"}) {
        field.SetText(text);
        saver.SaveCurrentChoice();
    }
    EXPECT_EQ(saver.Values(), (std::vector<std::string>{"beta", "alpha"}));
    // The list is stored as JSON in the same order, with the latest text last.
    EXPECT_EQ(Engine::Preferences::GetString("DropDownSave"), R"({"Values":["beta","alpha"]})");

    // A new run reads them back into the drop-down.
    Engine::SceneObject& next = frames.Create("NextSaver");
    auto& dropdown = next.AddComponent<Engine::UI::Dropdown>();
    auto& reader = next.AddComponent<DropdownInputFieldSaver>();
    reader._saveTextField = field;
    frames.Step();
    // Asserted because the second option is indexed next.
    ASSERT_EQ(dropdown.Options().size(), 2u);
    EXPECT_EQ(dropdown.Options()[1].text, "alpha");
    dropdown.SetValue(0);
    dropdown.SetValue(1);
    EXPECT_EQ(field.Text(), "alpha");
}

TEST_F(ButtonRelaysTest, AnUnreadableStoredListIsLoggedAndLeftEmpty) {
    // Stored before the saver exists, so its first frame reads the broken text; it has to log this
    // and carry on with no values and no options.
    Engine::Preferences::SetString("DropDownSave", "{not json");
    Engine::SceneObject& object = frames.Create("Saver");
    auto& dropdown = object.AddComponent<Engine::UI::Dropdown>();
    auto& saver = object.AddComponent<DropdownInputFieldSaver>();
    frames.Step();
    EXPECT_TRUE(saver.Values().empty());
    EXPECT_TRUE(dropdown.Options().empty());
    EXPECT_TRUE(log.ContainsSubstring("DropdownInputFieldSaver: the texts stored under DropDownSave can't be read"));
}
