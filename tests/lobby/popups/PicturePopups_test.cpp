/*
 * Runs the lobby's picture popups in a stepped frame loop and checks what they show, how they
 * replay a finished picture, and how many references to it remain. A test first writes a picture's
 * files to the device folder, then calls Start, which brings up the services, the popups layer and
 * a recording screen service. It opens a popup, steps frames until a condition holds, and reads
 * the popup's fields, the log, the files and the reference count. Replay tests need full colouring
 * files and the colouring handler in place before the popup opens. Small fakes stand in for the
 * camera and the video maker, so the order of share and replay can be observed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "coloring/PatternPictureClass.h"
#include "coloring/format/PatternMetaData.h"
#include "content/ContentAppConstants.h"
#include "core/constants/EnumNames.h"
#include "engine/anim/Animator.h"
#include "engine/image/ImageCodecs.h"
#include "engine/io/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "lobby/CatalogWorld.h"
#include "lobby/build/LobbyPrefabs.h"
#include "lobby/popups/ContinueColoring.h"
#include "lobby/popups/PicturePopup.h"
#include "lobby/popups/PictureReference.h"
#include "lobby/popups/PopupFillProgress.h"
#include "ui/popups/GenericPopups.h"
#include "ui/popups/PopupsLayer.h"
#include "ui/popups/PopupsManager.h"

using namespace LobbyTests;

namespace {

// Shared fixture. The helpers open popups and read their state, while `frames`, `log` and
// `contents` come from the base class.
class PicturePopupsTest : public CatalogWorldTest {
protected:
    // Both prefab sets are registered in the constructor, so they are in the registry before any
    // test calls Start or shows a popup.
    PicturePopupsTest() {
        RegisterPopupPrefabs(frames.loop.PrefabRegistry());
        UI::RegisterGenericPopupPrefabs(frames.loop.PrefabRegistry());
    }
    // Call it after the device files are written and before any popup is shown: `popups` and
    // `screens` are null until then. The previews of cat and dog are published whatever list is
    // passed in; a test that needs another preview publishes it after this call.
    void Start(nlohmann::json pictures = {Picture("cat"), Picture("dog")}) {
        PublishPreview("cat");
        PublishPreview("dog");
        StartServices({{"Content", std::move(pictures)}});
        Engine::SceneObject& layer = frames.Create("PopupsLayer");
        popups = &UI::BuildPopupsLayer(layer);
        Core::ServiceLocator::BindServicesFromComponent(*popups);
        screens = &frames.Create("Screens").AddComponent<RecordingScreens>();
        // Bound in place of a real screen service, so a request for the colouring screen ends up
        // in `screens->shown` and `screens->data`, where the tests read it.
        Core::ServiceLocator::Bind<UI::IScreenService>(screens);
        frames.Step();
    }
    // The popup shown with its data, its picture loaded (or failed) and its cover faded.
    template <class TPopup>
    TPopup& Open(POPUP id, UI::PopupArgs data) {
        // The task completes when the popup is shown, which can be before its picture has arrived,
        // hence the second wait below.
        Engine::Task<void> shown = popups->ShowPopupAsyncWithParams(id, UI::PopupShow::STACK, data);
        EXPECT_TRUE(frames.RunUntil([&] { return shown.IsCompleted(); }));
        auto* popup = popups->GetCurrentPopup<TPopup>();
        // EXPECT rather than ASSERT: the gtest ASSERT macros return void and cannot be used in a
        // function that returns a reference.
        EXPECT_NE(popup, nullptr);
        // A failed load ends the wait as well, so this helper also serves the tests of pictures
        // that cannot be loaded.
        EXPECT_TRUE(frames.RunUntil([&] { return popup->Pattern() || popup->PictureFailed(); }));
        SettleLoads();
        return *popup;
    }
    // Takes the id as std::string, so a literal is converted before it goes into the std::any. The
    // any keeps the exact type it is given, and a const char* inside it would not match a cast to
    // std::string.
    PopupFillProgress& OpenFillProgress(const std::string& id, bool justCompleted) {
        return Open<PopupFillProgress>(POPUP::PopupFillProgress, {std::any(id), std::any(justCompleted)});
    }
    // Visibility and usability are separate flags: a hidden button can still be interactable, and
    // a shown one can be switched off while a video is made.
    static bool Shown(const Engine::Ref<Engine::UI::Button>& button) { return button->GameObject().ActiveSelf(); }
    static bool Usable(const Engine::Ref<Engine::UI::Button>& button) { return button->Interactable(); }
    // This is the count kept by `contents`, not the number of pointers to the picture: the popup
    // and its replay both point at one picture while the count is 1.
    int References(const std::string& id) const { return contents->GetReferencesCount(id); }
    // Game seconds in frames of a tenth of a second (a frame's game time is capped).
    void Pass(double seconds) {
        // The small tolerance absorbs the rounding error of adding 0.1 repeatedly; without it an
        // extra frame could slip in. Pass(0.2) steps two frames, Pass(4.9) forty-nine.
        for (double passed = 0.0; passed < seconds - 1e-9; passed += 0.1) frames.Step(1, 0.1);
    }

    // A finished colour-by-number picture on the device: a 16 x 16 key of three segments in two
    // colours, its meta, and a progress that coloured the upper one first, then the lower two.
    void FinishColouredPicture(const std::string& id) {
        // The key, the segment lists and the progress below describe the same three segments and
        // must be changed together.
        Engine::Image key(16, 16, Engine::PixelFormat::RGB24);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                // Red is the colour number counted from 1, green the segment within that colour.
                // Texel (9, 2) becomes {1, 1}, the second segment of the first colour; texel (3,
                // 10) becomes {2, 0}, the first segment of the second colour.
                const Engine::Color32 texel = y >= 8 ? Engine::Color32{2, 0, 0, 255}
                                                     : Engine::Color32{1, static_cast<uint8_t>(x >= 8 ? 1 : 0), 0, 255};
                key.SetPixel32(x, y, texel);
            }
        }
        using Tintora::Coloring::PatternMetaData;
        using Tintora::Coloring::SegmentModel;
        std::vector<PatternMetaData::SegmentsList> lists(2);
        // Each segment repeats its key texel, its pixel count and its lowest corner. The two of
        // the first colour are 8 x 8 = 64 pixels, starting at x 0 and x 8; the one of the second
        // colour is 16 x 8 = 128 pixels, starting at y 8.
        lists[0].Segments = {SegmentModel({1, 0, 0, 0}, 64, 0, 0, 1), SegmentModel({1, 1, 0, 0}, 64, 8, 0, 1)};
        lists[1].Segments = {SegmentModel({2, 0, 0, 0}, 128, 0, 8, 1)};
        const PatternMetaData meta(id, {{200, 30, 30, 255}, {30, 200, 30, 255}}, std::move(lists), 1, false);
        const std::filesystem::path folder = DeviceFolder(id);
        // A failed ASSERT leaves this helper, not the calling test, which would go on with an
        // incomplete folder and report further failures.
        ASSERT_TRUE(Engine::Files::CreateDirectories(folder));
        ASSERT_TRUE(Engine::Files::WriteBytesAtomic(folder / "segments.png", Engine::EncodePng(key).bytes));
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(folder / "meta", meta.ToJsonText()));
        // Two numberings meet here. `_segmentsColored` counts segments within each colour: 0 and 1
        // in the first, 0 in the second. `_segmentsColoredHistory` counts across both lists, so 2
        // is the upper segment and 0 and 1 are the lower two.
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(
            folder / "progressmeta",
            R"({"_segmentsColored":[{"SegmentsID":[0,1]},{"SegmentsID":[0]}],"_segmentsColoredHistory":[2,0,1],)"
            R"("_coloredMinutes":1,"_boosterUsedCount":0,"_protectedColors":[],"_misscoloredPixels":[]})"));
        // Names the three files written above, with progressmeta marked as the progress file. A
        // file renamed there has to be renamed here too.
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(
            folder / "manifest",
            R"({"_version":1,"_filesList":[{"FileName":"segments.png","Format":1,"Priority":0,"ProgressFile":false},)"
            R"({"FileName":"meta","Format":0,"Priority":0,"ProgressFile":false},)"
            R"({"FileName":"progressmeta","Format":0,"Priority":0,"ProgressFile":true}]})"));
        // The finished mark is a file of its own beside the manifest, and it is not listed in it.
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(folder / "completed", "done"));
    }
    // The two popups of a finished picture, each with the second part of its show data.
    static std::vector<std::pair<POPUP, std::any>> PopupsOfAFinishedPicture() {
        // The second value differs in type as well as meaning: a bool (just completed or not) for
        // the one popup, a std::string for the other. Swapping them would hand a popup an std::any
        // of the wrong type.
        return {{POPUP::PopupFillProgress, std::any(false)}, {POPUP::PopupContinueColoring, std::any(std::string("All"))}};
    }
    // Pictures load as the colour-by-number handler makes them.
    void UseColouringPictures() {
        // Call it before a popup opens, so that the picture it loads comes as a colouring pattern
        // with a history to replay.
        frames.Create("Handler").AddComponent<ContentApp::ContentLoadHandlerNumbers>(Coloring::PatternPictureClass());
    }
    static Coloring::ColoringControllerFillAnimation& Replay(const PicturePopup& popup) {
        return *popup._coloringControllerFillAnimation;
    }
    // Waits for the start first: before the replay begins IsReplaying() is false too, and a lone
    // wait for the end would succeed at once. Returns false if either wait gives up.
    bool ReplayEnds(const PicturePopup& popup) {
        return frames.RunUntil([&] { return Replay(popup).IsReplaying(); }) &&
               frames.RunUntil([&] { return !Replay(popup).IsReplaying(); });
    }

    UI::PopupsManager* popups = nullptr;
    RecordingScreens* screens = nullptr;
};

// Takes the picture's shot and notes whether the replay had ended by then.
class RecordingSnapshot final : public Engine::Component, public IPictureSnapshot {
public:
    ContentApp::TexturePtr TakeScreenShoot(int resolution) override {
        // True means the shot was taken mid-replay. With `replay` unset the entry is false, so a
        // test has to set it before sharing for the result to mean anything.
        shotWhileReplaying.push_back(replay && replay->IsReplaying());
        return std::make_shared<Engine::Texture2D>(resolution, resolution, Engine::PixelFormat::RGB24);
    }
    // Set by the test to the popup's own replay.
    Engine::Ref<Coloring::ColoringControllerFillAnimation> replay;
    // One entry for each shot, in the order they were taken.
    std::vector<bool> shotWhileReplaying;
};

// Records the replay into nothing; stopping it hands a path back.
class RecordingVideo final : public Engine::Component, public IVideoMaker {
public:
    // Just keeps the callback; nothing is reported until Stop.
    void Run(std::function<void(const std::string&)> callbackComplete) override { _complete = std::move(callbackComplete); }
    // Calls back before it returns, so the share has its path by the time `stops` is seen to
    // change. A Stop with no Run before it is counted but reports nothing.
    void Stop() override {
        ++stops;
        if (_complete) _complete("video.mp4");
    }
    int stops = 0;

private:
    std::function<void(const std::string&)> _complete;
};

}  // namespace

TEST_F(PicturePopupsTest, TheReplayHoldsThePopupsReferenceReplaysTheHistoryAndGivesItBackOnce) {
    FinishColouredPicture("tulip");
    UseColouringPictures();
    Start();
    const auto shows = PopupsOfAFinishedPicture();
    for (const auto& [show, second] : shows) {
        SCOPED_TRACE(EnumToString(show));
        // Cleared for each popup, so that the log check at the end of the round concerns this
        // popup alone.
        log.Clear();
        PicturePopup& popup = Open<PicturePopup>(show, {std::any(std::string("tulip")), second});
        ASSERT_NE(popup.ReplayedPicture(), nullptr);
        // Both pointers lead to the same picture while the count stays at 1, so the replay works
        // on the popup's reference and takes none itself.
        EXPECT_EQ(Replay(popup).HeldPicture(), popup.ReplayedPicture()) << "the replay holds the popup's reference";
        EXPECT_EQ(References("tulip"), 1);
        ASSERT_TRUE(ReplayEnds(popup));
        // The three entries are those of the saved history 2, 0, 1. A replay that consumed or
        // appended to the picture's own history would change the size.
        EXPECT_EQ(popup.ReplayedPicture()->ProgressMetaData().SegmentsColoredHistory().size(), 3u)
            << "the replay leaves the picture's progress alone";
        popup.CloseForced();
        frames.Step(3);
        EXPECT_EQ(References("tulip"), 0) << "given back with the popup";
        EXPECT_FALSE(log.ContainsSubstring("is not loaded")) << "and only once";
    }
}

// A popup closed in the frames between its picture's arrival and the start of its replay (the
// player taps Continue at once) starts no replay on its put-away stage, whichever frame it goes in.
TEST_F(PicturePopupsTest, APopupClosedBeforeItsReplayStartsStartsNone) {
    FinishColouredPicture("tulip");
    UseColouringPictures();
    Start();
    const auto shows = PopupsOfAFinishedPicture();
    for (const auto& [show, second] : shows) {
        // Five closing moments for each of two popups, ten openings in all, since the replay's
        // start may fall a few frames after the picture's arrival.
        for (int framesOpen = 0; framesOpen <= 4; ++framesOpen) {
            SCOPED_TRACE(EnumToString(show) + " closed after " + std::to_string(framesOpen) + " frames");
            // Shown without Open, which would also wait for the loads to settle and the cover to
            // fade, and so step past the moment this test is after.
            Engine::Task<void> shown = popups->ShowPopupAsyncWithParams(
                show, UI::PopupShow::STACK, UI::PopupArgs{std::any(std::string("tulip")), second});
            ASSERT_TRUE(frames.RunUntil([&] { return shown.IsCompleted(); }));
            auto* popup = popups->GetCurrentPopup<PicturePopup>();
            ASSERT_NE(popup, nullptr);
            ASSERT_TRUE(frames.RunUntil([&] { return popup->ReplayedPicture() != nullptr; }));
            frames.Step(framesOpen);
            // Cleared after the open frames and just before the close, so messages from a replay
            // that had rightly begun are not counted.
            log.Clear();
            popup->CloseForced();
            // Gives a start that was still pending ample time to show itself in the log.
            frames.Step(30);
            EXPECT_FALSE(log.ContainsSubstring("StartRoutine")) << "no routine on the closed stage";
        }
    }
}

TEST_F(PicturePopupsTest, AnImageShareWaitsForTheForcedEndOfTheReplay) {
    FinishColouredPicture("tulip");
    UseColouringPictures();
    Start();
    PopupFillProgress& popup = OpenFillProgress("tulip", false);
    auto& camera = frames.Create("Snapshot").AddComponent<RecordingSnapshot>();
    camera.replay = popup._coloringControllerFillAnimation;
    // Both the camera and its `replay` are in place before the first click, so the shot goes to
    // the recording fake.
    popup._quadCamera = &camera;
    // The first share has to interrupt a running replay; sharing before it starts or after it ends
    // would not exercise the forced end.
    ASSERT_TRUE(frames.RunUntil([&] { return Replay(popup).IsReplaying(); }));
    // The first share comes mid-replay, the second after the first has finished. Clearing the log
    // in each round keeps the second wait from being met by the first share's line.
    for (int share = 0; share < 2; ++share) {
        log.Clear();
        popup.OnClickShareImage();
        EXPECT_TRUE(frames.RunUntil([&] { return log.ContainsSubstring("Share filepath = "); })) << share;
    }
    EXPECT_EQ(camera.shotWhileReplaying, (std::vector<bool>{false, false})) << "the whole picture, both times";
    EXPECT_TRUE(Engine::Files::Exists(DataFolder() / PopupFillProgress::ScreenshotFile));
}

TEST_F(PicturePopupsTest, AVideoReplaysThePictureAgainWithTheButtonsOffAndKeepsOneReference) {
    FinishColouredPicture("tulip");
    UseColouringPictures();
    Start();
    PopupFillProgress& popup = OpenFillProgress("tulip", false);
    auto& video = frames.Create("Video").AddComponent<RecordingVideo>();
    popup._videoMaker = &video;
    // The opening replay runs to its end first, so what plays after the click is a replay made for
    // the video.
    ASSERT_TRUE(ReplayEnds(popup));
    popup.OnClickShareVideo();
    ASSERT_TRUE(frames.RunUntil([&] { return popup._loadingBtn->GameObject().ActiveSelf(); }));
    EXPECT_FALSE(Usable(popup._shareImageBtn));
    EXPECT_FALSE(Usable(popup._shareVideoBtn));
    EXPECT_FALSE(Shown(popup._deleteBtn)) << "the loading button in its place";
    // Read while the video is still being made, when a second load of the picture would show as a
    // count of 2.
    EXPECT_EQ(References("tulip"), 1) << "the same picture again: no second reference";
    // The fake's Stop is the end of the recording; the buttons are expected back by the time it is
    // seen.
    ASSERT_TRUE(frames.RunUntil([&] { return video.stops == 1; }));
    EXPECT_TRUE(Usable(popup._shareVideoBtn));
    EXPECT_TRUE(Shown(popup._deleteBtn));
    EXPECT_TRUE(Shown(popup._colorAgainBtn));
    EXPECT_FALSE(Shown(popup._loadingBtn));
    EXPECT_TRUE(log.Contains("Share filepath = video.mp4"));

    popup.OnClickDelete();
    ASSERT_TRUE(frames.RunUntil([&] { return popups->GetCurrentPopup<UI::PopupConfirm>() != nullptr; }));
    // The confirmation is already the current popup; these frames let the picture popup finish
    // going, so the count of 1 that follows is the confirmation's alone.
    frames.Step(20);
    EXPECT_EQ(References("tulip"), 1) << "the popup's went with it; the confirmation holds its own";
    popups->GetCurrentPopup<UI::PopupConfirm>()->AcceptClicked();
    frames.Step(20);
    EXPECT_EQ(References("tulip"), 0);
    EXPECT_FALSE(Engine::Files::DirectoryExists(DeviceFolder("tulip")));
    // The log is not cleared in this test, so this covers the video as well as the deletion.
    EXPECT_FALSE(log.ContainsSubstring("is not loaded")) << "nothing given back twice";
}

TEST_F(PicturePopupsTest, TheControlsFollowThePicturesStateAndWhetherItWasJustCompleted) {
    FinishPicture("cat");
    StartPicture("dog");
    Start();
    struct Case {
        const char* id;
        bool justCompleted;
        // Expected visibility, in the order of the checks below. The last row, {"cat", true, true,
        // false, true, false, false}, reads: just completed, share panel and done button shown;
        // continue, colour again and delete hidden.
        bool share, continueButton, done, colorAgain, deleteButton;
    };
    const Case cases[] = {
        {"cat", false, true, false, false, true, true},  // completed, from the catalogue
        {"dog", false, false, true, false, false, true}, // not completed on the device
        {"cat", true, true, false, true, false, false},  // finished a moment ago
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.id << " just completed " << c.justCompleted);
        PopupFillProgress& popup = OpenFillProgress(c.id, c.justCompleted);
        EXPECT_EQ(popup._sharePanel->ActiveSelf(), c.share);
        EXPECT_EQ(Shown(popup._continueColorBtn), c.continueButton);
        EXPECT_EQ(Shown(popup._completeBtn), c.done);
        EXPECT_EQ(Shown(popup._colorAgainBtn), c.colorAgain);
        EXPECT_EQ(Shown(popup._deleteBtn), c.deleteButton);
        // Checked in all three cases, also where the button is hidden, because interactability is
        // independent of visibility.
        EXPECT_TRUE(Usable(popup._continueColorBtn)) << "usable once the picture is there";
        EXPECT_EQ(References(c.id), 1) << "the popup's reference";
        popup.CloseForced();
        frames.Step(2);
        // Cat is opened twice in this table, so a reference left over from its first case would
        // also spoil the count in its second.
        EXPECT_EQ(References(c.id), 0) << "given back with the popup";
    }
}

TEST_F(PicturePopupsTest, AfterAFailedLoadThePopupsOfferNothingToDoWithThePicture) {
    Start();
    // Neither on the device nor on the CDN: the load fails.
    PopupFillProgress& fill = OpenFillProgress("fox", false);
    EXPECT_TRUE(fill.PictureFailed());
    EXPECT_FALSE(Shown(fill._continueColorBtn));
    EXPECT_FALSE(Shown(fill._colorAgainBtn));
    EXPECT_FALSE(fill._sharePanel->ActiveSelf());
    EXPECT_TRUE(Shown(fill._deleteBtn));
    // The handler is called directly although its button is hidden: it has to refuse by itself
    // when there is no picture, not rely on the button being out of reach.
    fill.OnClickContinueColor();
    EXPECT_TRUE(screens->shown.empty());
    frames.Step(3);

    auto& again = Open<PopupContinueColoring>(POPUP::PopupContinueColoring, {std::any(std::string("fox")), std::any(std::string("All"))});
    EXPECT_FALSE(Shown(again._continueColorBtn));
    EXPECT_FALSE(Shown(again._colorAgainBtn));
    EXPECT_TRUE(Shown(again._deleteBtn));
    // The same check for the other popup, through its colour again handler.
    again.OnClickColorAgain();
    EXPECT_TRUE(screens->shown.empty());
}

TEST_F(PicturePopupsTest, ContinueGivesTheColouringScreenAReferenceOfItsOwn) {
    StartPicture("dog");
    Start();
    PopupFillProgress& popup = OpenFillProgress("dog", false);
    popup.OnClickContinueColor();
    EXPECT_EQ(screens->shown.size(), 1u);
    EXPECT_EQ(screens->shown.back(), SCREEN::Coloring);
    // The pointer form of any_cast yields null on a type mismatch instead of throwing, so the next
    // assertion also checks that the screen is handed exactly a ContentPtr.
    const auto* picture = std::any_cast<ContentApp::ContentPtr>(&screens->data.back());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ((*picture)->ID(), "dog");
    // Enough frames for the popup to hide and give its reference back. A screen sharing that
    // reference instead of having its own would leave the count at 0.
    frames.Step(30);
    EXPECT_EQ(References("dog"), 1) << "the popup's went with it; the screen's stays";
}

TEST_F(PicturePopupsTest, ColourAgainRemovesTheFinishedMarkBeforeTheScreenOpens) {
    FinishPicture("cat");
    Start();
    PopupFillProgress& popup = OpenFillProgress("cat", false);
    popup.OnClickColorAgain();
    // No frame is stepped between the click and these checks: the mark is gone and the screen
    // requested by the time the handler returns.
    EXPECT_FALSE(Engine::Files::Exists(DeviceFolder("cat") / "completed"));
    EXPECT_EQ(screens->shown.back(), SCREEN::Coloring);
}

// "Colour again" empties the history the replay reads; the replay stops before, and nothing of
// it runs while the popup plays its hide animation.
TEST_F(PicturePopupsTest, ColourAgainWhileTheReplayFillsStopsTheReplayBeforeThePictureRestarts) {
    // A picture for each popup: the colouring screen keeps the restarted one loaded.
    const std::pair<POPUP, std::string> shows[] = {{POPUP::PopupFillProgress, "tulip"}, {POPUP::PopupContinueColoring, "rose"}};
    for (const auto& [show, id] : shows) FinishColouredPicture(id);
    UseColouringPictures();
    Start();
    for (const auto& [show, id] : shows) {
        SCOPED_TRACE(EnumToString(show));
        const bool fill = show == POPUP::PopupFillProgress;
        PicturePopup& popup = Open<PicturePopup>(show, {std::any(id), fill ? std::any(false) : std::any(std::string("All"))});
        Coloring::ColoringControllerFillAnimation& replay = Replay(popup);
        // Clicks at a moment when the replay is busy with a segment, the case in which emptying
        // the history underneath it matters.
        ASSERT_TRUE(frames.RunUntil([&] { return replay.IsBakePending(); })) << "the first fill grows";
        // A shared pointer of the test's own, so the picture's progress can still be read whatever
        // the popup lets go of.
        const std::shared_ptr<Coloring::Pattern> picture = popup.ReplayedPicture();
        // A Ref tests false once its object is destroyed, which is how the end of the popup is
        // seen below. The plain references `popup` and `replay` must not be used after those
        // frames.
        const Engine::Ref<PicturePopup> open = &popup;
        // OnClickColorAgain is called on the concrete popup type. The casts hold because the POPUP
        // id that was opened decides that type.
        if (fill) {
            static_cast<PopupFillProgress&>(popup).OnClickColorAgain();
        } else {
            static_cast<PopupContinueColoring&>(popup).OnClickColorAgain();
        }
        // Read straight after the click, with no frame in between: the replay has stopped and the
        // history is empty within the handler itself.
        EXPECT_FALSE(replay.IsReplaying());
        EXPECT_TRUE(picture->ProgressMetaData().SegmentsColoredHistory().empty()) << "restarted";
        frames.Step(60);
        EXPECT_FALSE(open) << "the popup has gone";
        EXPECT_EQ(screens->shown.back(), SCREEN::Coloring);
    }
}

TEST_F(PicturePopupsTest, DeletingGivesBackExactlyOneReferenceWhetherAcceptedOrNot) {
    FinishPicture("cat");
    Start();
    // Declining has to come first: accepting deletes the device folder, and the second round needs
    // it to be there still.
    for (bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "accepted" : "declined");
        log.Clear();
        PopupFillProgress& popup = OpenFillProgress("cat", false);
        ASSERT_EQ(References("cat"), 1);
        ASSERT_TRUE(Engine::Files::DirectoryExists(DeviceFolder("cat")));
        popup.OnClickDelete();
        frames.RunUntil([&] { return popups->GetCurrentPopup<UI::PopupConfirm>() != nullptr; });
        frames.Step(20);
        auto* confirm = popups->GetCurrentPopup<UI::PopupConfirm>();
        ASSERT_NE(confirm, nullptr);
        // The picture popup has handed its reference over, so the count stays at 1 throughout: 2
        // would mean an extra one was taken, 0 that the picture was given up before the answer.
        EXPECT_EQ(References("cat"), 1) << "the confirmation holds the popup's reference";
        if (accept) {
            confirm->AcceptClicked();
        } else {
            confirm->DeclineClicked();
        }
        frames.Step(20);
        EXPECT_EQ(References("cat"), 0);
        // Declined keeps the folder, accepted removes it; the reference is given back either way.
        EXPECT_EQ(Engine::Files::DirectoryExists(DeviceFolder("cat")), !accept);
        EXPECT_FALSE(log.ContainsSubstring("is not loaded")) << "nothing given back twice";
    }
}

TEST_F(PicturePopupsTest, ASecondGiveBackIsAWarningAndTakesNoOtherHoldersReference) {
    StartPicture("dog");
    Start();
    Engine::Task<ContentApp::ContentPtr> load = contents->LoadContentWithFactoryAsync(
        "dog", PictureFactory(), nullptr, "");
    ASSERT_TRUE(frames.RunUntilDone(load));
    // The load's reference and this one make 2. The first Release takes the count to 1, and the
    // second Release, Forget and the destructor must all leave it there, as that last one belongs
    // to the other holder.
    contents->IncreaseReferences("dog");  // another holder
    {
        PictureReference held(*contents, load.Result());
        held.Release();
        EXPECT_EQ(References("dog"), 1);
        held.Release();
        held.Forget();
        EXPECT_EQ(References("dog"), 1);
        EXPECT_TRUE(log.ContainsSubstring("PictureReference: release dog: its reference is given back already"));
    }
    EXPECT_EQ(References("dog"), 1) << "nothing more when it goes";
}

// Both popups show the picture as the player left it (the device copy's preview, the one its
// cell shows) on their cover from the start, while the picture loads for the replay, and let it
// go once the cover has faded. A hidden picture without a saved preview shows the hidden
// pictures' one, never its published picture. The previews differ by size.
TEST_F(PicturePopupsTest, TheCoverShowsThePicturesSavedPreviewUntilItHasFaded) {
    // The width of the cover's texture tells where it came from: 24 is the published preview, 16
    // the device copy's, 32 the one for hidden pictures. JPEG keeps an image's size exactly, but
    // not its colours.
    constexpr int Published = 24, Saved = 16, HiddenOnes = 32;
    FinishPicture("cat");
    StartPicture("dog");
    StartPicture("owl");
    Start({Picture("cat"), Picture("dog"), Picture("owl", {{"IsHiddenPattern", true}})});
    // Published after Start, which has already put out default previews for cat and dog; these
    // take their place. Owl gets one too, so that its cover could show the wrong picture if the
    // hidden flag were ignored.
    for (const char* id : {"cat", "dog", "owl"}) PublishPreview(id, {200, 60, 40, 255}, Published);
    Engine::Image saved(Saved, Saved, Engine::PixelFormat::RGB24);
    saved.Fill({40, 60, 200, 255});
    // Owl is left out on purpose of the case: with no saved preview it has to fall back to the
    // hidden pictures' one.
    for (const char* id : {"cat", "dog"}) {
        ASSERT_TRUE(Engine::Files::WriteBytesAtomic(DeviceFolder(id) / "preview.jpg", Engine::EncodeJpeg(saved).bytes));
    }
    Engine::Image hidden(HiddenOnes, HiddenOnes, Engine::PixelFormat::RGB24);
    ASSERT_TRUE(Engine::Files::WriteBytesAtomic(CdnFolder() / ContentApp::ContentAppConstants::ContentHiddenPatternPath,
                                                Engine::EncodeJpeg(hidden).bytes));
    struct Case {
        POPUP popup;
        const char* id;
        std::any second;
        int previewSide;
    };
    const Case cases[] = {
        {POPUP::PopupFillProgress, "cat", std::any(false), Saved},
        {POPUP::PopupContinueColoring, "dog", std::any(std::string("All")), Saved},
        {POPUP::PopupContinueColoring, "owl", std::any(std::string("All")), HiddenOnes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Engine::Task<void> shown =
            popups->ShowPopupAsyncWithParams(c.popup, UI::PopupShow::STACK, UI::PopupArgs{std::any(std::string(c.id)), c.second});
        ASSERT_TRUE(frames.RunUntil([&] { return shown.IsCompleted(); }));
        auto* popup = popups->GetCurrentPopup<PicturePopup>();
        ASSERT_NE(popup, nullptr);
        Engine::UI::Image& cover = *popup->_hidePanel;
        ASSERT_TRUE(frames.RunUntil([&] { return cover.GetSprite() != nullptr; }));
        EXPECT_EQ(cover.GetSprite()->GetTexture()->Width(), c.previewSide);
        EXPECT_EQ(cover.GetColor().a, 1.0f) << "whole, the picture not in yet";
        // The picture loads beside the preview and may come first; what matters is that the cover
        // stays whole until the picture is in.
        bool fadedBeforeThePicture = false;
        // The condition doubles as a probe: on each evaluation it notes a cover that is already
        // fading with no picture in, then reports whether the fade is complete.
        ASSERT_TRUE(frames.RunUntil([&] {
            if (cover.GetColor().a < 1.0f && !popup->Pattern()) fadedBeforeThePicture = true;
            return cover.GetColor().a == 0.0f;
        }));
        EXPECT_FALSE(fadedBeforeThePicture) << "the cover fades only once the picture is in";
        EXPECT_EQ(cover.GetSprite(), nullptr) << "let go once faded";
        popup->CloseForced();
        frames.Step(3);
    }
}

TEST_F(PicturePopupsTest, TheCoverFadesOnUnscaledTime) {
    FinishPicture("cat");
    Start();
    Engine::Task<void> shown =
        popups->ShowPopupAsyncWithParams(POPUP::PopupFillProgress, UI::PopupShow::STACK,
                                         UI::PopupArgs{std::any(std::string("cat")), std::any(false)});
    frames.RunUntil([&] { return shown.IsCompleted(); });
    auto* popup = popups->GetCurrentPopup<PopupFillProgress>();
    ASSERT_TRUE(frames.RunUntil([&] { return popup->Pattern() != nullptr; }));
    // The saved preview is decoded on a worker: the fade begins once it has settled.
    ASSERT_TRUE(frames.RunUntil([&] { return popup->CoverFadeStarted(); }));
    ASSERT_EQ(popup->_hidePanel->GetColor().a, 1.0f);
    // Scaled time stands still from here on, so any further change in alpha has to come from
    // unscaled time.
    frames.loop.FrameTime().SetTimeScale(0.0);
    frames.StepFrame(1.0 / 60.0);
    // The fade runs at 4 per second, a quarter of a second in all: one frame of 1/60 s takes off
    // 4/60, leaving about 0.933.
    EXPECT_NEAR(popup->_hidePanel->GetColor().a, 1.0f - 4.0f / 60.0f, 1e-4f);
    // Two seconds, far beyond the quarter needed. The exact 0 afterwards shows that alpha stops
    // there and does not go below.
    for (int i = 0; i < 120; ++i) frames.StepFrame(1.0 / 60.0);
    EXPECT_EQ(popup->_hidePanel->GetColor().a, 0.0f);
}

// Its preview is decoded at the size the panel shows it.
TEST_F(PicturePopupsTest, TheContinuePanelShowsTheLastSavedUnfinishedPictureAndHidesWhenItsPageGoes) {
    StartPicture("cat");
    StartPicture("dog");
    const auto now = std::filesystem::file_time_type::clock::now();
    // The manifest's write time decides which picture was saved last. Setting both explicitly
    // makes dog the later by five minutes, whatever order the files were written in.
    std::filesystem::last_write_time(DeviceFolder("cat") / "manifest", now - std::chrono::minutes(5));
    std::filesystem::last_write_time(DeviceFolder("dog") / "manifest", now);
    Start();
    // Replaces the preview Start published with a large one, so that decoding at a reduced size
    // can be told from decoding in full.
    PublishPreview("dog", {200, 60, 40, 255}, 640);
    for (bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "leaving the page" : "staying");
        Engine::SceneObject& panelObject = FillingChild(*canvas, "ContinuePanel");
        // Kept inactive while its fields are wired, so the panel does not begin its work before
        // the animator, the preview and the page are set.
        panelObject.SetActive(false);
        auto& animator = panelObject.AddComponent<Engine::Animator>();
        animator.SetController(Engine::AnimatorBuilder()
                                   .State("Idle", 0.0)
                                   .State(ContinueColoring::ShowState, 0.0)
                                   .State(ContinueColoring::HideState, 0.0)
                                   .State(ContinueColoring::QuickHideState, 0.0)
                                   .Build());
        auto& panel = panelObject.AddComponent<ContinueColoring>();
        panel._animator = &animator;
        Engine::SceneObject& preview = FillingChild(panelObject, "Preview");
        Engine::UI::SetSizeWithCurrentAnchors(preview, Engine::UI::Axis::Horizontal, 150.0f);
        Engine::UI::SetSizeWithCurrentAnchors(preview, Engine::UI::Axis::Vertical, 150.0f);
        panel._contentPreview = &preview.AddComponent<Engine::UI::RawImage>();
        auto& page = FillingChild(*canvas, "Catalog").AddComponent<Page>();
        panel._page = &page;
        panelObject.SetActive(true);
        // Together with the 0.2 s below this brackets the delay: still idle after 4.9 s, shown by
        // 5.1 s.
        Pass(4.9);
        EXPECT_EQ(animator.CurrentStateName(), "Idle");
        Pass(0.2);
        EXPECT_EQ(animator.CurrentStateName(), ContinueColoring::ShowState);
        EXPECT_EQ(panel.ShownPicture(), "dog");
        if (leave) {
            page.Hide();
            // No frame is stepped after Hide, so the quick hide happens in direct response to the
            // page going.
            EXPECT_EQ(animator.CurrentStateName(), ContinueColoring::QuickHideState);
            // Longer than the time after which a panel left alone hides, so a leftover timer would
            // have switched the state to HideState by now.
            Pass(6.0);
            EXPECT_EQ(animator.CurrentStateName(), ContinueColoring::QuickHideState);
        } else {
            SettleLoads();
            ASSERT_NE(panel._contentPreview->GetTexture(), nullptr);
            // An eighth, 80, would be too small for the 150 panel, and a half, 320, larger than it
            // needs.
            EXPECT_EQ(panel._contentPreview->GetTexture()->Width(), 160);  // a quarter of 640 covers 150
            Pass(5.0);
            EXPECT_EQ(animator.CurrentStateName(), ContinueColoring::HideState);
        }
        // Both objects go before the next round, which builds a panel and a page of its own on the
        // same canvas.
        Engine::DestroyImmediate(panelObject);
        Engine::DestroyImmediate(page.GameObject());
    }
}
