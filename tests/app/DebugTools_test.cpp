// The debug tools in the started game of a build that has them: the settings popup's debug row
// opens the debug panel with its counters, the panel's log console lists the game's log and the
// currency action, and the colouring screen's complete-all button colours the whole open picture.
// The runs write screenshots of the panel, the console and the colouring screen's buttons under
// screenshots/. A build without the tools has none of it, and the test says so.

#include <gtest/gtest.h>

#include "ColoringPlaySupport.h"
#include "HeadlessGameTest.h"
#include "PackedPictures.h"
#include "PlayedGame.h"
#include "app/autoplay/ScreenReach.h"
#include "coloring/build/ColoringPrefabs.h"
#include "core/services/ServiceLocator.h"
#include "engine/Find.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/render/Screenshots.h"
#include "engine/ui/Text.h"
#include "lobby/build/LobbyPrefabs.h"
#include "ui/popups/PopupButtons.h"

namespace AppTests {
namespace {

using namespace Tintora;

// Drives the debug tools through taps on the buttons a player would see, one test from the lobby's
// settings to the log console, the other on an open picture. Each step looks its object up by name
// or popup id and is tried again until the object is shown and can be pressed. An early step
// checks whether the tools' prefab is registered; if not, it quits the loop and the test is
// skipped after Run returns.
constexpr int SettleFrames = 40;
constexpr const char* Picture = "vehicle_sailboat";

// Returns null both for an object that isn't found and for one that is inactive, so a step can use
// the result directly as its condition.
Engine::SceneObject* ShownObject(const char* name) {
    Engine::SceneObject* object = Engine::Find(name);
    return object && object->ActiveInHierarchy() ? object : nullptr;
}

// Found by the popup it opens and not by an object name. The result is null when no such button
// exists or its object has no Button component.
Engine::UI::Button* SettingsButton() {
    for (auto* button : Engine::FindObjectsOfType<UI::ButtonOpenPopup>()) {
        if (button->PopupUniqueID == POPUP::Settings) return button->GameObject().GetComponent<Engine::UI::Button>();
    }
    return nullptr;
}

// Accepts null, so a lookup can be passed in unchecked. The tap is sent only if a press at the
// object's centre reaches it; otherwise false is returned and the calling step tries again, for
// example while something still covers the button.
bool TapWhenReachable(PlayedGame& game, const Engine::SceneObject* object) {
    if (!object || !object->ActiveInHierarchy()) return false;
    const Engine::Vector2 at = App::ScreenRectOf(*object).Center();
    if (!App::PressReaches(game.Loop().Ui().Events(), at, *object)) return false;
    game.Tap(at);
    return true;
}

bool ToolsBuilt(const PlayedGame& game) {
    return game.Loop().PrefabRegistry().IsRegistered(Lobby::SettingsDebugButtonAddress);
}

class DebugToolsInTheGame : public HeadlessGameTest {};

TEST_F(DebugToolsInTheGame, TheSettingsLeadToTheDebugPanelAndItsLogConsole) {
    PlayedGame game;
    bool built = true;
    game.Then("the lobby is up", [] { return ScreenShown("Lobby") && NoPopupShowing(); }, 3000);
    game.Then("the build is known", [&] {
        built = ToolsBuilt(game);
        // Without the tools the later steps could never succeed, so the loop is ended here instead
        // of running to a step's limit.
        if (!built) game.Loop().Quit();
        return true;
    });
    game.Then("the settings are opened", [&game] {
        const Engine::UI::Button* button = SettingsButton();
        return button && TapWhenReachable(game, &button->GameObject());
    });
    game.Then("the debug row is up", [] { return PopupShowing(POPUP::Settings) && ShownObject("DebugButton"); });
    game.Wait(SettleFrames);
    game.Then("the settings are seen", [] { return Engine::SaveScreenshotPng(Shot("settings_debug_row.png")).ok; });
    game.Then("the debug button is tapped", [&game] { return TapWhenReachable(game, ShownObject("DebugButton")); });
    game.Then("the panel is up", [] { return PopupShowing(POPUP::PopupDebugPanel); });
    game.Wait(SettleFrames);
    // Declared outside the step because it captures them by reference and runs only later, inside
    // Run.
    std::string fps;
    std::string memory;
    game.Then("the counters show", [&] {
        const auto* fpsText = Engine::Find("FPS")->GetComponent<Engine::UI::Text>();
        const auto* memoryText = Engine::Find("Memory")->GetComponent<Engine::UI::Text>();
        fps = fpsText->GetText();
        memory = memoryText->GetText();
        // Finding the label at position 0 is a prefix test: "FPS 60" passes, "60 FPS" does not.
        // The step waits until both counters have such a text.
        return fps.rfind("FPS ", 0) == 0 && memory.rfind("MB ", 0) == 0;
    });
    game.Then("the panel is seen", [] { return Engine::SaveScreenshotPng(Shot("debug_panel.png")).ok; });
    game.Then("the console is opened", [&game] { return TapWhenReachable(game, ShownObject("Log console")); });
    game.Then("the console lists the currency action", [] {
        return PopupShowing(POPUP::PopupDebugConsole) && ShownObject("Add Currency");
    });
    game.Wait(SettleFrames);
    game.Then("the console is seen", [] { return Engine::SaveScreenshotPng(Shot("debug_console.png")).ok; });
    game.Run(Headless(6000));
    // Must come before the Finished check, since a run that was quit early still has steps left.
    if (!built) GTEST_SKIP() << "this build has no debug tools";
    ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();
}

TEST_F(DebugToolsInTheGame, TheColouringScreensCompleteButtonColoursTheWholePicture) {
    if (!std::filesystem::exists(PackedPictures() / Picture / "manifest")) GTEST_SKIP() << "the build packed no pictures";
    PlayedGame game;
    bool built = true;
    game.Then("the lobby is up", [] { return ScreenShown("Lobby") && NoPopupShowing(); }, 3000);
    game.Then("the build is known", [&] {
        // The colouring screen's buttons have their own prefab address, so this test checks that
        // one and not the settings row's.
        built = game.Loop().PrefabRegistry().IsRegistered(Coloring::DebugButtonsAddress);
        if (!built) game.Loop().Quit();
        return true;
    });
    game.Then("a picture is asked for", [] { return OpenPictureOfAll(Picture); });
    game.Then("it opens with the debug buttons", [] { return ShownPicture() && ShownObject("TestCompleteButton"); });
    game.Wait(60);
    game.Then("the screen is seen", [] { return Engine::SaveScreenshotPng(Shot("coloring_debug_buttons.png")).ok; });
    game.Then("complete is tapped", [&game] { return TapWhenReachable(game, ShownObject("TestCompleteButton")); });
    game.Then("the picture is complete", [] {
        const Coloring::ColoringController* controller = ShownPicture();
        // Progress is a fraction with 1.0 as the whole picture, so 0.99 keeps the step waiting, up
        // to the limit of 900 given below.
        return controller && controller->GetProgress() >= 1.0f;
    }, 900);
    Tintora::App::AppOptions options = Headless(8000);
    // The picture's files are taken from the build's packed folder, the one checked at the top of
    // the test.
    options.cdnDir = PackedPictures().string();
    game.Run(options);
    if (!built) GTEST_SKIP() << "this build has no debug tools";
    ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();
}

}  // namespace
}  // namespace AppTests
