// The editor's fill-progress button and debug toggle: the button shows the fill-progress popup
// of the packed current picture (its ID, its fill progress and segments), or logs that the
// picture did not load; the toggle shows the packager's debug mode when enabled and hands each
// change back to it while enabled.

#include <gtest/gtest.h>

#include <string>

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/io/Resources.h"
#include "engine/ui/UiSystem.h"
#include "tools/editor/EditorControls.h"
#include "tools/editor/EditorFillProgressPopup.h"
#include "tools/editor/EditorPopups.h"
#include "tools/editor/EditorRoot.h"
#include "tools/packager/PackagerFixture.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::Tools::Editor {
namespace {

using PackagerTests::Blue;
using PackagerTests::Green;
using PackagerTests::Picture;

constexpr const char* Address = "test_boat";

// Puts an EditorRoot into the fixture's loop, with the popup prefabs registered before it and the
// popups manager looked up after it. Keep that order when adding to SetUp.
class EditorControls : public PackagerTests::PackagerTest {
protected:
    void SetUp() override {
        PackagerTest::SetUp();
        Engine::Resources::SetRoot(TINTORA_ASSETS_DIR);
        frames.loop.Ui().SetScreen({Engine::Vector2{1080.0f, 1920.0f}});
        RegisterEditorPopupPrefabs(frames.loop.PrefabRegistry());
        root = &frames.Create(EditorRoot::ObjectName).AddComponent<EditorRoot>();
        popups = Core::ServiceLocator::Get<UI::IPopupsManager>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use popups
        // without checking it.
        ASSERT_NE(popups, nullptr);
    }

    // A blue ground with two green squares: two colours, three segments.
    void PackPicture() {
        // The first square ends at 8 + 16 = 24 and the second begins at 36, so the two greens do
        // not touch and count as separate segments: ground + 2 = 3.
        WriteSource(Address, Picture(64, 64, Blue).Frame().Rect(8, 8, 16, 16, Green).Rect(36, 36, 16, 16, Green));
        ASSERT_TRUE(Prepare(Address));
        ASSERT_TRUE(Pack().ok);
    }

    // The button on the current content, started, then clicked.
    void ClickFillProgress(const std::string& address) {
        // The button is given no address of its own; it works on the service's current content,
        // which therefore has to be set before the click.
        root->Service().SetCurrentContent(address);
        Engine::SceneObject& object = frames.Create("Fill Progress");
        object.AddComponent<Engine::UI::Button>();
        object.AddComponent<EditorPopupFillProgressButton>();
        frames.Step();
        object.GetComponent<Engine::UI::Button>()->OnClick().Invoke();
    }

    // The popup may take some frames to open, so callers test the pointer before they use it.
    EditorFillProgressPopup* Shown() const { return popups->GetCurrentPopup<EditorFillProgressPopup>(); }

