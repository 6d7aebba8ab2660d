/*
 * Opens the picture popups and the continue panel in a simulated frame loop, then checks the
 * controls they show, the screens they request and the references they hold. Tests that need
 * pictures saved on the device write them first and then call Start, which brings up the services,
 * the popup layer and a screen service that records requests. Popups are opened through the popup
 * manager, and frames are stepped until the picture has loaded or failed. The reference count kept
 * by the content service is the state most checks turn on: an open popup holds one reference and
 * hands it on or gives it back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "lobby/CatalogWorld.h"
#include "lobby/build/LobbyPrefabs.h"
#include "lobby/popups/ContinueColoring.h"
#include "lobby/popups/PicturePopup.h"
#include "lobby/popups/PictureReference.h"
#include "lobby/popups/PopupFillProgress.h"
#include "ui/GenericPopups.h"
#include "ui/PopupsLayer.h"
#include "ui/PopupsManager.h"

using namespace LobbyTests;

namespace {

// Popup prefabs are registered in the constructor, so they are known before a test can ask for a
// popup. Services wait for Start, which leaves the test room to prepare the device folders.
class PicturePopupsTest : public CatalogWorldTest {
protected:
    PicturePopupsTest() {
        RegisterPopupPrefabs(frames.loop.PrefabRegistry());
        UI::RegisterGenericPopupPrefabs(frames.loop.PrefabRegistry());
    }
    // Only "cat" and "dog" are published and listed, so an id such as "fox" stands for a picture
    // that cannot be loaded.
    void Start() {
        PublishPreview("cat");
        PublishPreview("dog");
        StartServices({{"Content", {Picture("cat"), Picture("dog")}}});
        Engine::SceneObject& layer = frames.Create("PopupsLayer");
        popups = &UI::BuildPopupsLayer(layer);
        Core::ServiceLocator::BindServicesFromComponent(*popups);
        screens = &frames.Create("Screens").AddComponent<RecordingScreens>();
        // Screen requests end up in the recorder's shown and data lists, where tests read the
        // newest entry with back().
        Core::ServiceLocator::Bind<UI::IScreenService>(screens);
        frames.Step();
    }
    // The popup shown with its data, its picture loaded (or failed) and its cover faded.
    template <class TPopup>
    TPopup& Open(POPUP id, UI::PopupArgs data) {
        Engine::Task<void> shown = popups->ShowPopupAsyncWithParams(id, UI::PopupShow::STACK, data);
        EXPECT_TRUE(frames.RunUntil([&] { return shown.IsCompleted(); }));
        auto* popup = popups->GetCurrentPopup<TPopup>();
        EXPECT_NE(popup, nullptr);
        // A failed load ends the wait as well, so tests of failure can use the same helper.
        EXPECT_TRUE(frames.RunUntil([&] { return popup->Pattern() || popup->PictureFailed(); }));
        SettleLoads();
        return *popup;
    }
    // The arguments are positional: the id, then the flag. std::any gives a value back only as its
    // exact type, so the id must go in as a std::string and not as a char pointer.
    PopupFillProgress& OpenFillProgress(const std::string& id, bool justCompleted) {
        return Open<PopupFillProgress>(POPUP::PopupFillProgress, {std::any(id), std::any(justCompleted)});
    }
    static bool Shown(const Engine::Ref<Engine::UI::Button>& button) { return button->GameObject().ActiveSelf(); }
    static bool Usable(const Engine::Ref<Engine::UI::Button>& button) { return button->Interactable(); }
    int References(const std::string& id) const { return contents->GetReferencesCount(id); }
    // Game seconds in frames of a tenth of a second (a frame's game time is capped).
    void Pass(double seconds) {
        // The small tolerance absorbs rounding. Ten additions of 0.1 come to slightly less than
        // 1.0, so without it Pass(1.0) would step eleven frames instead of ten.
        for (double passed = 0.0; passed < seconds - 1e-9; passed += 0.1) frames.Step(1, 0.1);
    }

    // Both pointers are null until Start runs. They point at components on scene objects, and the
    // fixture does not own them.
    UI::PopupsManager* popups = nullptr;
    RecordingScreens* screens = nullptr;
};

}  // namespace

TEST_F(PicturePopupsTest, TheControlsFollowThePicturesStateAndWhetherItWasJustCompleted) {
    FinishPicture("cat");
    StartPicture("dog");
    Start();
    struct Case {
        const char* id;
        bool justCompleted;
        bool share, continueButton, done, colorAgain, deleteButton;
    };
    // "cat" appears twice because the flag alone must change the result: the same finished picture
    // trades colour again and delete for the done button.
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
        // Interactable is separate from being shown, so this holds even in the cases where the
        // continue button is hidden.
        EXPECT_TRUE(Usable(popup._continueColorBtn)) << "usable once the picture is there";
        EXPECT_EQ(References(c.id), 1) << "the popup's reference";
        // The popup has to be gone before the next case, or its reference would be counted
        // together with the next popup's.
        popup.CloseForced();
        frames.Step(2);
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
    // Calling the handler directly goes round the hidden button, so the handler itself must refuse
    // when there is no picture.
    fill.OnClickContinueColor();
    EXPECT_TRUE(screens->shown.empty());
    frames.Step(3);

    // This popup takes a string as its second argument where the fill popup takes a bool.
    auto& again = Open<PopupContinueColoring>(POPUP::PopupContinueColoring, {std::any(std::string("fox")), std::any(std::string("All"))});
    EXPECT_FALSE(Shown(again._continueColorBtn));
    EXPECT_FALSE(Shown(again._colorAgainBtn));
    EXPECT_TRUE(Shown(again._deleteBtn));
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
    // The pointer form of any_cast returns null on a type mismatch instead of throwing, so the
    // assertion below can report it.
    const auto* picture = std::any_cast<ContentApp::ContentPtr>(&screens->data.back());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ((*picture)->ID(), "dog");
    frames.Step(30);
    EXPECT_EQ(References("dog"), 1) << "the popup's went with it; the screen's stays";
}

TEST_F(PicturePopupsTest, ColourAgainRemovesTheFinishedMarkBeforeTheScreenOpens) {
    FinishPicture("cat");
    Start();
    PopupFillProgress& popup = OpenFillProgress("cat", false);
    popup.OnClickColorAgain();
    // No frame is stepped after the click, so the mark must be removed and the screen requested
    // within the handler itself.
    EXPECT_FALSE(Engine::Files::Exists(DeviceFolder("cat") / "completed"));
    EXPECT_EQ(screens->shown.back(), SCREEN::Coloring);
}

TEST_F(PicturePopupsTest, DeletingGivesBackExactlyOneReferenceWhetherAcceptedOrNot) {
    FinishPicture("cat");
    Start();
    // Declining comes first because it leaves the folder in place. After an accepted delete, the
    // check that the folder exists would stop the second pass.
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
        // The count stays at 1 because the reference is handed over. A confirmation that took one
        // of its own beside the popup's would make it 2.
        EXPECT_EQ(References("cat"), 1) << "the confirmation holds the popup's reference";
        if (accept) {
            confirm->AcceptClicked();
        } else {
            confirm->DeclineClicked();
        }
        frames.Step(20);
        EXPECT_EQ(References("cat"), 0);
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
    // The load left one reference and this adds a second. The first Release brings 2 down to 1,
    // and what remains belongs to the other holder.
    contents->IncreaseReferences("dog");  // another holder
    {
        // The inner scope makes the destructor run before the last check, so a release on
        // destruction would show up as 0.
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

TEST_F(PicturePopupsTest, TheCoverFadesOnUnscaledTime) {
    FinishPicture("cat");
    Start();
    // Open is not used here because it also settles the loads, by which time the cover has faded.
    // This test has to stop at the frame where the pattern appears.
    Engine::Task<void> shown =
        popups->ShowPopupAsyncWithParams(POPUP::PopupFillProgress, UI::PopupShow::STACK,
                                         UI::PopupArgs{std::any(std::string("cat")), std::any(false)});
    frames.RunUntil([&] { return shown.IsCompleted(); });
    auto* popup = popups->GetCurrentPopup<PopupFillProgress>();
    ASSERT_TRUE(frames.RunUntil([&] { return popup->Pattern() != nullptr; }));
    // With game time stopped, only unscaled time can move the fade.
    frames.loop.FrameTime().SetTimeScale(0.0);
    frames.StepFrame(1.0 / 60.0);
    // The cover loses 4 alpha per second, so one frame of 1/60 s leaves about 0.933 and the whole
    // fade takes a quarter of a second.
    EXPECT_NEAR(popup->_hidePanel->GetColor().a, 1.0f - 4.0f / 60.0f, 1e-4f);
    for (int i = 0; i < 120; ++i) frames.StepFrame(1.0 / 60.0);
    EXPECT_EQ(popup->_hidePanel->GetColor().a, 0.0f);
}

TEST_F(PicturePopupsTest, TheContinuePanelShowsTheLastSavedUnfinishedPictureAndHidesWhenItsPageGoes) {
    StartPicture("cat");
    StartPicture("dog");
    const auto now = std::filesystem::file_time_type::clock::now();
    // The times are set by hand because files written moments apart could not be relied on to
    // differ. "dog" is the newer by five minutes.
    std::filesystem::last_write_time(DeviceFolder("cat") / "manifest", now - std::chrono::minutes(5));
    std::filesystem::last_write_time(DeviceFolder("dog") / "manifest", now);
    Start();
    for (bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "leaving the page" : "staying");
        Engine::SceneObject& panelObject = FillingChild(*canvas, "ContinuePanel");
        // The object stays inactive until the animator, preview and page are assigned, so the
        // panel does not start with them unset.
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
        panel._contentPreview = &FillingChild(panelObject, "Preview").AddComponent<Engine::UI::RawImage>();
        auto& page = FillingChild(*canvas, "Catalog").AddComponent<Page>();
        panel._page = &page;
        panelObject.SetActive(true);
        // The panel appears after five seconds: 49 frames reach 4.9 s with nothing shown, and two
        // more reach 5.1 s.
        Pass(4.9);
        EXPECT_EQ(animator.CurrentStateName(), "Idle");
        Pass(0.2);
        EXPECT_EQ(animator.CurrentStateName(), ContinueColoring::ShowState);
        EXPECT_EQ(panel.ShownPicture(), "dog");
        if (leave) {
            page.Hide();
            EXPECT_EQ(animator.CurrentStateName(), ContinueColoring::QuickHideState);
            // Six seconds outlast the normal showing time, so an ordinary hide still pending would
            // have replaced the quick one by now.
            Pass(6.0);
            EXPECT_EQ(animator.CurrentStateName(), ContinueColoring::QuickHideState);
        } else {
            SettleLoads();
            EXPECT_NE(panel._contentPreview->GetTexture(), nullptr);
            Pass(5.0);
            EXPECT_EQ(animator.CurrentStateName(), ContinueColoring::HideState);
        }
        Engine::DestroyImmediate(panelObject);
        // The page is a sibling of the panel under the canvas, so destroying the panel does not
        // remove it.
        Engine::DestroyImmediate(page.GameObject());
    }
}
