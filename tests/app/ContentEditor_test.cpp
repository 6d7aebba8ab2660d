// The content editor in the game's developer mode (--editor): its catalogue lists the source
// folders; a folder that does not pack shows its failure in the error popup; a good one packs
// with its progress shown in the progress popup and opens in the edit scene with its figures
// (and, without the pixel outline, its vector outline over the key texture); from there its
// package opens for test play, where a tap on a segment with its colour picked fills it and the
// fill-progress popup shows it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "ColoringPlaySupport.h"
#include "HeadlessGameTest.h"
#include "PlayedGame.h"
#include "engine/Find.h"
#include "engine/Loop.h"
#include "engine/SceneManager.h"
#include "engine/render/Screenshots.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tools/editor/EditorFillProgressPopup.h"
#include "tools/editor/EditorPopups.h"
#include "tools/editor/EditorRoot.h"
#include "ui/popups/IPopupsManager.h"

namespace AppTests {
namespace {

using Tintora::POPUP;

// The catalogue's entries are found and clicked by these folder names, so each constant serves
// both as a directory under the content folder and as a scene object's name.
constexpr const char* GoodPicture = "vehicle_sailboat";
constexpr const char* BrokenPicture = "broken_picture";
constexpr const char* OutlinedPicture = "outlined_sailboat";
// Build indexes, compared with ActiveScene(); they have to follow the order of the scenes in the
// editor's build.
constexpr int CatalogSceneIndex = 1;
constexpr int EditSceneIndex = 2;
constexpr int TestSceneIndex = 3;
// Upper limit in frames for a step that waits on packing or on opening a package. Each test also
// sizes its whole run from it: 4 * 6000 = 24000 frames.
constexpr int PackFrames = 6000;

// Looks up the object by name, then returns the first text below it whose own object has the child
// name. Gives nullptr while the object or the text is not there, so a step can ask before a popup
// has opened.
Engine::UI::Text* TextNamed(const char* objectName, const char* childName) {
    Engine::SceneObject* object = Engine::Find(objectName);
    if (!object) return nullptr;
    for (Engine::UI::Text* text : object->GetComponentsInChildren<Engine::UI::Text>()) {
        if (text->GameObject().Name() == childName) return text;
    }
    return nullptr;
}

// A missing text and an empty one both come back as an empty string. A caller that compares with
// "not equal" has to rule out the missing case itself.
std::string TextOf(const char* objectName, const char* childName) {
    const Engine::UI::Text* text = TextNamed(objectName, childName);
    return text ? std::string(text->GetText()) : std::string();
}

// Invokes the button's click event directly instead of tapping the screen, so it does not test
// whether a press would reach the button. Returns false while no object of that name has a button,
// which leaves the calling step unfinished.
bool Click(const char* objectName) {
    Engine::SceneObject* object = Engine::Find(objectName);
    auto* button = object ? object->GetComponent<Engine::UI::Button>() : nullptr;
    if (!button) return false;
    button->OnClick().Invoke();
    return true;
}

// The service is dereferenced at once, so this may be called only when the popups manager is
// registered, as it is from the steps of a running game.
Tintora::UI::IPopupsManager& Popups() { return *Tintora::Core::ServiceLocator::Get<Tintora::UI::IPopupsManager>(); }

bool PopupShown(POPUP id) { return Popups().IsPopupShowing(id); }

Engine::UI::Toggle* DebugToggle() {
    Engine::SceneObject* row = Engine::Find("Debug");
    return row ? row->GetComponent<Engine::UI::Toggle>() : nullptr;
}

// Whether the popup's show animation has brought it in whole.
bool FullyShown(const char* popupName) {
    Engine::SceneObject* popup = Engine::Find(popupName);
    auto* group = popup ? popup->GetComponent<Engine::UI::CanvasGroup>() : nullptr;
    // The popup's own object must carry the canvas group: without one, the popup never counts as
    // fully shown.
    return group && group->Alpha() >= 1.0f;
}

// The outline drawing of a picture as the packager reads it: the strokes of its source art.
std::string OutlineOf(const std::string& sourceSvg) {
    // Replaces just six-digit hex fills: fill="#1A2b3C" becomes fill="none", while stroke
    // attributes, named colours and three-digit fills stay as they are.
    return std::regex_replace(sourceSvg, std::regex(R"(fill="#[0-9a-fA-F]{6}")"), R"(fill="none")");
}

int ActiveScene() { return Engine::Loop::Current()->Scenes().ActiveScene().BuildIndex(); }

// Prepares three source folders before the game starts: one that packs, one that fails to pack,
// and one that also has a vector outline. A test relies on them being in place by the time its run
// lists the catalogue.
class ContentEditorInGame : public HeadlessGameTest {
protected:
    void SetUp() override {
        const std::filesystem::path content = dir / "Content";
        std::filesystem::create_directories(content / GoodPicture);
        // Copied from the source tree, so the test packs real art. This overload of copy_file
        // throws if the source is missing, which fails the test here rather than later in the
        // catalogue.
        std::filesystem::copy_file(std::filesystem::path(TINTORA_SOURCE_DIR) / "content-src" / GoodPicture / "segments.png",
                                   content / GoodPicture / "segments.png");
        std::filesystem::create_directories(content / BrokenPicture);
        // Plain text under the expected file name: the folder can be listed like the others, but
        // its picture can't be decoded. The temporary stream closes at the end of the statement,
        // so the file is complete before the game reads it.
        std::ofstream(content / BrokenPicture / "segments.png") << "not a picture";
        std::filesystem::create_directories(content / OutlinedPicture);
        // The same key texture as the good picture, so the two folders differ just by the outline
        // file written below.
        std::filesystem::copy_file(content / GoodPicture / "segments.png", content / OutlinedPicture / "segments.png");
        std::ifstream source(std::filesystem::path(TINTORA_SOURCE_DIR) / "content-src" / GoodPicture / "source.svg");
        // The extra parentheses around the first iterator are needed: without them the line would
        // declare a function instead of a string.
        const std::string svg((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
        std::ofstream(content / OutlinedPicture / "outline.svg") << OutlineOf(svg);
    }
};

TEST_F(ContentEditorInGame, AFolderIsPackedWithItsProgressAndShownWithItsFigures) {
    // The steps are queued first and run inside game.Run, so what they see is stored in these
    // locals by reference and checked after the run.
    std::string failure;
    std::string figures[5];
    bool debugOn = false;
    bool debugOff = false;
    PlayedGame game;
    game.playThroughAds = false;
    game.closePromos = false;
    game.Then("the catalogue lists the folders", [] { return Engine::Find(GoodPicture) && Engine::Find(BrokenPicture); });
    game.Wait(30);
    game.Then("the catalogue is seen", [] { return Engine::SaveScreenshotPng(Shot("editor_catalog.png")).ok; });
    game.Then("the debug toggle is switched on", [&debugOn] {
        DebugToggle()->SetIsOn(true);
        // Read in the same step as the toggle is set, so the toggle's change has to reach the
        // packager at once, not a frame later.
        debugOn = Tintora::Tools::Editor::EditorRoot::Find()->Packager()->GetDebugMode();
        return true;
    });
    game.Wait(5);
    game.Then("the debug toggle is seen", [] { return Engine::SaveScreenshotPng(Shot("editor_debug_on.png")).ok; });
    game.Then("the debug toggle is switched off", [&debugOff] {
        // Switched off again before anything is packed, so both packs below run without debug
        // mode.
        DebugToggle()->SetIsOn(false);
        debugOff = !Tintora::Tools::Editor::EditorRoot::Find()->Packager()->GetDebugMode();
        return true;
    });
    game.Then("the broken folder is clicked", [] { return Click(BrokenPicture); });
    game.Then("its failure shows in the error popup, the progress popup closed", [&failure] {
        // Overwritten at each poll; the value kept is the one read when the condition below held.
        failure = TextOf("PopupError", "ErrorText");
        return PopupShown(POPUP::PopupError) && !PopupShown(POPUP::PopupProgress) && Popups().GetOpenPopupsCount() == 1;
    }, PackFrames);
    game.Wait(30);
    game.Then("the failure is seen", [] { return Engine::SaveScreenshotPng(Shot("editor_pack_failed.png")).ok; });
    game.Then("the error popup is closed", [] { return Click("CloseButton"); });
    game.Then("no popup is left", [] { return Popups().GetOpenPopupsCount() == 0; }, 120);
    game.Then("the good folder is clicked", [] { return Click(GoodPicture); });
    game.Then("its progress shows", [] {
        // Before the popup has its texts, TextOf gives an empty percent, which also differs from
        // "0.00%". The message check keeps that case from passing as progress.
        return PopupShown(POPUP::PopupProgress) && TextOf("PopupProgress", "Percent") != "0.00%" &&
               !TextOf("PopupProgress", "Message").empty();
    }, PackFrames);
    game.Then("the progress is seen", [] { return Engine::SaveScreenshotPng(Shot("editor_pack_progress.png")).ok; });
    game.Then("the edit scene opens", [] { return ActiveScene() == EditSceneIndex; }, PackFrames);
    game.Then("the progress popup closes", [] { return Popups().GetOpenPopupsCount() == 0; }, 120);
    game.Wait(30);
    game.Then("the edit scene is seen", [&figures] {
        for (int i = 0; i < 5; ++i) figures[i] = TextOf("Editor Edit", ("Figure " + std::to_string(i)).c_str());
        return Engine::SaveScreenshotPng(Shot("editor_edit.png")).ok;
    });
    Tintora::App::AppOptions options = Headless(0);
    options.frames = 4 * PackFrames;
    options.editor = true;
    game.Run(options);
    // Stops here if the script got stuck, since the figures below would then be empty and their
    // failures misleading.
    ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();

    EXPECT_TRUE(debugOn);
    EXPECT_TRUE(debugOff);
    // The failure text opens with the folder's name on a line of its own: "broken_picture:", then
    // the reason.
    EXPECT_TRUE(failure.starts_with(std::string(BrokenPicture) + ":\n")) << failure;
    EXPECT_TRUE(figures[0].starts_with("Colors count: ")) << figures[0];
    EXPECT_TRUE(figures[1].starts_with("Segments count: ")) << figures[1];
    // The prefix check above would accept a count of zero too, so zero is ruled out separately.
    EXPECT_NE(figures[1], "Segments count: 0");
    EXPECT_TRUE(figures[2].starts_with("Segment min area: ")) << figures[2];
    EXPECT_TRUE(figures[3].starts_with("Segment max area: ")) << figures[3];
    // This folder has no outline.svg and the pixel outline option is left alone, so no vector
    // outline is expected.
    EXPECT_EQ(figures[4], "Outline vertices: 0");
    EXPECT_TRUE(std::filesystem::exists(dir / "Packaged" / GoodPicture)) << "prepare only still writes the package";
}

// The picture of the test play once its field shows it.
Tintora::Coloring::ColoringController* TestPlayPicture() {
    // The scene is checked before the controller is looked up, so the result is null in the
    // catalogue and edit scenes. Steps call this afresh instead of keeping the pointer from one
    // step to the next.
    if (ActiveScene() != TestSceneIndex) return nullptr;
    auto* controller = Tintora::Core::ServiceLocator::Get<Tintora::Coloring::ColoringController>(true);
    return controller && controller->IsShown() && controller->CurrentPattern() ? controller : nullptr;
}

TEST_F(ContentEditorInGame, APackedPictureIsTestPlayedAndATapFillsASegment) {
    // Chosen in the palette step and used by the two segment steps, so the same pattern must stay
    // open between them.
    const Tintora::Coloring::SegmentModel* target = nullptr;
    bool filled = false;
    std::string fillFigures;
    PlayedGame game;
    game.playThroughAds = false;
    game.closePromos = false;
    game.Then("the good folder is clicked", [] { return Click(GoodPicture); }, 600);
    game.Then("the edit scene opens", [] { return ActiveScene() == EditSceneIndex; }, PackFrames);
    game.Then("the test button is clicked", [] { return Click("Test"); });
    game.Then("the packed picture opens for test play", [] { return TestPlayPicture() != nullptr; }, PackFrames);
    game.Then("a colour in the palette's view is picked", [&game, &target] {
        const Tintora::Coloring::Pattern& pattern = *TestPlayPicture()->CurrentPattern();
        for (auto* cell : Engine::FindObjectsOfType<Tintora::Coloring::PalletNumbersColorView>()) {
            // Skips cells that are not active, as a tap could not land on them, and below, colours
            // with no segment left to fill. If no cell qualifies, the step is tried again.
            if (!cell->GameObject().ActiveInHierarchy()) continue;
            target = LargestUncoloured(pattern, cell->ColorIndex());
            if (!target) continue;
            game.Tap(Centre(cell->GameObject()));
            return true;
        }
        return false;
    }, 120);
    game.Then("the test play's palette is seen", [] { return Engine::SaveScreenshotPng(Shot("editor_test_open.png")).ok; });
    game.Then("the colour's largest segment is tapped", [&game, &target] {
        Tintora::Coloring::ColoringController* controller = TestPlayPicture();
        // The active key is one above the colour index: index 0 is picked when the key reads 1.
        // Waiting for it makes sure the palette tap has taken effect before the segment is tapped.
        if (controller->ActiveColorRedKey() != target->ColorIndex() + 1) return false;
        game.Tap(SegmentOnScreen(*controller, *target));
        return true;
    }, 30);
    game.Then("the segment is filled", [&filled, &target] {
        filled = TestPlayPicture()->CurrentPattern()->ProgressMetaData().IsSegmentColored(*target);
        return filled;
    }, 120);
    game.Wait(30);
    game.Then("the test play is seen", [] { return Engine::SaveScreenshotPng(Shot("editor_test_play.png")).ok; });
    game.Then("the fill-progress button is clicked", [] { return Click("Fill Progress"); });
    game.Then("the fill-progress popup shows the filled segment", [&fillFigures] {
        auto* popup = Popups().GetCurrentPopup<Tintora::Tools::Editor::EditorFillProgressPopup>();
        // The popup can be open before its figures are in, so an empty text means keep waiting.
        if (!popup || popup->_segmentsText->GetText().empty()) return false;
        fillFigures = popup->PictureID() + " " + popup->_segmentsText->GetText();
        return true;
    }, 600);
    game.Wait(40);
    game.Then("the fill-progress popup is seen", [] { return Engine::SaveScreenshotPng(Shot("editor_fill_progress.png")).ok; });
    game.Then("the fill-progress popup is closed", [] { return Click("CloseButton"); });
    game.Then("no popup is left", [] { return Popups().GetOpenPopupsCount() == 0; }, 120);
    game.Then("the catalogue is opened again", [] { return Click("Back To Catalog"); });
    game.Then("the catalogue shows", [] { return ActiveScene() == CatalogSceneIndex; }, 120);
    game.Wait(10);
    game.Then("the picture's address is typed", [] {
        Engine::SceneObject* box = Engine::Find("Test Address");
        auto* field = box ? box->GetComponent<Engine::UI::InputField>() : nullptr;
        if (!field) return false;
        field->SetText(GoodPicture);
        // Setting the text in code is not the same as a player finishing the edit, so the
        // end-of-edit event is raised by hand with what the field now holds.
        field->OnEndEdit().Invoke(field->Text());
        return true;
    }, 120);
    game.Wait(10);
    game.Then("the typed address is seen", [] { return Engine::SaveScreenshotPng(Shot("editor_test_address.png")).ok; });
    game.Then("its play button is clicked", [] { return Click("Test Play"); });
    // The catalogue scene was confirmed active above, where TestPlayPicture() is null, so the
    // first test play can't satisfy this step.
    game.Then("the typed picture opens for test play", [] { return TestPlayPicture() != nullptr; }, PackFrames);
    Tintora::App::AppOptions options = Headless(0);
    options.frames = 4 * PackFrames;
    options.editor = true;
    game.Run(options);
    ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();
    EXPECT_TRUE(filled);
    // The " / " after the 1 matters: it tells one filled segment from 10 or more.
    EXPECT_TRUE(fillFigures.starts_with(std::string(GoodPicture) + " Segments coloured: 1 / ")) << fillFigures;
}

TEST_F(ContentEditorInGame, WithoutThePixelOutlineTheVectorOutlineIsDrawnOverTheKeyTexture) {
    std::string vertices;
    std::string progress;
    size_t pieces = 0;
    PlayedGame game;
    game.playThroughAds = false;
    game.closePromos = false;
    game.Then("the pixel outline is off", [] {
        Tintora::Tools::Editor::EditorRoot* root = Tintora::Tools::Editor::EditorRoot::Find();
        if (!root || !root->Packager()) return false;
        // Set before the folder is clicked, because the option has to be in force when packing
        // starts. The step repeats until the editor root and its packager exist.
        root->Packager()->Options().pixelOutline = false;
        return true;
    }, 600);
    game.Then("the outlined folder is clicked", [] { return Click(OutlinedPicture); }, 600);
    game.Then("the edit scene opens", [] { return ActiveScene() == EditSceneIndex; }, PackFrames);
    game.Then("no popup is left", [] { return Popups().GetOpenPopupsCount() == 0; }, 120);
    game.Wait(30);
    game.Then("the outline is seen", [&vertices, &pieces] {
        vertices = TextOf("Editor Edit", "Figure 4");
        Engine::SceneObject* outline = Engine::Find("Outline");
        // A missing outline object counts as zero pieces, which fails the check after the run
        // instead of stopping the script.
        pieces = outline ? outline->ChildCount() : 0;
        return Engine::SaveScreenshotPng(Shot("editor_edit_outline.png")).ok;
    });
    // The progress popup at rest, as a long pack shows it once its opening has ended.
    game.Then("a run's progress popup opens", [&progress] {
        Tintora::Tools::Editor::EditorRunCallbacks callbacks = Tintora::Tools::Editor::OpenProgressPopup();
        if (!callbacks.progress) return false;
        // No pack is running: the callback is driven by hand, and its text is read straight after.
        // A progress of 0.4 must show as "40.00%".
        callbacks.progress(0.4f, "2/3: outlined_sailboat");
        progress = TextOf("PopupProgress", "Percent");
        return true;
    });
    game.Then("it has opened", [] { return FullyShown("PopupProgress"); }, 120);
    game.Then("the progress popup is seen", [] { return Engine::SaveScreenshotPng(Shot("editor_progress_popup.png")).ok; });
    Tintora::App::AppOptions options = Headless(0);
    options.frames = 4 * PackFrames;
    options.editor = true;
    game.Run(options);
    ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();
    EXPECT_TRUE(vertices.starts_with("Outline vertices: ")) << vertices;
    EXPECT_NE(vertices, "Outline vertices: 0");
    EXPECT_GE(pieces, 1u);
    EXPECT_EQ(progress, "40.00%");
}

}  // namespace
}  // namespace AppTests
