/*
 * Drives the click widgets through their pointer handlers and reads back the order of
 * notifications, the icons and labels they show and the warning they log. Widgets are assembled on
 * an inactive object and given their fields before it is activated, so that they wake with those
 * fields in place. Pointer events are passed in by direct calls, while the frame loop is stepped
 * just for the fade of the toggle's check mark and the missing-indicator warning.
 */
#include <gmock/gmock.h>

#include <gtest/gtest.h>
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/SteppedLoop.h"
#include "ui/CustomButtons.h"

using namespace Tintora::UI;
using Engine::UI::PointerEventData;

namespace {

class CustomButtonsTest : public ::testing::Test {
protected:
    // A label on a child, an engine button and its image on the object; built inactive so the
    // fields are set before the widget wakes.
    template <class TButton>
    TButton& MakeButton(const std::string& name, bool withIcon = false) {
        Engine::SceneObject& object = frames.Create(name);
        object.SetActive(false);
        object.AddComponent<Engine::UI::Image>();
        object.AddComponent<Engine::UI::Button>();
        Engine::SceneObject& label = object.CreateChild("Label");
        label.AddComponent<Engine::UI::Text>();
        label.AddComponent<UniversalText>();
        // Added after the image, the engine button and the label, and still asleep on return: the
        // caller fills in further fields and then activates the object itself.
        auto& button = object.AddComponent<TButton>();
        if (withIcon) {
            Engine::SceneObject& icon = object.CreateChild("Icon");
            icon.AddComponent<Engine::UI::Image>();
            button._icon = &icon.AddComponent<Engine::UI::Button>();
        }
        return button;
    }

    static PointerEventData Pointer(bool dragging = false) {
        PointerEventData data;
        data.dragging = dragging;
        return data;
    }

    // Declared before the loop, so it is destroyed after it and is still there for whatever the
    // scene objects log on teardown.
    Engine::LogCapture log;
    TestSupport::SteppedLoop frames;
};

}  // namespace

TEST_F(CustomButtonsTest, ClicksPressesAndTheEnabledSwitch) {
    auto& button = MakeButton<CustomButton>("Play", true);
    button.GameObject().SetActive(true);
    std::vector<std::string> calls;
    button.SetCallback([&] { calls.push_back("callback"); });
    button.OnClick.AddListener([&](CustomButton& clicked) { calls.push_back("OnClick " + clicked.GameObject().Name()); });
    button.OnDownEvent.AddListener([&] { calls.push_back("down"); });
    button.OnUpEvent.AddListener([&] { calls.push_back("up"); });
    button.OnEnabledChanged.AddListener([&](bool value) { calls.push_back(value ? "enabled" : "disabled"); });

    PointerEventData press = Pointer();
    button.OnPointerDown(press);
    EXPECT_TRUE(button.IconButton()->IsPointerDown());
    button.OnPointerUp(press);
    button.OnPointerClick(press);
    // A click that ends a drag does nothing.
    PointerEventData drag = Pointer(true);
    button.OnPointerDown(drag);
    button.OnPointerClick(drag);
    // Two downs and two clicks were sent, yet one of each shows up: the drag pair added nothing.
    // The plain callback runs ahead of the OnClick listener.
    EXPECT_THAT(calls, ::testing::ElementsAre("down", "up", "callback", "OnClick Play"));

    calls.clear();
    button.SetEnabled(false);
    EXPECT_FALSE(button.Enabled());
    EXPECT_FALSE(button.IconButton()->Interactable());
    button.OnPointerClick(press);
    // Lets a disabled button still take clicks. The click before this line left no trace, so the
    // single callback in the list comes from the one after it.
    button._pointerInputOnDisabled = true;
    button.OnPointerClick(press);
    EXPECT_THAT(calls, ::testing::ElementsAre("disabled", "callback", "OnClick Play"));

    button.SetLabel("Go");
    EXPECT_EQ(button.Label()->text(), "Go");
}

