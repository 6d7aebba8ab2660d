// Widgets driven through the event system: button clicks and states, toggle groups, slider
// drags, input field content types and limits, dropdown lists.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace UiTests;
using ::testing::ElementsAre;

// Sends clicks, drags, text and keys to widgets and checks their values, their looks and the
// notifications they raise. Each test builds its own scene, places a widget at known canvas
// coordinates and works out from that box where to press. Listeners append to local vectors, so a
// test can check the order and number of notifications and not just the final value. Some steps
// call the widget directly instead, where the rule under test doesn't depend on how events are
// routed.
TEST(Button, ClickCallsListenersInOrderOnlyWhileInteractable) {
    UiScene ui;
    SceneObject& object = ui.Box("Button", {100, 100, 200, 100});
    auto& button = object.AddComponent<Button>();
    std::vector<std::string> calls;
    button.OnClick().AddListener([&] { calls.push_back("first"); });
    // The id is kept because it is what RemoveListener takes to find this one listener among the
    // three.
    const ListenerId second = button.OnClick().AddListener([&] { calls.push_back("second"); });
    button.OnClick().AddListener([&] { calls.push_back("third"); });
    ui.Click({150, 150});
    EXPECT_THAT(calls, ElementsAre("first", "second", "third"));

    button.OnClick().RemoveListener(second);
    calls.clear();
    ui.Click({150, 150});
    EXPECT_THAT(calls, ElementsAre("first", "third"));

    // Cleared once for both disabled cases below: neither the button's own switch nor the group's
    // may let a click through.
    calls.clear();
    button.SetInteractable(false);
    ui.Click({150, 150});
    EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Disabled);
    button.SetInteractable(true);
    auto& group = ui.canvasObject->AddComponent<CanvasGroup>();
    // The button's own flag is on again here. A group on the canvas above it is enough to disable
    // it, and the tint has to follow as well.
    group.SetInteractable(false);
    ui.Click({150, 150});
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(object.GetComponent<Graphic>()->TintColor(), button.Colors().disabledColor);

    group.SetInteractable(true);
    button.OnClick().RemoveAllListeners();
    ui.Click({150, 150});
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(button.OnClick().ListenerCount(), 0u);
}

TEST(Button, StateFollowsThePointer) {
    UiScene ui;
    SceneObject& object = ui.Box("Button", {100, 100, 200, 100});
    auto& button = object.AddComponent<Button>();
    // The box comes with a Graphic, which the button tints according to its state.
    const Graphic& graphic = *object.GetComponent<Graphic>();
    EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Normal);
    ui.Press({150, 150});
    EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Pressed);
    EXPECT_EQ(graphic.TintColor(), button.Colors().pressedColor);
    // The pointer is still held down here. Coming back inside shows the pressed state again
    // without a new press.
    ui.Move({500, 500});  // slid off: no longer pressed-inside
    EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Normal);
    ui.Move({150, 150});
    EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Pressed);
    ui.Release({150, 150});
    EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Normal);
    EXPECT_EQ(graphic.TintColor(), button.Colors().normalColor);
}

TEST(Toggle, GroupKeepsOneOnUnlessSwitchingOffIsAllowed) {
    UiScene ui;
    auto& group = ui.canvasObject->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        SceneObject& object = ui.Box("Toggle" + std::to_string(i), {100.0f * static_cast<float>(i), 0, 90, 90});
        auto& toggle = object.AddComponent<Toggle>();
        // The value and the group are set before the listener is added, so the setup leaves
        // nothing in changes.
        toggle.SetIsOn(i == 0);
        toggle.SetGroup(&group);
        toggle.OnValueChanged().AddListener(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? " on" : " off")); });
        toggles.push_back(&toggle);
    }
    ui.Click({150, 50});
    // The toggle being replaced reports first, then the clicked one. The boxes start at 0, 100 and
    // 200 and are 90 wide, so x = 150 hits the second.
    EXPECT_THAT(changes, ElementsAre("0 off", "1 on"));
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{toggles[1]}));

    changes.clear();
    ui.Click({150, 50});  // the only one on stays on
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_TRUE(changes.empty());

    group.SetAllowSwitchOff(true);
    ui.Click({150, 50});
    EXPECT_THAT(changes, ElementsAre("1 off"));
    EXPECT_FALSE(group.AnyTogglesOn());

    // The check mark shows the value.
    auto& check = ui.Box("Check", toggles[2]->GameObject(), {0, 0, 10, 10}, false).AddComponent<Graphic>();
    toggles[2]->SetCheckGraphic(&check);
    // This toggle is off, and the check mark is hidden as soon as it is attached, without waiting
    // for a change.
    EXPECT_FLOAT_EQ(check.TintColor().a, 0.0f);
    toggles[2]->SetIsOnWithoutNotify(true);
    // Setting the value silently skips the listeners but must still update the check mark.
    EXPECT_FLOAT_EQ(check.TintColor().a, 1.0f);
}

