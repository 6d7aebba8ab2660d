// The popups of the editor's runs: the progress popup follows a run ("{0:F2}%" and the step
// text), complete closes it, and a failure shows the error popup with the message (and the
// colour at fault as a swatch) and closes the progress popup. A progress popup gone before the
// failure still leaves the error shown.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/services/ServiceLocator.h"
#include "engine/io/Resources.h"
#include "engine/ui/UiSystem.h"
#include "support/SteppedLoop.h"
#include "tools/editor/EditorPopups.h"
#include "ui/popups/GenericPopups.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::Tools::Editor {
namespace {

// Plays the part of a run by calling the callbacks of OpenProgressPopup by hand, then reads the
// result back through the popups manager. The fixture registers the prefabs and adds the popups
// layer before it fetches the manager, so a test can open a popup at once. Opening and closing
// take frames of the stepped loop, and CloseFrames is how many a test lets pass before it expects
// a popup to be gone.
constexpr int CloseFrames = 120;

class EditorPopups : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Resources::SetRoot(TINTORA_ASSETS_DIR);
        frames.loop.Ui().SetScreen({Engine::Vector2{1080.0f, 1920.0f}});
        RegisterEditorPopupPrefabs(frames.loop.PrefabRegistry());
        AddEditorPopupsLayer(frames.Create("ContentEditor"));
        popups = Core::ServiceLocator::Get<UI::IPopupsManager>();
        ASSERT_NE(popups, nullptr);
    }

    // Asks the manager anew on each call, so the answer is about the popup that is current at that
    // moment, and null once there is none of this type.
    UI::PopupProgress* Progress() const { return popups->GetCurrentPopup<UI::PopupProgress>(); }
    UI::PopupError* Error() const { return popups->GetCurrentPopup<UI::PopupError>(); }

    TestSupport::SteppedLoop frames;
    // Borrowed from the service locator in SetUp; the fixture doesn't own it.
    UI::IPopupsManager* popups = nullptr;
};

TEST_F(EditorPopups, ProgressShowsTheFractionAsAPercentWithTwoDecimalsAndTheStepText) {
    EditorRunCallbacks callbacks = OpenProgressPopup();
    ASSERT_NE(Progress(), nullptr);
    EXPECT_TRUE(popups->IsPopupShowing(POPUP::PopupProgress));
    callbacks.progress(0.12345f, "1/2: boat");
    frames.Step();
    // 0.12345 is 12.345 percent, which two decimals round up to 12.35.
    EXPECT_EQ(Progress()->_progressText->GetText(), "12.35%");
    EXPECT_EQ(Progress()->_messageText->GetText(), "1/2: boat");
    EXPECT_FLOAT_EQ(Progress()->_progressImage->FillAmount(), 0.12345f);
    callbacks.progress(1.0f, "2/2: house");
    // No frame is stepped after the second report, so the callback itself has to write the text.
    EXPECT_EQ(Progress()->_progressText->GetText(), "100.00%");
}

TEST_F(EditorPopups, CompleteClosesTheProgressPopup) {
    EditorRunCallbacks callbacks = OpenProgressPopup();
    frames.Step();
    callbacks.complete();
    frames.Step(CloseFrames);
    EXPECT_FALSE(popups->IsPopupShowing(POPUP::PopupProgress));
    EXPECT_EQ(popups->GetOpenPopupsCount(), 0);
    // A late report of a closed popup touches nothing.
    callbacks.progress(0.5f, "late");
    callbacks.complete();
}

// The name becomes the ending of the generated test's name; an empty colour stands for a failure
// that has no colour at fault.
struct FailCase {
    const char* name;
    std::optional<Engine::Color32> color;
};

class EditorPopupsFail : public EditorPopups, public ::testing::WithParamInterface<FailCase> {};

TEST_P(EditorPopupsFail, AFailureShowsTheErrorWithItsSwatchAndClosesTheProgressPopup) {
    EditorRunCallbacks callbacks = OpenProgressPopup();
    frames.Step();
    callbacks.fail("boat:\nthe colour is not in the palette", GetParam().color);
    frames.Step(CloseFrames);
    ASSERT_NE(Error(), nullptr);
    EXPECT_EQ(popups->GetOpenPopupsCount(), 1) << "the progress popup is closed";
    EXPECT_EQ(Error()->_errorText->GetText(), "boat:\nthe colour is not in the palette");
    Engine::UI::Image& swatch = *Error()->_colorImage;
    // The swatch image exists in both cases, and whether its object is active tells them apart.
    EXPECT_EQ(swatch.GameObject().ActiveSelf(), GetParam().color.has_value());
    if (GetParam().color) {
        EXPECT_EQ(swatch.GetColor(), Engine::Color::FromColor32(*GetParam().color));
    }
}

INSTANTIATE_TEST_SUITE_P(Swatch, EditorPopupsFail,
                         ::testing::Values(FailCase{"WithColour", Engine::Color32{200, 10, 30, 255}},
                                           FailCase{"WithoutColour", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorPopups, AFailureAfterTheProgressPopupWentStillShowsTheError) {
    EditorRunCallbacks callbacks = OpenProgressPopup();
    frames.Step();
    // Closes the popup behind the back of the callbacks, which were made for it and are still used
    // below.
    popups->CloseAllPopups();
    frames.Step(CloseFrames);
    ASSERT_EQ(popups->GetOpenPopupsCount(), 0);
    callbacks.fail("boat:\nno source image", std::nullopt);
    frames.Step(CloseFrames);
    ASSERT_NE(Error(), nullptr);
    EXPECT_EQ(Error()->_errorText->GetText(), "boat:\nno source image");
}

}  // namespace
}  // namespace Tintora::Tools::Editor
