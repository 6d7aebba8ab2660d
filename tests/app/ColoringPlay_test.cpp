// The colouring screen in the running game, played with taps: a picture opened from the lobby,
// a colour picked on the palette and a segment filled at its number, the way back through the
// exit popup with the progress kept on the device and shown again on reopening, the continue
// popup showing a started picture as it was left; and a finished picture, whose completion
// popup leads back to a lobby that shows it done. Each run writes a
// screenshot of what the player saw for people to look at (screenshots/).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ColoringPlaySupport.h"
#include "HeadlessGameTest.h"
#include "PlayedGame.h"
#include "SentAnalytics.h"
#include "SeenPromos.h"
#include "ads/desktop/HouseAdView.h"
#include "coloring/PatternTestData.h"
#include "ads/desktop/HouseAdView.h"
#include "ads/views/PermitInterstitialPopup.h"
#include "coloring/complete/PopupContentComplete.h"
#include "coloring/format/PatternProgressMetaData.h"
#include "coloring/palette/PalletNumbersView.h"
#include "core/contracts/IAdsManager.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceLocator.h"
#include "economy/counters/CurrencyCountText.h"
#include "economy/rewardpopups/OpenRewardPopup.h"
#include "economy/views/CurrencyFly.h"
#include "engine/Log.h"
#include "engine/image/ImageCodecs.h"
#include "engine/io/Files.h"
#include "engine/render/Screenshots.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Text.h"
#include "lobby/categories/PageScrollCategories.h"
#include "lobby/cells/ContentCatalogItemView.h"
#include "lobby/pages/PagesScrollList.h"
#include "lobby/popups/ContinueColoring.h"
#include "lobby/popups/PopupFillProgress.h"
#include "lobby/tabs/PagesScrollTabButton.h"
#include "progression/stories/views/PopupOneStory.h"
#include "stickers/StickerDragObject.h"
#include "stickers/StickerPanelController.h"
#include "stickers/StickerPanelView.h"
#include "stickers/StickerViewItem.h"
#include "stickers/StickersPatternLayer.h"
#include "stickers/StickersRecordingLayer.h"
#include "ui/popups/IPopupsManager.h"
#include "support/FullDisk.h"
#include "ui/layout/LayoutContainers.h"
#include "ui/layout/RectPositions.h"
#include "support/ConsentAnswered.h"

namespace AppTests {
namespace {

using Tintora::POPUP;
using Tintora::Coloring::ColoringController;
using Tintora::Coloring::Pattern;
using Tintora::Coloring::SegmentModel;

constexpr Engine::Vector2 Phone{1080.0f, 1920.0f};
// The lobby has its previews in by then.
constexpr int LobbyFrames = 150;
// A popup has come in by then.
constexpr int PopupFrames = 40;

// Every second segment of each colour's list.
std::vector<const SegmentModel*> EverySecond(const Pattern& pattern) {
    std::vector<const SegmentModel*> segments;
    for (const auto& list : pattern.MetaData().AllSegments()) {
        for (size_t i = 0; i < list.Segments.size(); i += 2) segments.push_back(&list.Segments[i]);
    }
    return segments;
}

class ColoringPlay : public HeadlessGameTest {
protected:
    Tintora::App::AppOptions Options() const {
        Tintora::App::AppOptions options = Headless(20000);
        options.cdnDir = (std::filesystem::path(TINTORA_BUILD_ASSETS_DIR).parent_path() / "cdn").string();
        return options;
    }
    void SetUp() override {
        if (!std::filesystem::exists(std::filesystem::path(Options().cdnDir) / "animal_cat" / "manifest")) {
            GTEST_SKIP() << "the build packed no pictures";
        }
    }
    std::filesystem::path PictureFolder(const std::string& id) const { return dir.Path() / "content" / id; }

    // Taps a free picture's cell in the lobby (the one of `id` when given; of a story picture
    // or not as `inStory` asks) and waits for its colouring screen.
    void OpenFromLobby(PlayedGame& game, std::string& id, Engine::Vector2 screen, InStory inStory = InStory::Either) {
        game.Then("the lobby shows a free picture", [&game, &id, screen, inStory] {
            if (game.Frames() < LobbyFrames || !ScreenShown("Lobby") || !NoPopupShowing()) return false;
            auto* cell = FreeCellInView(screen, id, inStory);
            if (!cell) return false;
            id = cell->BoundContent()->ID;
            game.Tap(Centre(cell->GameObject()));
            return true;
        });
        game.Then("the picture opens", [] { return ShownPicture() != nullptr; });
    }

    // Taps the colouring screen's hint button, noting the camera's size before the tap.
    static void TapHintButton(PlayedGame& game, float& sizeBefore) {
        game.Then("the hint button is tapped", [&game, &sizeBefore] {
            Engine::SceneObject* hint = Engine::Find("HintButton");
            if (!hint) return false;
            sizeBefore = FieldCamera()->OrthographicSize();
            game.Tap(Centre(*hint));
            return true;
        });
    }

    // Opens a free picture from the lobby and colours every second segment of each colour.
    void OpenAndColourHalf(PlayedGame& game, std::string& id) {
        OpenFromLobby(game, id, Phone);
        game.Wait(30);
        game.Then("half of it is coloured", [] {
            ColoringController* controller = ShownPicture();
            controller->ColorSegmentsAtOnce(EverySecond(*controller->CurrentPattern()));
            return true;
        });
        game.Wait(180);
    }

    // The completion popup first offers stickers for the finished picture: "Done" on its sticker
    // strip leads on to the share, the next pictures and "continue".
    static void DoneWithTheStickers(PlayedGame& game) {
        game.Then("the sticker strip's done is tapped", [&game] {
            const auto* panel = Engine::FindObjectOfType<Tintora::Stickers::StickerPanelController>();
            const Engine::SceneObject* next = Engine::Find("Continue");
            if (!panel || (next && next->ActiveInHierarchy())) return true;  // past the stickers already
            const Engine::UI::Button* done = panel->_addStikersButton.Get();
            if (!panel->Visible() || !done || !done->GameObject().ActiveInHierarchy()) return false;
            game.Tap(Centre(done->GameObject()));
            return true;
        }, 900);
        game.Then("the strip has gone", [] {
            const auto* panel = Engine::FindObjectOfType<Tintora::Stickers::StickerPanelController>();
            return !panel || !panel->Visible();
        });
    }

    // Taps continue on the completion popup.
    static void TapContinue(PlayedGame& game, std::string name) {
        DoneWithTheStickers(game);
        game.Then(std::move(name), [&game] {
            Engine::SceneObject* button = Engine::Find("Continue");
            if (button) game.Tap(Centre(*button));
            return button != nullptr;
        });
    }

    // Once the lobby is back and has its previews, taps the picture's cell again.
    static void TapItsCellAgain(PlayedGame& game, const std::string& id) {
        game.Then("the lobby is back", [] { return ScreenShown("Lobby") && NoPopupShowing(); });
        game.Wait(LobbyFrames);
        game.Then("the picture is tapped again", [&game, &id] {
            auto* cell = FreeCellInView(Phone, id);
            if (cell) game.Tap(Centre(cell->GameObject()));
            return cell != nullptr;
        });
    }


    // Colours all but the largest uncoloured segment at once, then picks its colour on the
    // palette and taps it, which finishes the picture.
    void FinishByTappingTheLastSegment(PlayedGame& game) {
        auto last = std::make_shared<const SegmentModel*>(nullptr);
        game.Then("all but one segment is coloured", [last] {
            ColoringController* controller = ShownPicture();
            const Pattern& pattern = *controller->CurrentPattern();
            *last = LargestUncolouredOfAnyColour(pattern);
            std::vector<const SegmentModel*> others;
            for (const SegmentModel* segment : pattern.MetaData().SegmentsFlatList()) {
                if (segment != *last) others.push_back(segment);
            }
            controller->ColorSegmentsAtOnce(others);
            return true;
        });
        game.Wait(120);
        CollectRewardPopupsUntil(game, "the chests of the stages passed are collected", [] {
            return CurrentRewardPopup() == nullptr && NoPopupShowing();
        });
        game.Then("the last colour is picked on the palette", [&game, last] {
            auto* cell = PaletteCell((*last)->ColorIndex());
            if (cell) game.Tap(Centre(cell->GameObject()));
            return cell != nullptr;
        });
        game.Wait(10);
        game.Then("the last segment is tapped", [&game, last] {
            ColoringController* controller = ShownPicture();
            if (controller->ActiveColorRedKey() != (*last)->ColorIndex() + 1) return false;
            game.Tap(SegmentOnScreen(*controller, **last));
            return true;
        }, 30);
        CollectRewardPopupsUntil(game, "the final chest is collected and the completion popup shows",
                                 [] { return PopupShowing(POPUP::PopupContentComplete); });
    }

    static Tintora::Economy::OpenRewardPopup* CurrentRewardPopup() {
        auto* popups = Tintora::Core::ServiceLocator::Get<Tintora::UI::IPopupsManager>(true);
        return popups ? popups->GetCurrentPopup<Tintora::Economy::OpenRewardPopup>() : nullptr;
    }