TEST(Slider, PressAndDragSetTheValueAlongItsDirection) {
    UiScene ui;
    SceneObject& object = ui.Box("Slider", {100, 100, 400, 20});
    auto& slider = object.AddComponent<Slider>();
    SceneObject& fill = object.CreateChild("Fill");
    SceneObject& handle = object.CreateChild("Handle");
    // The handle is 20 wide around its anchor, which decides where a press counts as a grab.
    handle.GetRectTransform().sizeDelta = {20, 20};
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    // The minimum stays at 0, so a position x along the 400 wide box gives (x - 100) / 400 * 10.
    slider.SetMaxValue(10);
    slider.SetWholeNumbers(true);
    std::vector<float> values;
    slider.OnValueChanged().AddListener([&values](float value) { values.push_back(value); });

    ui.Press({300, 110});  // halfway: the value jumps there
    // (300 - 100) / 400 is one half, which is 5 out of 10. The fill's far edge and the handle's
    // anchor move to the same fraction.
    EXPECT_FLOAT_EQ(slider.Value(), 5);
    EXPECT_FLOAT_EQ(fill.GetRectTransform().anchorMax.x, 0.5f);
    EXPECT_FLOAT_EQ(handle.GetRectTransform().anchorMin.x, 0.5f);
    // This gives 5.075, which rounds to the 5 already set, so no notification goes out.
    ui.Move({303, 110});  // no drag threshold for sliders
    ui.Move({400, 110});
    EXPECT_FLOAT_EQ(slider.Value(), 8);  // 7.5 rounded
    // Far beyond the right end of the box: the value stops at the maximum.
    ui.Move({900, 110});
    ui.Release({900, 110});
    EXPECT_FLOAT_EQ(slider.Value(), 10);
    // One entry for each change of the rounded value; the small move and the release add none.
    EXPECT_THAT(values, ElementsAre(5, 8, 10));

    // Pressing on the handle grabs it where it is: no jump.
    ui.Press({495, 110});
    // At value 10 the handle is centred on x = 500 and covers 490 to 510, so the press at 495
    // lands on it.
    EXPECT_FLOAT_EQ(slider.Value(), 10);
    ui.Release({495, 110});

    slider.SetWholeNumbers(false);
    slider.SetDirection(Slider::Direction::RightToLeft);
    ui.Press({200, 110});
    ui.Release({200, 110});
    // Measured from the right end now: (500 - 200) / 400 = 0.75, or 7.5, kept as it is because
    // whole numbers are off.
    EXPECT_FLOAT_EQ(slider.Value(), 7.5f);
    // The fill grows from the right, so its left edge stands at 1 - 0.75 = 0.25 and its right edge
    // stays at 1.
    EXPECT_FLOAT_EQ(fill.GetRectTransform().anchorMin.x, 0.25f);
    EXPECT_FLOAT_EQ(fill.GetRectTransform().anchorMax.x, 1.0f);

    slider.SetValue(-3);
    // A value set from code is limited to the range as well.
    EXPECT_FLOAT_EQ(slider.Value(), 0);
}

