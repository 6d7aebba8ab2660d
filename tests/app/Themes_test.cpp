// Themes in the started game, as a player meets them: the coin shop's theme card opens the theme
// shop, a priced theme is bought through its confirmation with the coins flying, and the lobby,
// the popups and the colouring screen are re-dressed; each theme is seen on the lobby and on the
// colouring screen in screenshots. The game ended in the middle of the coin flight (its data
// folder as it was at that frame, as a phone's system leaves it) starts again with the coins
// spent and the theme unlocked, never one without the other; the game run to the end starts
// again on the bought theme.
//
// The palette, its board and the progress theme, as a player meets them: the settings popup's
// switch puts the dark board under the palette, the theme shop lists the sunset theme locked with
// the pictures it takes, finished pictures unlock it, the shop's board buttons switch the board,
// and the colouring screen's palette cells take the active theme's look (warmed up once at start).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ColoringPlaySupport.h"
#include "HeadlessGameTest.h"
#include "PackedPictures.h"
#include "PlayedGame.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/contracts/ITutorialContentService.h"
#include "core/services/ServiceLocator.h"
#include "economy/coinpacks/ButtonCoinsPanel.h"
#include "economy/shop/Shop.h"
#include "engine/Find.h"
#include "engine/render/Screenshots.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobby/pages/Page.h"
#include "lobby/tabs/PagesScrollTabButton.h"
#include "presentation/themes/behaviours/ThemeKinds.h"
#include "presentation/themes/engine/SkinsManager.h"
#include "presentation/themes/shop/SkinsShopElement.h"
#include "presentation/themes/shop/ThemeShopViews.h"
#include "presentation/themes/shop/WantBuyPopup.h"
#include "progression/tutorial/firstpicture/FirstPictureTutorialNames.h"
#include "coloring/palette/PalletNumbersColorView.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "presentation/themes/behaviours/ThemeSwitches.h"
#include "presentation/themes/build/ThemeContent.h"
#include "progression/tutorial/firstpicture/FirstPictureTutorialView.h"
#include "ui/ThemedParts.h"
#include "ui/popups/IPopupsManager.h"
#include "ui/popups/PopupButtons.h"

