/*
 * Turns two small tables into prefabs and template picks, and builds the controls that switch the
 * palette board. A row of PaletteCells feeds three places: the prefab registered under its
 * address, the palette handler's entry for its theme index, and the warm-up list. The board's
 * switch and buttons carry themes of the board's own group, while the palette handler follows the
 * interface group. The handler holds only addresses, so the prefabs have to be registered before a
 * picked address can be instantiated.
 */
#include "presentation/themes/build/ThemeContent.h"

#include <string>

#include "coloring/build/ColoringPrefabs.h"
#include "economy/build/EconomyPrefabs.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/build/LobbyPrefabs.h"
#include "presentation/SettingsSwitch.h"
#include "presentation/themes/behaviours/ThemeSwitches.h"
#include "presentation/themes/behaviours/ThemeTemplates.h"
#include "presentation/themes/build/ThemePrefabs.h"
#include "ui/ThemedParts.h"
#include "ui/UiBuild.h"

namespace Tintora::Themes {
namespace {

namespace Build = UI::Build;
namespace Palette = UI::Palette;
using Engine::Vector2;

// A palette cell of an interface theme: its template name (under "Themes/") and its look.
struct PaletteCellTheme {
    int themeIndex;
    const char* templateName;
    Coloring::PaletteCellLook look;
};

// The theme index is the key of the handler's entry, so each index has one row. The first row is
// also the default below: putting another row on top changes the cell of every theme that has
// none.
constexpr PaletteCellTheme PaletteCells[] = {
    {0, "PaletteCellClassic", Coloring::RoundPaletteCell},
    {1, "PaletteCellMeadow", {"palette_swatch_square", "palette_ring_square"}},
    {2, "PaletteCellOcean", {"palette_swatch_hex", "palette_ring_hex"}},
    {3, "PaletteCellBlossom", {"palette_swatch_flower", "palette_ring_dotted"}},
};
// A theme without a cell of its own (the progress theme) keeps the classic cell.
constexpr const PaletteCellTheme& DefaultPaletteCell = PaletteCells[0];
// The four cells above make two chunks of two; a fifth would open a third chunk with a single
// name.
constexpr size_t WarmUpChunkSize = 2;

// The shop icon of each interface theme: a sprite of the UI atlas.
struct ShopIcon {
    const char* theme;
    const char* sprite;
};
constexpr ShopIcon ShopIcons[] = {
    {"ThemeClassic", "theme_icon_classic"}, {"ThemeMeadow", "theme_icon_meadow"}, {"ThemeOcean", "theme_icon_ocean"},
    {"ThemeBlossom", "theme_icon_blossom"}, {"ThemeSunset", "theme_icon_sunset"},
};

// These names tie the enter hooks to the controller's states, so both have to use the same ones.
constexpr const char* SwitchOn = "On";
constexpr const char* SwitchOff = "Off";
constexpr Vector2 BoardButton{260.0f, 96.0f};
constexpr float BoardButtonGap = 24.0f;
constexpr float BoardCaptionWidth = 240.0f;
constexpr int BoardCaptionSize = 42;

// The registration and the handler both take their addresses from here, so a picked address
// matches a registered one.
std::string TemplateAddress(const PaletteCellTheme& cell) { return std::string(SkinsManager::ThemeTemplatePrefix) + cell.templateName; }

// The switch's look follows its animator's "BtnState": a state per position, each drawing it.
void AttachSwitchAnimation(Engine::SceneObject& root, const Presentation::SwitchLook& look, SkinSwitchTumbler& tumbler) {
    auto& animator = root.AddComponent<Engine::Animator>();
    animator.SetUnscaledTime(true);
    // The hooks are set before the controller, so whichever state is entered first already has its
    // drawing. Each hook keeps its own copy of the look.
    animator.SetEnterHook(SwitchOn, [look] { look.Render(true); });
    animator.SetEnterHook(SwitchOff, [look] { look.Render(false); });
    // Both states loop, so the animator rests in one until the parameter changes: true leads from
    // Off to On, false back again.
    animator.SetController(Engine::AnimatorBuilder()
                               .Bool(SkinSwitchTumbler::StateParameter)
                               .DefaultState(SwitchOff)
                               .State(SwitchOff, 1.0)
                               .Looping()
                               .State(SwitchOn, 1.0)
                               .Looping()
                               .Transition(SwitchOff, SwitchOn)
                               .WhenBool(SkinSwitchTumbler::StateParameter, true)
                               .Transition(SwitchOn, SwitchOff)
                               .WhenBool(SkinSwitchTumbler::StateParameter, false)
                               .Build());
    tumbler._animator = &animator;
}

// The settings popup's board switch, drawn like the sound switches: on is the dark board.
Engine::SceneObject& BuildBoardSwitch(Engine::SceneObject& parent) {
    const Presentation::SettingsSwitch built = Presentation::BuildSettingsSwitch(parent, "PaletteBoardToggle");
    auto& tumbler = built.root.AddComponent<SkinSwitchTumbler>();
    tumbler._enabled = true;
    // On stands for index 1 of group 2 and off for index 0 of the same group.
    tumbler._onModeSkin = SkinId{"", PaletteBoardDark, PaletteBoardGroup};
    tumbler._offModeSkin = SkinId{"", PaletteBoardLight, PaletteBoardGroup};
    AttachSwitchAnimation(built.root, built.look, tumbler);
    // The listener keeps a Ref and asks it at each click, so a click that finds the tumbler gone
    // does nothing.
    const Engine::Ref<SkinSwitchTumbler> toggled(&tumbler);
    built.root.GetComponent<Engine::UI::Button>()->OnClick().AddListener([toggled] {
        if (SkinSwitchTumbler* shown = toggled.Get()) shown->OnToggle();
    });
    return built.root;
}

// A board button whose left edge is x from the row's left.
void AddBoardButton(Engine::SceneObject& row, const char* name, float x, int skin, const char* key, const char* english) {
    Engine::UI::Button& button = Build::PillButton(row, name, {0.0f, 0.5f}, {x, 0.0f}, BoardButton,
                                                   skin == PaletteBoardDark ? Palette::Ink : Palette::Violet, english);
    Build::Localised(button.GameObject().GetComponentInChildren<Engine::UI::Text>(true)->GameObject(), key);
    button.GameObject().AddComponent<ButtonSkinSwitch>().skinId = SkinId{"", skin, PaletteBoardGroup};
}

}  // namespace

int GroupOfSlot(std::string_view slotId) {
    // Only the board's slot leads to group 2; any other id, an unknown one included, falls to the
    // interface's group 1.
    return slotId == UI::ThemeSlots::PaletteBoard ? PaletteBoardGroup : InterfaceGroup;
}

void DressPaletteTemplate(Engine::SceneObject& palette) {
    auto& handler = palette.AddComponent<TemplateBySkinHandler>();
    handler._skin.groupID = InterfaceGroup;
    // An active theme whose index has no row, such as 4, gets the classic cell through this
    // default.
    handler._defaultTemplate = TemplateAddress(DefaultPaletteCell);
    for (const PaletteCellTheme& cell : PaletteCells) handler._templates.push_back({cell.themeIndex, TemplateAddress(cell)});
}

SkinsManager::ThemeLoadSequnce PaletteCellWarmUp() {
    SkinsManager::ThemeLoadSequnce sequence;
    for (const PaletteCellTheme& cell : PaletteCells) {
        // The first and third cells open a chunk, the second and fourth fill it. The test for an
        // empty list has to come first, since back() needs an element.
        if (sequence.Chunk.empty() || sequence.Chunk.back().Names.size() == WarmUpChunkSize) sequence.Chunk.emplace_back();
        // The bare template name goes in here, without the prefix that TemplateAddress adds.
        sequence.Chunk.back().Names.emplace_back(cell.templateName);
    }
    return sequence;
}

void AddPaletteBoardButtons(Engine::SceneObject& panel, float bottom) {
    // The caption, then twice a gap and a button: 240 + 2 * (260 + 24) = 808.
    const float width = BoardCaptionWidth + 2.0f * (BoardButton.x + BoardButtonGap);
    // The row is placed by its middle, hence the added half height: a bottom of 50 puts the middle
    // at 98.
    Engine::SceneObject& row = Build::Placed(panel, "PaletteBoard", UI::Anchors::Bottom, {0.0f, bottom + BoardButton.y * 0.5f},
                                             {width, BoardButton.y});
    Engine::SceneObject& caption = Build::Placed(row, "Caption", {0.0f, 0.5f}, {0.0f, 0.0f}, {BoardCaptionWidth, BoardButton.y});
    Build::FitOnOneLine(Build::LocalisedLabel(caption, "ThemeShop/PaletteBoard", "Palette", BoardCaptionSize, Palette::Ink,
                                              Engine::TextAnchor::MiddleLeft, true));
    // The buttons start at 240 + 24 = 264 and at 264 + 260 + 24 = 548, so the second ends at 808,
    // the row's right edge.
    const float first = BoardCaptionWidth + BoardButtonGap;
    AddBoardButton(row, "BoardLight", first, PaletteBoardLight, "ThemeShop/PaletteLight", "Light");
    AddBoardButton(row, "BoardDark", first + BoardButton.x + BoardButtonGap, PaletteBoardDark, "ThemeShop/PaletteDark", "Dark");
}

void RegisterThemeContentPrefabs(Engine::Prefabs& prefabs) {
    for (const PaletteCellTheme& cell : PaletteCells) {
        const Coloring::PaletteCellLook look = cell.look;
        // The builder runs at a later instantiation, so it carries the look by value.
        prefabs.Register(TemplateAddress(cell), [look](Engine::SceneObject& content) -> Engine::SceneObject& {
            return Coloring::BuildPaletteCell(content, look);
        });
    }
    // ThemeOcean, for example, becomes the address ThemeIcons/ThemeOcean with the sprite
    // theme_icon_ocean.
    for (const ShopIcon& icon : ShopIcons) Economy::RegisterIcon(prefabs, std::string(ShopIconPrefix) + icon.theme, icon.sprite);
    prefabs.Register(Lobby::SettingsPaletteBoardToggleAddress, BuildBoardSwitch);
}

}  // namespace Tintora::Themes
