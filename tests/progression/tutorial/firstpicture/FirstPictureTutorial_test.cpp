// The first picture's tutorial as the game ships it: its steps show when a picture opens and
// complete as the player picks a colour, fills a segment and zooms; leaving for the lobby takes
// the view away until the next picture; the skip button ends it; done, it is not shown again.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "coloring/ICameraController.h"
#include "coloring/IColoringGameFieldController.h"
#include "core/contracts/PlaceEvents.h"
#include "core/events/EventsManager.h"
#include "progression/build/ProgressionPrefabs.h"
#include "progression/tutorial/TutorialTestSupport.h"
#include "progression/tutorial/firstpicture/FirstPictureTutorial.h"
#include "progression/tutorial/firstpicture/FirstPictureTutorialNames.h"
#include "progression/tutorial/firstpicture/FirstPictureTutorialView.h"

namespace Tintora::ProgressionTests {
namespace {

// Plays the shipped first picture tutorial from start to end against a fake colouring screen. The
// fakes stand in for the field and the camera: a test raises their events as a player's actions
// would, and the tutorial moves from step to step in answer. Progress travels another way, through
// the global events manager, and places through Places::Reach. The helpers let a few frames pass
// after each action, because views are built and destroyed over frames. A second Start within a
// test is a new run over the same save, which shows whether completion was kept.
class FakeField final : public Engine::Component, public Coloring::IColoringGameFieldController {
public:
    bool CheatModeEnabled() const override { return false; }
    int ActiveColorKey() const override { return -1; }
    void SetActiveColorKey(int) override {}
    void ClickColorView(int colorIndex) override { _onClickColorView.Raise(colorIndex); }
    void OnCompleteColor(int) override {}
    void UnSetActiveColor() override {}
    void SetColorPreview(bool) override {}
    void SetPreviewColor(Engine::Color) override {}
    const std::function<void()>& OnGameFieldLoadAction() const override { return _loadAction; }
    void SetOnGameFieldLoadAction(std::function<void()> action) override { _loadAction = std::move(action); }
    float GetProgress() const override { return 0.0f; }
    bool IsProtectColor(int) const override { return false; }
    Engine::EventSource<int>& OnClickColorView() override { return _onClickColorView; }
    Engine::EventSource<int>& SetActiveColor() override { return _setActiveColor; }
    Engine::EventSource<int>& OnProtectColor() override { return _onProtectColor; }

private:
    std::function<void()> _loadAction;
    Engine::EventSource<int> _onClickColorView, _setActiveColor, _onProtectColor;
};

class FakeCamera final : public Engine::Component, public Coloring::ICameraController {
public:
    Engine::EventSource<Engine::Vector2>& MoveEvent() override { return _move; }
    Engine::EventSource<float>& ZoomEvent() override { return _zoom; }
    // The zoom raised by the tests, 1.5, lies below this limit.
    float MaxZoom() const override { return 4.0f; }
    Engine::Camera* TargetCamera() const override { return nullptr; }

private:
    Engine::EventSource<Engine::Vector2> _move;
    Engine::EventSource<float> _zoom;
};

namespace Names = Progression::FirstPictureTutorialNames;

class FirstPictureTutorialTest : public TutorialTest {
protected:
    FirstPictureTutorialTest() {
        const std::filesystem::path config = temp.Path() / "assets" / "ServiceConfigs" / "TutorialContentService.json";
        // copy_file makes no folders, so the target's parent has to exist first. Overwriting lets
        // the copy succeed even when a configuration is already there.
        Engine::Files::CreateDirectories(config.parent_path());
        std::filesystem::copy_file(std::filesystem::path(TINTORA_ASSETS_DIR) / "ServiceConfigs" / "TutorialContentService.json",
                                   config, std::filesystem::copy_options::overwrite_existing);
    }
    // A run of the game's tutorial: the service with its store and the first picture's tutorial,
    // and a colouring screen's field and camera.
    void Start() {
        Launch();
        // Launch has to come first: it restarts the run and sets the service pointer that the next
        // lines use.
        Progression::RegisterTutorialPrefabs(RunLoop().PrefabRegistry());
        service->GameObject().AddComponent<Progression::FirstPictureTutorial>();
        Engine::SceneObject& screen = CreateObject("ColoringScreen");
        field = &screen.AddComponent<FakeField>();
        camera = &screen.AddComponent<FakeCamera>();
        // Launch binds the services of the tutorial service alone, so the two fakes are bound by
        // hand, before the frames in Settle run.
        Core::ServiceLocator::Bind<Coloring::IColoringGameFieldController>(field);
        Core::ServiceLocator::Bind<Coloring::ICameraController>(camera);
        Settle();
    }
    void Reach(PLACE place) {
        Places::Reach(place);
        Settle();
    }
    Progression::FirstPictureTutorialView* View() const {
        auto views = service->GameObject().GetComponentsInChildren<Progression::FirstPictureTutorialView>();
        // Null means that no view was found, which the tests use to say that nothing is shown.
        return views.empty() ? nullptr : views.front();
    }
    std::string CurrentStep() const {
        const Progression::TutorialContentObject* tutorial = Live(Names::TutorialId);
        // Once the tutorial has ended there is no live object, and "none" makes a comparison with
        // a step name fail readably instead of reading through null.
        return tutorial ? tutorial->CurretnStepTeg() : "none";
    }
    void Fill() {
        // The tutorial hears of a filled segment through this event; the fake field's own
        // GetProgress stays at zero throughout.
        Core::EventsManager::Instance().Publish<float>(ProgressEvents::ProgressChanged, 0.1f);
        Settle();
    }
    void Zoom() {
        camera->ZoomEvent().Raise(1.5f);
        Settle();
    }

