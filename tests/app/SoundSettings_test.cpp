// The sound and music switches of the settings popup in the started game: a tap switches effects
// and music off, the save file and the preferences keep it, and the next start shows both off.
// The run writes a screenshot of the popup with both switched off under screenshots/.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ColoringPlaySupport.h"
#include "HeadlessGameTest.h"
#include "PlayedGame.h"
#include "engine/Find.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/render/Screenshots.h"
#include "presentation/music/MusicService.h"
#include "presentation/sound/SoundButtons.h"
#include "ui/popups/PopupButtons.h"

namespace AppTests {
namespace {

using namespace Tintora;

// Each test step is queued on a PlayedGame as a lambda and runs only once Run is called, so the
// lines of the test body are not the moment things happen. The first game opens the settings
// popup, taps both switches and takes the screenshot; its save file is then read, and a second
// game opens the same popup to look again. OpenSettings is shared by both runs and must be queued
// before any step that touches the switches.
constexpr int SettleFrames = 40;

// ButtonOpenPopup is one type for buttons to different popups, so the popup id picks the right
// one; null when no button has it.
Engine::SceneObject* SettingsButton() {
    for (auto* button : Engine::FindObjectsOfType<UI::ButtonOpenPopup>()) {
        if (button->PopupUniqueID == POPUP::Settings) return &button->GameObject();
    }
    return nullptr;
}

// An object that is found but inactive in the hierarchy gives null too.
template <class Switch>
Switch* Shown() {
    Switch* found = Engine::FindObjectOfType<Switch>();
    return found && found->GameObject().ActiveInHierarchy() ? found : nullptr;
}

void OpenSettings(PlayedGame& game) {
    game.Then("the lobby is up", [] { return ScreenShown("Lobby") && NoPopupShowing(); });
    game.Then("the settings button is tapped", [&game] {
        // Looked up inside the step, since the button need not exist when the steps are queued.
        Engine::SceneObject* button = SettingsButton();
        if (!button || !button->ActiveInHierarchy()) return false;
        game.Tap(Centre(*button));
        return true;
    });
    game.Then("the switches are shown", [] {
        return PopupShowing(POPUP::Settings) && Shown<Presentation::SoundToggleButton>() &&
               Shown<Presentation::MusicToggleButton>();
    });
    game.Wait(SettleFrames);
}

class SoundSettings : public HeadlessGameTest {};

// The inner scope destroys the first game before save.json is read and the second game starts.
TEST_F(SoundSettings, BothSwitchesTurnOffAndStayOffAtTheNextStart) {
    {
        PlayedGame game;
        OpenSettings(game);
        game.Then("both switches are on, then tapped", [&game] {
            // Neither pointer is tested for null: the last step of OpenSettings has passed only
            // with both switches shown.
            auto* sound = Shown<Presentation::SoundToggleButton>();
            auto* music = Shown<Presentation::MusicToggleButton>();
            // Checked before either tap, so a step that returns false has not tapped anything.
            if (!sound->IsEnabled() || !music->IsEnabled()) return false;
            game.Tap(Centre(sound->GameObject()));
            game.Tap(Centre(music->GameObject()));
            return true;
        });
        game.Then("both are off", [] {
            return !Shown<Presentation::SoundToggleButton>()->IsEnabled() &&
                   !Shown<Presentation::MusicToggleButton>()->IsEnabled();
        });
        game.Wait(SettleFrames);
        game.Then("the popup is seen", [] { return Engine::SaveScreenshotPng(Shot("settings_sound_off.png")).ok; });
        ASSERT_EQ(game.Run(Headless(3000)), 0);
        ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();
    }
    const auto saved = Engine::Files::ReadText(dir / "save.json");
    ASSERT_TRUE(saved) << saved.error;
    // With exceptions turned off, broken JSON gives a discarded value; contains is then false and
    // the assertion below prints the file's text.
    const auto document = nlohmann::json::parse(saved.value, nullptr, false);
    ASSERT_TRUE(document.contains("sound_manager")) << saved.value;
    // Compares the whole section, so a further field in it fails as well.
    EXPECT_EQ(document["sound_manager"], nlohmann::json({{"is_sound_effects_on", false}}));

    PlayedGame next;
    OpenSettings(next);
    next.Then("both are still off", [] {
        return !Shown<Presentation::SoundToggleButton>()->IsEnabled() &&
               !Shown<Presentation::MusicToggleButton>()->IsEnabled() &&
               Engine::Preferences::GetInt(Presentation::MusicService::PREF_KEY, 0) == Presentation::MusicService::MusicOff;
    });
    next.Run(Headless(3000));
    EXPECT_TRUE(next.Finished()) << "stuck at: " << next.FailedStep();
}

}  // namespace
}  // namespace AppTests
