// The lobby's overlays in the running game, headless on a stepped 60 Hz clock: the list of all
// categories, the banner collapsing over the catalogue, and the fill-progress popup of a
// finished picture replaying its colouring. Each run writes its last frame under screenshots/.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>

#include "FinishedOnTheDevice.h"
#include "HeadlessGameTest.h"
#include "app/GameApp.h"
#include "core/constants/Constants.h"
#include "core/services/ServiceLocator.h"
#include "engine/Find.h"
#include "engine/ImageCodecs.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/RectMath.h"
#include "lobby/banner/BannerChangeAnimation.h"
#include "lobby/categories/ListCategoriesOverlay.h"
#include "lobby/popups/PopupFillProgress.h"
#include "ui/IPopupsManager.h"

namespace AppTests {
namespace {

using Tintora::App::AppOptions;

// The lobby is up, its previews in, by this frame.
constexpr int ArrivedFrame = 150;
constexpr double FrameSeconds = 1.0 / 60.0;
constexpr const char* FinishedPicture = "animal_cat";

std::filesystem::path ScreenshotPath(const char* name) {
    const std::filesystem::path folder = "screenshots";
    std::filesystem::create_directories(folder);
    return folder / name;
}

// Runs the game with a script of steps by frame (input, or anything done to the loop), moving
// the stepped clock one 60 Hz frame at the end of every frame.
class ScriptedRun final : public Engine::IFramePhaseHandler {
public:
    using Step = std::function<void(Engine::Loop&, Engine::ScriptedInputSource&)>;

    int Run(AppOptions options) {
        return Tintora::App::RunGame(options, clock, [this](Engine::Loop& loop) {
            _loop = &loop;
            loop.UserInput().SetSource(&input);
            loop.Hooks().Add(Engine::FramePhase::Destroy, this);
        });
    }
    void At(int frame, Step step) { _steps.emplace(frame, std::move(step)); }
    // A drag from `from` to `to` in `moves` frames from `frame` on, then the finger lifts.
    void DragAt(int frame, Engine::Vector2 from, Engine::Vector2 to, int moves) {
        At(frame, [from](Engine::Loop&, Engine::ScriptedInputSource& in) { in.MouseDown(from); });
        for (int i = 1; i <= moves; ++i) {
            const Engine::Vector2 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves));
            At(frame + i, [at](Engine::Loop&, Engine::ScriptedInputSource& in) { in.MouseMove(at); });
        }
        At(frame + moves + 1, [to](Engine::Loop&, Engine::ScriptedInputSource& in) { in.MouseUp(to); });
    }
    void TapAt(int frame, Engine::Vector2 at) {
        At(frame, [at](Engine::Loop&, Engine::ScriptedInputSource& in) {
            in.MouseDown(at);
            in.NextFrame();
            in.MouseUp(at);
        });
    }

    void OnFramePhase(Engine::FramePhase) override {
        ++_frames;
        clock.AdvanceSeconds(FrameSeconds);
        const auto [first, last] = _steps.equal_range(_frames);
        for (auto step = first; step != last; ++step) step->second(*_loop, input);
        if (_steps.contains(_frames)) input.NextFrame();
        if (seen) seen(*_loop);
    }

    Engine::SteppedClock clock;
    Engine::ScriptedInputSource input;
    // Called at the end of every frame.
    std::function<void(Engine::Loop&)> seen;

private:
    Engine::Loop* _loop = nullptr;
    std::multimap<int, Step> _steps;
    int _frames = 0;
};

class LobbyOverlays : public HeadlessGameTest {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(PackedPictures() / FinishedPicture / "manifest")) {
            GTEST_SKIP() << "the build packed no pictures";
        }
    }
    AppOptions Options(long frames, const char* screenshot) const {
        AppOptions options = Headless(frames);
        options.cdnDir = PackedPictures().string();
        options.screenshotPath = ScreenshotPath(screenshot).string();
        return options;
    }
    void FinishOnTheDevice(const std::string& id) const { AppTests::FinishOnTheDevice(dir.Path(), id); }

    Engine::LogCapture log;
    ScriptedRun run;
};

// The catalogue page's button at the right end of its category strip (a 1080 x 1920 screen,
// y up): the banner above it is 150 high, the strip 130.
constexpr Engine::Vector2 AllCategoriesButton{1008.0f, 1705.0f};