    FakeField* field = nullptr;
    FakeCamera* camera = nullptr;
};

TEST_F(FirstPictureTutorialTest, ItsStepsShowOnTheFirstPictureAndCompleteAsThePlayerActsOnceEach) {
    Start();
    EXPECT_EQ(View(), nullptr) << "nothing in the lobby";
    Reach(PLACE::EnterContent);
    ASSERT_NE(View(), nullptr);
    EXPECT_TRUE(View()->OnScene());
    EXPECT_TRUE(View()->SkipVisible());
    EXPECT_EQ(CurrentStep(), Names::PickColorStep);

    // Both later actions are tried too early, so a step that accepted any action would move on
    // here.
    Zoom();
    Fill();
    EXPECT_EQ(CurrentStep(), Names::PickColorStep) << "only picking a colour ends the first step";
    field->ClickColorView(2);
    Settle();
    EXPECT_EQ(CurrentStep(), Names::FillSegmentStep);
    // The address is kept to show that the next step reuses this view instead of building another.
    const Progression::FirstPictureTutorialView* shown = View();
    Fill();
    EXPECT_EQ(CurrentStep(), Names::ZoomStep);
    EXPECT_EQ(View(), shown) << "one view for the three steps";
    Zoom();
    // The zoom ends the last step, so the live tutorial and its view are gone and completion is
    // recorded under the tutorial's id.
    EXPECT_EQ(Live(Names::TutorialId), nullptr);
    EXPECT_EQ(View(), nullptr);
    EXPECT_TRUE(service->IsTutorialComplete(Names::TutorialId));

    // The completion has to come from the stored save now, since Start launches a new service.
    Start();
    Reach(PLACE::EnterContent);
    EXPECT_EQ(View(), nullptr) << "done, it is not shown again";
}

TEST_F(FirstPictureTutorialTest, TheLobbyTakesTheViewAwayAndTheNextPictureShowsTheCurrentStepAgain) {
    Start();
    Reach(PLACE::EnterContent);
    // Index 0 counts as a picked colour just as 2 does in the test above.
    field->ClickColorView(0);
    Settle();
    Reach(PLACE::Lobby);
    EXPECT_EQ(View(), nullptr);
    // In a picture this would complete the current step and lead on to the zoom step.
    Fill();
    EXPECT_EQ(CurrentStep(), Names::FillSegmentStep) << "filling is watched on a picture only";

    Reach(PLACE::EnterContent);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(CurrentStep(), Names::FillSegmentStep);
    // The step was held, not restarted, and it accepts progress again once a picture is open.
    Fill();
    EXPECT_EQ(CurrentStep(), Names::ZoomStep);
}

TEST_F(FirstPictureTutorialTest, TheSkipButtonEndsTheWholeTutorialForGood) {
    Start();
    Reach(PLACE::EnterContent);
    ASSERT_NE(View(), nullptr);
    // The button is pressed on the first step, yet the whole tutorial is recorded as complete, not
    // just that step.
    View()->_skipBttn->OnButtonClick();
    Settle();
    EXPECT_EQ(View(), nullptr);
    EXPECT_TRUE(service->IsTutorialComplete(Names::TutorialId));
    Start();
    // No picture is opened in this run: the finished tutorial is not even live in the lobby.
    EXPECT_EQ(Live(Names::TutorialId), nullptr);
}

}  // namespace
}  // namespace Tintora::ProgressionTests
