// Quick taps in the running game, headless on a stepped 60 Hz clock, as an impatient player
// makes them: "Colour again" on a finished picture's popup while the popup still replays the
// colouring, and the colouring screen's back button tapped again and again.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ColoringPlaySupport.h"
#include "FinishedOnTheDevice.h"
#include "HeadlessGameTest.h"
#include "PlayedGame.h"
#include "coloring/screen/PopupContentExit.h"
#include "engine/Find.h"
#include "engine/Log.h"
#include "engine/render/Screenshots.h"
#include "engine/ui/Button.h"
#include "lobby/popups/PopupFillProgress.h"

namespace AppTests {
namespace {

using Tintora::POPUP;

constexpr Engine::Vector2 Phone{1080.0f, 1920.0f};
// The lobby has its previews in by then.
constexpr int LobbyFrames = 150;
// The smallest bundled picture: its replay takes about a second and a half.
constexpr const char* SmallPicture = "vehicle_sailboat";
// The lobby's tab of the player's own pictures (a 1080 x 1920 screen, y up).
constexpr Engine::Vector2 MyWorksTab{900.0f, 100.0f};
// Its chip of the finished pictures, under the banner.
constexpr Engine::Vector2 FinishedChip{555.0f, 1705.0f};

class QuickTaps : public HeadlessGameTest {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(PackedPictures() / SmallPicture / "manifest")) {
            GTEST_SKIP() << "the build packed no pictures";
        }
    }
    Tintora::App::AppOptions Options() const {
        Tintora::App::AppOptions options = Headless(20000);
        options.cdnDir = PackedPictures().string();
        return options;
    }

    Engine::LogCapture log;
};

Tintora::Lobby::PopupFillProgress* FillProgressPopup() {
    auto* popups = Tintora::Core::ServiceLocator::Get<Tintora::UI::IPopupsManager>(true);
    return popups ? popups->GetCurrentPopup<Tintora::Lobby::PopupFillProgress>() : nullptr;
}

// The finished picture's popup replays the colouring; "Colour again" is tapped while it does,
// twice, as a quick finger does. The picture restarts and opens blank on the colouring screen,
// and the game goes on.
TEST_F(QuickTaps, ColourAgainWhileThePopupReplaysThePictureOpensItBlank) {
    FinishOnTheDevice(dir.Path(), SmallPicture);
    PlayedGame game;
    bool tappedWhileReplaying = false;
    float openedProgress = -1.0f;
    game.Then("the lobby is up", [&game] { return game.Frames() >= LobbyFrames && ScreenShown("Lobby") && NoPopupShowing(); });
    game.Then("my works are shown", [&game] {
        game.Tap(MyWorksTab);
        return true;
    });
    game.Wait(60);
    game.Then("the finished ones are shown", [&game] {
        game.Tap(FinishedChip);
        return true;
    });
    game.Wait(60);
    game.Then("the finished picture is tapped", [&game] {
        auto* cell = FreeCellInView(Phone, SmallPicture);
        if (cell) game.Tap(Centre(cell->GameObject()));
        return cell != nullptr;
    });
    game.Then("its popup replays it and colour again is tapped twice", [&] {
        Tintora::Lobby::PopupFillProgress* popup = FillProgressPopup();
        if (!popup || !popup->_colorAgainBtn || !popup->_colorAgainBtn->IsInteractable()) return false;
        auto* replay = popup->_coloringControllerFillAnimation.Get();
        // The replay is part way: a fill is growing.
        if (!replay || !replay->IsReplaying() || !replay->IsBakePending()) return false;
        tappedWhileReplaying = true;
        const Engine::Vector2 at = Centre(popup->_colorAgainBtn->GameObject());
        game.Tap(at);
        game.Tap(at);
        return true;
    });
    game.Then("the picture opens on the colouring screen", [&] {
        const auto* controller = ShownPicture();
        if (!controller || controller->CurrentPattern()->ID() != SmallPicture) return false;
        openedProgress = controller->GetProgress();
        return true;
    }, 900);
    game.Wait(120);
    game.Then("the blank picture is seen", [] { return Engine::SaveScreenshotPng(Shot("colour_again.png")).ok; });

    ASSERT_EQ(game.Run(Options()), 0);
    ASSERT_EQ(game.FailedStep(), "");
    EXPECT_TRUE(tappedWhileReplaying);
    EXPECT_EQ(openedProgress, 0.0f);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "content" / SmallPicture / "completed"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << "no error on the way";
}

