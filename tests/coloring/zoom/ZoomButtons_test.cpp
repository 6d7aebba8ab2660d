// The two zoom buttons of the play screen and the zoom hint.

#include <gtest/gtest.h>

#include <cmath>

#include "coloring/camera/CameraController.h"
#include "coloring/fieldui/GameFieldUIController.h"
#include "coloring/hint/HintViewHandlers.h"
#include "coloring/screen/IGameFieldScreen.h"
#include "coloring/zoom/ZoomButtons.h"
#include "coloring/Pattern.h"
#include "core/services/ServiceLocator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "support/SteppedLoop.h"

namespace ColoringTests {
namespace {

using Tintora::Coloring::CameraController;
using Tintora::Coloring::GameFieldZoomButton;
using Tintora::Coloring::ZoomOutButton;
using Tintora::Core::ServiceLocator;

// The play screen as the zoom hint sees it.
class FakeFieldScreen : public Engine::Component, public Tintora::Coloring::IGameFieldScreen {
public:
    // Hands out the source itself, so a test can raise the start of a picture by hand.
    Engine::EventSource<Tintora::Coloring::PatternContent&>& OnInitPattern() override { return _init; }
    Engine::EventSource<Tintora::Coloring::PatternContent&>& OnCompletedPattern() override { return _completed; }

private:
    Engine::EventSource<Tintora::Coloring::PatternContent&> _init;
    Engine::EventSource<Tintora::Coloring::PatternContent&> _completed;
};


// The scene shared by both button suites. The member camera is the engine camera whose position
// and size are measured; camera_ is the controller that receives the zoom and move requests.
class ZoomButtons : public ::testing::Test {
protected:
    // The tagged camera is created before the controller, and the screen is bound before any
    // button exists. The two frames at the end let these components start before a test adds its
    // button.
    ZoomButtons() {
        Engine::SceneObject& cameraObject = frames.Create("FieldCamera");
        cameraObject.SetTag(std::string(Engine::Camera::MainCameraTag));
        camera = &cameraObject.AddComponent<Engine::Camera>();
        camera_ = &frames.Create("CameraController").AddComponent<CameraController>();
        screen = &frames.Create("Screen").AddComponent<FakeFieldScreen>();
        ServiceLocator::Bind<Tintora::Coloring::IGameFieldScreen>(screen);
        MakeUI();
        frames.Step(2);
    }

    void MakeUI() {
        Engine::SceneObject& ui = frames.Create("GameFieldUI");
        hint = &ui.CreateChild("Hint").AddComponent<Tintora::Coloring::HintViewHandler>();
        hint->_elementBody = hint->GameObject();
        // The hint starts hidden, so a later IsVisible can only come from the code under test.
        hint->_visible = false;
        auto& controller = ui.AddComponent<Tintora::Coloring::GameFieldUIController>();
        // The name paired with the Hint element is the same as the name of the child object
        // created above.
        controller._baseElements = {{Tintora::Coloring::BaseElement::Hint, "Hint"}};
        controller._guiElementsObjects = {hint};
    }

    // The Button and CanvasGroup are added ahead of the zoom button on the same object. The hint
    // flag and both icons are filled in before the step, so the first frame runs with them set.
    ZoomOutButton& MakeZoomOut(bool showHint) {
        Engine::SceneObject& object = frames.Create("ZoomOut");
        object.AddComponent<Engine::UI::Button>();
        group = &object.AddComponent<Engine::UI::CanvasGroup>();
        auto& button = object.AddComponent<ZoomOutButton>();
        button.IsShowHint = showHint;
        button.MinZoomObj = &object.CreateChild("Min");
        button.MaxZoomObj = &object.CreateChild("Max");
        frames.Step();
        return button;
    }
    // Raises the event without looking at Interactable; tests that care about that ask Clickable.
    void Click(Engine::Component& button) {
        button.GameObject().GetComponent<Engine::UI::Button>()->OnClick().Invoke();
    }
    bool Clickable(const Engine::Component& button) const {
        return button.GameObject().GetComponent<Engine::UI::Button>()->Interactable();
    }
    Engine::Vector3 CameraPosition() const { return camera->GameObject().GetTransform().position; }
    // One hundred frames make 2 s in this loop, so thirty are 0.6 s, enough for the fades and
    // camera moves checked here to finish.
    void Settle() { frames.Step(30); }

