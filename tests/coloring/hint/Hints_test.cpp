// The hint texts of the play screen and the older hint with its idle reminder.

#include <gtest/gtest.h>

#include <string>

#include "coloring/ColoringTestSupport.h"
#include "coloring/camera/CameraController.h"
#include "coloring/hint/FieldHintController.h"
#include "coloring/hint/HintView.h"
#include "coloring/hint/HintViewHandlers.h"
#include "core/services/ServiceLocator.h"
#include "core/standins/FakeAnalyticsManager.h"
#include "core/standins/FakeLocalisationManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "support/SteppedLoop.h"
#include "ui/text/UniversalText.h"

namespace ColoringTests {
namespace {

using Tintora::Core::ServiceLocator;

// Drives the hint views and the older hint on a stepped loop, where 50 default steps make one
// second, so timeouts are tested without waiting. This base binds a localisation with two known
// texts, and the derived fixture adds currencies, analytics, a camera and a field around the hint
// controller. Tests act through the public calls, step the frames and read the label, the alpha or
// the calls recorded by the fakes.
class Hints : public ::testing::Test {
protected:
    Hints() {
        localisation = &frames.Create("Localisation").AddComponent<Tintora::Localisation::FakeLocalisationManager>();
        localisation->Load();
        localisation->SetTranslation("SelectColor", "Choose a colour first");
        localisation->SetTranslation("UseHint", "Stuck? Try a hint");
        ServiceLocator::BindServicesFromComponent(*localisation);
    }

    Tintora::UI::UniversalText& Label(Engine::SceneObject& parent) {
        Engine::SceneObject& text = parent.CreateChild("Text");
        text.AddComponent<Engine::UI::Text>();
        return text.AddComponent<Tintora::UI::UniversalText>();
    }

    TestSupport::SteppedLoop frames;
    Engine::LogCapture log;
    Tintora::Localisation::FakeLocalisationManager* localisation = nullptr;
};

TEST_F(Hints, ASecondTextReplacesTheFirstAndTheLineStaysItsTimeAfterTheSecond) {
    Engine::SceneObject& object = frames.Create("HintView");
    auto& group = object.AddComponent<Engine::UI::CanvasGroup>();
    auto& view = object.AddComponent<Tintora::Coloring::HintView>();
    view._canvasGroup = &group;
    view._hintText = &Label(object);
    frames.Step();
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    view.ShowText("SelectColor");
    frames.Step(50);  // 1 s
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    // At the check after 90 more steps the first text is 2.8 s old. Had its timer not been
    // replaced, the line would already have faded by then.
    view.ShowText("UseHint");
    EXPECT_EQ(view._hintText->text(), "Stuck? Try a hint");
    frames.Step(90);  // 1.8 s after the second: still shown
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    frames.Step(30);  // faded out 2.3 s after it
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
}

TEST_F(Hints, ATimedPlateHidesItselfAndASecondMessageRestartsItsTime) {
    Engine::SceneObject& object = frames.Create("Plate");
    auto& plate = object.AddComponent<Tintora::Coloring::TopPlateMessageHintViewHandler>();
    plate._elementBody = object;
    plate._visible = false;
    plate._hintText = &Label(object);
    // One second is 50 steps. After 40 + 40 steps the first message is 1.6 s old but the second
    // only 0.8 s, so the plate must still show; 15 more steps make 1.1 s and it hides.
    plate._showTime = 1.0f;
    int shows = 0;
    plate.DoOnShowEvent().Subscribe([&shows] { ++shows; });
    frames.Step();
    plate.ShowMessage("first", false);
    EXPECT_TRUE(plate.IsVisible());
    frames.Step(40);
    plate.ShowMessage("second", false);
    EXPECT_EQ(plate._hintText->text(), "second");
    EXPECT_EQ(shows, 1);  // visible: the message replays the "Show" trigger instead
    frames.Step(40);
    EXPECT_TRUE(plate.IsVisible());
    frames.Step(15);
    EXPECT_FALSE(plate.IsVisible());
}

class OlderHint : public Hints {
protected:
    // The base constructor has already bound the localisation. The other services are bound and
    // the hint's fields filled in before the first step, so no component runs a frame with half of
    // its setup.
    OlderHint() {
        currencies = &frames.Create("Currencies").AddComponent<FakeCurrencies>();
        ServiceLocator::BindServicesFromComponent(*currencies);
        analytics = &frames.Create("Analytics").AddComponent<Tintora::Analytics::FakeAnalyticsManager>();
        ServiceLocator::BindServicesFromComponent(*analytics);
        Engine::SceneObject& cameraObject = frames.Create("FieldCamera");
        cameraObject.SetTag(std::string(Engine::Camera::MainCameraTag));
        camera = &cameraObject.AddComponent<Engine::Camera>();
        cameraController = &frames.Create("CameraController").AddComponent<Tintora::Coloring::CameraController>();
        field = &frames.Create("Field").AddComponent<HintField>();
        Engine::SceneObject& viewObject = frames.Create("HintView");
        view = &viewObject.AddComponent<Tintora::Coloring::HintView>();
        view->_canvasGroup = &viewObject.AddComponent<Engine::UI::CanvasGroup>();
        view->_hintText = &Label(viewObject);
        hint = &frames.Create("Hint").AddComponent<Tintora::Coloring::BoosterController>();
        hint->_hintView = view;
        hint->_coloringController = field;
        hint->_keySelectColor = "SelectColor";
        hint->_keyUserBooster = "UseHint";
        frames.Step(2);
    }
    // Press and release at one point, so the pointer never moves between them.
    void Tap() {
        Engine::UI::PointerEventData data;
        data.position = {100.0f, 100.0f};
        cameraController->OnPointerDown(data);
        cameraController->OnPointerUp(data);
    }
    std::string Text() { return view->_hintText->text(); }

