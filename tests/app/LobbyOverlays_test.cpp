// The lobby's overlays in the running game, headless on a stepped 60 Hz clock: the list of all
// categories, the banner collapsing over the catalogue, and the fill-progress popup of a
// finished picture replaying its colouring. Each run writes a screenshot under screenshots/.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "SeenPromos.h"
#include "FinishedOnTheDevice.h"
#include "HeadlessGameTest.h"
#include "ShippedConfigs.h"
#include "app/GameApp.h"
#include "core/constants/Constants.h"
#include "core/contracts/IAdsManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Find.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/image/ImageCodecs.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Screenshots.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Text.h"
#include "lobby/banner/BannerChangeAnimation.h"
#include "lobby/categories/ListCategoriesOverlay.h"
#include "lobby/categories/PageScrollCategories.h"
#include "lobby/cells/ContentCatalogItemView.h"
#include "lobby/popups/PopupFillProgress.h"
#include "lobby/tabs/PagesScrollTabButton.h"
#include "ui/layout/LayoutContainers.h"
#include "ui/layout/RectPositions.h"
#include "ui/popups/IPopupsManager.h"
#include "support/ConsentAnswered.h"

namespace AppTests {
namespace {

using Tintora::App::AppOptions;

// The lobby is up, its previews in, by this frame.
constexpr int ArrivedFrame = 150;
constexpr double FrameSeconds = 1.0 / 60.0;
constexpr const char* FinishedPicture = "animal_cat";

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

// The screen point at the middle of a chip (its pivot is on its left edge, half way up); the
// headless screen is the UI's 1080 x 1920 reference, so canvas units are screen pixels.
Engine::Vector2 ChipCentre(const Engine::SceneObject& chip) {
    const Engine::Vector3 left = Tintora::UI::RectWorldPosition(chip);
    return {left.x + Engine::UI::RectSize(chip).x / 2.0f, left.y};
}

class LobbyOverlays : public HeadlessGameTest {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(PackedPictures() / FinishedPicture / "manifest")) {
            GTEST_SKIP() << "the build packed no pictures";
        }
    }
    AppOptions Options(long frames, const char* screenshot) const {
        // The taps fall on the lobby at fixed frames: the day's daily bonus is taken as seen.
        DailyBonusAlreadySeen(dir.Path());
        TestSupport::AnswerConsent(dir.Path());
        AppOptions options = Headless(frames);
        options.cdnDir = PackedPictures().string();
        options.screenshotPath = Shot(screenshot).string();
        return options;
    }
    void FinishOnTheDevice(const std::string& id) const { AppTests::FinishOnTheDevice(dir.Path(), id); }
    // Taps the centre of the rect of the object `find` gives at `frame`.
    void TapObjectAt(int frame, std::function<Engine::SceneObject*()> find) {
        run.At(frame, [find = std::move(find)](Engine::Loop&, Engine::ScriptedInputSource& in) {
            Engine::SceneObject* object = find();
            ASSERT_NE(object, nullptr);
            const Engine::Vector2 centre = Engine::UI::WorldRect(*object).Center();
            in.MouseDown(centre);
            in.NextFrame();
            in.MouseUp(centre);
        });
    }
    // Where the strip's tab of the category stands at `frame` (the x of its centre; -1 before the
    // strip has it) and whether its page is focused then. A run with a screenshot goes on until
    // the screen has settled, so the frames after `frame` are not looked at.
    struct StripTab {
        float centre = -1.0f;
        bool focused = false;
    };
    void WatchStripTabAt(int frame, std::string category, StripTab& seen) {
        run.seen = [frame, category = std::move(category), &seen, frames = 0](Engine::Loop&) mutable {
            if (++frames != frame) return;
            auto* strip = Engine::FindObjectOfType<Tintora::Lobby::PageScrollCategories>();
            if (!strip || !strip->IsInited()) return;
            for (int i = 0; i < strip->TabCount(); ++i) {
                auto* tab = strip->Tab(i);
                if (!tab || tab->GameObject().Name() != category) continue;
                seen.centre = ChipCentre(tab->GameObject()).x;
                seen.focused = tab->GetPage() && tab->GetPage()->IsFocused();
            }
        };
    }
    // Opens the list of all categories at `frame` and taps the category's tab there once the list
    // is open, ListOpenFrames later.
    static constexpr int ListOpenFrames = 40;
    void ChooseInTheListOfAllCategories(int frame, std::string category) {
        TapObjectAt(frame, [] { return Engine::Find("AllCategories"); });
        TapObjectAt(frame + ListOpenFrames, [category = std::move(category)]() -> Engine::SceneObject* {
            auto* overlay = Tintora::Lobby::ListCategoriesOverlay::Instance();
            if (!overlay) return nullptr;
            for (const auto& tab : overlay->Tabs()) {
                if (tab && tab->Name() == category) return tab.Get();
            }
            return nullptr;
        });
    }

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

// A category chosen in the list of all categories: its page shows, and the strip brings that
// category's tab to the middle of the screen, not just its page.
TEST_F(LobbyOverlays, TheStripCentresTheTabOfACategoryChosenInTheListOfAllCategories) {
    constexpr int OpenFrames = 40;
    constexpr int CentringFrames = 60;
    // A category in the middle of the list, whose tab the strip can bring to the screen's middle.
    constexpr const char* Chosen = "Mandalas";
    run.TapAt(ArrivedFrame, AllCategoriesButton);
    run.At(ArrivedFrame + OpenFrames, [&](Engine::Loop&, Engine::ScriptedInputSource& in) {
        auto* overlay = Tintora::Lobby::ListCategoriesOverlay::Instance();
        ASSERT_NE(overlay, nullptr);
        for (const auto& tab : overlay->Tabs()) {
            if (!tab || tab->Name() != Chosen) continue;
            in.MouseDown(ChipCentre(*tab));
            in.NextFrame();
            in.MouseUp(ChipCentre(*tab));
        }
    });
    const int lastFrame = ArrivedFrame + OpenFrames + 2 + CentringFrames;
    StripTab seen;
    WatchStripTabAt(lastFrame, Chosen, seen);
    ASSERT_EQ(run.Run(Options(lastFrame, "lobby_strip_centred.png")), 0);
    EXPECT_TRUE(seen.focused);
    // The centring stops once the tab has passed the middle, by less than one step.
    EXPECT_NEAR(seen.centre, 540.0f, 80.0f) << "the chosen tab comes to the middle within a second";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

// Categories chosen one after the other in the list of all categories, from where the strip
// was: the last chosen one's tab comes to the middle of the screen whichever way the strip has
// to go, and while the daily button narrows back beside it.
struct ChosenCategories {
    const char* name;
    // The daily button is tapped first (the daily page opens and the button widens).
    bool fromTheDailyPage;
    std::vector<const char*> chosen;
};

class LobbyStripCentring : public LobbyOverlays, public ::testing::WithParamInterface<ChosenCategories> {};

TEST_P(LobbyStripCentring, TheLastChosenTabComesToTheMiddle) {
    constexpr int OpenFrames = ListOpenFrames;
    constexpr int CentringFrames = 60;
    constexpr int DailyFrames = 60;
    const ChosenCategories& choice = GetParam();
    int frame = ArrivedFrame;
    if (choice.fromTheDailyPage) {
        TapObjectAt(frame, [] {
            auto* daily = Engine::FindObjectOfType<Tintora::Lobby::LobbyDailyButton>();
            return daily ? &daily->GameObject() : nullptr;
        });
        frame += DailyFrames;
    }
    for (const char* category : choice.chosen) {
        ChooseInTheListOfAllCategories(frame, category);
        frame += OpenFrames + 2 + CentringFrames;
    }
    const std::string last = choice.chosen.back();
    StripTab seen;
    WatchStripTabAt(frame, last, seen);
    ASSERT_EQ(run.Run(Options(frame, "lobby_strip_centred_again.png")), 0);
    EXPECT_TRUE(seen.focused) << last << "'s page shows";
    EXPECT_NEAR(seen.centre, 540.0f, 80.0f) << last << "'s tab comes to the middle within a second";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

// The strip's tabs run All, Animals, Flowers, Places, Patterns, Mandalas, Vehicles, Food, Ocean,
// FairyTales, Seasons; Seasons, the last, brings the strip to its end.
INSTANTIATE_TEST_SUITE_P(
    LobbyOverlays, LobbyStripCentring,
    ::testing::Values(ChosenCategories{"BackTowardsTheStart", false, {"Seasons", "Flowers"}},
                      ChosenCategories{"FromTheDailyPage", true, {"Vehicles"}}),
    [](const ::testing::TestParamInfo<ChosenCategories>& info) { return std::string(info.param.name); });

// The cells of a category page in view: every coloured frame a cell shows says what it is. The
// gold frame of a rare picture carries its "Rare" mark; the silver one comes with the badge of
// the rewarded-ad lock; the plain frame needs no word.
struct FramedCategory {
    const char* category;
    int goldAtLeast;
    int silverAtLeast;
};

class LobbyCellFrames : public LobbyOverlays, public ::testing::WithParamInterface<FramedCategory> {};

// The text of the "Rare" mark on the cell's gold frame, when the mark is shown.
std::string RareMarkShown(const Tintora::Lobby::ContentCatalogItemView& cell) {
    const Engine::SceneObject& gold = *cell._borderGold;
    for (size_t i = 0; i < gold.ChildCount(); ++i) {
        const Engine::SceneObject& mark = *gold.Child(i);
        if (mark.Name() != "RareMark" || !mark.ActiveInHierarchy()) continue;
        const auto* text = mark.GetComponentInChildren<Engine::UI::Text>();
        return text ? text->GetText() : std::string();
    }
    return {};
}

TEST_P(LobbyCellFrames, EveryColouredFrameCarriesItsMark) {
    constexpr int ShownFrames = 90;
    const FramedCategory& page = GetParam();
    ChooseInTheListOfAllCategories(ArrivedFrame, page.category);
    const int seenAt = ArrivedFrame + ListOpenFrames + 2 + ShownFrames;
    int frame = 0, gold = 0, silver = 0;
    std::vector<std::string> unexplained;
    run.seen = [&](Engine::Loop&) {
        if (++frame != seenAt) return;
        for (auto* cell : Engine::FindObjectsOfType<Tintora::Lobby::ContentCatalogItemView>()) {
            const Tintora::ContentApp::ContentInfo* info = cell->BoundContent();
            if (!info || !cell->GameObject().ActiveInHierarchy()) continue;
            if (cell->_borderGold->ActiveSelf()) {
                ++gold;
                if (RareMarkShown(*cell) != "Rare") unexplained.push_back(info->ID + ": gold frame without its mark");
            }
            if (cell->_borderSilver->ActiveSelf()) {
                ++silver;
                if (!cell->_blockedAdVisual->ActiveSelf()) unexplained.push_back(info->ID + ": silver frame without its lock");
            }
        }
    };
    ASSERT_EQ(run.Run(Options(seenAt + 1, "lobby_cell_frames.png")), 0);
    EXPECT_GE(gold, page.goldAtLeast) << "rare pictures on " << page.category;
    EXPECT_GE(silver, page.silverAtLeast) << "ad-locked pictures on " << page.category;
    EXPECT_EQ(unexplained, std::vector<std::string>{});
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

// The bundled catalogue's rare pictures are among the patterns (locked behind coins); its
// ad-locked ones are one in most categories.
INSTANTIATE_TEST_SUITE_P(LobbyOverlays, LobbyCellFrames,
                         ::testing::Values(FramedCategory{"Patterns", 1, 0}, FramedCategory{"Ocean", 0, 1}),
                         [](const ::testing::TestParamInfo<FramedCategory>& info) {
                             return std::string(info.param.category);
                         });

// The cells of the pictures sold for coins (all of them rare ones) show the price the shipped
// price list asks, on a phone, a narrow phone and a tablet held sideways, clear of the cell's
// other marks.
struct PricedScreen {
    const char* name;
    int width;
    int height;
};

class LobbyCellPrices : public LobbyOverlays, public ::testing::WithParamInterface<PricedScreen> {};

// The cell's marks in view other than its price.
std::vector<const Engine::SceneObject*> OtherMarksShown(const Tintora::Lobby::ContentCatalogItemView& cell) {
    std::vector<const Engine::SceneObject*> marks;
    for (const Engine::SceneObject* mark : {cell._newVisual.Get(), cell._blockedAdVisual.Get(), cell._completedVisual.Get()}) {
        if (mark && mark->ActiveInHierarchy()) marks.push_back(mark);
    }
    const Engine::SceneObject& gold = *cell._borderGold;
    for (size_t i = 0; i < gold.ChildCount(); ++i) {
        if (gold.Child(i)->ActiveInHierarchy()) marks.push_back(gold.Child(i));
    }
    return marks;
}

TEST_P(LobbyCellPrices, EveryCellOfAPictureSoldForCoinsShowsItsShippedPriceClearOfItsOtherMarks) {
    constexpr int ShownFrames = 90;
    const PricedScreen& screen = GetParam();
    ChooseInTheListOfAllCategories(ArrivedFrame, "Patterns");
    const int seenAt = ArrivedFrame + ListOpenFrames + 2 + ShownFrames;
    int frame = 0, priced = 0;
    std::vector<std::string> wrong;
    run.seen = [&](Engine::Loop&) {
        if (++frame != seenAt) return;
        for (auto* cell : Engine::FindObjectsOfType<Tintora::Lobby::ContentCatalogItemView>()) {
            const Tintora::ContentApp::ContentInfo* info = cell->BoundContent();
            if (!info || !cell->GameObject().ActiveInHierarchy() || !info->BlockedCurrency()) continue;
            ++priced;
            const Engine::SceneObject& price = *cell->_blockedCurrencyVisual;
            const std::string shown = price.ActiveInHierarchy() ? cell->_blockedCurrencyPrice->text() : "no price";
            if (shown != std::to_string(ShippedCoinPrice(info->CurrencyCostType()))) {
                wrong.push_back(info->ID + " shows " + shown);
            }
            for (const Engine::SceneObject* mark : OtherMarksShown(*cell)) {
                if (Engine::UI::WorldRect(price).Overlaps(Engine::UI::WorldRect(*mark))) {
                    wrong.push_back(info->ID + ": the price covers " + mark->Name());
                }
            }
        }
    };
    AppOptions options = Options(seenAt + 1, "lobby_cell_prices.png");
    options.screenWidth = screen.width;
    options.screenHeight = screen.height;
    ASSERT_EQ(run.Run(options), 0);
    EXPECT_GT(priced, 0) << "pictures sold for coins in view";
    EXPECT_EQ(wrong, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(LobbyOverlays, LobbyCellPrices,
                         ::testing::Values(PricedScreen{"Phone", 1080, 1920}, PricedScreen{"NarrowPhone", 720, 1600},
                                           PricedScreen{"TabletSideways", 2732, 2048}),
                         [](const ::testing::TestParamInfo<PricedScreen>& info) { return std::string(info.param.name); });

// A drag on a picture of the catalogue's grid.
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

// How far the catalogue's shown grid has moved up: its content's offset, plus the banner's,
// which a drag takes first.
float CatalogueScrolled() {
    float content = 0.0f;
    for (const auto* scroll : Engine::FindObjectsOfType<Tintora::UI::ScrollRectNested>()) {
        if (scroll->Content()) content = std::max(content, scroll->Content()->GetRectTransform().anchoredPosition.y);
    }
    auto* banner = Engine::FindObjectOfType<Tintora::Lobby::BannerChangeAnimation>();
    return content + (banner ? banner->Offset() : 0.0f);
}

// A drag up from anywhere on the grid, on a picture or in a gap between pictures, or the wheel
// turned towards the user over it, scrolls the catalogue down its pictures.
struct GridScroll {
    const char* name;
    Engine::Vector2 at;
    // Notches of the wheel towards the user; 0: a drag of DragUp instead.
    float wheelNotches;
    float atLeast;
};

// Named in test listings by its case.
void PrintTo(const GridScroll& scroll, std::ostream* out) { *out << scroll.name; }

constexpr float DragUp = 500.0f;

class LobbyGridScroll : public LobbyOverlays, public ::testing::WithParamInterface<GridScroll> {};

TEST_P(LobbyGridScroll, ScrollsTheCatalogue) {
    const GridScroll& scroll = GetParam();
    if (scroll.wheelNotches > 0.0f) {
        run.At(ArrivedFrame, [&scroll](Engine::Loop&, Engine::ScriptedInputSource& in) {
            in.MouseMove(scroll.at);
            in.Wheel({0.0f, -scroll.wheelNotches});
        });
    } else {
        run.DragAt(ArrivedFrame, scroll.at, scroll.at + Engine::Vector2{0.0f, DragUp}, DragMoves);
    }
    float scrolled = 0.0f;
    run.seen = [&](Engine::Loop&) { scrolled = CatalogueScrolled(); };
    ASSERT_EQ(run.Run(Options(ArrivedFrame + DragMoves + 1 + SettleFrames, "lobby_grid_scrolled.png")), 0);
    EXPECT_GE(scrolled, scroll.atLeast);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

// The grid's first two rows of cells stand at y 1115-1610 and 590-1085, its columns at x 30-525
// and 555-1050.
INSTANTIATE_TEST_SUITE_P(
    LobbyOverlays, LobbyGridScroll,
    ::testing::Values(GridScroll{"DragOnAPicture", OnAPicture, 0.0f, DragUp * 0.6f},
                      GridScroll{"DragBetweenTwoColumns", {540.0f, 900.0f}, 0.0f, DragUp * 0.6f},
                      GridScroll{"DragBetweenTwoRows", {300.0f, 1100.0f}, 0.0f, DragUp * 0.6f},
                      GridScroll{"ThreeWheelNotches", {540.0f, 900.0f}, 3.0f, 400.0f}),
    [](const ::testing::TestParamInfo<GridScroll>& info) { return std::string(info.param.name); });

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
    bool videoOffered = false;
    run.seen = [&](Engine::Loop&) {
        auto* popups = Tintora::Core::ServiceLocator::Get<Tintora::UI::IPopupsManager>(true);
        auto* popup = popups ? popups->GetCurrentPopup<Tintora::Lobby::PopupFillProgress>() : nullptr;
        if (popup && popup->_coloringControllerFillAnimation && popup->_coloringControllerFillAnimation->IsReplaying()) {
            replayed = true;
        }
        // The finished picture is shared as an image or as a video of its replay.
        if (popup && popup->_shareVideoBtn) videoOffered = popup->_shareVideoBtn->GameObject().ActiveInHierarchy();
    };
    // A moment of the replay, which the game's own screenshot (it waits for a still screen) does
    // not show.
    const std::filesystem::path shot = Shot("lobby_fill_progress_popup.png");
    run.At(ArrivedFrame + ReplayFrames, [&shot](Engine::Loop&, Engine::ScriptedInputSource&) {
        EXPECT_TRUE(Engine::SaveScreenshotPng(shot).ok);
    });
    AppOptions options = Headless(ArrivedFrame + ReplayFrames);
    options.cdnDir = PackedPictures().string();
    ASSERT_EQ(run.Run(options), 0);
    EXPECT_TRUE(replayed);
    EXPECT_TRUE(videoOffered);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace AppTests
