#pragma once
// The themes' templates and their hook into the interface: the dresser that gives each themed
// part of the screens and popups its behaviour, the theme shop popup ("Popups/PopupThemeShop")
// with its cells ("ThemeShop/Cell") and confirmation, and the coin shop's theme category
// ("Shop/Themes").

namespace Engine {
class Prefabs;
}

namespace Tintora::Themes {

// The group of the interface's themes.
inline constexpr int InterfaceGroup = 1;
inline constexpr const char* CellAddress = "ThemeShop/Cell";
inline constexpr const char* CategoryAddress = "Shop/Themes";

void RegisterThemePrefabs(Engine::Prefabs& prefabs);
// Installs the dresser of the interface's themed parts for the run.
void InstallThemedPartDresser();

}  // namespace Tintora::Themes