TEST_F(CustomButtonsTest, ToggleFlipsOnClickAndNotifies) {
    auto& toggle = MakeButton<CustomToggle>("Sound", true);
    toggle._offButtonColor = Engine::Color{0.5f, 0.5f, 0.5f, 1.0f};
    toggle._offIconColor = Engine::Color{0.2f, 0.2f, 0.2f, 1.0f};
    auto offIcon = std::make_shared<Engine::Sprite>(nullptr, Engine::Rect{0, 0, 4, 4});
    toggle._offIconSprite = offIcon;
    auto& check = toggle.GameObject().CreateChild("Check").AddComponent<Engine::UI::Image>();
    toggle._toggleGraphic = &check;
    toggle.GameObject().SetActive(true);
    std::vector<bool> values;
    int callbacks = 0;
    toggle.SetToggleCallback([&](bool value) { values.push_back(value); });
    toggle.OnValueChanged.AddListener([&](bool value) { values.push_back(value); });
    toggle.SetCallback([&] { ++callbacks; });

    PointerEventData click = Pointer();
    // The toggle starts switched on, so one click turns it off and brings in the off colours and
    // the off sprite.
    toggle.OnPointerClick(click);
    EXPECT_FALSE(toggle.IsOn());
    // One click, two entries: the toggle callback and the OnValueChanged listener write to the
    // same vector.
    EXPECT_EQ(values, (std::vector<bool>{false, false}));
    EXPECT_EQ(callbacks, 1);
    auto* main = toggle.GetComponent<Engine::UI::Image>();
    EXPECT_EQ(main->GetColor(), toggle._offButtonColor);
    EXPECT_EQ(toggle.Icon()->GetSprite(), offIcon);
    EXPECT_EQ(toggle.Icon()->GetColor(), toggle._offIconColor);
    frames.Step(10);  // the check fades out in 0.1 s of real time
    EXPECT_FLOAT_EQ(check.TintColor().a, 0.0f);

    // Not interactable, with pointer input on: the state stays, the click still reports.
    toggle.SetEnabled(false);
    toggle._pointerInputOnDisabled = true;
    values.clear();
    toggle.OnPointerClick(click);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(callbacks, 2);

    // The current value again: notified, the look unchanged.
    main->SetColor(Engine::Color::White());
    // The image was painted white just before, so a repaint would show as _offButtonColor. Both
    // listeners hear false again although the value did not change.
    toggle.SelectAndNotify(false);
    EXPECT_EQ(values, (std::vector<bool>{false, false}));
    EXPECT_EQ(main->GetColor(), Engine::Color::White());

    // Set without notification.
    values.clear();
    toggle.SetIsOn(true);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(main->GetColor(), Engine::Color::White());
    // The icon image was given no sprite when it was made, so the on look brings back null in
    // place of offIcon.
    EXPECT_EQ(toggle.Icon()->GetSprite(), nullptr);
}

