// The play screen's interface: elements by role and name, the opening show, the hint in place of
// the top panel, and the double touch.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coloring/ColoringTestSupport.h"
#include "coloring/fieldui/GameFieldDoubleTapHandler.h"
#include "coloring/fieldui/GameFieldUIController.h"
#include "coloring/fieldui/ProgressPercentLabel.h"
#include "coloring/hint/HintViewHandlers.h"
#include "core/services/ServiceLocator.h"
#include "core/standins/FakeLocalisationManager.h"
#include "engine/ui/Text.h"
#include "support/SteppedLoop.h"
#include "ui/text/UniversalText.h"

namespace ColoringTests {
namespace {

using Tintora::Coloring::BaseElement;
using Tintora::Coloring::GameFieldDoubleTapHandler;
using Tintora::Coloring::GameFieldPanel;
using Tintora::Coloring::GameFieldUIController;
using Tintora::Coloring::GameFieldUIElement;
using Tintora::Coloring::HintViewHandler;
using Tintora::Core::ServiceLocator;

// Builds a screen with two panels and a hint, and a controller that knows them by role and by
// name. Showing and hiding goes into `events` in order, so tests can check which panel comes first
// and that nothing happens twice.
class FieldUI : public ::testing::Test {
protected:
    FieldUI() {
        // Bound before the controller exists, as the opening show asks the popups manager whether
        // a popup is open.
        popups = &frames.Create("Popups").AddComponent<FakePopups>();
        ServiceLocator::Bind<Tintora::UI::IPopupsManager>(popups);
        Engine::SceneObject& screen = frames.Create("GameFieldUI");
        top = &Element<GameFieldPanel>(screen, "TopPanel");
        bottom = &Element<GameFieldPanel>(screen, "BottomPanel");
        hint = &Element<HintViewHandler>(screen, "Hint");
        Engine::SceneObject& text = hint->GameObject().CreateChild("Text");
        text.AddComponent<Engine::UI::Text>();
        hint->_hintText = &text.AddComponent<Tintora::UI::UniversalText>();
        ui = &screen.AddComponent<GameFieldUIController>();
        // Maps a role to an object name; the element is then found by that name among the
        // registered ones. A role therefore needs both an entry here and an element below.
        ui->_baseElements = {{BaseElement::TopPanel, "TopPanel"},
                             {BaseElement::BottomPanel, "BottomPanel"},
                             {BaseElement::Hint, "Hint"}};
        ui->_guiElementsObjects = {top, bottom, hint};
    }

    // Hidden at first, as the screen's panels are until they appear.
    template <class T>
    T& Element(Engine::SceneObject& parent, const std::string& name) {
        Engine::SceneObject& object = parent.CreateChild(name);
        T& element = object.AddComponent<T>();
        element._elementBody = object;
        // The element counts as hidden while its object is still active. Switching the object off
        // is left to the controller's Init, which the first test checks.
        element._visible = false;
        element.DoOnShowEvent().Subscribe([this, name] { events.push_back(name + " shown"); });
        element.DoOnHideEvent().Subscribe([this, name] { events.push_back(name + " hidden"); });
        return element;
    }

