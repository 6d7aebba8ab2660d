// The settings popup in the started game, reached as a player does, by a tap on the settings
// button of the lobby's header: its language row lists the localisation service's languages, a
// pick from the dropdown changes the game's language, and the next start of the game keeps it.
// The runs write screenshots of the popup, of its open dropdown and of the popup after the pick
// under screenshots/.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ColoringPlaySupport.h"
#include "HeadlessGameTest.h"
#include "PlayedGame.h"
#include "core/contracts/ILocalisationManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Find.h"
#include "engine/Log.h"
#include "engine/render/Screenshots.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "lobby/tabs/PagesScrollTabButton.h"
#include "ui/text/LocalizedText.h"
#include "localisation/switch/LocalisationSwitch.h"
#include "ui/popups/PopupButtons.h"

namespace AppTests {
namespace {

using namespace Tintora;

// Frames for a popup's or a list's animation to end before a screenshot.
constexpr int SettleFrames = 40;

// Null until the service is there and has loaded, so callers can read null as "not ready yet".
Localisation::ILocalisationManager* Localisation() {
    auto* manager = Core::ServiceLocator::Get<Localisation::ILocalisationManager>(true);
    return manager && manager->IsLoaded() ? manager : nullptr;
}

// Empty both when the service isn't loaded and when it has no current language.
std::optional<std::string> CurrentLanguageName() {
    auto* manager = Localisation();
    const auto current = manager ? manager->GetCurrentLanguage() : std::nullopt;
    return current ? std::optional(current->name) : std::nullopt;
}

// Finds the button by the popup it opens, not by its object's name. It may be returned while
// inactive, so the caller checks that before tapping.
Engine::SceneObject* SettingsButton() {
    for (auto* button : Engine::FindObjectsOfType<UI::ButtonOpenPopup>()) {
        if (button->PopupUniqueID == POPUP::Settings) return &button->GameObject();
    }
    return nullptr;
}

Localisation::LocalisationSwitch* LanguageSwitch() {
    return Engine::FindObjectOfType<Localisation::LocalisationSwitch>();
}

// The lobby's tab titles whose text is not their key's text in the current language.
std::vector<std::string> TabTitlesNotInTheLanguage() {
    std::vector<std::string> stale;
    auto* manager = Localisation();
    // An empty result here looks the same as all titles being right; the test tells them apart by
    // also comparing the language name, which is empty in this case.
    if (!manager) return stale;
    for (auto* tab : Engine::FindObjectsOfType<Lobby::LobbyTabButtonIconHandler>()) {
        const Engine::SceneObject* title = nullptr;
        // Only direct children are looked at, and the last one named Title wins.
        for (size_t i = 0; i < tab->GameObject().ChildCount(); ++i) {
            if (tab->GameObject().Child(i)->Name() == "Title") title = tab->GameObject().Child(i);
        }
        const auto* localized = title ? title->GetComponent<UI::LocalizedText>() : nullptr;
        const auto* text = title ? title->GetComponent<Engine::UI::Text>() : nullptr;
        // A tab without such a title, or whose title lacks either component, is passed over and
        // not counted as stale.
        if (!localized || !text) continue;
        // The expected text comes from the title's own term, so the check holds for whichever
        // language was picked.
        if (text->GetText() != manager->GetTranslation(localized->Term())) stale.push_back(text->GetText());
    }
    return stale;
}

class SettingsPopup : public HeadlessGameTest {};

TEST_F(SettingsPopup, ALanguagePickedInTheSettingsPopupIsTheGamesLanguageNowAndAtTheNextStart) {
    Engine::LogCapture log;
    PlayedGame game;
    std::string before;
    std::string picked;
    game.Then("the lobby is up", [&] {
        // The name must be present before the next line dereferences it.
        if (!ScreenShown("Lobby") || !NoPopupShowing() || !CurrentLanguageName()) return false;
        before = *CurrentLanguageName();
        return true;
    });
    game.Then("the settings button is tapped", [&] {
        Engine::SceneObject* button = SettingsButton();
        if (!button || !button->ActiveInHierarchy()) return false;
        game.Tap(Centre(*button));
        return true;
    });
    game.Then("the popup lists the languages", [] {
        auto* languages = LanguageSwitch();
        // The steps below use the switch without a null check and index its languages, so both are
        // made sure of here.
        return PopupShowing(POPUP::Settings) && languages && !languages->Languages().empty();
    });
    game.Wait(SettleFrames);
    game.Then("the popup is seen", [] { return Engine::SaveScreenshotPng(Shot("settings_popup.png")).ok; });
    game.Then("the dropdown is tapped", [&] {
        game.Tap(Centre(LanguageSwitch()->GameObject()));
        return true;
    });
    game.Then("its list is open", [] { return LanguageSwitch()->GetComponent<Engine::UI::Dropdown>()->IsExpanded(); });
    game.Wait(2);
    game.Then("the list is seen", [] { return Engine::SaveScreenshotPng(Shot("settings_languages.png")).ok; });
    game.Then("another language is tapped", [&] {
        const auto& languages = LanguageSwitch()->Languages();
        const Engine::SceneObject* list = LanguageSwitch()->GetComponent<Engine::UI::Dropdown>()->List();
        // Row i of the open list is taken to be language i, so the two must keep the same order.
        // With languages A, B and A current, i = 0 is skipped, then child 1 is tapped and picked
        // becomes B.
        for (size_t i = 0; i < languages.size() && list; ++i) {
            if (languages[i].name == before) continue;
            picked = languages[i].name;
            game.Tap(Centre(*list->Child(i)));
            return true;
        }
        return true;  // one language only: nothing else to pick
    });
    game.Wait(SettleFrames);
    game.Then("the popup is seen in that language",
              [] { return Engine::SaveScreenshotPng(Shot("settings_switched.png")).ok; });
    std::optional<std::string> after;
    std::vector<std::string> staleTitles;
    game.Then("the language is read", [&] {
        // Name and titles are read in the same step, after the wait, so they describe the same
        // moment.
        after = CurrentLanguageName();
        staleTitles = TabTitlesNotInTheLanguage();
        return true;
    });
    ASSERT_EQ(game.Run(Headless(3000)), 0);
    ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();
    // Counted before the second start, so it covers the first run only.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    // The skip comes after the checks above, so a game with one language must still finish its run
    // without errors.
    if (picked.empty()) GTEST_SKIP() << "the game offers one language (" << before << ") only";
    // An empty optional never equals a string, so a language that could not be read fails here.
    EXPECT_EQ(after, picked);
    EXPECT_TRUE(staleTitles.empty()) << "tab titles left in the language before: " << testing::PrintToString(staleTitles);

    // The second start picks nothing: its language can only come from what the first run kept.
    PlayedGame again;
    std::optional<std::string> atStart;
    again.Then("the lobby is up again", [&] {
        // Nothing is tapped in this run, so a popup over the lobby does not matter.
        if (!ScreenShown("Lobby") || !CurrentLanguageName()) return false;
        atStart = CurrentLanguageName();
        return true;
    });
    ASSERT_EQ(again.Run(Headless(3000)), 0);
    ASSERT_TRUE(again.Finished()) << "stuck at: " << again.FailedStep();
    // The picked name differs from the one at the first start, so falling back to that language
    // would fail.
    EXPECT_EQ(atStart, picked);
}

}  // namespace
}  // namespace AppTests