TEST_F(CustomButtonsTest, BadgeShowsTheIconOfItsState) {
    Engine::SceneObject& object = frames.Create("Badge");
    object.SetActive(false);
    auto& badge = object.AddComponent<ButtonIndicator>();
    Engine::SceneObject& counter = object.CreateChild("Counter");
    counter.AddComponent<Engine::UI::Text>();
    badge._counter = &counter.AddComponent<UniversalText>();
    badge._icon = &object.CreateChild("Active").AddComponent<Engine::UI::Image>();
    badge._chargeStateIcon = &object.CreateChild("Charge").AddComponent<Engine::UI::Image>();
    badge._disabledStateIcon = &object.CreateChild("Inactive").AddComponent<Engine::UI::Image>();
    badge._state = IndicatorState::Inactive;
    object.SetActive(true);
    // Joins the names of the active icons. Two icons lit together would give a text such as
    // ActiveCharge, so a match also proves that the others are hidden.
    auto shown = [&] {
        std::string names;
        for (auto* image : {badge._icon.Get(), badge._chargeStateIcon.Get(), badge._disabledStateIcon.Get()}) {
            if (image->GameObject().ActiveSelf()) names += image->GameObject().Name();
        }
        return names;
    };
    // The stored state is applied when the badge wakes.
    EXPECT_EQ(shown(), "Inactive");

    struct Case {
        IndicatorState state;
        bool chargeWhenEmpty;
        const char* count;
        IndicatorState expected;
        const char* shown;
    };
    // Active turns into Charge when the flag is set and the counter reads 0 or is empty; a count
    // of 3 keeps it Active. The other states are taken as asked: Inactive with the flag and a
    // count of 0 stays Inactive.
    const Case cases[] = {
        {IndicatorState::Active, false, "0", IndicatorState::Active, "Active"},
        {IndicatorState::Active, true, "0", IndicatorState::Charge, "Charge"},
        {IndicatorState::Active, true, "", IndicatorState::Charge, "Charge"},
        {IndicatorState::Active, true, "3", IndicatorState::Active, "Active"},
        {IndicatorState::Charge, false, "3", IndicatorState::Charge, "Charge"},
        {IndicatorState::Inactive, true, "0", IndicatorState::Inactive, "Inactive"},
        {IndicatorState::Empty, false, "3", IndicatorState::Empty, ""},
    };
    for (const Case& c : cases) {
        // The rows share one badge, so a row sets the flag, the count and the state anew. The
        // state comes last, when the inputs that can change it are in place.
        badge._chargeWhenEmptyCounter = c.chargeWhenEmpty;
        badge.SetCount(std::string(c.count));
        badge.SetState(c.state);
        EXPECT_EQ(badge.State(), c.expected) << c.count;
        EXPECT_EQ(shown(), c.shown) << c.count;
    }
    badge.SetCount(12);
    EXPECT_EQ(badge._counter->text(), "12");
    badge.ShowCounter(false);
    EXPECT_FALSE(counter.ActiveSelf());
}

TEST_F(CustomButtonsTest, IndicatorButtonBadgeFollowsEnabled) {
    auto& lonely = MakeButton<CustomIndicatorButton>("Shop");
    // No _indicator is assigned here. The button still gets through activation and a frame, and
    // reports the gap with a warning that carries the object's name.
    lonely.GameObject().SetActive(true);
    frames.Step();
    EXPECT_TRUE(log.Contains("TintoraIndicatorButton with name:Shop indicator not Set!"));

    auto& button = MakeButton<CustomIndicatorButton>("Quests");
    auto& badge = button.GameObject().CreateChild("Badge").AddComponent<ButtonIndicator>();
    button._indicator = &badge;
    button.GameObject().SetActive(true);
    button.SetEnabled(false);
    EXPECT_EQ(badge.State(), IndicatorState::Inactive);
    button.SetEnabled(true);
    EXPECT_EQ(badge.State(), IndicatorState::Active);
}

TEST_F(CustomButtonsTest, ExtendedButtonSetsTheValueOfAnId) {
    auto& button = MakeButton<ExtendedCustomButton>("Offer");
    std::vector<UniversalText*> labels;
    for (const char* id : {"coins", "hints"}) {
        Engine::SceneObject& value = button.GameObject().CreateChild(id);
        auto& entry = value.AddComponent<IconValue>();
        entry._id = id;
        value.AddComponent<Engine::UI::Text>();
        entry.iconValueLabel = &value.AddComponent<UniversalText>();
        labels.push_back(entry.iconValueLabel.Get());
        button._iconValues.emplace_back(&entry);
    }
    button.GameObject().SetActive(true);
    // The id picks the entry: hints is the second one made, so labels[1] changes and labels[0]
    // keeps its empty text. An id without an entry, such as gems, leaves both labels alone.
    button.SetLabelValue("hints", "x5");
    button.SetLabelValue("gems", "x9");
    EXPECT_EQ(labels[0]->text(), "");
    EXPECT_EQ(labels[1]->text(), "x5");
    // Without a set label nothing is searched for.
    button.SetLabel("Buy");
    // Null although MakeButton put a Label child on the object; SetLabel has to accept having
    // nowhere to write.
    EXPECT_EQ(button.Label(), nullptr);
}