// Exit popups in the scene, shown or stacked away; with leavingToo, also those playing their
// hide animation.
int ExitPopups(bool leavingToo) {
    int count = 0;
    for (const auto* popup : Engine::FindObjectsOfType<Tintora::Coloring::PopupContentExit>(true)) {
        if (leavingToo || !popup->IsClosing()) ++count;
    }
    return count;
}

struct TapRhythm {
    const char* name;
    // Taps whose press and release reach the game in one frame, as when a frame takes long.
    int tapsAtOnce;
    int framesBetween;
};

class QuickBackTaps : public QuickTaps, public ::testing::WithParamInterface<TapRhythm> {};

// Thirty quick taps on the colouring screen's back button: the exit popup comes once and never
// twice, whatever the taps meet (the back button, the popup, the dim layer around it, a popup
// still on its way), and none is left once the colouring screen has gone.
TEST_P(QuickBackTaps, OpenOneExitPopupAtATimeAndNoneOutlivesTheScreen) {
    constexpr int Taps = 30;
    const TapRhythm& rhythm = GetParam();
    PlayedGame game;
    int mostAtOnce = 0;
    bool orphan = false;
    game.Then("the lobby shows a free picture", [&game] {
        if (game.Frames() < LobbyFrames || !ScreenShown("Lobby") || !NoPopupShowing()) return false;
        auto* cell = FreeCellInView(Phone);
        if (cell) game.Tap(Centre(cell->GameObject()));
        return cell != nullptr;
    });
    game.Then("the picture opens", [] { return ShownPicture() != nullptr; });
    game.Wait(60);
    auto frame = std::make_shared<int>(0);
    auto tapped = std::make_shared<int>(0);
    game.Then("the back button is tapped again and again", [&game, frame, tapped, rhythm] {
        // A tap that reaches the back button while the exit popup shows leaves the picture.
        Engine::SceneObject* back = Engine::Find("BackButton");
        if (!back || !ScreenShown("Coloring")) return true;
        if ((*frame)++ % rhythm.framesBetween == 0) {
            const Engine::Vector2 at = Centre(*back);
            for (int i = 0; i < rhythm.tapsAtOnce && *tapped < Taps; ++i, ++*tapped) {
                game.input.MouseDown(at);
                game.input.MouseUp(at);
            }
            game.input.NextFrame();
        }
        return *tapped >= Taps;
    }, Taps * 10);
    game.Wait(240);
    int leftAtTheEnd = -1;
    bool colouringAtTheEnd = false;
    game.Then("what is left is seen", [&] {
        leftAtTheEnd = ExitPopups(true);
        colouringAtTheEnd = ScreenShown("Coloring");
        return Engine::SaveScreenshotPng(Shot("back_taps.png")).ok;
    });
    game.watch = [&] {
        mostAtOnce = std::max(mostAtOnce, ExitPopups(false));
        orphan = orphan || (ExitPopups(false) > 0 && !ScreenShown("Coloring"));
    };

    ASSERT_EQ(game.Run(Options()), 0);
    ASSERT_EQ(game.FailedStep(), "");
    EXPECT_EQ(mostAtOnce, 1);
    EXPECT_FALSE(orphan) << "an exit popup outlived its colouring screen";
    EXPECT_LE(leftAtTheEnd, colouringAtTheEnd ? 1 : 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << "no error on the way";
}

INSTANTIATE_TEST_SUITE_P(Rhythms, QuickBackTaps,
                         ::testing::Values(TapRhythm{"OneEveryOtherFrame", 1, 2}, TapRhythm{"OneEveryFourFrames", 1, 4},
                                           TapRhythm{"TwoInAFrame", 2, 3}, TapRhythm{"ThreeInAFrame", 3, 5}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace AppTests