    // Until `done`, plays each reward popup that comes as a player does: a tap on its open
    // button while the chest is closed, then on its collect button; one tap at a time, while
    // the popup is shown and not closing.
    static void CollectRewardPopupsUntil(PlayedGame& game, std::string name, std::function<bool()> done) {
        constexpr int FramesBetweenTaps = 20;
        constexpr int MaxFrames = 1800;
        auto wait = std::make_shared<int>(0);
        game.Then(std::move(name), [&game, done = std::move(done), wait] {
            if (done()) return true;
            Tintora::Economy::OpenRewardPopup* popup = CurrentRewardPopup();
            if (--*wait > 0 || !popup || !popup->IsShowing() || popup->IsClosing()) return false;
            for (const Engine::UI::Button* button : {popup->openBtn.Get(), popup->collectBtn.Get()}) {
                if (!button || !button->GameObject().ActiveInHierarchy() || !button->IsInteractable()) continue;
                game.Tap(Centre(button->GameObject()));
                *wait = FramesBetweenTaps;
                break;
            }
            return false;
        }, MaxFrames);
    }

    // Waits for a started picture's continue popup and taps "continue" once the popup has the
    // picture (its picture actions wait until then).
    static void ContinueOnItsPopup(PlayedGame& game) {
        game.Then("its continue popup shows", [] { return PopupShowing(POPUP::PopupContinueColoring); }, 120);
        game.Wait(PopupFrames);
        game.Then("continue is tapped once the popup has the picture", [&game] {
            Engine::SceneObject* object = Engine::Find("Continue");
            auto* button = object ? object->GetComponent<Engine::UI::Button>() : nullptr;
            if (!button || !button->IsInteractable()) return false;
            game.Tap(Centre(*object));
            return true;
        });
    }

    // Taps the back button and, once the exit popup asks, "leave" (after a screenshot of the
    // popup when a name is given).
    static void LeaveThroughTheExitPopup(PlayedGame& game, const char* screenshot = nullptr) {
        game.Then("the back button is tapped", [&game] {
            Engine::SceneObject* back = Engine::Find("BackButton");
            if (back) game.Tap(Centre(*back));
            return back != nullptr;
        });
        game.Then("the exit popup asks", [] { return PopupShowing(POPUP::PopupContentExit); }, 120);
        game.Wait(PopupFrames);
        if (screenshot) {
            game.Then("the exit popup is seen", [screenshot] { return Engine::SaveScreenshotPng(Shot(screenshot)).ok; });
        }
        game.Then("leave is tapped", [&game] {
            Engine::SceneObject* leave = Engine::Find("Leave");
            if (leave) game.Tap(Centre(*leave));
            return leave != nullptr;
        });
    }

