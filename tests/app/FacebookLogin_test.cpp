// The Facebook login in the started game, from the settings popup's Facebook row: the login
// button opens the desktop sign-in dialog over the game, "Log in" leaves the logout button in its
// place, and the next start is logged in again without a dialog. The runs write screenshots of
// the row, the dialog and the row logged in under screenshots/.

#include <gtest/gtest.h>

#include "ColoringPlaySupport.h"
#include "HeadlessGameTest.h"
#include "PlayedGame.h"
#include "app/autoplay/ScreenReach.h"
#include "core/services/ServiceLocator.h"
#include "engine/Find.h"
#include "engine/Log.h"
#include "engine/render/Screenshots.h"
#include "social/FacebookButtons.h"
#include "social/FacebookManager.h"
#include "social/desktop/FacebookLoginPopup.h"
#include "ui/popups/IPopupsManager.h"
#include "ui/popups/PopupButtons.h"

namespace AppTests {
namespace {

using namespace Tintora;

// Drives two runs of the game one after the other, the first by taps and the second only by
// watching. Small finders look up the live button or dialog afresh for every step and give null
// until it is there, which makes a step answer false. TapWhenReachable turns such a button into a
// tap only when a press would land on it. The log capture spans both runs and is cleared between
// them, so each run's expectations read its own lines.
constexpr int SettleFrames = 40;

// Picks the button by the popup it opens, since several buttons may carry ButtonOpenPopup. Gives
// null when none opens the settings, which TapWhenReachable takes as nothing to tap.
Engine::UI::Button* SettingsButton() {
    for (auto* button : Engine::FindObjectsOfType<UI::ButtonOpenPopup>()) {
        if (button->PopupUniqueID == POPUP::Settings) return button->GameObject().GetComponent<Engine::UI::Button>();
    }
    return nullptr;
}

// An object that exists but is inactive in the hierarchy counts as not shown. The login and logout
// buttons can therefore be told apart even if both are in the scene.
template <class T>
Engine::UI::Button* ShownButton() {
    auto* behaviour = Engine::FindObjectOfType<T>();
    return behaviour && behaviour->GameObject().ActiveInHierarchy() ? behaviour->GetButton() : nullptr;
}

Social::FacebookLoginPopup* ShownDialog() {
    auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
    auto* dialog = popups ? popups->GetCurrentPopup<Social::FacebookLoginPopup>() : nullptr;
    // A dialog on its way out counts as gone already, so it can't be tapped while it closes.
    return dialog && dialog->IsShowing() && !dialog->IsClosing() ? dialog : nullptr;
}

bool TapWhenReachable(PlayedGame& game, const Engine::UI::Button* button) {
    if (!button || !button->GameObject().ActiveInHierarchy()) return false;
    const Engine::Vector2 at = App::ScreenRectOf(button->GameObject()).Center();
    // The centre of a button can be covered by something else, such as a popup that is still
    // moving. In that case no tap is sent and the step answers false.
    if (!App::PressReaches(game.Loop().Ui().Events(), at, button->GameObject())) return false;
    game.Tap(at);
    return true;
}

class FacebookLoginInTheGame : public HeadlessGameTest {};

TEST_F(FacebookLoginInTheGame, ThePlayerLogsInFromTheSettingsAndTheNextStartIsLoggedIn) {
    // Declared outside the block below, so it also catches errors logged while the first game is
    // torn down.
    Engine::LogCapture log;
    {
        PlayedGame game;
        game.Then("the lobby is up", [] { return ScreenShown("Lobby") && NoPopupShowing(); }, 3000);
        game.Then("the settings are opened", [&game] { return TapWhenReachable(game, SettingsButton()); });
        // Both halves are needed: login shown and logout not shown means the player really starts
        // logged out.
        game.Then("the login button shows", [] {
            return PopupShowing(POPUP::Settings) && ShownButton<Social::FacebookButtonLogin>() &&
                   !ShownButton<Social::FacebookButtonLogout>();
        });
        game.Wait(SettleFrames);
        game.Then("the row is seen", [] { return Engine::SaveScreenshotPng(Shot("settings_facebook_login.png")).ok; });
        game.Then("login is tapped", [&game] { return TapWhenReachable(game, ShownButton<Social::FacebookButtonLogin>()); });
        game.Then("the dialog is up", [] { return ShownDialog() != nullptr; });
        game.Wait(SettleFrames);
        game.Then("the dialog is seen", [] { return Engine::SaveScreenshotPng(Shot("facebook_login_dialog.png")).ok; });
        game.Then("log in is tapped", [&game] {
            // The dialog is fetched again here rather than kept from an earlier step, so no
            // pointer to it outlives a step.
            auto* dialog = ShownDialog();
            return dialog && TapWhenReachable(game, dialog->_loginButton.Get());
        });
        // Waits for the dialog to go as well as for the buttons to swap, so the next screenshot
        // shows the row uncovered.
        game.Then("the logout button shows", [] {
            return ShownDialog() == nullptr && ShownButton<Social::FacebookButtonLogout>() &&
                   !ShownButton<Social::FacebookButtonLogin>();
        });
        game.Wait(SettleFrames);
        game.Then("the row is seen logged in",
                  [] { return Engine::SaveScreenshotPng(Shot("settings_facebook_logout.png")).ok; });
        game.Run(Headless(6000));
        ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);

    // Without this, a line logged by the first run's login could satisfy the Contains check at the
    // end.
    log.Clear();
    bool dialogShown = false;
    PlayedGame next;
    // Holds on to a single sighting: once true it stays true, even if the dialog has gone again by
    // the end of the run.
    next.watch = [&] { dialogShown = dialogShown || ShownDialog() != nullptr; };
    // Asks for the login and the lobby together, and taps nothing, so the login can't come from
    // the player.
    next.Then("the lobby is up logged in", [] {
        auto* manager = Core::ServiceLocator::Get<Social::FacebookManager>(true);
        return ScreenShown("Lobby") && manager && manager->LoginCompleted;
    }, 3000);
    next.Run(Headless(4000));
    ASSERT_TRUE(next.Finished()) << "stuck at: " << next.FailedStep();
    EXPECT_FALSE(dialogShown);
    EXPECT_TRUE(log.Contains("FacebookManager: update acesstoken"));
}

}  // namespace
}  // namespace AppTests
