// The first picture's tutorial in the running game: a new player's first picture shows how to
// pick a colour, fill a segment and zoom, one step after the other as the player does each; the
// next run, the tutorial done, opens the picture without it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ColoringPlaySupport.h"
#include "HeadlessGameTest.h"
#include "PackedPictures.h"
#include "PlayedGame.h"
#include "coloring/palette/PalletNumbersView.h"
#include "core/services/ServiceLocator.h"
#include "engine/Find.h"
#include "engine/render/Screenshots.h"
#include "engine/ui/Button.h"
#include "progression/tutorial/TutorialContentObject.h"
#include "progression/tutorial/TutorialContentService.h"
#include "progression/tutorial/firstpicture/FirstPictureTutorialNames.h"
#include "progression/tutorial/firstpicture/FirstPictureTutorialView.h"

namespace AppTests {
namespace {

using namespace Tintora;
namespace Names = Progression::FirstPictureTutorialNames;

// Plays one packed picture in two runs, opening it as new in the first and through its continue
// popup in the second. In the first run each tutorial step is awaited and photographed by LookAt
// before the player's action that should end it, so the order of the queued steps is the order of
// the tutorial. The colour picked in one step is kept for the next, which must tap a segment of
// that same colour. The second run only opens the picture and looks for the tutorial's view.
constexpr const char* Picture = "vehicle_sailboat";
// The first start reads the catalogue and loads the lobby's previews on worker threads.
constexpr int LobbyFrames = 3000;
// A step's view glides and its hand taps for about this long before it is looked at.
constexpr int SettleFrames = 90;
// A popup's opening animation.
constexpr int PopupFrames = 40;

// Gives null both when no service is bound and when the bound one is of another type. The lobby
// steps wait for it to be non-null, which lets later steps use it unchecked.
Progression::TutorialContentService* Tutorials() {
    return dynamic_cast<Progression::TutorialContentService*>(
        Core::ServiceLocator::Get<Progression::ITutorialContentService>(true));
}

// The tutorial's view shows, at that step.
bool StepShown(const char* stepTeg) {
    // The service's current step and the view on the scene are both checked, because either could
    // be ahead of the other while a step changes.
    const Progression::TutorialContentService* tutorials = Tutorials();
    const Progression::TutorialContentObject* tutorial = tutorials ? tutorials->FindTutorial(Names::TutorialId) : nullptr;
    const auto* view = Engine::FindObjectOfType<Progression::FirstPictureTutorialView>();
    return tutorial && tutorial->CurretnStepTeg() == stepTeg && view && view->OnScene();
}

class FirstPictureTutorial : public HeadlessGameTest {
protected:
    // Starts from the fixture's headless options and replaces two of them: the frame count, and
    // the content folder, so that the picture is read from the build's packed ones.
    Tintora::App::AppOptions Options() const {
        Tintora::App::AppOptions options = Headless(0);
        options.frames = 8000;
        options.cdnDir = PackedPictures().string();
        return options;
    }
    void OpenPicture(PlayedGame& game) const {
        game.Then("the lobby is up", [] { return ScreenShown("Lobby") && NoPopupShowing() && Tutorials(); }, LobbyFrames);
        game.Then("the picture is asked for", [] { return OpenPictureOfAll(Picture); });
        game.Then("it opens", [] { return ShownPicture() != nullptr; });
    }
    // The picture started in an earlier run opens through its continue popup.
    void ContinuePicture(PlayedGame& game) const {
        game.Then("the lobby is up", [] { return ScreenShown("Lobby") && NoPopupShowing() && Tutorials(); }, LobbyFrames);
        game.Then("the picture is asked for", [] { return OpenPictureOfAll(Picture); });
        game.Then("its continue popup shows", [] { return PopupShowing(POPUP::PopupContinueColoring); });
        game.Wait(PopupFrames);
        game.Then("continue is tapped", [&game] {
            // Found by its object name, so renaming that object breaks this step. Until the button
            // is there and interactable, no tap is sent.
            Engine::SceneObject* object = Engine::Find("Continue");
            auto* button = object ? object->GetComponent<Engine::UI::Button>() : nullptr;
            if (!button || !button->IsInteractable()) return false;
            game.Tap(Centre(*object));
            return true;
        });
        game.Then("it opens", [] { return ShownPicture() != nullptr; });
    }
    // Queues three steps: wait for the tutorial step, let it settle, take the picture. The lambdas
    // keep only the pointers to the texts, so pass literals or constants that live until Run has
    // ended.
    void LookAt(PlayedGame& game, const char* stepTeg, const char* shot) const {
        game.Then(std::string("the step shows: ") + stepTeg, [stepTeg] { return StepShown(stepTeg); });
        game.Wait(SettleFrames);
        game.Then(std::string("it is seen: ") + shot, [shot] { return Engine::SaveScreenshotPng(Shot(shot)).ok; });
    }
};

TEST_F(FirstPictureTutorial, ANewPlayersFirstPictureShowsItsStepsAsThePlayerActsAndTheNextRunDoesNot) {
    // The pictures come from the build, so a build without them skips the test instead of failing
    // it.
    if (!std::filesystem::exists(PackedPictures() / Picture / "manifest")) GTEST_SKIP() << "the build packed no pictures";
    PlayedGame game;
    OpenPicture(game);
    LookAt(game, Names::PickColorStep, "tutorial_pick_color.png");
    // Written by the step that picks the colour and read by the one that taps a segment; both hold
    // it by reference, so it must outlive Run.
    int color = -1;
    game.Then("a colour is picked", [&game, &color] {
        auto* palette = Engine::FindObjectOfType<Coloring::PalletNumbersView>();
        // The second colour is taken below, so the palette must be filled with at least two before
        // index 1 is read.
        if (!palette || palette->PalletColors().size() < 2) return false;
        color = palette->PalletColors()[1];
        Coloring::PalletNumbersColorView* cell = PaletteCell(color);
        if (!cell) return false;
        game.Tap(Centre(cell->GameObject()));
        return true;
    });
    LookAt(game, Names::FillSegmentStep, "tutorial_fill_segment.png");
    game.Then("a segment of the colour is tapped", [&game, &color] {
        const Coloring::ColoringController* controller = ShownPicture();
        // The controller is used without a check because OpenPicture has already waited for the
        // picture to be shown. Taking the largest uncoloured segment gives the tap the widest
        // target.
        const Coloring::SegmentModel* segment = LargestUncoloured(*controller->CurrentPattern(), color);
        if (!segment) return false;
        game.Tap(SegmentOnScreen(*controller, *segment));
        return true;
    });
    LookAt(game, Names::ZoomStep, "tutorial_zoom.png");
    game.Then("the wheel turns over the field", [&game] {
        const Engine::Vector2 middle{540.0f, 1000.0f};
        // The pointer is moved first so that the wheel turns over the field, and NextFrame then
        // closes this batch of input.
        game.input.MouseMove(middle);
        game.input.Wheel({0.0f, 3.0f});
        game.input.NextFrame();
        return true;
    });
    game.Then("the tutorial is done", [] {
        // The completion mark alone is not enough: the view must have left the scene too.
        return Tutorials()->IsTutorialComplete(Names::TutorialId) && !Engine::FindObjectOfType<Progression::FirstPictureTutorialView>();
    });
    game.Run(Options());
    ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();

    // Starts at the failing value, so only the look at the opened picture can clear it.
    bool shownAgain = true;
    PlayedGame next;
    ContinuePicture(next);
    // Gives a tutorial that wrongly starts again time to appear before the look.
    next.Wait(SettleFrames);
    next.Then("the picture is looked at", [&shownAgain] {
        shownAgain = Engine::FindObjectOfType<Progression::FirstPictureTutorialView>() != nullptr;
        return true;
    });
    next.Run(Options());
    ASSERT_TRUE(next.Finished()) << "stuck at: " << next.FailedStep();
    EXPECT_FALSE(shownAgain);
}

}  // namespace
}  // namespace AppTests