namespace AppTests {
namespace {

namespace fs = std::filesystem;
using namespace Tintora;
using Themes::SkinsManager;

// Plays whole runs of the game from queued steps: Then adds a condition that is tried until it
// returns true, Wait adds frames between steps, and Run plays the queue, so a lambda's body runs
// long after the line that queued it. Finished and FailedStep tell whether the queue was played
// out and where it stuck. Results leave a run through locals captured by reference and are checked
// once it is over. Runs share state only through the data folder given to On. The active theme is
// an index in skin group 1, while the palette's board has a group of its own.
constexpr int Group = 1;
constexpr const char* Bought = "ThemeMeadow";
// The theme's place in its group, which must agree with the name above and with ThemeNames. Index
// 0 is the classic look that a fresh data folder starts with.
constexpr int BoughtIndex = 1;
// Must equal what the shop charges, because the balance after the restart is compared exactly:
// with 250 coins before the purchase, 150 have to be left.
constexpr int Price = 100;
constexpr const char* Picture = "vehicle_sailboat";
// The position is the skin index, so index 2 is put on as a theme and shot as
// theme_popup_ocean.png. The loops that use this table stop at 4, its length.
constexpr const char* ThemeNames[] = {"classic", "meadow", "ocean", "blossom"};

// Returns -1 when there is no ledger, so that a missing service can't pass for an empty purse.
int Coins() {
    auto* ledger = Core::ServiceLocator::Get<Economy::ICurrencyManager>(true);
    return ledger ? ledger->GetCurrency(CURRENCY::Coins) : -1;
}

// Invokes the click event itself, without going through a touch on the screen. A missing, hidden
// or disabled button gives false, which makes the calling step try again instead of pressing
// something a player could not press.
bool Tap(Engine::UI::Button* button) {
    if (!button || !button->GameObject().ActiveInHierarchy() || !button->IsInteractable()) return false;
    button->OnClick().Invoke();
    return true;
}

// The purchase confirmation holds a cell of the same theme as a preview, so cells under a
// WantBuyPopup are passed over and only the shop's own cell is returned. Cells without a skin or a
// button are skipped too. Null means the theme isn't listed yet, which callers treat as a reason
// to wait.
Themes::SkinsShopElement* CellOf(const std::string& theme) {
    for (auto* cell : Engine::FindObjectsOfType<Themes::SkinsShopElement>()) {
        const bool preview = cell->GameObject().GetComponentInParent<Themes::WantBuyPopup>(true) != nullptr;
        if (!preview && cell->Skin() && cell->Skin()->name == theme && cell->GetButton()) return cell;
    }
    return nullptr;
}

// Searches only beneath the given root, so a button of the same name in another popup isn't picked
// up.
Engine::UI::Button* ButtonNamed(Engine::SceneObject& root, const std::string& name) {
    for (auto* button : root.GetComponentsInChildren<Engine::UI::Button>()) {
        if (button->GameObject().Name() == name) return button;
    }
    return nullptr;
}

// The sprite the lobby's background shows now.
std::string LobbyBackground() {
    for (auto* image : Engine::FindObjectsOfType<Themes::ThemeImageBehaviour>()) {
        // Many images follow a theme slot; only one with the screen background's id and a sprite
        // already set counts. When there is none the result is an empty name, which fails the
        // comparison with the expected sprite.
        if (image->id != UI::ThemeSlots::ScreenBackground || !image->_image || !image->_image->GetSprite()) continue;
        return image->_image->GetSprite()->Name();
    }
    return {};
}

// The result is whether the file was saved, so a step that shoots doesn't pass on a failed save.
bool Shoot(const std::string& name) { return Engine::SaveScreenshotPng(Shot(name.c_str())).ok; }

// From a lobby under popups: they are closed, the picture opens and its first tutorial, which
// would stand over the screen in every shot, is skipped.
void OpenThePictureFromTheLobby(PlayedGame& game) {
    // Closing is asked for in this step and confirmed in the next one, so popups that take some
    // frames to leave are waited for before the picture is opened.
    game.Then("the popups are closed", [] {
        if (auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true)) popups->CloseAllPopups();
        return true;
    });
    game.Then("nothing is over the lobby", [] { return NoPopupShowing(); });
    game.Then("the picture is asked for", [] { return OpenPictureOfAll(Picture); });
    game.Then("the colouring screen is up", [] { return ScreenShown("Coloring") && ShownPicture(); });
    game.Wait(60);
    game.Then("the tutorial is skipped", [] {
        auto* tutorials = Core::ServiceLocator::Get<Progression::ITutorialContentService>(true);
        // The skip goes to the tutorial service, not to a button on the screen. The step passes
        // only if the service was there to take it.
        if (tutorials) tutorials->SkipTutorial(Progression::FirstPictureTutorialNames::TutorialId, true);
        return tutorials != nullptr;
    });
    game.Then("nothing is over the colouring screen", [] {
        // The view may be gone or merely off the scene; both leave the screen clear.
        const auto* view = Engine::FindObjectOfType<Progression::FirstPictureTutorialView>();
        return !view || !view->OnScene();
    });
    game.Wait(30);
}

class Themes_ : public HeadlessGameTest {
protected:
    // The data folder is a parameter because one test starts the game on two: the fixture's own
    // and the copy taken in mid-flight. The frame count bounds the run, so a step that never holds
    // ends as an unfinished game and not as an endless test.
    Tintora::App::AppOptions On(const fs::path& data, long frames) {
        Tintora::App::AppOptions options = Headless(frames);
        options.dataDir = data.string();
        options.cdnDir = PackedPictures().string();
        return options;
    }
};

// Three runs in a fixed order: the first buys the theme and copies its data folder during the
// flight, the second starts on that copy, and the third starts on the folder the first run left
// when it ended normally.
TEST_F(Themes_, ABoughtThemeDressesTheGameAndStaysAfterARestartAndAnEndMidFlightLosesNothing) {
    // Declared outside the runs' blocks, so the copy made in the first run still exists when the
    // second starts on it.
    const TestSupport::TempDir killedDir;
    const fs::path killed = killedDir.Path();
    int coinsBefore = -1;
    bool savedMidFlight = false;
    std::string shopBackground;
    {
        PlayedGame game;
        game.Then("the lobby is up", [] { return ScreenShown("Lobby") && NoPopupShowing(); });
        game.Wait(90);  // the splash fades out
        game.Then("the lobby is seen in the classic look", [] { return Shoot("theme_lobby_classic.png"); });
        game.Then("the coin counter is tapped", [&] {
            auto* counter = Engine::FindObjectOfType<Economy::ButtonCoinsPanel>();
            // Read before the shop opens, so this is the balance before the purchase that the
            // second run's coins are measured against.
            coinsBefore = Coins();
            return counter && Tap(counter->GetButton());
        });
        game.Then("the shop's theme card is tapped", [] {
            auto* list = Engine::FindObjectOfType<Economy::Shop>();
            auto* category = Engine::FindObjectOfType<Themes::ThemeShopCategory>();
            // The popup can be showing before its list is built, so the step holds off until both
            // the list and the theme category exist.
            if (!PopupShowing(POPUP::PopupShop) || !list || !list->IsBuilt() || !category) return false;
            auto* opener = category->GameObject().GetComponentInChildren<UI::ButtonOpenPopup>();
            return opener && Tap(opener->GetButton());
        });
        game.Then("the theme shop lists the themes", [] { return PopupShowing(POPUP::PopupThemeShop) && CellOf(Bought); });
        game.Wait(40);
        game.Then("the theme shop is seen", [] { return Shoot("theme_shop.png"); });
        game.Then("the meadow theme is tapped", [] {
            auto* cell = CellOf(Bought);
            // Requires the state of a theme that is locked behind a price; for one already owned
            // there would be no confirmation for the next steps to find.
            return cell && cell->Status() == Themes::SkinStatus::LockedCurrency && Tap(cell->GetButton());
        });
        game.Then("its confirmation shows", [] {
            auto* popup = Engine::FindObjectOfType<Themes::WantBuyPopup>();
            return popup != nullptr;
        });
        game.Wait(10);
        game.Then("the confirmation is seen", [] { return Shoot("theme_want_buy.png"); });
        game.Then("buy is tapped", [] {
            auto* popup = Engine::FindObjectOfType<Themes::WantBuyPopup>();
            return popup && Tap(ButtonNamed(popup->GameObject(), "Buy"));
        });
        game.Then("the coins are in flight, the game ends there", [&] {
            auto* popup = Engine::FindObjectOfType<Themes::WantBuyPopup>();
            if (!popup || !popup->IsFlying()) return false;
            // Notes whether the classic theme is still on while the coins fly. The theme is
            // expected to change only once they have landed.
            savedMidFlight = SkinsManager::GetActiveSkinIndex(Group) == 0;
            // Copies the files while the game is still running, so the copy holds just what had
            // reached the disk by this frame. A spend or an unlock that was still only in memory
            // would be missing from it, and the second run would show that.
            fs::copy(dir.Path(), killed, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
            return true;
        });
        game.Then("the coins land and the theme is on", [] {
            // Waits for the popup to go as well, since it would otherwise stand over the shop in
            // the next shot.
            return SkinsManager::GetActiveSkinIndex(Group) == BoughtIndex && !Engine::FindObjectOfType<Themes::WantBuyPopup>();
        });
        game.Wait(20);
        game.Then("the re-dressed shop is seen", [] { return Shoot("theme_shop_bought.png"); });
        for (int theme = 0; theme < 4; ++theme) {
            // The theme number is captured by value because the loop is over before any of these
            // steps runs.
            game.Then("the lobby in a theme", [theme] {
                SkinsManager::SetActiveSkin(theme, Group);
                return true;
            });
            game.Wait(5);
            game.Then("it is seen", [theme] { return Shoot(std::string("theme_popup_") + ThemeNames[theme] + ".png"); });
        }
        OpenThePictureFromTheLobby(game);
        for (int theme = 0; theme < 4; ++theme) {
            game.Then("the colouring screen in a theme", [theme] {
                SkinsManager::SetActiveSkin(theme, Group);
                return true;
            });
            game.Wait(5);
            game.Then("it is seen", [theme] { return Shoot(std::string("theme_coloring_") + ThemeNames[theme] + ".png"); });
        }
        // The loop above ends on index 3. The third run reads the active theme from this folder,
        // so the bought one has to be on again before the game ends.
        game.Then("the bought theme is put back on", [] {
            SkinsManager::SetActiveSkin(BoughtIndex, Group);
            return true;
        });
        game.Wait(120);
        // Everything up to here was only queued; this call plays it and fills the captured locals.
        game.Run(On(dir.Path(), 6000));
        ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();
    }
    EXPECT_TRUE(savedMidFlight) << "the theme is put on only when its coins have landed";

    int coinsAfterEnd = -1;
    bool unlockedAfterEnd = false;
    int activeAfterEnd = -1;
    {
        PlayedGame game;
        game.Then("the lobby is up again", [&] {
            if (!ScreenShown("Lobby")) return false;
            coinsAfterEnd = Coins();
            // All three values are read in the same step, as soon as the lobby shows, so they
            // describe what was loaded and not what later play made of it. Popups are not waited
            // for here, since none of the values depends on them.
            unlockedAfterEnd = !SkinsManager::IsSkinLocked(Bought, Group);
            activeAfterEnd = SkinsManager::GetActiveSkinIndex(Group);
            return true;
        });
        game.Run(On(killed, 3000));
        ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();
    }
    EXPECT_EQ(coinsAfterEnd, coinsBefore - Price) << "the spend is kept";
    EXPECT_TRUE(unlockedAfterEnd) << "and so is what it bought";
    // The game ended before the coins landed, so the theme is owned but not yet put on and the
    // classic one is still active.
    EXPECT_EQ(activeAfterEnd, 0);

    std::string background;
    int active = -1;
    {
        PlayedGame game;
        game.Then("the lobby is up on the bought theme", [&] {
            if (!ScreenShown("Lobby") || !NoPopupShowing()) return false;
            // The index and the background are kept now because the loop further down puts on the
            // other themes; read after the run, they would describe the last of those.
            active = SkinsManager::GetActiveSkinIndex(Group);
            background = LobbyBackground();
            return true;
        });
        game.Wait(90);
        game.Then("the lobby is seen after the restart", [] { return Shoot("theme_lobby_restarted.png"); });
        // The pictures page: its category tabs' titles take the theme's colour.
        game.Then("the pictures page is asked for", [] {
            for (auto* tab : Engine::FindObjectsOfType<Lobby::LobbyTabButton>()) {
                // Tabs without a page are passed over, and the page is told by its id, so the
                // order of the tabs doesn't matter.
                if (!tab->GetPage() || tab->GetPage()->UniqueID() != "Catalog") continue;
                tab->OnButtonClick();
                return true;
            }
            return false;
        });
        game.Wait(90);
        // No later run starts on this folder, so the themes can be changed here without putting
        // the bought one back.
        for (int theme = 0; theme < 4; ++theme) {
            game.Then("the lobby in a theme", [theme] {
                SkinsManager::SetActiveSkin(theme, Group);
                return true;
            });
            game.Wait(5);
            game.Then("it is seen", [theme] { return Shoot(std::string("theme_lobby_") + ThemeNames[theme] + ".png"); });
        }
        game.Run(On(dir.Path(), 3000));
        ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();
    }
    EXPECT_EQ(active, BoughtIndex);
    EXPECT_EQ(background, "theme_bg_meadow");
}

constexpr const char* ProgressTheme = "ThemeSunset";
// Follows the four themes in ThemeNames, which is why the loops over that table don't reach it.
constexpr int ProgressThemeIndex = 4;
// The count of finished pictures that unlocks the theme, the same number that its cell's label
// shows.
constexpr int ProgressStep = 3;

Engine::SceneObject* SettingsButton() {
    for (auto* button : Engine::FindObjectsOfType<UI::ButtonOpenPopup>()) {
        // The button is told by the popup it opens, not by its object's name or place.
        if (button->PopupUniqueID == POPUP::Settings) return &button->GameObject();
    }
    return nullptr;
}

// The text the cell's level label shows, empty while it is hidden.
std::string LevelShown(const Themes::SkinsShopElement& cell) {
    // The lookup takes in a hidden label too, and the active check then turns it into an empty
    // text. A cell with no label or no text component reads the same way: nothing is shown.
    auto* level = cell.GameObject().GetComponentInChildren<Themes::SkinsShopElementLevel>(true);
    if (!level || !level->GameObject().ActiveInHierarchy()) return {};
    const auto* text = level->GameObject().GetComponent<Engine::UI::Text>();
    return text ? text->GetText() : std::string();
}

// The swatch sprites of the palette's cells in view, one name each when they all agree.
std::string PaletteSwatches() {
    std::string swatch;
    for (auto* cell : Engine::FindObjectsOfType<Coloring::PalletNumbersColorView>()) {
        if (!cell->GameObject().ActiveInHierarchy() || !cell->_imageComponent || !cell->_imageComponent->GetSprite()) continue;
        const std::string name = cell->_imageComponent->GetSprite()->Name();
        // Each cell is compared with the one before it. Two square cells give
        // "palette_swatch_square", while a square and a hex give "mixed", a name no step expects,
        // so a step waits until the last cell in view is re-dressed. With no cell in view the
        // result is empty.
        if (!swatch.empty() && swatch != name) return "mixed";
        swatch = name;
    }
    return swatch;
}

Engine::UI::Button* BoardButton(const char* name) {
    // Gives null while the shop isn't there, which Tap turns into a retry.
    auto* shop = Engine::FindObjectOfType<Themes::PopupThemeShop>();
    return shop ? ButtonNamed(shop->GameObject(), name) : nullptr;
}

TEST_F(Themes_, TheBoardSwitchTheProgressThemeAndThePaletteCellsAsAPlayerMeetsThem) {
    // Made before the game is run, so the lines logged during its start are captured for the check
    // at the end.
    Engine::LogCapture log;
    PlayedGame game;
    game.Then("the lobby is up", [] { return ScreenShown("Lobby") && NoPopupShowing(); });
    game.Wait(90);
    game.Then("the settings button is tapped", [&] {
        Engine::SceneObject* button = SettingsButton();
        if (!button || !button->ActiveInHierarchy()) return false;
        // Taps a point on the screen, unlike the Tap helper, which calls the button's click event
        // directly.
        game.Tap(Centre(*button));
        return true;
    });
    game.Then("the popup has the board switch, off", [] {
        auto* toggle = Engine::FindObjectOfType<Themes::SkinSwitchTumbler>();
        return PopupShowing(POPUP::Settings) && toggle && toggle->GameObject().ActiveInHierarchy() && !toggle->IsEnabled();
    });
    game.Wait(40);
    game.Then("the popup is seen", [] { return Shoot("theme_settings_board.png"); });
    game.Then("the board switch is tapped", [&] {
        // The earlier step has already found the switch, and nothing closes the popup in between,
        // so it is used here without a null check.
        game.Tap(Centre(Engine::FindObjectOfType<Themes::SkinSwitchTumbler>()->GameObject()));
        return true;
    });
    game.Then("the dark board is on", [] {
        // Checks both the stored choice and the switch that shows it, since either could change
        // without the other.
        return SkinsManager::GetActiveSkinIndex(Themes::PaletteBoardGroup) == Themes::PaletteBoardDark &&
               Engine::FindObjectOfType<Themes::SkinSwitchTumbler>()->IsEnabled();
    });
    game.Wait(10);
    game.Then("the switched popup is seen", [] { return Shoot("theme_settings_board_on.png"); });
    game.Then("the popups are closed", [] {
        if (auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true)) popups->CloseAllPopups();
        return true;
    });
    game.Then("nothing is over the lobby", [] { return NoPopupShowing(); });
    game.Then("the theme shop is opened", [] {
        auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
        // The call isn't awaited; the next step finds out that the shop has opened by waiting for
        // the theme's cell.
        if (popups) popups->ShowPopupAsync(POPUP::PopupThemeShop, UI::PopupShow::STACK).Forget();
        return popups != nullptr;
    });
    game.Then("the progress theme is listed locked with its step", [] {
        auto* cell = CellOf(ProgressTheme);
        // Locked, as opposed to LockedCurrency, means the theme can't be bought, and the label
        // tells what it takes instead.
        return cell && cell->Status() == Themes::SkinStatus::Locked && LevelShown(*cell) == "Complete level 3";
    });
    game.Wait(40);
    game.Then("the shop with the locked theme is seen", [] { return Shoot("theme_shop_progress.png"); });
    game.Then("pictures are finished up to the step", [] {
        auto* ledger = Core::ServiceLocator::Get<Economy::ICurrencyManager>(true);
        if (!ledger) return false;
        // Tops the count up to the step instead of adding a fixed amount: with none finished 3 are
        // added, with one finished 2, and with 3 or more nothing. The count goes through the
        // ledger, so no picture has to be played.
        const int missing = ProgressStep - ledger->GetCurrency(CURRENCY::ContentCompleted);
        if (missing > 0) ledger->AddCurrency(CURRENCY::ContentCompleted, missing, REASON::ContentComplete, "", PLACE::Progress);
        return true;
    });
    game.Then("the progress theme is unlocked and its cell says so", [] {
        auto* cell = CellOf(ProgressTheme);
        // The shop is open throughout, so its cell has to follow the unlock in place, dropping the
        // label as well as changing status.
        return !SkinsManager::IsSkinLocked(ProgressTheme, Group) && cell && cell->Status() == Themes::SkinStatus::Unlocked &&
               LevelShown(*cell).empty();
    });
    game.Then("its cell is tapped", [&] {
        auto* cell = CellOf(ProgressTheme);
        return cell && Tap(cell->GetButton());
    });
    game.Then("the progress theme is on", [] { return SkinsManager::GetActiveSkinIndex(Group) == ProgressThemeIndex; });
    // The dark board is still on from the settings popup, so light is tapped first and dark
    // second. That way each tap has a change to make, and the dark board stays on for the
    // colouring screen.
    game.Then("the shop's light board button is tapped", [] { return Tap(BoardButton("BoardLight")); });
    game.Then("the light board is on", [] {
        return SkinsManager::GetActiveSkinIndex(Themes::PaletteBoardGroup) == Themes::PaletteBoardLight;
    });
    game.Then("the shop's dark board button is tapped", [] { return Tap(BoardButton("BoardDark")); });
    game.Then("the dark board is on again", [] {
        return SkinsManager::GetActiveSkinIndex(Themes::PaletteBoardGroup) == Themes::PaletteBoardDark;
    });
    game.Wait(30);
    game.Then("the shop in the progress theme is seen", [] { return Shoot("theme_shop_sunset.png"); });
    OpenThePictureFromTheLobby(game);
    // The sunset theme put on in the shop is still active here and must fall back to the classic
    // swatch.
    game.Then("the progress theme, without a cell of its own, has the classic cells",
              [] { return PaletteSwatches() == "palette_swatch"; });
    game.Then("the dark board is seen", [] { return Shoot("theme_coloring_dark_board.png"); });
    struct PaletteLook {
        int theme;
        const char* swatch;
        const char* shot;
    };
    // The order makes each check prove a change. The screen shows the plain swatch when the loop
    // starts, so meadow's square comes first, and classic comes last, after the flower. With
    // classic first, its check would pass on the cells already there.
    for (const PaletteLook& look : {PaletteLook{1, "palette_swatch_square", "theme_palette_meadow.png"},
                                    PaletteLook{2, "palette_swatch_hex", "theme_palette_ocean.png"},
                                    PaletteLook{3, "palette_swatch_flower", "theme_palette_blossom.png"},
                                    PaletteLook{0, "palette_swatch", "theme_palette_classic.png"}}) {
        // Captured by value because the list's elements are gone by the time the steps run; the
        // names inside point to literals and stay valid.
        game.Then("the palette in a theme", [look] {
            SkinsManager::SetActiveSkin(look.theme, Group);
            return true;
        });
        game.Then("its cells take the theme's look", [look] { return PaletteSwatches() == look.swatch; });
        game.Wait(5);
        game.Then("it is seen", [look] { return Shoot(look.shot); });
    }
    game.Then("the light board is put back", [] {
        SkinsManager::SetActiveSkin(Themes::PaletteBoardLight, Themes::PaletteBoardGroup);
        return true;
    });
    game.Wait(5);
    game.Then("the light board is seen", [] { return Shoot("theme_coloring_light_board.png"); });
    game.Run(On(dir.Path(), 6000));
    ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();
    std::vector<std::string> warmUp;
    for (const std::string& line : log.Messages(Engine::LogLevel::Info)) {
        // Picks the warm-up's lines out of the whole log. The odd spelling has to match the logged
        // text, or the flush line would be dropped and the check below would fail.
        if (line.find("Theme Objects") != std::string::npos || line.find("ardressable") != std::string::npos ||
            line == "Loaded Theme Items") {
            warmUp.push_back(line);
        }
    }
    // The exact list checks order and number at once: a second warm-up, caused by opening the shop
    // or changing themes, would add lines and fail here.
    EXPECT_THAT(warmUp, ::testing::ElementsAre("Start Load Theme Objects", "Loaded Theme Items", "Flush ardressable Theme Items"));
}

}  // namespace
}  // namespace AppTests