    EditorRoot* root = nullptr;
    UI::IPopupsManager* popups = nullptr;
};

TEST_F(EditorControls, ThePackedPictureShowsInTheFillProgressPopupWithItsFigures) {
    PackPicture();
    ClickFillProgress(Address);
    // Waits for the segments text and not just for the popup, because the popup can be current
    // before its figures are filled in.
    ASSERT_TRUE(frames.StepUntil([this] { return Shown() && !Shown()->_segmentsText->GetText().empty(); }));
    EditorFillProgressPopup& popup = *Shown();
    EXPECT_TRUE(popups->IsPopupShowing(POPUP::PopupFillProgress));
    EXPECT_EQ(popup.PictureID(), Address);
    EXPECT_EQ(popup._titleText->GetText(), Address);
    EXPECT_EQ(popup._progressText->GetText(), "Filled: 0.00%");
    EXPECT_EQ(popup._colorsText->GetText(), "Colours: 2");
    EXPECT_EQ(popup._segmentsText->GetText(), "Segments coloured: 0 / 3");
    // One swatch for each of the two colours, not for each segment.
    EXPECT_EQ(popup._swatches->ChildCount(), 2u);
    EXPECT_NE(popup._pictureImage->GetTexture(), nullptr);
}

TEST_F(EditorControls, ThePopupHoldsOneReferenceOnThePictureUntilItCloses) {
    PackPicture();
    ClickFillProgress(Address);
    ASSERT_TRUE(frames.StepUntil([this] { return Shown() && !Shown()->_segmentsText->GetText().empty(); }));
    // Extra frames give the loading time to drop references of its own, so that the count of 1 is
    // the popup's.
    frames.Step(10);
    auto* loader = Core::ServiceLocator::Get<ContentApp::IContentLoadService>();
    EXPECT_EQ(loader->GetReferencesCount(Address), 1);
    Shown()->_closeButton->OnClick().Invoke();
    ASSERT_TRUE(frames.StepUntil([this] { return popups->GetOpenPopupsCount() == 0; }));
    // The reference may be released a little after the popup leaves the open count, so one more
    // frame passes before it is read.
    frames.Step();
    EXPECT_EQ(loader->GetReferencesCount(Address), 0);
}

TEST_F(EditorControls, APictureThatDoesNotLoadIsLoggedAndShowsNoPopup) {
    // Created before the click, so that the message cannot slip past it.
    Engine::LogCapture log;
    ClickFillProgress("no_such_picture");
    ASSERT_TRUE(frames.StepUntil(
        [&log] { return log.Contains("EditorPopupFillProgressButton: Not loading currentContent"); }));
    // A popup that opened late would still turn up within these frames; checking right after the
    // message could miss it.
    frames.Step(10);
    EXPECT_EQ(popups->GetOpenPopupsCount(), 0);
}

// The parameter is the debug mode the service starts with, so showing the mode and changing it are
// tested in both directions.
class EditorDebugToggleTest : public EditorControls, public ::testing::WithParamInterface<bool> {};

TEST_P(EditorDebugToggleTest, TheToggleShowsTheDebugModeAndHandsEachChangeToTheService) {
    const bool initial = GetParam();
    ContentEditorService& service = root->Service();
    service.SetDebugMode(initial);
    Engine::SceneObject& object = frames.Create("Debug");
    // Kept inactive while it is put together, so that _toggle is set before the component is
    // enabled and reads it.
    object.SetActive(false);
    auto& toggle = object.AddComponent<Engine::UI::Toggle>();
    // Starts on the opposite value; otherwise the check after enabling would pass even if the
    // component had not touched the toggle.
    toggle.SetIsOnWithoutNotify(!initial);
    object.AddComponent<EditorDebugToggle>()._toggle = &toggle;
    object.SetActive(true);
    EXPECT_EQ(toggle.IsOn(), initial);
    EXPECT_EQ(service.GetDebugMode(), initial) << "showing the mode does not change it";
    // Unlike SetIsOnWithoutNotify above, this notifies the listeners, which is how the change
    // reaches the service.
    toggle.SetIsOn(!initial);
    EXPECT_EQ(service.GetDebugMode(), !initial);
    toggle.SetIsOn(initial);
    EXPECT_EQ(service.GetDebugMode(), initial);
    object.SetActive(false);
    // The toggle now disagrees with the service. Enabling it again has to settle that in the
    // service's favour, or the stale value would replace the mode.
    toggle.SetIsOn(!initial);
    EXPECT_EQ(service.GetDebugMode(), initial) << "a disabled toggle hands nothing on";
    object.SetActive(true);
    EXPECT_EQ(toggle.IsOn(), initial) << "enabled again, it shows the mode again";
}

// Runs the test for both values of bool and ends the test names in On or Off instead of an index.
INSTANTIATE_TEST_SUITE_P(StartingMode, EditorDebugToggleTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? std::string("On") : std::string("Off"); });

TEST_F(EditorControls, AToggleWithoutItsToggleDoesNothing) {
    Engine::SceneObject& object = frames.Create("Debug");
    // _toggle is left unset, so enabling the component and stepping a frame must work without one
    // and leave the mode off.
    object.AddComponent<EditorDebugToggle>();
    frames.Step();
    EXPECT_FALSE(root->Service().GetDebugMode());
}

}  // namespace
}  // namespace Tintora::Tools::Editor