    TestSupport::SteppedLoop frames;
    Engine::Camera* camera = nullptr;
    CameraController* camera_ = nullptr;
    FakeFieldScreen* screen = nullptr;
    Tintora::Coloring::HintViewHandler* hint = nullptr;
    Engine::UI::CanvasGroup* group = nullptr;
    Tintora::Coloring::Pattern picture{"zoom_picture"};
};

TEST_F(ZoomButtons, ZoomOutIsClickableOnlyAfterTheFirstZoomAndFadesInWhileZoomedIn) {
    ZoomOutButton& button = MakeZoomOut(false);
    EXPECT_FALSE(Clickable(button));
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    camera_->ToZoom(3.0f, false);
    // Checked before any frame runs: the button becomes clickable as soon as the zoom is
    // requested, whereas the alpha needs frames to reach 1.
    EXPECT_TRUE(Clickable(button));
    Settle();
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(button.IsMaxZoom());
    camera_->ToZoom(1.0f, false);
    Settle();
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
}

TEST_F(ZoomButtons, ZoomOutGoesToTheWholePictureAndBackToTheCloseUp) {
    ZoomOutButton& button = MakeZoomOut(false);
    camera_->ToZoom(4.0f, false);
    camera_->ToPosition({1.5f, -1.0f}, false);
    // This click saves zoom 4 at (1.5, -1) and goes to zoom 1 at the centre; the second click
    // restores both.
    Click(button);
    Settle();
    EXPECT_NEAR(camera_->GetEndZoom(), 1.0f, 1e-4);
    EXPECT_NEAR(CameraPosition().x, 0.0f, 1e-4);
    Click(button);
    Settle();
    EXPECT_NEAR(camera_->GetEndZoom(), 4.0f, 1e-4);
    EXPECT_NEAR(CameraPosition().x, 1.5f, 1e-3);
    EXPECT_NEAR(CameraPosition().y, -1.0f, 1e-3);
}

TEST_F(ZoomButtons, ARestoreBeforeAnyZoomOutAsksForZoomZeroAndGetsTheWidestView) {
    ZoomOutButton& button = MakeZoomOut(false);
    camera_->ToZoom(0.9f, false);  // the state now says zoomed out, with nothing saved
    Click(button);
    Settle();
    // The restore has no saved zoom to return to, and the view settles at an orthographic size of
    // 9 / 0.5 = 18.
    EXPECT_NEAR(camera->OrthographicSize(), 9.0f / 0.5f, 1e-3);
}

// A zoom made after 2 s does not cancel the hint due at 3 s, but it does stop the hint from hiding
// later. The checks fall at 2 s, 3.1 s (155 frames) and 19.1 s (955 frames).
TEST_F(ZoomButtons, TheZoomHintShowsAfterTheStartAndIsLeftWhenThePlayerZoomedMeanwhile) {
    MakeZoomOut(true);
    screen->OnInitPattern().Raise(picture);
    frames.Step(100);  // 2 s
    camera_->ToZoom(2.0f, false);  // the player zooms before the hint
    EXPECT_FALSE(hint->IsVisible());
    frames.Step(55);  // past 3 s
    EXPECT_TRUE(hint->IsVisible());
    frames.Step(800);  // past 15 s more: this button does not hide it
    EXPECT_TRUE(hint->IsVisible());
}

// The counterpart without a zoom: the hint is up at 3.2 s (160 frames) and gone by 18.4 s (920
// frames), past the 3 s delay plus 15 s on show.
TEST_F(ZoomButtons, TheZoomHintHidesItselfWhenNobodyZoomed) {
    MakeZoomOut(true);
    screen->OnInitPattern().Raise(picture);
    frames.Step(160);
    EXPECT_TRUE(hint->IsVisible());
    frames.Step(760);
    EXPECT_FALSE(hint->IsVisible());
}

// Reuses the camera, screen and hint scene for the other button, which is built without a
// CanvasGroup.
class FieldZoomButton : public ZoomButtons {
protected:
    GameFieldZoomButton& Make() {
        Engine::SceneObject& object = frames.Create("FieldZoom");
        object.AddComponent<Engine::UI::Button>();
        auto& button = object.AddComponent<GameFieldZoomButton>();
        button._zoomInIcon = &object.CreateChild("In");
        button._zoomOutIcon = &object.CreateChild("Out");
        frames.Step();
        return button;
    }
};

// With nothing saved, the first click goes to zoom 15 and leaves the camera at x = 0. The icons
// swap: the zoom-out icon appears once the picture is zoomed in.
TEST_F(FieldZoomButton, TheFirstClickZoomsToFifteenAboutTheOriginWithoutMovingTheCamera) {
    GameFieldZoomButton& button = Make();
    EXPECT_FALSE(button._zoomOutIcon->ActiveSelf());
    Click(button);
    Settle();
    EXPECT_NEAR(camera_->GetEndZoom(), 15.0f, 1e-3);
    EXPECT_NEAR(CameraPosition().x, 0.0f, 1e-4);
    EXPECT_TRUE(button._zoomOutIcon->ActiveSelf());
    EXPECT_FALSE(button._zoomInIcon->ActiveSelf());
}

TEST_F(FieldZoomButton, AZoomInAfterThePlayersOwnZoomKeepsTheZoomButNotThePosition) {
    GameFieldZoomButton& button = Make();
    camera_->ToZoom(5.0f, false);
    camera_->ToPosition({2.0f, 1.0f}, false);
    Click(button);  // zoom out, saving zoom 5 at (2, 1)
    Settle();
    EXPECT_NEAR(camera_->GetEndZoom(), 1.0f, 1e-3);
    Click(button);  // back to the close-up
    Settle();
    EXPECT_NEAR(camera_->GetEndZoom(), 5.0f, 1e-3);
    EXPECT_NEAR(CameraPosition().x, 2.0f, 1e-3);

    Click(button);  // out again, then the player zooms
    Settle();
    // A zoom of 0.8 counts as zoomed out, so the next click zooms in again. It takes the saved
    // zoom 5 but no longer the saved position, because the player has zoomed in between.
    camera_->ToZoom(0.8f, false);
    camera_->ToPosition({-1.0f, -1.0f}, false);
    Click(button);
    Settle();
    EXPECT_NEAR(camera_->GetEndZoom(), 5.0f, 1e-3);
    // Only the distance from the old x of 2 is checked, not where the camera ends up.
    EXPECT_GT(std::abs(CameraPosition().x - 2.0f), 0.5f);  // not back at (2, 1)
}

}  // namespace
}  // namespace ColoringTests