TEST(InputField, ContentTypesFilterWhatIsTyped) {
    using Type = InputField::ContentType;
    struct Case {
        Type type;
        const char* typed;
        const char* text;
    };
    // Characters that don't fit are dropped one by one and the rest are kept. A minus counts only
    // at the start, a second decimal point or @ is left out, and an address can't begin with a dot
    // or have two in a row. The bytes C3 A9 are one accented letter in UTF-8, which Alphanumeric
    // refuses.
    const Case cases[] = {
        {Type::Standard, "ab c!", "ab c!"},
        {Type::IntegerNumber, "-12a3-", "-123"},
        {Type::IntegerNumber, "12-", "12"},
        {Type::DecimalNumber, "-1.2.3", "-1.23"},
        {Type::Alphanumeric, "a_b-9 \xC3\xA9", "ab9"},
        {Type::EmailAddress, ".a..b@@c.d", "a.b@c.d"},
        {Type::Password, "s3cret!", "s3cret!"},
    };
    UiScene ui;
    auto& field = ui.Box("Field", {0, 0, 300, 40}).AddComponent<InputField>();
    for (const Case& c : cases) {
        // One field serves all the cases, so it is emptied before the next type applies and the
        // edit is ended afterwards.
        field.SetTextWithoutNotify("");
        field.SetContentType(c.type);
        field.ActivateInputField();
        field.OnTextInput(c.typed);
        EXPECT_EQ(field.Text(), c.text) << c.typed;
        field.DeactivateInputField();
    }
    // The password case comes last in the table, so the field still holds its seven characters,
    // shown as seven asterisks. Adding a case after it would change what is checked here.
    EXPECT_EQ(field.DisplayText(), "*******");

    // Setting the text applies the same rule.
    field.SetContentType(Type::IntegerNumber);
    field.SetText("4x2");
    // The letter in the middle is dropped and the digits around it close up.
    EXPECT_EQ(field.Text(), "42");
}

TEST(InputField, EditsThroughTheEventSystemWithinTheCharacterLimit) {
    UiScene ui;
    auto& field = ui.Box("Field", {0, 0, 300, 40}).AddComponent<InputField>();
    field.SetCharacterLimit(5);
    std::vector<std::string> changes, ended;
    field.OnValueChanged().AddListener([&changes](const std::string& text) { changes.push_back(text); });
    field.OnEndEdit().AddListener([&ended](const std::string& text) { ended.push_back(text); });

    // Text goes to the selected object, and until the click below there is none.
    ui.Events().ProcessTextInput("ignored");  // nothing selected yet
    EXPECT_EQ(field.Text(), "");

    ui.Click({10, 10});
    EXPECT_TRUE(field.IsFocused());
    ui.Events().ProcessTextInput("h\xC3\xA9llo world");
    // The limit counts characters rather than bytes, so the accented letter takes one place out of
    // five although it is two bytes long.
    EXPECT_EQ(field.Text(), "h\xC3\xA9llo");  // five characters, six bytes
    EXPECT_EQ(field.CaretPosition(), 5);
    // The caret goes from 5 to 4, between the second l and the o. Backspace then removes that l
    // and leaves the caret at 3, where the L goes in next.
    ui.Events().ProcessEditKey(EditKey::Left);
    ui.Events().ProcessEditKey(EditKey::Backspace);
    EXPECT_EQ(field.Text(), "h\xC3\xA9lo");
    ui.Events().ProcessTextInput("L");
    EXPECT_EQ(field.Text(), "h\xC3\xA9lLo");
    ui.Events().ProcessEditKey(EditKey::Return);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_THAT(ended, ElementsAre("h\xC3\xA9lLo"));
    // A whole piece of typed text makes one notification, with the text already cut to the limit.
    // Moving the caret and pressing Return add none.
    EXPECT_THAT(changes, ElementsAre("h\xC3\xA9llo", "h\xC3\xA9lo", "h\xC3\xA9lLo"));

    // Pressing elsewhere ends an edit too.
    ui.Click({10, 10});
    ui.Click({800, 800});
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended.size(), 2u);

    field.SetCharacterLimit(2);
    // A lower limit cuts the text that is already there, again by characters: two are left, in
    // three bytes.
    EXPECT_EQ(field.Text(), "h\xC3\xA9");
}