    TestSupport::SteppedLoop frames;
    Engine::LogCapture log;
    FakePopups* popups = nullptr;
    GameFieldPanel* top = nullptr;
    GameFieldPanel* bottom = nullptr;
    HintViewHandler* hint = nullptr;
    GameFieldUIController* ui = nullptr;
    std::vector<std::string> events;
};

TEST_F(FieldUI, BindsItselfAndFindsElementsByRoleAndByName) {
    // The first frame starts the controller, which binds itself and registers its elements; before
    // that the lookups below have nothing to find.
    frames.Step();
    EXPECT_EQ(ServiceLocator::Get<GameFieldUIController>(), ui);
    EXPECT_FALSE(top->GameObject().ActiveSelf());  // hidden elements are put out of sight at Init
    EXPECT_EQ(ui->UIElement(BaseElement::TopPanel), top);
    EXPECT_EQ(ui->UIElement<HintViewHandler>(BaseElement::Hint), hint);
    EXPECT_EQ(ui->UIElement("BottomPanel"), bottom);
    EXPECT_EQ(ui->UIElement(BaseElement::Pallet), nullptr);
    // Has to stand before the lookup by an unknown name, which does log an error.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);  // a role without an entry is silent
    EXPECT_EQ(ui->UIElement("Palette"), nullptr);
    EXPECT_TRUE(log.Contains("GameFieldUIController: Can't find UI Element with name: Palette"));
}

TEST_F(FieldUI, ThePanelsAppearShortlyAfterOpeningOrWhenTheLastPopupCloses) {
    ui->Init();
    ui->ShowUIOnStart();
    // The delay is checked from both sides: nothing after 5 frames, both panels after 11. The
    // bottom panel comes before the top one.
    frames.Step(5);
    EXPECT_TRUE(events.empty());
    frames.Step(6);
    EXPECT_EQ(events, (std::vector<std::string>{"BottomPanel shown", "TopPanel shown"}));

    // A second screen opened under a popup.
    events.clear();
    ui->HideUIPanels();
    // Hiding the panels has itself added events, which would spoil the check for silence below.
    events.clear();
    popups->openCount = 1;
    ui->ShowUIOnStart();
    // Longer than the 11 frames that were enough without a popup, so the open popup and not the
    // delay is what holds the panels back.
    frames.Step(15);
    EXPECT_TRUE(events.empty());
    // The count drops before the event is raised, so a listener that asks finds no popup open. The
    // panels must then appear within Raise, as no frame follows.
    popups->openCount = 0;
    popups->PopupsAllClosedEvent().Raise();
    EXPECT_EQ(events, (std::vector<std::string>{"BottomPanel shown", "TopPanel shown"}));
}

TEST_F(FieldUI, TheHintTakesTheTopPanelsPlaceOnlyWhenAskedTo) {
    frames.Step();
    // The top panel must be visible first, or the hint would have nothing to take the place of and
    // no "hidden" event would come.
    ui->ShowUIPanels();
    events.clear();
    ui->_hintReplaseTopPanel = true;
    ui->ShowHint("ZoomOnStart", "");
    ui->ShowHint("ZoomOnStart", "");  // visible already: the panel is hidden only once
    EXPECT_EQ(events, (std::vector<std::string>{"TopPanel hidden", "Hint shown"}));
    EXPECT_EQ(hint->_hintText->text(), "ZoomOnStart");  // no localisation service: the key
    ui->HideHint();
    EXPECT_EQ(events.back(), "TopPanel shown");

    // Changed only while no hint is up, so that a hint is hidden under the same setting it was
    // shown with. With it off the top panel is not touched in either direction.
    ui->_hintReplaseTopPanel = false;
    events.clear();
    ui->ShowHint("ZoomOnStart", "");
    ui->HideHint();
    EXPECT_EQ(events, (std::vector<std::string>{"Hint shown", "Hint hidden"}));
}

// Three calls give two events: the second Show finds the element visible and does nothing, the
// third asks for a replay.
TEST_F(FieldUI, ShowWithReplayShowsAVisibleElementAgain) {
    frames.Step();
    top->Show(false);
    top->Show(false);
    top->Show(true);
    EXPECT_EQ(events, (std::vector<std::string>{"TopPanel shown", "TopPanel shown"}));
}

TEST_F(FieldUI, TwoElementsOfOneNameAreRefusedWithAnError) {
    // The twin stands under another parent, so it is the object's own name that clashes and not
    // its path.
    Engine::SceneObject& other = frames.Create("Elsewhere").CreateChild("TopPanel");
    auto& twin = other.AddComponent<GameFieldPanel>();
    // Added before the first frame, when the elements are registered. It comes last in the list,
    // so "TopPanel" keeps the element listed first.
    ui->_guiElementsObjects.push_back(&twin);
    frames.Step();
    EXPECT_EQ(ui->UIElement("TopPanel"), top);
    EXPECT_TRUE(log.Contains("GameFieldUIController: two UI Elements are named TopPanel, only the first is registered"));
}

// Feeds touches straight into the handler with limits of 0.3 s and 40 pixels; `touches` gets the
// position of each double touch found.
class DoubleTouch : public ::testing::Test {
protected:
    DoubleTouch() {
        handler = &frames.Create("DoubleTap").AddComponent<GameFieldDoubleTapHandler>();
        handler->_timeBetweenTouch = 0.3f;
        handler->_distanceBetweenTouch = 40.0f;
        handler->DoubleTouchEvent().Subscribe([this](Engine::Vector2 at) { touches.push_back(at); });
        frames.Step();
    }
    TestSupport::SteppedLoop frames;
    GameFieldDoubleTapHandler* handler = nullptr;
    std::vector<Engine::Vector2> touches;
};

TEST_F(DoubleTouch, ASecondTouchNearAndSoonIsADoubleTouchAtItsPosition) {
    handler->OnTouchStart({100.0f, 100.0f});
    // Five frames must be shorter than the 0.3 s wait, and the 20 further down longer. This holds
    // for a frame length between 0.015 s and 0.06 s.
    frames.Step(5);
    handler->OnTouchStart({100.0f, 140.0f});  // exactly the distance
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0], (Engine::Vector2{100.0f, 140.0f}));
    // One pixel farther: nothing, and no new wait.
    handler->OnTouchStart({100.0f, 100.0f});
    // 41 pixels from the first touch. The failed second touch ends the wait and does not count as
    // a new first one, so a double touch now needs two further touches.
    handler->OnTouchStart({100.0f, 141.0f});
    EXPECT_EQ(touches.size(), 1u);
    EXPECT_FALSE(handler->IsWaiting());
    // A move ends the wait; after the wait ran out a touch starts a new one.
    handler->OnTouchStart({100.0f, 100.0f});
    // One pixel of movement is enough. The touch after it, on the very same spot, then begins a
    // new wait instead of completing a double touch.
    handler->OnTouchMoved({101.0f, 100.0f});
    handler->OnTouchStart({100.0f, 100.0f});
    EXPECT_EQ(touches.size(), 1u);
    // Lets the wait begun by the last touch run out, so the next one on the same spot is a first
    // touch again.
    frames.Step(20);
    handler->OnTouchStart({100.0f, 100.0f});
    EXPECT_TRUE(handler->IsWaiting());
    EXPECT_EQ(touches.size(), 1u);
}

