/*
 * Runs the palette's cell choice, the warm-up of those cells and the light and dark board controls
 * against the theme configuration from the shared support header. The fixture registers the
 * content prefabs before a test body starts, so tests can look them up or make them by address.
 * Two theme groups are in play: the interface's themes in Group, and the board in
 * PaletteBoardGroup, which must change without disturbing the other. Most tests launch the engine
 * with LaunchEngine, but the warm-up test builds the service by hand because its settings have to
 * be in place before Load. Frames are then passed so that work spread over the loop can finish
 * before the results are read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobby/build/LobbyPrefabs.h"
#include "presentation/themes/ThemesTestSupport.h"
#include "presentation/themes/behaviours/ThemeSwitches.h"
#include "presentation/themes/behaviours/ThemeTemplates.h"
#include "presentation/themes/build/ThemeContent.h"
#include "ui/UiBuild.h"

namespace Tintora::ThemesTests {
namespace {

using Themes::PaletteBoardGroup;
using Themes::SkinsManager;
using Themes::TemplateBySkinHandler;
using ::testing::ElementsAre;

constexpr double Frame = 0.02;

class ThemeContentTest : public ThemesTest {
protected:
    // The base fixture is built first, so the run loop and its registry already exist here.
    // Without this step the cell addresses and the settings toggle's address could not be
    // resolved.
    ThemeContentTest() { Themes::RegisterThemeContentPrefabs(RunLoop().PrefabRegistry()); }

    TemplateBySkinHandler& Palette() {
        Engine::SceneObject& palette = CreateObject("Palette");
        // Dressing is what gives the object its TemplateBySkinHandler; the next line dereferences
        // the component unchecked and relies on that.
        Themes::DressPaletteTemplate(palette);
        return *palette.GetComponent<TemplateBySkinHandler>();
    }
};

TEST_F(ThemeContentTest, ThePalettePicksTheCellOfTheActiveThemeAndTheClassicCellForAThemeWithoutOne) {
    LaunchEngine("A");
    TemplateBySkinHandler& palette = Palette();
    struct Case {
        int theme;
        const char* cell;
    };
    // The configuration lists four themes, 0 to 3, each with a cell of its own. Index 4 lies past
    // them and has no cell, so it must fall back to the classic one, the same cell as theme 0.
    const Case cases[] = {{0, "Themes/PaletteCellClassic"}, {1, "Themes/PaletteCellMeadow"}, {2, "Themes/PaletteCellOcean"},
                          {3, "Themes/PaletteCellBlossom"}, {4, "Themes/PaletteCellClassic"}};
    for (const Case& each : cases) {
        SkinsManager::SetActiveSkin(each.theme, Group);
        EXPECT_EQ(palette.GetTemplateByCurrentSkin(), each.cell) << each.theme;
        // A chosen address is useful only if a prefab stands behind it, so the registration is
        // checked along with the name.
        EXPECT_TRUE(RunLoop().PrefabRegistry().IsRegistered(each.cell));
    }
}

TEST_F(ThemeContentTest, ThePaletteIsToldOnlyWhenAThemeChangePicksAnotherCell) {
    LaunchEngine("A");
    TemplateBySkinHandler& palette = Palette();
    int told = 0;
    palette.TemplateChangedEvent().Subscribe([&told] { ++told; });
    SkinsManager::SetActiveSkin(1, Group);
    EXPECT_EQ(told, 0) << "nothing was given yet";
    // This first request gives the handler a cell to compare with later ones; here it is Meadow,
    // for theme 1.
    palette.GetTemplateByCurrentSkin();
    struct Case {
        int theme;
        int group;
        int toldAfter;
    };
    // Called for its effect, not its result: reading a group creates its entry, and a theme is not
    // activated in a group without one. Skipping it could let the board case below pass merely
    // because nothing changed.
    SkinsManager::GetActiveSkinIndex(PaletteBoardGroup);
    // Starting from Meadow, theme 2 picks Ocean and tells once. Repeating 2 and changing the board
    // group leave the count at 1. Theme 4 picks the classic cell and tells again, making 2, while
    // theme 0 picks that same classic cell, so the count stays at 2.
    const Case cases[] = {{2, Group, 1}, {2, Group, 1}, {Themes::PaletteBoardDark, PaletteBoardGroup, 1}, {4, Group, 2}, {0, Group, 2}};
    for (const Case& each : cases) {
        SkinsManager::SetActiveSkin(each.theme, each.group);
        EXPECT_EQ(told, each.toldAfter) << each.theme << " of group " << each.group;
    }
    palette.GameObject().SetActive(false);
    // Theme 1 would move the choice from the classic cell to Meadow, so the silence comes from the
    // inactive object and not from an unchanged cell.
    SkinsManager::SetActiveSkin(1, Group);
    EXPECT_EQ(told, 2) << "a disabled palette is not told";
}

TEST_F(ThemeContentTest, TheWarmUpMakesThePaletteCellsTwoAtATimeAndReleasesThemAll) {
    const SkinsManager::ThemeLoadSequnce sequence = Themes::PaletteCellWarmUp();
    // Fatal on a mismatch, since the next lines index both chunks.
    ASSERT_EQ(sequence.Chunk.size(), 2u);
    EXPECT_THAT(sequence.Chunk[0].Names, ElementsAre("PaletteCellClassic", "PaletteCellMeadow"));
    EXPECT_THAT(sequence.Chunk[1].Names, ElementsAre("PaletteCellOcean", "PaletteCellBlossom"));

    WriteConfig("SkinsManager", EngineConfig());
    auto& engine = CreateService<SkinsManager>("SkinsManager");
    // The switch and the sequence have to be set before Load, which sets the warm-up going.
    engine._canLoadThemeObjects = true;
    engine._themeSequence = sequence;
    engine.Load();
    PassFrames(6, Frame);
    std::vector<std::string> steps;
    for (const std::string& line : log.Messages(Engine::LogLevel::Info)) {
        // The spaces around the word keep just the warm-up's step lines and drop other info
        // messages, so the exact order can be compared.
        if (line.find(" Theme ") != std::string::npos) steps.push_back(line);
    }
    EXPECT_THAT(steps, ElementsAre("Start Load Theme Items", "End Load Theme Items", "Start Load Theme Objects",
                                   "Loaded Theme Items", "Flush ardressable Theme Items"));
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error), ::testing::IsEmpty()) << "every cell was made";
    // No children left means that the made cells and whatever held them have been released.
    EXPECT_EQ(engine.GameObject().ChildCount(), 0u);
}

TEST_F(ThemeContentTest, TheBoardSwitchFlipsTheBoardGroupDrawsItselfAndSaves) {
    LaunchEngine("A");
    Engine::SceneObject& row = CreateObject("Row");
    const Engine::Ref<Engine::SceneObject> made = RunLoop().PrefabRegistry().Instantiate(Lobby::SettingsPaletteBoardToggleAddress, &row);
    ASSERT_TRUE(made);
    PassFrames(2, Frame);
    auto* toggle = made->GetComponent<Themes::SkinSwitchTumbler>();
    auto* track = made->GetComponent<Engine::UI::Image>();
    ASSERT_NE(toggle, nullptr);
    // Checked before any click, because the loop below depends on starting from the light board.
    EXPECT_FALSE(toggle->IsEnabled()) << "a new player has the light board";
    struct Case {
        int board;
        Engine::Color track;
    };
    // The order matters: each click flips the state left by the previous round, so from light the
    // first click gives dark with a violet track and the second gives light with the groove
    // colour.
    for (const Case& each : {Case{Themes::PaletteBoardDark, UI::Palette::Violet}, Case{Themes::PaletteBoardLight, UI::Palette::Groove}}) {
        // Taken anew in each round, so that the check below means exactly one save request per
        // click.
        const int requests = save->SaveRequests();
        made->GetComponent<Engine::UI::Button>()->OnClick().Invoke();
        PassFrames(2, Frame);
        EXPECT_EQ(SkinsManager::GetActiveSkinIndex(PaletteBoardGroup), each.board);
        EXPECT_EQ(SkinsManager::GetActiveSkinIndex(Group), 0) << "the interface's theme stays";
        EXPECT_EQ(save->SaveRequests(), requests + 1);
        EXPECT_EQ(made->GetComponent<Engine::Animator>()->GetBool(Themes::SkinSwitchTumbler::StateParameter),
                  each.board == Themes::PaletteBoardDark);
        EXPECT_EQ(track->GetColor(), each.track);
    }
}

TEST_F(ThemeContentTest, TheShopsBoardButtonsPutTheirBoardOn) {
    LaunchEngine("A");
    Engine::SceneObject& panel = CreateObject("Panel");
    Themes::AddPaletteBoardButtons(panel, 0.0f);
    PassFrames(1, Frame);
    // Dark comes first because the light board is the starting state; pressing the light button
    // then makes a real change instead of confirming the default.
    for (const auto& [name, board] : {std::pair{"BoardDark", Themes::PaletteBoardDark}, std::pair{"BoardLight", Themes::PaletteBoardLight}}) {
        Engine::UI::Button* button = nullptr;
        for (auto* each : panel.GetComponentsInChildren<Engine::UI::Button>()) {
            if (each->GameObject().Name() == name) button = each;
        }
        // Stops the test before a missing button is dereferenced.
        ASSERT_NE(button, nullptr) << name;
        button->OnClick().Invoke();
        EXPECT_EQ(SkinsManager::GetActiveSkinIndex(PaletteBoardGroup), board) << name;
    }
}

}  // namespace
}  // namespace Tintora::ThemesTests
