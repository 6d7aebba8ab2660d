// The colouring screen in the running game, headless on a stepped 60 Hz clock, once a picture
// has opened and settled: while nothing moves, every frame is left out as unchanged (no draw,
// no swap), as on the lobby. A fill draws while it grows, and then the screen is idle again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "ColoringPlaySupport.h"
#include "FinishedOnTheDevice.h"
#include "HeadlessGameTest.h"
#include "PlayedGame.h"
#include "coloring/palette/PalletNumbersView.h"
#include "engine/Log.h"
#include "engine/gl/GlRenderDevice.h"
#include "engine/render/RenderService.h"
#include "progression/quests/QuestsService.h"
#include "progression/tutorial/firstpicture/FirstPictureTutorialView.h"

namespace AppTests {
namespace {

using Tintora::Coloring::ColoringController;
using Tintora::Coloring::SegmentModel;

constexpr Engine::Vector2 Phone{1080.0f, 1920.0f};
// The lobby has its previews in by then.
constexpr int LobbyFrames = 150;
// The opening (its saves, the numbers, the palette) or a fill has long settled by then.
constexpr int SettleFrames = 300;
constexpr int IdleFrames = 300;
// A quest of the day that the opening completes is announced on the tooltip panel, which slides
// away this many frames (of the 60 Hz clock) after the opening, and a second more.
constexpr int QuestTooltipFrames =
    static_cast<int>((Tintora::Progression::QuestsService::CompletionTooltipSeconds + 1.0f) * 60.0f);

class IdleColoring : public HeadlessGameTest {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(PackedPictures() / "animal_cat" / "manifest")) {
            GTEST_SKIP() << "the build packed no pictures";
        }
    }
    Tintora::App::AppOptions Options() const {
        Tintora::App::AppOptions options = Headless(20000);
        options.cdnDir = PackedPictures().string();
        return options;
    }
    static uint64_t Drawn(PlayedGame& game) {
        const auto* device = dynamic_cast<const Engine::GlRenderDevice*>(&game.Loop().Render().Device());
        return device ? device->PresentedFrames() : 0;
    }
    // Counts the frames drawn over IdleFrames frames into `drawn`.
    static void CountDrawnWhileIdle(PlayedGame& game, const char* name, uint64_t& drawn) {
        auto from = std::make_shared<uint64_t>(0);
        game.Then(name, [&game, from] {
            *from = Drawn(game);
            return true;
        });
        game.Wait(IdleFrames);
        game.Then("counted", [&game, from, &drawn] {
            drawn = Drawn(game) - *from;
            return true;
        });
    }

    Engine::LogCapture log;
};

TEST_F(IdleColoring, AnOpenPictureDrawsNothingWhileNothingMovesAndAFillOnlyWhileItGrows) {
    PlayedGame game;
    uint64_t drawnOpened = 1, drawnFilling = 0, drawnFilled = 1;
    bool isGlDevice = false;
    int color = -1;
    game.Then("the lobby shows a free picture", [&game] {
        if (game.Frames() < LobbyFrames || !ScreenShown("Lobby") || !NoPopupShowing()) return false;
        auto* cell = FreeCellInView(Phone);
        if (cell) game.Tap(Centre(cell->GameObject()));
        return cell != nullptr;
    });
    game.Then("the picture opens", [&] {
        isGlDevice = dynamic_cast<const Engine::GlRenderDevice*>(&game.Loop().Render().Device()) != nullptr;
        return ShownPicture() != nullptr;
    });
    // The new player's tutorial over the picture is skipped with its button, as a player who
    // knows the game does: what is measured is the colouring screen alone.
    game.Then("the tutorial's skip button is tapped", [&game] {
        auto* view = Engine::FindObjectOfType<Tintora::Progression::FirstPictureTutorialView>();
        const auto* skip = view ? view->_skipBttn.Get() : nullptr;
        if (!skip || !view->SkipVisible()) return false;
        game.Tap(Centre(skip->GameObject()));
        return true;
    });
    game.Then("the tutorial is gone", [] {
        return Engine::FindObjectOfType<Tintora::Progression::FirstPictureTutorialView>() == nullptr;
    });
    game.Wait(std::max(SettleFrames, QuestTooltipFrames));
    CountDrawnWhileIdle(game, "the opened picture is left alone", drawnOpened);
    game.Then("a palette colour is tapped", [&] {
        auto* palette = Engine::FindObjectOfType<Tintora::Coloring::PalletNumbersView>();
        if (!palette || palette->PalletColors().size() < 2) return false;
        color = palette->PalletColors()[1];
        auto* cell = PaletteCell(color);
        if (cell) game.Tap(Centre(cell->GameObject()));
        return cell != nullptr;
    });
    auto from = std::make_shared<uint64_t>(0);
    game.Then("its largest segment is tapped", [&] {
        ColoringController* controller = ShownPicture();
        if (!controller || controller->ActiveColorRedKey() != color + 1) return false;
        *from = Drawn(game);
        game.Tap(SegmentOnScreen(*controller, *LargestUncoloured(*controller->CurrentPattern(), color)));
        return true;
    });
    game.Wait(30);
    game.Then("the fill grew", [&] {
        drawnFilling = Drawn(game) - *from;
        return true;
    });
    game.Wait(SettleFrames);
    CountDrawnWhileIdle(game, "the filled picture is left alone", drawnFilled);

    ASSERT_EQ(game.Run(Options()), 0);
    ASSERT_EQ(game.FailedStep(), "");
    ASSERT_TRUE(isGlDevice);
    EXPECT_EQ(drawnOpened, 0u) << "of " << IdleFrames << " idle frames after the opening";
    EXPECT_GT(drawnFilling, 0u) << "a growing fill is drawn";
    EXPECT_EQ(drawnFilled, 0u) << "of " << IdleFrames << " idle frames after the fill";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << "no error on the way";
}

}  // namespace
}  // namespace AppTests