TEST_F(LobbyOverlays, TheButtonBesideTheStripOpensTheListOfAllCategories) {
    constexpr int OpenFrames = 40;
    float height = -1.0f;
    float openHeight = 0.0f;
    size_t tabs = 0;
    run.TapAt(ArrivedFrame, AllCategoriesButton);
    run.seen = [&](Engine::Loop&) {
        if (auto* overlay = Tintora::Lobby::ListCategoriesOverlay::Instance()) {
            height = overlay->_contentBg->GetRectTransform().sizeDelta.y;
            openHeight = overlay->PanelHeight();
            tabs = overlay->Tabs().size();
        }
    };
    ASSERT_EQ(run.Run(Options(ArrivedFrame + OpenFrames, "lobby_categories_overlay.png")), 0);
    EXPECT_GT(tabs, 3u) << "a tab for every category page";
    EXPECT_GT(openHeight, 0.0f);
    EXPECT_EQ(height, openHeight) << "open";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

// A drag on a picture of the catalogue's grid (between two columns nothing takes it).
constexpr Engine::Vector2 OnAPicture{300.0f, 900.0f};
constexpr int DragMoves = 20;
constexpr int SettleFrames = 40;

TEST_F(LobbyOverlays, DraggingTheCatalogueUpCollapsesTheBanner) {
    float offset = -1.0f;
    run.DragAt(ArrivedFrame, OnAPicture, OnAPicture + Engine::Vector2{0.0f, 500.0f}, DragMoves);
    run.seen = [&](Engine::Loop&) {
        if (auto* banner = Engine::FindObjectOfType<Tintora::Lobby::BannerChangeAnimation>()) offset = banner->Offset();
    };
    ASSERT_EQ(run.Run(Options(ArrivedFrame + DragMoves + 1 + SettleFrames, "lobby_banner_collapsed.png")), 0);
    EXPECT_EQ(offset, 150.0f) << "the banner fully hidden";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(LobbyOverlays, DraggingTheCatalogueBackDownToItsTopBringsTheBannerBack) {
    constexpr int Back = ArrivedFrame + DragMoves + 1 + SettleFrames;
    float collapsed = -1.0f;
    float offset = -1.0f;
    int frame = 0;
    run.DragAt(ArrivedFrame, OnAPicture, OnAPicture + Engine::Vector2{0.0f, 300.0f}, DragMoves);
    // Down by more than the grid has scrolled: its top first, then the banner.
    run.DragAt(Back, OnAPicture + Engine::Vector2{0.0f, 300.0f}, {OnAPicture.x, 80.0f}, DragMoves * 2);
    run.seen = [&](Engine::Loop&) {
        ++frame;
        auto* banner = Engine::FindObjectOfType<Tintora::Lobby::BannerChangeAnimation>();
        if (!banner) return;
        if (frame < Back) collapsed = std::max(collapsed, banner->Offset());
        offset = banner->Offset();
    };
    AppOptions options = Options(Back + DragMoves * 2 + 1 + SettleFrames, "lobby_banner_back.png");
    ASSERT_EQ(run.Run(options), 0);
    EXPECT_EQ(collapsed, 150.0f);
    EXPECT_EQ(offset, 0.0f) << "back in its place once the finger lifted";
}

TEST_F(LobbyOverlays, TheFillProgressPopupReplaysAFinishedPictureOverTheLobby) {
    constexpr int ReplayFrames = 420;
    FinishOnTheDevice(FinishedPicture);
    run.At(ArrivedFrame, [](Engine::Loop&, Engine::ScriptedInputSource&) {
        auto* popups = Tintora::Core::ServiceLocator::Get<Tintora::UI::IPopupsManager>();
        ASSERT_NE(popups, nullptr);
        popups->ShowPopupAsyncWithParams(Tintora::POPUP::PopupFillProgress, Tintora::UI::PopupShow::STACK,
                                         Tintora::UI::PopupArgs{std::any(std::string(FinishedPicture)), std::any(false)})
            .Forget();
    });
    bool replayed = false;
    run.seen = [&](Engine::Loop&) {
        auto* popups = Tintora::Core::ServiceLocator::Get<Tintora::UI::IPopupsManager>(true);
        auto* popup = popups ? popups->GetCurrentPopup<Tintora::Lobby::PopupFillProgress>() : nullptr;
        if (popup && popup->_coloringControllerFillAnimation && popup->_coloringControllerFillAnimation->IsReplaying()) {
            replayed = true;
        }
    };
    ASSERT_EQ(run.Run(Options(ArrivedFrame + ReplayFrames, "lobby_fill_progress_popup.png")), 0);
    EXPECT_TRUE(replayed);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace AppTests