// A play field whose progress the test sets directly, so the label's text can be checked without
// any colouring.
class FixedProgress : public Engine::Component, public Tintora::Coloring::IGameFieldController {
public:
    float progress = 0.0f;
    float GetProgress() const override { return progress; }
};

TEST(ProgressPercent, ShowsTheWholePercentThroughItsKeyOrAlone) {
    TestSupport::SteppedLoop frames;
    auto& field = frames.Create("Field").AddComponent<FixedProgress>();
    ServiceLocator::Bind<Tintora::Coloring::IGameFieldController>(&field);
    Engine::SceneObject& object = frames.Create("Percent");
    object.AddComponent<Engine::UI::Text>();
    auto& label = object.AddComponent<Tintora::Coloring::ProgressPercentLabel>();
    label._label = &object.AddComponent<Tintora::UI::UniversalText>();
    frames.Step();
    // The percent is cut and not rounded: 0.999 is 99.9 percent and shows "99", so 100 appears
    // only for a finished picture. Without a translation key the number stands alone, with no
    // percent sign.
    for (const auto& [progress, text] : std::vector<std::pair<float, std::string>>{{0.999f, "99"}, {1.0f, "100"}, {0.0f, "0"}}) {
        field.progress = progress;
        label.UpdatePercentLabel();
        EXPECT_EQ(label._label->text(), text);
    }
    // Added only now, so the loop above ran without a localisation service and the number had to
    // stand by itself.
    auto& localisation = frames.Create("Localisation").AddComponent<Tintora::Localisation::FakeLocalisationManager>();
    localisation.Load();
    localisation.SetTranslation("Done", "{0}% done");
    ServiceLocator::BindServicesFromComponent(localisation);
    label._localizationID = "Done";
    field.progress = 0.5f;
    // Called by hand because the key and the service came after the label's first frame. The 50
    // replaces {0}, while the percent sign and the word come from the translation.
    label.Start();
    EXPECT_EQ(label._label->text(), "50% done");
}

}  // namespace
}  // namespace ColoringTests
