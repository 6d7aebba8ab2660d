/*
 * Builds the chooser as one object that carries the row layout, the animator, the WallpaperPanel
 * and a small starter component. The panel gets BuildCell as its template and its own object as
 * the cells' parent. When the starter calls ShowPanel, the panel builds a cell for each wallpaper,
 * and the cell's Init fills in colour, texture and mark.
 */
#include "presentation/wallpapers/WallpaperPanelPrefab.h"

#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "presentation/wallpapers/WallpaperPanel.h"
#include "ui/UiBuild.h"

namespace Tintora::Presentation {
namespace {

namespace Palette = UI::Palette;
namespace Build = UI::Build;

constexpr float CellSide = 92.0f;
constexpr float CellSpacing = 16.0f;
constexpr float FrameWidth = 4.0f;
constexpr float CheckSide = 40.0f;
constexpr float CheckInset = 4.0f;
// The settings show the chooser at once; the triggers have nothing to animate there.
constexpr const char* PanelController = R"({"defaultState": "Shown", "triggers": ["ShowTrigger", "HideTrigger"],
    "states": [{"name": "Shown", "length": 0}]})";

// Fills its panel's cells the first time it runs.
class ShowWallpaperPanelOnStart final : public Engine::Component {
public:
    void Start() override {
        // ShowPanel needs the parent and the template, which BuildWallpaperPanel sets before it
        // adds this component.
        if (auto* panel = GameObject().GetComponent<WallpaperPanel>()) panel->ShowPanel();
    }
};

Engine::SceneObject& BuildCell(Engine::SceneObject& parent) {
    Engine::SceneObject& cell = parent.CreateChild("ItemViewWallpaper");
    // Built asleep: its sprites take their names before they wake.
    cell.SetActive(false);
    cell.GetRectTransform().sizeDelta = {CellSide, CellSide};
    Build::Sprite(cell, "", Palette::Groove, true);
    Engine::SceneObject& swatch = Build::Filling(cell, "Swatch", FrameWidth);
    auto& image = swatch.AddComponent<Engine::UI::RawImage>();
    // Shows the texture twice in each direction, which relies on the repeat wrap the service sets
    // on loaded textures.
    image.SetUvRect({0.0f, 0.0f, 2.0f, 2.0f});
    // The offset of half the side, -20 and 20 for a side of 40, keeps the mark inside the cell's
    // corner instead of centred on it.
    Engine::SceneObject& check = Build::Placed(cell, "Check", {1.0f, 0.0f}, {-CheckSide / 2.0f, CheckSide / 2.0f},
                                               {CheckSide, CheckSide});
    Build::Sprite(check, "button_round", Palette::Success);
    Build::Sprite(Build::Filling(check, "Mark", CheckInset), "checkmark", Palette::White).SetPreserveAspect(true);
    // Has to sit on the returned object, where WallpaperPanel looks for it. Without _image, Init
    // loads nothing; without _button, the cell gets no click listener.
    auto& view = cell.AddComponent<ItemViewWallpaper>();
    view._image = image;
    view._button = cell.AddComponent<Engine::UI::Button>();
    view._ckeck = check;
    cell.SetActive(true);
    return cell;
}

}  // namespace

Engine::SceneObject& BuildWallpaperPanel(Engine::SceneObject& parent) {
    Engine::SceneObject& panel = Build::Filling(parent, "WallpaperPanel");
    auto& row = panel.AddComponent<Engine::UI::HorizontalLayoutGroup>();
    row.SetSpacing(CellSpacing);
    row.SetChildAlignment(Engine::UI::TextAnchor::MiddleRight);
    // With control and expansion off, the group only places the cells: each keeps the 92 by 92
    // from BuildCell, and spare width stays to the left of the right-aligned row.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    auto& animator = panel.AddComponent<Engine::Animator>();
    animator.LoadController(PanelController);
    auto& chooser = panel.AddComponent<WallpaperPanel>();
    // The cells become children of the object with the layout group, so the group lines them up
    // and ShowPanel marks the right object for rebuild.
    chooser._parent = panel;
    chooser._cellTemplate = BuildCell;
    chooser._animator = animator;
    panel.AddComponent<ShowWallpaperPanelOnStart>();
    return panel;
}

}  // namespace Tintora::Presentation