    FakeCurrencies* currencies = nullptr;
    Tintora::Analytics::FakeAnalyticsManager* analytics = nullptr;
    Engine::Camera* camera = nullptr;
    Tintora::Coloring::CameraController* cameraController = nullptr;
    HintField* field = nullptr;
    Tintora::Coloring::HintView* view = nullptr;
    Tintora::Coloring::BoosterController* hint = nullptr;
};

TEST_F(OlderHint, WithNoColourChosenItAsksForOneAndSpendsNothing) {
    field->activeColor = -1;
    // Three hints are in stock, so a missing hint cannot be the reason that nothing is spent.
    currencies->Set(Tintora::CURRENCY::Hint, 3);
    hint->UseBoosterHint();
    EXPECT_EQ(Text(), "Choose a colour first");
    EXPECT_EQ(currencies->GetCurrency(Tintora::CURRENCY::Hint), 3);
    EXPECT_EQ(field->boosterUses, 0);
}

TEST_F(OlderHint, WithNoHintLeftItStillShowsTheSegmentAndReportsTheUse) {
    // The first segment is flagged true and must be passed over, so the camera has to end at the
    // second. Its place follows from the field's centre at texel 50: (75 - 50) * 0.04 = 1 and (30
    // - 50) * 0.04 = -0.8.
    field->segments = {{{10.0f, 10.0f}, true}, {{75.0f, 30.0f}, false}};
    hint->UseBoosterHint();
    // The removal is tried and refused at a balance of 0, yet the field still counts one use.
    EXPECT_EQ(currencies->calls, (std::vector<std::string>{"Remove Hint 1 UseBooster Hint Project refused"}));
    EXPECT_EQ(currencies->GetCurrency(Tintora::CURRENCY::Hint), 0);
    EXPECT_EQ(field->boosterUses, 1);
    EXPECT_EQ(analytics->Calls().back(), "CustomEvent tn_use_booster 0 pr_booster=Hint");
    frames.Step(30);
    // 0.04 world units a texel over 100 x 100 texels: texel (75, 30) is at (1, -0.8).
    EXPECT_NEAR(camera->GameObject().GetTransform().position.x, 1.0f, 1e-3);
    EXPECT_NEAR(camera->GameObject().GetTransform().position.y, -0.8f, 1e-3);
    EXPECT_NEAR(cameraController->GetEndZoom(), 8.0f, 1e-3);
}

TEST_F(OlderHint, TapsKeepTheReminderAwayAndIdleThirtySecondsShowItAgainAndAgain) {
    // Three waits of 29 s add up to 87 s, so the reminder would have shown if a tap did not
    // restart the 30 s of idling.
    for (int i = 0; i < 3; ++i) {
        frames.Step(29 * 50);
        Tap();
    }
    EXPECT_EQ(Text(), "");
    frames.Step(30 * 50 + 1);
    EXPECT_EQ(Text(), "Stuck? Try a hint");
    // Cleared by hand, because the same text left over from the first reminder would hide a second
    // one that never came.
    view->_hintText->SetText("");
    frames.Step(30 * 50);
    EXPECT_EQ(Text(), "Stuck? Try a hint");
}

}  // namespace
}  // namespace ColoringTests
