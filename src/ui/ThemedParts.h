#pragma once
// Parts of the interface that a theme re-dresses: screen backgrounds, popup panels, accent
// labels. The frames that build them mark them here by slot id; the themes subsystem, when the
// run has it, installs the dresser that gives each marked object its themed behaviour. Without
// a dresser (tests of a screen alone) marking does nothing and the part keeps its built look.

#include <functional>
#include <string_view>

namespace Engine {
class SceneObject;
}

namespace Tintora::UI {

// What a themed part takes from the theme: a colour of its graphic, a sprite of its image, or a
// colour that its image carries to the page tab button it sits in (the image itself not shown),
// or the template its list makes its cells from (the part then carries an IThemedTemplate).
enum class ThemedPartKind { Color, Image, TabColor, Template };

// Slot ids of the interface's themed parts.
namespace ThemeSlots {
inline constexpr const char* ScreenColor = "ScreenColor";
inline constexpr const char* ScreenBackground = "ScreenBackground";
inline constexpr const char* PanelColor = "PanelColor";
inline constexpr const char* PanelSprite = "PanelSprite";
inline constexpr const char* AccentColor = "AccentColor";
inline constexpr const char* BarColor = "BarColor";
// The colouring field's background around the picture.
inline constexpr const char* FieldColor = "FieldColor";
// The title colour of an unfocused category tab.
inline constexpr const char* TabTextColor = "TabTextColor";
// The cell template of the colouring screen's palette.
inline constexpr const char* PaletteCell = "PaletteCell";
// The board under the colouring screen's palette, light or dark, chosen apart from the
// interface's theme (a colour over the bar's own; clear for the light board).
inline constexpr const char* PaletteBoard = "PaletteBoard";
}  // namespace ThemeSlots

using ThemedPartDresser = std::function<void(Engine::SceneObject& object, std::string_view slotId, ThemedPartKind kind)>;

// Hands the object to the run's dresser, if one is installed.
void MarkThemed(Engine::SceneObject& object, std::string_view slotId, ThemedPartKind kind);
// Installs the run's dresser (empty: none); objects marked before keep their built look.
void SetThemedPartDresser(ThemedPartDresser dresser);

}  // namespace Tintora::UI
