#pragma once
// The templates of the colouring screen and its popups, registered at their addresses:
// "Screens/Coloring" (the play screen), "Popups/PopupContentExit" and
// "Popups/PopupContentComplete".
//
// Finding the parts from the screen object (the root the screen service made, which carries the
// ColoringScreen):
//   - the palette cells: the PalletNumbersColorView components under the screen's object
//     (GetComponentsInChildren); each is one colour of the strip, its ColorIndex() the colour
//     and Number() the number its segments show. The strip is virtualised: only the cells in
//     view exist, and a cell's click (its Button) selects its colour.
//   - the field camera: the screen's FieldWorldRoot holds the play field's world objects (they
//     stand at the scene root); the CameraController among them (also bound in the service
//     locator under CameraController while the screen lives) has TargetCamera(), the camera
//     through which picture points map to screen points.

namespace Engine {
class Prefabs;
class SceneObject;
}  // namespace Engine

namespace Tintora::Coloring {

inline constexpr const char* FieldWorldName = "ColoringField";
// The catalogue cell of the completion popup's next pictures: a template whose root carries an
// ICatalogItemView. The lobby registers it; without it the popup offers no next pictures.
inline constexpr const char* NextPictureCellAddress = "Cells/NextPicture";
// The backdrop behind the picture, built on the field camera (the wallpapers register it;
// without it the camera's plain background shows).
inline constexpr const char* FieldBackdropAddress = "Coloring/FieldBackdrop";
// The testers' buttons of the colouring screen, at its left edge above the progress-reward bar:
// registered only by a build with the debug tools; without them the screen has no such corner.
inline constexpr const char* DebugButtonsAddress = "Coloring/DebugButtons";

// The colouring screen's saver timings, seconds. While the player colours, a fill made just
// after a save's snapshot is in the next one: the running save's write and saving time (1 s),
// the minimum time between saves, then the wait before a save (0.5 s) and its write. With 2 s
// between saves that is 3.5 s and two writes, so every fill is on the device within 5 s.
inline constexpr float SaverDelayAfterStart = 1.0f;
inline constexpr float SaverMinTimeBetweenSaves = 2.0f;

void RegisterColoringPrefabs(Engine::Prefabs& prefabs);

// The look of a palette cell: the swatch sprite (white where the colour tints it) and the ring
// drawn around the selected one, both sprites of the UI atlas.
struct PaletteCellLook {
    const char* swatch;
    const char* ring;
};
inline constexpr PaletteCellLook RoundPaletteCell{"palette_swatch", "palette_swatch_selected_ring"};
// A palette cell of that look under content; the strip builds its own cells round, and a themed
// template on the palette may pick cells of another look.
Engine::SceneObject& BuildPaletteCell(Engine::SceneObject& content, const PaletteCellLook& look);

// Each on its own, for tests that need only some.
void RegisterColoringScreenPrefab(Engine::Prefabs& prefabs);
void RegisterColoringPopupPrefabs(Engine::Prefabs& prefabs);

}  // namespace Tintora::Coloring
