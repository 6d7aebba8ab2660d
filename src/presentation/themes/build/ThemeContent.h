#pragma once
// What the themes bring to the game's screens besides the dressing of its parts:
// - the colouring palette's cell in each interface theme ("Themes/PaletteCell<Theme>"), picked by
//   a TemplateBySkinHandler on the palette and warmed up once after the engine has loaded;
// - the shop icon of each interface theme ("ThemeIcons/<theme name>");
// - the palette board, a group of its own (light or dark), with its switch for the settings
//   popup and its two buttons for the theme shop.

#include <string>
#include <string_view>
#include <vector>

#include "presentation/themes/engine/SkinsManager.h"

namespace Engine {
class Prefabs;
class SceneObject;
}  // namespace Engine

namespace Tintora::Themes {

inline constexpr const char* ShopIconPrefix = "ThemeIcons/";
// The palette board's group and its two themes, by index.
inline constexpr int PaletteBoardGroup = 2;
inline constexpr int PaletteBoardLight = 0;
inline constexpr int PaletteBoardDark = 1;

// The group whose active theme a themed part of that slot follows.
int GroupOfSlot(std::string_view slotId);
// Gives the palette the handler that picks its cell template by the interface's theme.
void DressPaletteTemplate(Engine::SceneObject& palette);
// The warm-up list of the palette cells' templates, two to a chunk.
SkinsManager::ThemeLoadSequnce PaletteCellWarmUp();
// The light and dark board buttons, side by side, at the bottom of the given panel.
void AddPaletteBoardButtons(Engine::SceneObject& panel, float bottom);

void RegisterThemeContentPrefabs(Engine::Prefabs& prefabs);

}  // namespace Tintora::Themes