    Engine::LogCapture log;
};

// The player opens a picture, picks the second colour of the palette, fills that colour's
// largest segment at its number, leaves through the back button and the exit popup, and finds
// the segment coloured again when the picture is reopened (through its continue popup).
TEST_F(ColoringPlay, ASegmentColouredByTapsIsSavedOnLeavingAndShownOnReopening) {
    PlayedGame game;
    std::string id;
    int color = -1;
    int segmentIndex = -1;
    bool selected = false, filled = false, reopenedFilled = false;
    OpenFromLobby(game, id, Phone);
    game.Wait(30);
    game.Then("the start of the picture is seen", [] { return Engine::SaveScreenshotPng(Shot("coloring_start.png")).ok; });
    game.Then("a palette colour is tapped", [&] {
        const ColoringController* controller = ShownPicture();
        auto* palette = Engine::FindObjectOfType<Tintora::Coloring::PalletNumbersView>();
        if (!controller || !palette || palette->PalletColors().size() < 2) return false;
        color = palette->PalletColors()[1];
        auto* cell = PaletteCell(color);
        if (!cell) return false;
        game.Tap(Centre(cell->GameObject()));
        return true;
    });
    game.Then("the colour is active and its cell shows it", [&] {
        const ColoringController* controller = ShownPicture();
        if (!controller || controller->ActiveColorRedKey() != color + 1) return false;
        // The ring of the selected cell, on this cell only.
        int rings = 0;
        for (auto* cell : Engine::FindObjectsOfType<Tintora::Coloring::PalletNumbersColorView>()) {
            if (RingShown(*cell)) rings += cell->ColorIndex() == color ? 1 : 100;
        }
        selected = rings == 1;
        return true;
    }, 30);
    game.Then("its largest segment is tapped", [&] {
        ColoringController* controller = ShownPicture();
        const SegmentModel* segment = controller ? LargestUncoloured(*controller->CurrentPattern(), color) : nullptr;
        if (!segment) return false;
        segmentIndex = controller->CurrentPattern()->MetaData().FlatIndexOf(*segment);
        game.Tap(SegmentOnScreen(*controller, *segment));
        return true;
    });
    game.Then("the segment is coloured", [&] {
        const ColoringController* controller = ShownPicture();
        const auto& progress = controller->CurrentPattern()->ProgressMetaData();
        filled = !progress.SegmentsColoredHistory().empty() && progress.SegmentsColoredHistory().back() == segmentIndex;
        return filled;
    }, 30);
    game.Wait(60);
    LeaveThroughTheExitPopup(game, "coloring_exit.png");
    TapItsCellAgain(game, id);
    ContinueOnItsPopup(game);
    game.Then("the picture opens again with the segment coloured", [&] {
        const ColoringController* controller = ShownPicture();
        if (!controller) return false;
        const auto& progress = controller->CurrentPattern()->ProgressMetaData();
        reopenedFilled = progress.SegmentsColoredHistory().size() == 1 && progress.SegmentsColoredHistory()[0] == segmentIndex;
        return true;
    });

    ASSERT_EQ(game.Run(Options()), 0);
    ASSERT_EQ(game.FailedStep(), "");
    EXPECT_TRUE(selected) << "the palette cell selects its colour and alone shows its ring";
    EXPECT_TRUE(filled) << "the tap at the number fills the segment";
    EXPECT_TRUE(reopenedFilled) << "the reopened picture shows the saved segment";
    const auto saved = Engine::Files::ReadText(PictureFolder(id) / "progressmeta");
    ASSERT_TRUE(saved) << "the progress is on the device";
    Tintora::Coloring::PatternProgressMetaData progress;
    ASSERT_TRUE(progress.ReadFromText(saved.value).ok);
    EXPECT_EQ(progress.Stored()._segmentsColoredHistory, std::vector<int32_t>{segmentIndex});
    EXPECT_TRUE(Engine::Files::Exists(PictureFolder(id) / "progress.png"));
    EXPECT_TRUE(Engine::Files::Exists(PictureFolder(id) / "preview.jpg"));
    EXPECT_FALSE(Engine::Files::Exists(PictureFolder(id) / "completed"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << "no error on the way";
}

// The page list that holds a page of that ID, and its focused page's ID ("" when none).
std::string FocusedPageOfListWith(const char* pageID) {
    for (auto* list : Engine::FindObjectsOfType<Tintora::Lobby::PagesScrollList>()) {
        if (list->IndexOfPage(pageID) < 0) continue;
        const Tintora::Lobby::Page* focused = list->FocusedPage();
        return focused ? focused->UniqueID() : std::string();
    }
    return {};
}

// How far the shown catalogue grid is scrolled down.
float CatalogueGridOffset() {
    float offset = 0.0f;
    for (const auto* scroll : Engine::FindObjectsOfType<Tintora::UI::ScrollRectNested>()) {
        if (scroll->Content()) offset = std::max(offset, scroll->Content()->GetRectTransform().anchoredPosition.y);
    }
    return offset;
}

// Where the player was in the lobby: the lobby's page, the catalogue's category page and how far
// its grid was scrolled.
struct LobbyPlace {
    std::string page;
    std::string category;
    float offset = -1.0f;
};

LobbyPlace PlaceInTheLobby() { return {FocusedPageOfListWith("Catalog"), FocusedPageOfListWith("Animals"), CatalogueGridOffset()}; }

// Taps the lobby's tab of the page.
bool TapLobbyTab(PlayedGame& game, const char* pageID) {
    for (auto* tab : Engine::FindObjectsOfType<Tintora::Lobby::PagesScrollTabButton>()) {
        const Tintora::Lobby::Page* page = tab->GetPage();
        if (!page || page->UniqueID() != pageID) continue;
        game.Tap(Centre(tab->GameObject()));
        return true;
    }
    return false;
}

// The player goes to a category, scrolls its grid down, opens a picture there and leaves it
// through the exit popup: the lobby comes back on the same category, scrolled as it was. The
// picture is then among the pictures in progress; opened from there and left, the lobby comes
// back on that page.
TEST_F(ColoringPlay, LeavingAPictureComesBackToTheCategoryAndPlaceItWasOpenedFrom) {
    PlayedGame game;
    std::string id;
    LobbyPlace before, after;
    std::string afterProgress;
    game.Then("the lobby is up", [&game] { return game.Frames() >= LobbyFrames && ScreenShown("Lobby") && NoPopupShowing(); });
    game.Then("the category's tab is tapped", [&game] {
        auto* strip = Engine::FindObjectOfType<Tintora::Lobby::PageScrollCategories>();
        if (!strip || !strip->IsInited()) return false;
        for (int i = 0; i < strip->TabCount(); ++i) {
            Tintora::Lobby::PagesScrollTabButton* tab = strip->Tab(i);
            if (!tab || tab->GameObject().Name() != "Animals") continue;
            game.Tap(Centre(tab->GameObject()));
            return true;
        }
        return false;
    });
    game.Wait(60);
    game.Then("its grid is scrolled down", [&game] {
        game.input.MouseMove(Phone * 0.5f);
        game.input.Wheel({0.0f, -2.0f});
        game.input.NextFrame();
        return true;
    });
    game.Wait(60);
    game.Then("a picture in view is tapped", [&game, &before, &id] {
        before = PlaceInTheLobby();
        auto* cell = FreeCellInView(Phone);
        if (!cell) return false;
        id = cell->BoundContent()->ID;
        game.Tap(Centre(cell->GameObject()));
        return true;
    });
    game.Then("the picture opens", [] { return ShownPicture() != nullptr; });
    game.Wait(60);
    LeaveThroughTheExitPopup(game);
    game.Then("the lobby is back", [] { return ScreenShown("Lobby") && NoPopupShowing(); });
    game.Wait(60);
    game.Then("the place in the lobby is seen", [&after] {
        after = PlaceInTheLobby();
        return Engine::SaveScreenshotPng(Shot("lobby_after_leaving.png")).ok;
    });
    game.Then("the pictures in progress are shown", [&game] { return TapLobbyTab(game, "Progress"); });
    game.Wait(60);
    game.Then("the picture is tapped there", [&game, &id] {
        auto* cell = FreeCellInView(Phone, id);
        if (cell) game.Tap(Centre(cell->GameObject()));
        return cell != nullptr;
    });
    ContinueOnItsPopup(game);
    game.Then("the picture opens again", [] { return ShownPicture() != nullptr; });
    game.Wait(60);
    LeaveThroughTheExitPopup(game);
    game.Then("the lobby is back again", [] { return ScreenShown("Lobby") && NoPopupShowing(); });
    game.Wait(30);
    game.Then("the lobby's page is seen", [&afterProgress] {
        afterProgress = FocusedPageOfListWith("Catalog");
        return true;
    });

    ASSERT_EQ(game.Run(Options()), 0);
    ASSERT_EQ(game.FailedStep(), "");
    EXPECT_EQ(before.page, "Catalog");
    EXPECT_EQ(before.category, "Animals");
    EXPECT_GT(before.offset, 100.0f) << "the grid was scrolled before the picture opened";
    EXPECT_EQ(after.page, before.page);
    EXPECT_EQ(after.category, before.category);
    EXPECT_FLOAT_EQ(after.offset, before.offset);
    EXPECT_EQ(afterProgress, "Progress") << "back on the pictures in progress it was opened from";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

// The share of sample points of the picture's square on the screen whose colour is that of the
// picture at the same place, on a 40 x 40 grid (a JPEG and its scaling stay within the
// tolerance).
float ShareShowing(const Engine::Image& screen, Engine::Rect square, const Engine::Image& picture) {
    constexpr int Samples = 40;
    constexpr int Tolerance = 40;
    int same = 0;
    for (int i = 0; i < Samples; ++i) {
        for (int j = 0; j < Samples; ++j) {
            const float u = (static_cast<float>(i) + 0.5f) / Samples, v = (static_cast<float>(j) + 0.5f) / Samples;
            const Engine::Color32 shown = screen.GetPixel32(static_cast<int>(square.x + u * square.width),
                                                            static_cast<int>(square.y + v * square.height));
            const Engine::Color32 saved = picture.GetPixel32(static_cast<int>(u * static_cast<float>(picture.Width())),
                                                             static_cast<int>(v * static_cast<float>(picture.Height())));
            same += std::abs(shown.r - saved.r) <= Tolerance && std::abs(shown.g - saved.g) <= Tolerance &&
                    std::abs(shown.b - saved.b) <= Tolerance;
        }
    }
    return static_cast<float>(same) / (Samples * Samples);
}

// The share of a picture's pixels that are coloured (not white, grey or black), on a 40 x 40 grid.
float ColouredShare(const Engine::Image& picture) {
    constexpr int Samples = 40;
    constexpr int MinSaturation = 40;
    int coloured = 0;
    for (int i = 0; i < Samples; ++i) {
        for (int j = 0; j < Samples; ++j) {
            const Engine::Color32 c = picture.GetPixel32(i * picture.Width() / Samples, j * picture.Height() / Samples);
            coloured += std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) >= MinSaturation;
        }
    }
    return static_cast<float>(coloured) / (Samples * Samples);
}

// What a popup's cover shows of the picture's saved preview on the screen as it is now: the share
// of its square showing the preview, and the share of the preview that is coloured; both -1 when
// the screen or the preview can't be read.
struct SavedPreviewSeen {
    float showing = -1.0f;
    float colouredSaved = -1.0f;
};

SavedPreviewSeen SavedPreviewOnCover(const Engine::SceneObject& cover, const std::filesystem::path& preview) {
    const Engine::Image screen = Engine::CaptureScreenImage();
    const auto saved = Engine::LoadImageFile(preview);
    if (!saved.ok || screen.Width() == 0) return {};
    return {ShareShowing(screen, Engine::UI::WorldRect(cover), saved.image), ColouredShare(saved.image)};
}

// A half-coloured picture is left and tapped again: its continue popup shows the picture as it
// was left (its saved preview) from the start, before the picture itself has loaded for the
// replay, and not a blank square.
TEST_F(ColoringPlay, TheContinuePopupShowsThePictureAsItWasLeftBeforeItsReplayLoads) {
    PlayedGame game;
    std::string id;
    SavedPreviewSeen seen;
    OpenAndColourHalf(game, id);
    LeaveThroughTheExitPopup(game);
    TapItsCellAgain(game, id);
    // The popup loads the picture once it is in; the frame the picture arrives still shows the
    // cover whole, as its fade starts on the next.
    game.Then("the popup is seen as its picture arrives", [&] {
        auto* popup = Engine::FindObjectOfType<Tintora::Lobby::PopupContinueColoring>();
        if (!popup || !popup->Pattern()) return false;
        seen = SavedPreviewOnCover(popup->_hidePanel->GameObject(), PictureFolder(id) / "preview.jpg");
        return Engine::SaveScreenshotPng(Shot("continue_popup_opening.png")).ok;
    }, 300);

    ASSERT_EQ(game.Run(Options()), 0);
    ASSERT_EQ(game.FailedStep(), "");
    EXPECT_GT(seen.colouredSaved, 0.3f) << "the saved picture is well coloured";
    EXPECT_GT(seen.showing, 0.9f) << "the popup shows the picture as it was left";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

// The player finishes a picture: the completion plays, its popup shows the picture, and
// "continue" leads back to the lobby, whose cell of the picture shows it done.
TEST_F(ColoringPlay, AFinishedPictureShowsTheCompletionPopupAndTheLobbyShowsItDone) {
    PlayedGame game;
    std::string id;
    bool lobbyShowsDone = false;
    std::string percentShown, percentOfPicture;
    OpenAndColourHalf(game, id);
    game.Then("the half-coloured picture is seen", [&] {
        percentShown = Engine::Find("Percent")->GetComponentInChildren<Engine::UI::Text>()->GetText();
        percentOfPicture = std::to_string(static_cast<int>(ShownPicture()->GetProgress() * 100.0f)) + "%";
        return Engine::SaveScreenshotPng(Shot("coloring_half.png")).ok;
    });
    FinishByTappingTheLastSegment(game);
    game.Then("the completion popup shows", [] { return PopupShowing(POPUP::PopupContentComplete); }, 900);
    game.Wait(420);  // the replay of the picture
    game.Then("the completion is seen", [] { return Engine::SaveScreenshotPng(Shot("coloring_complete.png")).ok; });
    DoneWithTheStickers(game);
    game.Then("continue is tapped", [&game] {
        Engine::SceneObject* button = Engine::Find("Continue");
        if (button) game.Tap(Centre(*button));
        return button != nullptr;
    });
    game.Then("the lobby is back", [] { return ScreenShown("Lobby") && NoPopupShowing(); }, 900);
    game.Wait(LobbyFrames);
    game.Then("its cell shows the picture done", [&] {
        auto* cell = FreeCellInView(Phone, id);
        lobbyShowsDone = cell && cell->ContentComplete();
        return cell != nullptr;
    });

    ASSERT_EQ(game.Run(Options()), 0);
    ASSERT_EQ(game.FailedStep(), "");
    EXPECT_NE(percentOfPicture, "0%");
    EXPECT_EQ(percentShown, percentOfPicture) << "the percent follows the colouring";
    EXPECT_TRUE(lobbyShowsDone);
    EXPECT_TRUE(Engine::Files::Exists(PictureFolder(id) / "completed"));
    EXPECT_TRUE(log.Contains("ColoringScreen : CompletePatternColoringAsync"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << "no error on the way";
    // The completion reached the analytics adapters, the first finished picture's event among them.
    const auto sent = AppTests::SentAnalyticsEvents(dir.Path());
    EXPECT_TRUE(AppTests::WasSent(sent, "content_completed", {{"pr_item_id", id}}));
    EXPECT_TRUE(AppTests::WasSent(sent, "content_completed_1"));
    bool designEvent = false;
    for (const auto& event : AppTests::SentAnalyticsEvents(dir.Path(), "GameAnalytics")) {
        designEvent = designEvent || (event.event == "design" && event.params.contains("name") && event.params.at("name").starts_with("content_completed:" + id));
    }
    EXPECT_TRUE(designEvent) << "GameAnalytics got the picture's design events";
}

// The share button of the completion popup opens its panel, which offers the finished picture as
// an image and as a video of its replay.
TEST_F(ColoringPlay, TheCompletionPopupsShareButtonOffersTheImageAndTheVideo) {
    PlayedGame game;
    std::string id;
    bool bothOffered = false;
    OpenFromLobby(game, id, Phone);
    game.Wait(30);
    FinishByTappingTheLastSegment(game);
    game.Then("the completion popup shows", [] { return PopupShowing(POPUP::PopupContentComplete); }, 900);
    game.Wait(420);  // the replay of the picture
    game.Then("share is tapped", [&game] {
        Engine::SceneObject* button = Engine::Find("ShareButton");
        if (button && button->ActiveInHierarchy()) game.Tap(Centre(*button));
        return button && button->ActiveInHierarchy();
    });
    game.Wait(10);
    game.Then("the share panel is seen", [&] {
        const Engine::SceneObject* panel = Engine::Find("SharePanel");
        const Engine::SceneObject* image = Engine::Find("ShareImage");
        const Engine::SceneObject* video = Engine::Find("ShareVideo");
        bothOffered = panel && panel->ActiveInHierarchy() && image && image->ActiveInHierarchy() && video &&
                      video->ActiveInHierarchy();
        return Engine::SaveScreenshotPng(Shot("coloring_share_panel.png")).ok;
    });

    ASSERT_EQ(game.Run(Options()), 0);
    ASSERT_EQ(game.FailedStep(), "");
    EXPECT_TRUE(bothOffered);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

// A picture is finished: its completion popup shows the finished picture (its saved preview)
// from the start, while the picture loads again for the replay, and not a white square; the
// cover then fades into the replay and lets the preview go.
TEST_F(ColoringPlay, TheCompletionPopupShowsTheFinishedPictureBeforeItsReplay) {
    PlayedGame game;
    std::string id;
    SavedPreviewSeen seen;
    bool previewLetGo = false;
    OpenFromLobby(game, id, Phone);
    game.Wait(30);
    FinishByTappingTheLastSegment(game);
    // The frame the picture arrives for the replay still shows the cover whole: its fade starts
    // half a second into the replay.
    game.Then("the popup is seen as its picture arrives", [&] {
        auto* popup = Engine::FindObjectOfType<Tintora::Coloring::PopupContentComplete>();
        if (!popup || !popup->LoadedPattern()) return false;
        seen = SavedPreviewOnCover(popup->_hidePanel->GameObject(), PictureFolder(id) / "preview.jpg");
        return Engine::SaveScreenshotPng(Shot("coloring_complete_opening.png")).ok;
    }, 900);
    game.Then("the cover has faded into the replay", [&] {
        auto* popup = Engine::FindObjectOfType<Tintora::Coloring::PopupContentComplete>();
        if (!popup || popup->_hidePanel->GetColor().a > 0.0f) return false;
        previewLetGo = popup->_hidePanel->GetSprite() == nullptr;
        return true;
    }, 300);

    ASSERT_EQ(game.Run(Options()), 0);
    ASSERT_EQ(game.FailedStep(), "");
    EXPECT_GT(seen.colouredSaved, 0.5f) << "the saved preview is the finished picture";
    EXPECT_GT(seen.showing, 0.9f) << "the popup shows the finished picture";
    EXPECT_TRUE(previewLetGo);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

// The completion popup of a picture that no story holds offers next pictures to colour under the
// finished one. Tapping one closes the popup, the colouring screen goes back to the lobby, and the
// tapped picture opens from there.
TEST_F(ColoringPlay, ANextPictureTappedOnTheCompletionPopupOpensOnceThePopupAndTheScreenHaveClosed) {
    // The lobby passed on the way is looked at bare: the promos it would bring count as seen.
    DailyBonusAlreadySeen(dir.Path());
    TestSupport::AnswerConsent(dir.Path());
    PlayedGame game;
    std::string id, next, opened;
    bool lobbyShownBetween = false;
    OpenFromLobby(game, id, Phone, InStory::No);
    game.Wait(30);
    FinishByTappingTheLastSegment(game);
    game.Then("the completion popup shows", [] { return PopupShowing(POPUP::PopupContentComplete); }, 900);
    DoneWithTheStickers(game);
    game.Then("a next picture is offered and tapped", [&] {
        Engine::SceneObject* row = Engine::Find("NextLevels");
        if (!row || !row->ActiveInHierarchy()) return false;
        for (auto* cell : row->GetComponentsInChildren<Tintora::Lobby::ContentCatalogItemView>()) {
            // A picture sold for coins, or one a rewarded ad unlocks, opens through its purchase or its
            // ad, not straight away.
            const auto* content = cell->BoundContent();
            if (!content || content->BlockedCurrency() || content->BlockedAd) continue;
            next = cell->BoundContent()->ID;
            game.Tap(Centre(cell->GameObject()));
            return true;
        }
        return false;
    }, 900);
    game.Then("the lobby shows on the way", [&] {
        lobbyShownBetween = lobbyShownBetween || (ScreenShown("Lobby") && NoPopupShowing());
        ColoringController* controller = ShownPicture();
        if (!controller || !controller->CurrentPattern() || controller->CurrentPattern()->ID() == id) return false;
        opened = controller->CurrentPattern()->ID();
        return true;
    }, 900);

    ASSERT_EQ(game.Run(Options()), 0);
    ASSERT_EQ(game.FailedStep(), "");
    EXPECT_NE(next, id);
    EXPECT_EQ(opened, next);
    EXPECT_TRUE(lobbyShownBetween) << "the finished picture's screen closed before the next one opened";
    EXPECT_TRUE(Engine::Files::Exists(PictureFolder(id) / "completed"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << "no error on the way";
}

// Ads between pictures, as a player meets them with the shipped ads config. Half way through the
// first picture the game asks before an ad break and plays its interstitial once agreed; the final
// chest and the completion within a minute of it show none (the rest). A minute later, continue
// on the completion popup plays the finished picture's interstitial, and the lobby comes only
// after it is closed. The next picture, finished and left within a minute, shows no ad at all.
TEST_F(ColoringPlay, AFinishedPictureLeftPlaysItsInterstitialBeforeTheLobbyAndTheNextWithinAMinuteNone) {
    PlayedGame game;
    std::string first, second;
    bool askedBeforeTheBreak = false, lobbyUnderTheAd = true, adAfterTheRest = false;
    std::string leavingAd;
    std::vector<std::string> closedBeforeTheMinute, closedAtTheEnd;
    OpenFromLobby(game, first, Phone, InStory::No);
    game.Wait(30);
    game.Then("whole colours are coloured until past half", [&game] {
        game.playThroughAds = false;
        ColoringController* controller = ShownPicture();
        const Pattern& pattern = *controller->CurrentPattern();
        // Each colour finished tells the progress; the first only finds the half-way point.
        for (const auto& list : pattern.MetaData().AllSegments()) {
            if (controller->GetProgress() >= 0.5f) break;
            std::vector<const SegmentModel*> colour;
            for (const SegmentModel& segment : list.Segments) colour.push_back(&segment);
            controller->ColorSegmentsAtOnce(colour);
        }
        return true;
    });
    game.Then("the game asks before an ad break", [] {
        return Engine::FindObjectOfType<Tintora::Ads::PermitInterstitialPopup>() != nullptr;
    }, PopupFrames * 3);
    game.Wait(PopupFrames);  // grown in, well before it answers by itself
    game.Then("the question is seen over the picture", [&] {
        askedBeforeTheBreak = Engine::FindObjectOfType<Tintora::Ads::PermitInterstitialPopup>() && ShownPicture();
        game.playThroughAds = true;  // Watch, then the ad's close once its countdown is over
        return Engine::SaveScreenshotPng(Shot("coloring_ad_break_popup.png")).ok;
    });
    FinishByTappingTheLastSegment(game);
    game.Then("the completion popup shows", [] { return PopupShowing(POPUP::PopupContentComplete); }, 900);
    game.Wait(420);  // the replay of the picture
    game.Then("a minute passes on the completion popup", [&] {
        closedBeforeTheMinute = game.adBreaks.closed;
        game.clock.AdvanceSeconds(61.0);
        game.playThroughAds = false;
        return true;
    });
    game.Wait(2);
    TapContinue(game, "continue is tapped");
    game.Then("the finished picture's interstitial shows and is seen once it can be closed", [&] {
        const auto* ad = Engine::FindObjectOfType<Tintora::Ads::HouseAdView>(true);
        if (!ad || !ad->CanClose()) return false;
        leavingAd = ad->Placement();
        return Engine::SaveScreenshotPng(Shot("coloring_complete_interstitial.png")).ok;
    }, 600);
    game.Then("its close button is tapped", [&] {
        const auto* ad = Engine::FindObjectOfType<Tintora::Ads::HouseAdView>(true);
        lobbyUnderTheAd = ScreenShown("Lobby");
        game.Tap(Centre(ad->CloseButton()->GameObject()));
        return true;
    });
    game.Then("the ad is gone", [&game] {
        const auto* ad = Engine::FindObjectOfType<Tintora::Ads::HouseAdView>(true);
        game.playThroughAds = !ad->IsPlaying();
        return game.playThroughAds;
    });
    game.Then("the lobby is back", [] { return ScreenShown("Lobby") && NoPopupShowing(); }, 900);
    game.Wait(LobbyFrames);
    game.Then("another free picture is tapped", [&] {
        for (auto* cell : Engine::FindObjectsOfType<Tintora::Lobby::ContentCatalogItemView>()) {
            const Tintora::ContentApp::ContentInfo* info = cell->BoundContent();
            if (!info || info->ID == first || info->BlockedAd || info->CurrencyCostTypeIndex > 0) continue;
            if (info->ClosedForDay != Tintora::ContentApp::ContentInfo::NotDaily || StoryOfPicture(info->ID)) continue;
            if (!InLobbyView(Centre(cell->GameObject()), Phone)) continue;
            second = info->ID;
            game.Tap(Centre(cell->GameObject()));
            return true;
        }
        return false;
    });
    game.Then("it opens", [] { return ShownPicture() != nullptr; });
    game.Wait(30);
    FinishByTappingTheLastSegment(game);
    game.Then("the next completion popup shows", [] { return PopupShowing(POPUP::PopupContentComplete); }, 900);
    game.Wait(420);
    TapContinue(game, "continue is tapped again");
    game.Then("the lobby is back at once", [&] {
        closedAtTheEnd = game.adBreaks.closed;
        return ScreenShown("Lobby") && NoPopupShowing();
    }, 900);

    game.watch = [&] {
        const auto* ad = Engine::FindObjectOfType<Tintora::Ads::HouseAdView>(true);
        adAfterTheRest = adAfterTheRest || (!second.empty() && ad && ad->IsPlaying());
    };
    ASSERT_EQ(game.Run(Options()), 0);
    ASSERT_EQ(game.FailedStep(), "");
    EXPECT_TRUE(askedBeforeTheBreak);
    EXPECT_EQ(closedBeforeTheMinute, std::vector<std::string>{"interstitial at Progress"})
        << "the final chest and the completion came within the rest after the break";
    EXPECT_EQ(leavingAd, "PatternCompleted");
    EXPECT_FALSE(lobbyUnderTheAd) << "the lobby comes after the ad";
    EXPECT_NE(first, second);
    EXPECT_FALSE(adAfterTheRest) << "no ad within the rest after the last one";
    EXPECT_EQ(closedAtTheEnd, closedBeforeTheMinute);
    EXPECT_TRUE(Engine::Files::Exists(PictureFolder(second) / "completed"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << "no error on the way";
}

// A picture that a story holds offers its story on the completion popup in the next pictures'
// place. "Next in the story" closes the popup, and the lobby comes back on its stories page with
// that story's popup open, the story holding the picture done.
TEST_F(ColoringPlay, AStoryPictureOffersNextInTheStoryWhichOpensItsStoryOnTheLobbysStoriesPage) {
    PlayedGame game;
    std::string id, story, shownStory, page;
    bool nextPicturesOffered = false, tileDone = false;
    OpenFromLobby(game, id, Phone, InStory::Yes);
    game.Wait(30);
    FinishByTappingTheLastSegment(game);
    game.Then("the completion popup shows", [] { return PopupShowing(POPUP::PopupContentComplete); }, 900);
    DoneWithTheStickers(game);
    game.Then("the story's button is offered and tapped", [&] {
        Engine::SceneObject* row = Engine::Find("StoryNext");
        if (!row || !row->ActiveInHierarchy()) return false;
        const Engine::SceneObject* next = Engine::Find("NextLevels");
        nextPicturesOffered = next && next->ActiveInHierarchy();
        story = StoryOfPicture(id).value_or("");
        const auto* popup = Engine::FindObjectOfType<Tintora::Coloring::PopupContentComplete>();
        const Engine::UI::Button* button = popup ? popup->_nextBtn.Get() : nullptr;
        if (!button) return false;
        game.Tap(Centre(button->GameObject()));
        return true;
    }, 900);
    game.Then("the lobby shows the story's popup", [&] {
        const auto* popups = Tintora::Core::ServiceLocator::Get<Tintora::UI::IPopupsManager>(true);
        const auto* popup = popups ? popups->GetCurrentPopup<Tintora::Progression::PopupOneStory>() : nullptr;
        if (!ScreenShown("Lobby") || !popup || !popup->IsShowing() || !popup->CurrentStory()) return false;
        shownStory = popup->CurrentStory()->ID;
        page = FocusedPageOfListWith("Catalog");
        for (const Tintora::Progression::SaveChapter& chapter : popup->CurrentStory()->SaveChapters) {
            for (const Tintora::Progression::SavePattern& picture : chapter.SavePatterns) {
                tileDone = tileDone || (picture.ID == id && picture.IsComplete);
            }
        }
        return true;
    }, 900);

    ASSERT_EQ(game.Run(Options()), 0);
    ASSERT_EQ(game.FailedStep(), "");
    EXPECT_FALSE(nextPicturesOffered) << "the story takes the next pictures' place";
    EXPECT_FALSE(story.empty());
    EXPECT_EQ(shownStory, story);
    EXPECT_EQ(page, "Stories");
    EXPECT_TRUE(tileDone) << "the story holds the picture done";
    EXPECT_TRUE(Engine::Files::Exists(PictureFolder(id) / "completed"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << "no error on the way";
}

// The mouse on the field: the wheel zooms in about the pointer (the picture point under it stays
// there), a drag pans without filling anything, and a drag with Left Shift held pinches (the
// input plays a second finger mirrored around the screen's centre), zooming in further.
TEST_F(ColoringPlay, TheWheelZoomsAboutThePointerADragPansAndLeftShiftWithADragPinches) {
    PlayedGame game;
    std::string id;
    const Engine::Vector2 pointer{700.0f, 1100.0f};
    Engine::Vector3 underPointer;
    float startSize = 0.0f, wheelSize = 0.0f, pinchSize = 0.0f;
    Engine::Vector2 pointerAfterWheel, panned;
    size_t coloredBefore = 0, coloredAfter = 0;
    OpenFromLobby(game, id, Phone);
    game.Wait(30);
    game.Then("the wheel turns over the field", [&] {
        Engine::Camera* camera = FieldCamera();
        startSize = camera->OrthographicSize();
        underPointer = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
        coloredBefore = ShownPicture()->CurrentPattern()->ProgressMetaData().SegmentsColoredHistory().size();
        game.input.MouseMove(pointer);
        game.input.Wheel({0.0f, 3.0f});
        game.input.NextFrame();
        return true;
    });
    game.Wait(10);
    game.Then("the field is zoomed about the pointer", [&] {
        Engine::Camera* camera = FieldCamera();
        wheelSize = camera->OrthographicSize();
        const Engine::Vector3 screen = camera->WorldToScreenPoint(underPointer);
        pointerAfterWheel = {screen.x, screen.y};
        return true;
    });
    game.Then("a drag pans", [&] {
        const Engine::Vector3 start = FieldCamera()->GameObject().GetTransform().position;
        panned = {start.x, start.y};
        game.input.MouseDown(pointer);
        game.input.NextFrame();
        for (int step = 1; step <= 10; ++step) {
            game.input.MouseMove(pointer + Engine::Vector2{-20.0f * static_cast<float>(step), 0.0f});
            game.input.NextFrame();
        }
        game.input.MouseUp(pointer + Engine::Vector2{-200.0f, 0.0f});
        game.input.NextFrame();
        return true;
    });
    game.Wait(20);
    game.Then("the camera moved with the drag", [&] {
        const Engine::Vector3 end = FieldCamera()->GameObject().GetTransform().position;
        panned = Engine::Vector2{end.x, end.y} - panned;
        coloredAfter = ShownPicture()->CurrentPattern()->ProgressMetaData().SegmentsColoredHistory().size();
        return true;
    });
    game.Then("Left Shift and a drag pinch", [&] {
        const Engine::Vector2 from = Phone * 0.5f + Engine::Vector2{120.0f, 120.0f};
        game.input.KeyDown(Engine::KeyCode::LeftShift);
        game.input.MouseDown(from);
        game.input.NextFrame();
        for (int step = 1; step <= 10; ++step) {
            game.input.MouseMove(from + Engine::Vector2{15.0f, 15.0f} * static_cast<float>(step));
            game.input.NextFrame();
        }
        game.input.MouseUp(from + Engine::Vector2{150.0f, 150.0f});
        game.input.NextFrame();
        game.input.KeyUp(Engine::KeyCode::LeftShift);
        game.input.NextFrame();
        return true;
    });
    game.Wait(20);
    game.Then("the pinch zoomed in", [&] {
        pinchSize = FieldCamera()->OrthographicSize();
        return true;
    });

    ASSERT_EQ(game.Run(Options()), 0);
    ASSERT_EQ(game.FailedStep(), "");
    EXPECT_GE(startSize / wheelSize, 1.2f) << "three notches of the wheel zoom in by a fifth or more";
    EXPECT_NEAR(pointerAfterWheel.x, pointer.x, 2.0f);
    EXPECT_NEAR(pointerAfterWheel.y, pointer.y, 2.0f);
    EXPECT_GT(panned.x, 0.1f) << "dragging left moves the view right";
    EXPECT_NEAR(panned.y, 0.0f, 0.01f);
    EXPECT_EQ(coloredAfter, coloredBefore) << "a drag fills nothing";
    EXPECT_LT(pinchSize, wheelSize) << "spreading the fingers zooms in";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

// The buttons over the field: the hint zooms the camera in on a segment of the active colour
// still to be coloured, and the zoom button then takes it back out to the whole picture.
TEST_F(ColoringPlay, TheHintButtonZoomsOntoASegmentToColourAndTheZoomButtonBackOut) {
    PlayedGame game;
    std::string id;
    float startSize = 0.0f, hintSize = 0.0f, backSize = 0.0f;
    bool hintOnUncoloured = false;
    OpenFromLobby(game, id, Phone);
    game.Wait(30);
    TapHintButton(game, startSize);
    game.Wait(40);
    game.Then("the camera is on a segment to colour", [&] {
        Engine::Camera* camera = FieldCamera();
        const ColoringController* controller = ShownPicture();
        hintSize = camera->OrthographicSize();
        const Engine::Vector3 at = camera->GameObject().GetTransform().position;
        const Pattern& pattern = *controller->CurrentPattern();
        const int color = controller->ActiveColorRedKey() - 1;
        for (const SegmentModel& segment : pattern.MetaData().AllSegments()[static_cast<size_t>(color)].Segments) {
            const Engine::Vector2 place = controller->TexelToWorldOffset(segment.NumberPlace());
            const float dx = place.x - at.x, dy = place.y - at.y;
            if (!pattern.ProgressMetaData().IsSegmentColored(segment) && dx * dx + dy * dy < 0.01f) hintOnUncoloured = true;
        }
        return true;
    });
    game.Then("the zoom button is tapped", [&game] {
        Engine::SceneObject* zoom = Engine::Find("ZoomButton");
        if (zoom) game.Tap(Centre(*zoom));
        return zoom != nullptr;
    });
    game.Wait(40);
    game.Then("the whole picture is in view again", [&] {
        backSize = FieldCamera()->OrthographicSize();
        return true;
    });

    ASSERT_EQ(game.Run(Options()), 0);
    ASSERT_EQ(game.FailedStep(), "");
    EXPECT_LT(hintSize, startSize / 4.0f) << "the hint zooms in close";
    EXPECT_TRUE(hintOnUncoloured) << "on a segment of the active colour still to colour";
    EXPECT_TRUE(log.ContainsSubstring("tn_use_booster"));
    EXPECT_NEAR(backSize, startSize, 0.01f) << "the zoom button shows the whole picture";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

// The screens carry the economy's parts: each counts its shows in the ledger, holds the reward
// flights while it shows (coins ending at its coin counter, hints at the hint button), and the
// hint button shows how many hints are left. A reward flown in the lobby and one on the
// colouring screen are seen in flight and with their sum once landed; back in the lobby, its
// flights are the locator's again.
TEST_F(ColoringPlay, TheScreensCountTheirShowsAndAimTheirRewardFlightsAtTheirCounters) {
    using Tintora::CURRENCY;
    using Tintora::Economy::CurrencyFly;
    using Tintora::UI::RectWorldPosition;
    PlayedGame game;
    std::string id;
    int lobbyOpen = -1, levelOpen = -1, lobbyOpenAgain = -1;
    CurrencyFly* lobbyFly = nullptr;
    CurrencyFly* coloringFly = nullptr;
    CurrencyFly* flyBack = nullptr;
    bool coinsAtLobbyCounter = false, hintsAtButton = false;
    std::string countBefore, countAfter, lobbySum, coloringSum;
    size_t coinsInFlight = 0, hintsInFlight = 0;
    const auto ledger = [] { return Tintora::Core::ServiceLocator::Get<Tintora::Economy::ICurrencyManager>(true); };
    const auto badge = [] {
        Engine::SceneObject* button = Engine::Find("HintButton");
        auto* count = button ? button->GetComponentInChildren<Tintora::Economy::CurrencyCountText>() : nullptr;
        return count ? count->text() : std::string();
    };
    const auto near = [](Engine::Vector3 a, const Engine::SceneObject* b) {
        return b && std::abs(a.x - RectWorldPosition(*b).x) < 0.5f && std::abs(a.y - RectWorldPosition(*b).y) < 0.5f;
    };
    // What a flight shows once its icons have landed: its sum, when that is showing.
    const auto sum = [](CurrencyFly* fly) {
        const bool shown = fly && fly->_rewardSum && fly->_rewardSum->ActiveInHierarchy() && fly->_rewardSumCountText;
        return shown ? fly->_rewardSumCountText->text() : std::string();
    };
    // From the middle of the screen's lower half to its centre, in 2 seconds.
    const auto fly = [](CurrencyFly* flight, const char* currency, int count) {
        if (flight) flight->FlyReward({currency, count}, {540.0f, 600.0f, 0.0f}, Engine::Vector3::One(), {540.0f, 960.0f, 0.0f}, 2.0f);
        return flight != nullptr;
    };
    constexpr int IconsGathered = 70;  // frames: the icons wait around the target
    constexpr int IconsLanded = 80;    // frames more: they have reached their end point

    game.Then("the lobby shows", [&] {
        if (!ScreenShown("Lobby") || !ledger()) return false;
        lobbyOpen = ledger()->GetCurrency(CURRENCY::LobbyOpen);
        if (lobbyOpen <= 0) return false;  // counted as the lobby starts
        lobbyFly = Tintora::Core::ServiceLocator::Get<CurrencyFly>(true);
        coinsAtLobbyCounter = lobbyFly && near(lobbyFly->RewardEndPoint(CURRENCY::Coins), Engine::Find("CoinsCounter"));
        return true;
    });
    game.Wait(LobbyFrames);
    game.Then("coins fly in the lobby", [&] { return fly(lobbyFly, "Coins", 5); });
    game.Wait(IconsGathered);
    game.Then("the coins are seen in flight", [&] {
        coinsInFlight = lobbyFly->CarriersInFlight();
        return Engine::SaveScreenshotPng(Shot("lobby_coins_flying.png")).ok;
    });
    game.Wait(IconsLanded);
    game.Then("the coins are seen landed", [&] {
        lobbySum = sum(lobbyFly);
        return Engine::SaveScreenshotPng(Shot("lobby_coins_landed.png")).ok;
    });
    OpenFromLobby(game, id, Phone);
    game.Wait(30);
    game.Then("the hint count is seen", [&] {
        levelOpen = ledger()->GetCurrency(CURRENCY::LevelOpen);
        coloringFly = Tintora::Core::ServiceLocator::Get<CurrencyFly>(true);
        hintsAtButton = coloringFly && near(coloringFly->RewardEndPoint(CURRENCY::Hint), Engine::Find("HintButton"));
        countBefore = badge();
        return Engine::SaveScreenshotPng(Shot("coloring_hint_count.png")).ok;
    });
    game.Then("hints fly on the colouring screen", [&] { return fly(coloringFly, "Hint", 2); });
    game.Wait(IconsGathered);
    game.Then("the hints are seen in flight", [&] {
        hintsInFlight = coloringFly->CarriersInFlight();
        return Engine::SaveScreenshotPng(Shot("coloring_hints_flying.png")).ok;
    });
    game.Wait(IconsLanded);
    game.Then("the hint button is tapped", [&] {
        coloringSum = sum(coloringFly);
        Engine::SceneObject* hint = Engine::Find("HintButton");
        if (hint) game.Tap(Centre(*hint));
        return hint != nullptr;
    });
    game.Wait(20);
    game.Then("a hint is gone", [&] {
        countAfter = badge();
        return true;
    });
    LeaveThroughTheExitPopup(game);
    game.Then("the lobby is back", [&] {
        if (!ScreenShown("Lobby") || !NoPopupShowing()) return false;
        lobbyOpenAgain = ledger()->GetCurrency(CURRENCY::LobbyOpen);
        flyBack = Tintora::Core::ServiceLocator::Get<CurrencyFly>(true);
        return true;
    });

    ASSERT_EQ(game.Run(Options()), 0);
    ASSERT_EQ(game.FailedStep(), "");
    EXPECT_EQ(lobbyOpen, 1);
    EXPECT_EQ(levelOpen, 1);
    EXPECT_EQ(lobbyOpenAgain, 2);
    ASSERT_NE(lobbyFly, nullptr);
    EXPECT_NE(coloringFly, lobbyFly) << "the colouring screen's flights are bound while it shows";
    EXPECT_EQ(flyBack, lobbyFly) << "the lobby's flights are bound again once it shows again";
    EXPECT_TRUE(coinsAtLobbyCounter);
    EXPECT_TRUE(hintsAtButton);
    EXPECT_EQ(coinsInFlight, 5u);
    EXPECT_EQ(hintsInFlight, 2u);
    EXPECT_EQ(lobbySum, "+5");
    EXPECT_EQ(coloringSum, "+2");
    EXPECT_EQ(countBefore, "3");
    EXPECT_EQ(countAfter, "2");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

// With no hint left, the hint button shows its get-more mark; a tap buys a hint for its coins and
// uses it, and with too few coins for another a tap opens the coin shop over the picture.
TEST_F(ColoringPlay, WithNoHintLeftTheHintButtonBuysOneForCoinsThenLeadsToTheShop) {
    PlayedGame game;
    std::string id;
    float startSize = 0.0f, boughtSize = 0.0f;
    bool getMoreShown = false;
    int coinsAfterBuying = -1, hintsAfterBuying = -1;
    OpenFromLobby(game, id, Phone);
    game.Then("the hints run out, 40 coins are left", [] {
        auto* ledger = Tintora::Core::ServiceLocator::Get<Tintora::Economy::ICurrencyManager>(true);
        if (!ledger) return false;
        ledger->SetCurrencyBalance(Tintora::CURRENCY::Hint, 0, Tintora::REASON::Cheat, "", Tintora::PLACE::Project);
        ledger->SetCurrencyBalance(Tintora::CURRENCY::Coins, 40, Tintora::REASON::Cheat, "", Tintora::PLACE::Project);
        return true;
    });
    game.Wait(30);
    game.Then("the get-more mark is seen", [&] {
        Engine::SceneObject* more = Engine::Find("GetMore");
        getMoreShown = more && more->ActiveInHierarchy();
        return Engine::SaveScreenshotPng(Shot("coloring_hint_get_more.png")).ok;
    });
    TapHintButton(game, startSize);
    game.Wait(40);
    game.Then("a hint was bought and used", [&] {
        auto* ledger = Tintora::Core::ServiceLocator::Get<Tintora::Economy::ICurrencyManager>(true);
        coinsAfterBuying = ledger->GetCurrency(Tintora::CURRENCY::Coins);
        hintsAfterBuying = ledger->GetCurrency(Tintora::CURRENCY::Hint);
        boughtSize = FieldCamera()->OrthographicSize();
        return Engine::SaveScreenshotPng(Shot("coloring_hint_bought.png")).ok;
    });
    float sizeBeforeShop = 0.0f;
    TapHintButton(game, sizeBeforeShop);
    game.Then("the shop opens", [] { return PopupShowing(POPUP::PopupShop); });
    game.Wait(PopupFrames * 2);
    game.Then("the shop is seen", [] { return Engine::SaveScreenshotPng(Shot("coloring_hint_shop.png")).ok; });

    ASSERT_EQ(game.Run(Options()), 0);
    ASSERT_EQ(game.FailedStep(), "");
    EXPECT_TRUE(getMoreShown);
    EXPECT_EQ(coinsAfterBuying, 15) << "one hint for its 25 coins";
    EXPECT_EQ(hintsAfterBuying, 0) << "and used at once";
    EXPECT_LT(boughtSize, startSize / 4.0f) << "the bought hint zooms in";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

// The device is full while the player colours: the game says so with a message (its title and
// text on the screen), the picture's folder keeps its last written state, and once there is
// room again the saver writes what was coloured without the player doing anything.
TEST_F(ColoringPlay, AFullDiskIsToldWithAMessageAndTheColouringIsWrittenOnceThereIsRoom) {
    PlayedGame game;
    std::string id;
    // Renames into the picture folders fail; the rest of the game writes as usual.
    TestSupport::FullDisk fullDisk(TestSupport::FullDisk::Below("content"));
    std::optional<Engine::ScopedFileOps> full;
    std::string title, message;
    int whileFull = -2;
    OpenFromLobby(game, id, Phone);
    game.Then("the first save is on the device", [&] { return ColoringTests::ColouredSegmentsOnDevice(PictureFolder(id)) == 0; }, 600);
    game.Then("the disk fills up and the player colours", [&] {
        full.emplace(fullDisk);
        ColoringController* controller = ShownPicture();
        controller->ColorSegmentsAtOnce(EverySecond(*controller->CurrentPattern()));
        return true;
    });
    game.Then("the message shows", [] { return PopupShowing(POPUP::Message); }, 900);
    game.Wait(PopupFrames);
    game.Then("the message is read", [&] {
        auto* popups = Tintora::Core::ServiceLocator::Get<Tintora::UI::IPopupsManager>(true);
        Tintora::UI::Popup* popup = popups ? popups->GetCurrentPopup() : nullptr;
        if (!popup) return false;
        for (auto* text : popup->GameObject().GetComponentsInChildren<Engine::UI::Text>()) {
            if (text->GameObject().Name() == "Title") title = text->GetText();
            if (text->GameObject().Name() == "Description") message = text->GetText();
        }
        whileFull = ColoringTests::ColouredSegmentsOnDevice(PictureFolder(id));
        return Engine::SaveScreenshotPng(Shot("coloring_not_saved.png")).ok;
    });
    game.Then("there is room again and OK is tapped", [&] {
        full.reset();
        Engine::SceneObject* accept = Engine::Find("AcceptButton");
        if (accept) game.Tap(Centre(*accept));
        return accept != nullptr;
    });
    game.Then("the colouring is written", [&] { return ColoringTests::ColouredSegmentsOnDevice(PictureFolder(id)) > 0; }, 900);
    game.Then("the message has gone", [] { return !PopupShowing(POPUP::Message); }, 120);

    ASSERT_EQ(game.Run(Options()), 0);
    ASSERT_EQ(game.FailedStep(), "");
    EXPECT_EQ(title, "Progress not saved");
    EXPECT_EQ(message, "Your colouring could not be saved. Free some space on the device; the game keeps trying.");
    EXPECT_EQ(whileFull, 0) << "the last written state stays while the disk is full";
    EXPECT_TRUE(log.Contains("LevelSave: the picture was not written, the next save tries again"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 0);
}

// The picture fits the field between the top panel and the palette, on a phone held upright, a
// small phone, a tablet held upright and one held sideways: with the colouring screen's banner ad
// under the palette, and for a player who owns no-ads, whose palette stands on the bottom edge.
enum class Banner { Shown, NoAds };

struct LayoutCase {
    const char* name;
    Engine::Vector2 screen;
    Banner banner;
    const char* shot;  // a screenshot for people to look at, or none
};

class ColoringLayout : public ColoringPlay, public ::testing::WithParamInterface<LayoutCase> {};

Engine::SceneObject* BannerStrip() {
    Engine::SceneObject* strip = Engine::Find(Tintora::Ads::HouseAdView::BannerStripName);
    return strip && strip->ActiveInHierarchy() ? strip : nullptr;
}

TEST_P(ColoringLayout, ThePictureFitsBetweenTheTopPanelAndThePalette) {
    const LayoutCase& layout = GetParam();
    const Engine::Vector2 screen = layout.screen;
    PlayedGame game;
    std::string id;
    Engine::Rect picture, top, palette, banner, rewardBar;
    if (layout.banner == Banner::NoAds) {
        game.Then("the player owns no-ads", [] {
            auto* ledger = Tintora::Core::ServiceLocator::Get<Tintora::Economy::ICurrencyManager>(true);
            if (!ledger || !ScreenShown("Lobby")) return false;
            ledger->AddCurrency(Tintora::CURRENCY::Noads, 1, Tintora::REASON::Buy, "", Tintora::PLACE::Shop);
            return true;
        });
    }
    OpenFromLobby(game, id, screen);
    if (layout.banner == Banner::Shown) game.Then("the banner shows", [] { return BannerStrip() != nullptr; });
    game.Wait(60);
    game.Then("the field is measured", [&] {
        const std::optional<Engine::Rect> shown = PictureOnScreen();
        Engine::SceneObject* topPanel = Engine::Find("TopPanel");
        Engine::SceneObject* bottomPanel = Engine::Find("BottomPanel");
        if (!shown || !topPanel || !bottomPanel) return false;
        picture = *shown;
        top = Engine::UI::WorldRect(*topPanel);
        palette = Engine::UI::WorldRect(*bottomPanel);
        if (Engine::SceneObject* strip = BannerStrip()) banner = Engine::UI::WorldRect(*strip);
        if (Engine::SceneObject* bar = Engine::Find("ProgressRewardBar"); bar && bar->ActiveInHierarchy()) {
            rewardBar = Engine::UI::WorldRect(*bar);
        }
        return true;
    });
    if (layout.shot) {
        game.Then("half of it is coloured", [] {
            ColoringController* controller = ShownPicture();
            controller->ColorSegmentsAtOnce(EverySecond(*controller->CurrentPattern()));
            return true;
        });
        game.Wait(180);
        game.Then("the screen is seen", [&layout] { return Engine::SaveScreenshotPng(Shot(layout.shot)).ok; });
    }
    Tintora::App::AppOptions options = Options();
    options.screenWidth = static_cast<int>(screen.x);
    options.screenHeight = static_cast<int>(screen.y);

    ASSERT_EQ(game.Run(options), 0);
    ASSERT_EQ(game.FailedStep(), "");
    EXPECT_GE(picture.x, 0.0f);
    EXPECT_LE(picture.x + picture.width, screen.x);
    EXPECT_GE(picture.y, palette.y + palette.height) << "above the palette";
    EXPECT_LE(picture.y + picture.height, top.y) << "below the top panel";
    EXPECT_GT(picture.height, 0.5f * (top.y - palette.y - palette.height)) << "and it fills most of the field";
    EXPECT_GT(rewardBar.height, 0.0f);
    EXPECT_GE(picture.y, rewardBar.y + rewardBar.height) << "above the progress-reward bar over the palette";
    if (layout.banner == Banner::Shown) {
        EXPECT_GT(banner.height, 0.0f);
        EXPECT_LE(banner.y + banner.height, palette.y) << "the banner stands under the palette";
    } else {
        EXPECT_EQ(banner.height, 0.0f) << "no banner for a player who owns no-ads";
        EXPECT_FLOAT_EQ(palette.y, 0.0f) << "the palette stands on the bottom edge";
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, ColoringLayout,
                         ::testing::Values(LayoutCase{"Phone", Phone, Banner::Shown, "coloring_banner_phone.png"},
                                           LayoutCase{"PhoneNoAds", Phone, Banner::NoAds, nullptr},
                                           LayoutCase{"SmallPhone", {540.0f, 960.0f}, Banner::Shown, nullptr},
                                           LayoutCase{"TabletUpright", {1536.0f, 2048.0f}, Banner::Shown,
                                                      "coloring_banner_tablet.png"},
                                           LayoutCase{"TabletSideways", {2732.0f, 2048.0f}, Banner::Shown,
                                                      "coloring_tablet_landscape.png"},
                                           LayoutCase{"TabletSidewaysNoAds", {2732.0f, 2048.0f}, Banner::NoAds, nullptr}),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });


// ---- stickers on a finished picture ----

Tintora::Stickers::StickerPanelController* StickerPanel() {
    return Engine::FindObjectOfType<Tintora::Stickers::StickerPanelController>();
}

// Where a sticker's record puts its centre in a square image of the picture (the picture is
// 600 canvas units on the popup).
Engine::Color32 ColourAtSticker(const Engine::Image& image, const Tintora::Coloring::StickersData& sticker) {
    const float u = 0.5f + sticker.Position.x / 600.0f, v = 0.5f + sticker.Position.y / 600.0f;
    return image.GetPixel32(static_cast<int>(u * static_cast<float>(image.Width())),
                            static_cast<int>(v * static_cast<float>(image.Height())));
}

bool Near(Engine::Color32 colour, uint32_t rgb) {
    constexpr int Tolerance = 48;
    return std::abs(colour.r - static_cast<int>((rgb >> 16) & 0xFF)) <= Tolerance &&
           std::abs(colour.g - static_cast<int>((rgb >> 8) & 0xFF)) <= Tolerance &&
           std::abs(colour.b - static_cast<int>(rgb & 0xFF)) <= Tolerance;
}

// A finger presses the strip's cell and goes straight up to `toY`, as a player takes a sticker.
void PullStickerUp(PlayedGame& game, int cell, float toY) {
    constexpr int Steps = 12;
    auto from = std::make_shared<Engine::Vector2>();
    game.Then("a sticker of the strip is pressed", [&game, cell, from] {
        const auto* panel = StickerPanel();
        const auto* list = panel ? panel->_panelView->_loopListView.Get() : nullptr;
        const Engine::SceneObject* view = list ? list->ViewForIndex(cell) : nullptr;
        const auto* item = view ? view->GetComponent<Tintora::Stickers::StickerViewItem>() : nullptr;
        if (!item || !item->Sticker()) return false;
        *from = Centre(item->GameObject());
        game.input.MouseDown(*from);
        return true;
    });
    for (int i = 1; i <= Steps; ++i) {
        game.Then("the finger goes up", [&game, from, toY, i] {
            game.input.MouseMove({from->x, from->y + (toY - from->y) * static_cast<float>(i) / Steps});
            return true;
        });
    }
    game.Then("the finger lifts", [&game, from, toY] {
        game.input.MouseUp({from->x, toY});
        return true;
    });
    game.Wait(3);
}

// The completion popup offers the sticker strip; three stickers pulled onto the picture stay and
// one let go above it does not. "Done" puts them on the picture, which keeps them: its preview in
// the lobby and its shared image show them, so does the image shared from the picture's popup in
// the lobby, and the next run rebuilds them from its progress.
TEST_F(ColoringPlay, StickersPutOnAFinishedPictureShowInItsPreviewItsShareAndTheNextRun) {
    PlayedGame game;
    std::string id;
    bool stripShown = false;
    int placed = -1;
    std::vector<std::string> kept;
    OpenFromLobby(game, id, Phone, InStory::No);
    game.Wait(30);
    FinishByTappingTheLastSegment(game);
    game.Then("the completion popup shows", [] { return PopupShowing(POPUP::PopupContentComplete); }, 900);
    game.Wait(420);  // the replay of the picture
    game.Then("the sticker strip is seen", [&] {
        const auto* panel = StickerPanel();
        stripShown = panel && panel->Visible();
        return Engine::SaveScreenshotPng(Shot("stickers_panel.png")).ok;
    });
    // The picture spans 800 to 1400 on the screen; a sticker trails below the finger.
    PullStickerUp(game, 1, 1150.0f);
    PullStickerUp(game, 2, 1300.0f);
    PullStickerUp(game, 3, 1050.0f);
    PullStickerUp(game, 0, 1800.0f);
    game.Then("three stickers on the picture are seen", [&] {
        placed = 0;
        for (const auto& drag : StickerPanel()->DragObjects()) placed += drag && drag->GameObject().ActiveSelf();
        return Engine::SaveScreenshotPng(Shot("stickers_placed.png")).ok;
    });
    DoneWithTheStickers(game);
    game.Wait(90);  // the stickers appear one by one
    game.Then("the decorated picture is seen", [] { return Engine::SaveScreenshotPng(Shot("stickers_on_picture.png")).ok; });
    game.Then("share is tapped", [&game] {
        Engine::SceneObject* button = Engine::Find("ShareButton");
        if (button && button->ActiveInHierarchy()) game.Tap(Centre(*button));
        return button && button->ActiveInHierarchy();
    });
    game.Wait(10);
    game.Then("the image is chosen", [&game] {
        Engine::SceneObject* image = Engine::Find("ShareImage");
        if (image && image->ActiveInHierarchy()) game.Tap(Centre(*image));
        return image && image->ActiveInHierarchy();
    });
    game.Then("the image is in the outbox", [&] { return Engine::Files::Exists(dir.Path() / "Outbox" / "screenshot.jpg"); }, 300);
    TapContinue(game, "continue is tapped");
    game.Then("the lobby is back", [] { return ScreenShown("Lobby") && NoPopupShowing(); }, 900);
    game.Wait(LobbyFrames);
    game.Then("its cell in the lobby is seen", [] { return Engine::SaveScreenshotPng(Shot("stickers_lobby_preview.png")).ok; });
    const std::filesystem::path outbox = dir.Path() / "Outbox";
    game.Then("the picture's popup in the lobby is asked for", [&] {
        std::filesystem::rename(outbox / "screenshot.jpg", outbox / "completion.jpg");
        auto* popups = Tintora::Core::ServiceLocator::Get<Tintora::UI::IPopupsManager>(true);
        if (!popups) return false;
        popups->ShowPopupAsyncWithParams(POPUP::PopupFillProgress, Tintora::UI::PopupShow::STACK,
                                         Tintora::UI::PopupArgs{id, false}).Forget();
        return true;
    });
    game.Then("its image share is tapped once its stickers are on its stage", [&game] {
        auto* popups = Tintora::Core::ServiceLocator::Get<Tintora::UI::IPopupsManager>(true);
        auto* popup = popups ? popups->GetCurrentPopup<Tintora::Lobby::PopupFillProgress>() : nullptr;
        const auto* recording = Engine::FindObjectOfType<Tintora::Stickers::StickersRecordingLayer>();
        Engine::UI::Button* share = popup ? popup->_shareImageBtn.Get() : nullptr;
        if (!recording || recording->ShownSprites() < 3 || !share || !share->IsInteractable() ||
            !share->GameObject().ActiveInHierarchy()) {
            return false;
        }
        game.Tap(Centre(share->GameObject()));
        return true;
    }, 900);
    game.Then("the popup's image is in the outbox", [&] { return Engine::Files::Exists(outbox / "screenshot.jpg"); }, 300);
    game.Then("the popup is seen", [] { return Engine::SaveScreenshotPng(Shot("stickers_lobby_popup.png")).ok; });
    ASSERT_EQ(game.Run(Options()), 0);
    ASSERT_EQ(game.FailedStep(), "");
    EXPECT_TRUE(stripShown);
    EXPECT_EQ(placed, 3) << "the one let go above the picture is not placed";

    Tintora::Coloring::PatternProgressMetaData progress;
    const auto text = Engine::Files::ReadText(PictureFolder(id) / "progressmeta");
    ASSERT_TRUE(text.ok);
    ASSERT_TRUE(progress.ReadFromText(text.value).ok);
    const std::vector<Tintora::Coloring::StickersData> stickers = progress.Stickers();
    ASSERT_EQ(stickers.size(), 3u);
    EXPECT_EQ(stickers[0].Name, "heart");
    const auto preview = Engine::LoadImageFile(PictureFolder(id) / "preview.jpg");
    const auto shared = Engine::LoadImageFile(outbox / "completion.jpg");
    const auto sharedFromLobby = Engine::LoadImageFile(outbox / "screenshot.jpg");
    ASSERT_TRUE(preview.ok && shared.ok && sharedFromLobby.ok);
    EXPECT_TRUE(Near(ColourAtSticker(preview.image, stickers[0]), 0xFF4757)) << "the heart is on the preview";
    EXPECT_TRUE(Near(ColourAtSticker(shared.image, stickers[0]), 0xFF4757)) << "the heart is on the shared image";
    EXPECT_TRUE(Near(ColourAtSticker(sharedFromLobby.image, stickers[0]), 0xFF4757))
        << "the heart is on the image shared from the lobby's popup";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);

    // The next run: the picture's popup rebuilds its stickers from the records.
    PlayedGame again;
    again.Then("the lobby is up", [] { return ScreenShown("Lobby") && NoPopupShowing(); }, 900);
    again.Then("the finished picture's popup is asked for", [&id] {
        auto* popups = Tintora::Core::ServiceLocator::Get<Tintora::UI::IPopupsManager>(true);
        if (!popups) return false;
        popups->ShowPopupAsyncWithParams(POPUP::PopupContentComplete, Tintora::UI::PopupShow::STACK,
                                         Tintora::UI::PopupArgs{id, std::function<void()>{}}).Forget();
        return true;
    });
    again.Then("its stickers are back", [&] {
        const auto* layer = Engine::FindObjectOfType<Tintora::Stickers::StickersPatternLayer>();
        if (!layer || layer->StickersCount() < 3) return false;
        for (const auto& record : layer->GetStickersData().value_or(std::vector<Tintora::Coloring::StickersData>{})) {
            kept.push_back(record.Name);
        }
        return true;
    }, 900);
    again.Wait(420);
    again.Then("they are seen after the restart", [] { return Engine::SaveScreenshotPng(Shot("stickers_after_restart.png")).ok; });
    ASSERT_EQ(again.Run(Options()), 0);
    ASSERT_EQ(again.FailedStep(), "");
    EXPECT_EQ(kept, (std::vector<std::string>{stickers[0].Name, stickers[1].Name, stickers[2].Name}));
}

}  // namespace
}  // namespace AppTests