TEST(Dropdown, ShowsItsOptionsAsChildrenAndClosesOnAChoiceOrOutside) {
    UiScene ui;
    SceneObject& object = ui.Box("Dropdown", {100, 600, 200, 40});
    auto& dropdown = object.AddComponent<Dropdown>();
    dropdown.AddOptions({"Red", "Green", "Blue"});
    std::vector<int> chosen;
    // Records each choice, to show below that picking an item notifies once.
    dropdown.OnValueChanged().AddListener([&chosen](int value) { chosen.push_back(value); });

    ui.Click({200, 620});
    ASSERT_TRUE(dropdown.IsExpanded());
    // This reference is good only while the list is open; closing the dropdown gets rid of the
    // list.
    SceneObject& list = *dropdown.List();
    ASSERT_EQ(list.ChildCount(), 3u);
    EXPECT_EQ(list.Child(2)->Name(), "Item 2: Blue");
    // Option 0 is the value at the start, so its item opens switched on.
    EXPECT_TRUE(list.Child(0)->GetComponent<Toggle>()->IsOn());

    ui.Click({200, 500});  // the third item: 480..520 below the dropdown
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(dropdown.CaptionText(), "Blue");
    EXPECT_THAT(chosen, ElementsAre(2));
    EXPECT_FALSE(dropdown.IsExpanded());
    // The dropdown counts as closed at once, but the list's object leaves the scene only when a
    // frame has run.
    ui.frames.Step();
    EXPECT_EQ(object.ChildCount(), 0u);

    ui.Click({200, 620});
    ASSERT_TRUE(dropdown.IsExpanded());
    ui.Click({800, 100});  // outside: the blocker closes the list
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 2);
    ui.frames.Step();
    // The blocker is a child of the canvas, while the list is a child of the dropdown. The one
    // child left is the dropdown itself.
    EXPECT_EQ(ui.canvasObject->ChildCount(), 1u);  // the blocker is gone as well

    // Deactivated while open: closed and cleaned up.
    ui.Click({200, 620});
    // Must close the list just as a choice does, or the list and the blocker would be left behind.
    object.SetActive(false);
    EXPECT_FALSE(dropdown.IsExpanded());
    ui.frames.Step();
    EXPECT_EQ(object.ChildCount(), 0u);
    EXPECT_EQ(ui.canvasObject->ChildCount(), 1u);

    // Left open when everything is torn down.
    object.SetActive(true);
    // The test ends with the list open on purpose: the scene's destruction then has to cope with a
    // live list and blocker.
    ui.Click({200, 620});
    EXPECT_TRUE(dropdown.IsExpanded());
}

TEST(Dropdown, ItsCaptionShowsTheChosenOptionAndItsItemsAreDressedByItsBuilder) {
    UiScene ui;
    SceneObject& object = ui.Box("Dropdown", {100, 600, 200, 40});
    auto& dropdown = object.AddComponent<Dropdown>();
    auto& caption = ui.Box("Caption", object, {0, 0, 200, 40}, false).AddComponent<Text>();
    dropdown.AddOptions({"Red", "Green"});
    dropdown.SetCaptionText(&caption);
    // Attaching the caption fills it in immediately with the current option.
    EXPECT_EQ(caption.GetText(), "Red");
    std::vector<std::string> dressed;
    // Called for each option in order while the list is built, with chosen true for the current
    // value.
    dropdown.SetItemBuilder([&dressed](SceneObject& item, const Dropdown::OptionData& option, bool chosen) {
        dressed.push_back(option.text + (chosen ? " chosen" : ""));
        item.CreateChild("Label");
    });
    dropdown.SetValueWithoutNotify(1);
    // The caption follows a silent change too; only the listeners are skipped.
    EXPECT_EQ(caption.GetText(), "Green");
    dropdown.Show();
    EXPECT_THAT(dressed, ElementsAre("Red", "Green chosen"));
    // The label made by the builder is the item's only child.
    EXPECT_EQ(dropdown.List()->Child(1)->ChildCount(), 1u);
    dropdown.ClearOptions();
    // With no options left there is no text to show, so the refresh empties the caption.
    dropdown.RefreshShownValue();
    EXPECT_EQ(caption.GetText(), "");
}
