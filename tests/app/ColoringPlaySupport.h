#pragma once
// What the colouring tests of the whole game look at and tap, found as a player finds it on the
// screen: the lobby's picture cells, the colouring screen and its parts, popups, buttons by name.
// Positions are screen pixels (y up); the canvas's world is the screen.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "coloring/ColoringController.h"
#include "coloring/Pattern.h"
#include "coloring/build/ColoringPrefabs.h"
#include "coloring/camera/CameraController.h"
#include "coloring/palette/PalletNumbersColorView.h"
#include "coloring/screen/ColoringScreen.h"
#include "content/catalog/ContentInfo.h"
#include "content/catalog/IContentCatalogService.h"
#include "content/unlock/ContentUnlockerService.h"
#include "core/contracts/IContentAlbumsService.h"
#include "core/services/ServiceLocator.h"
#include "engine/Find.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/cells/ContentCatalogItemView.h"
#include "ui/popups/IPopupsManager.h"
#include "ui/screens/IScreenService.h"
#include "ui/screens/Screen.h"

namespace AppTests {

inline Engine::Vector2 Centre(const Engine::SceneObject& object) { return Engine::UI::WorldRect(object).Center(); }

// Asks the unlocker to open the picture of the page "All" for colouring, as its cell does; false
// while the catalogue or the unlocker is not there, or the page has no such picture.
inline bool OpenPictureOfAll(const std::string& pictureID) {
    auto* catalog = Tintora::Core::ServiceLocator::Get<Tintora::ContentApp::IContentCatalogService>(true);
    auto* unlocker = Tintora::Core::ServiceLocator::Get<Tintora::ContentApp::ContentUnlockerService>(true);
    const auto all = catalog ? catalog->GetCategoryContent("All") : std::nullopt;
    if (!all || !unlocker) return false;
    for (const auto* entry : *all) {
        if (!entry || entry->ID != pictureID) continue;
        unlocker->DoOpenContent(*entry, "All", false, false);
        return true;
    }
    return false;
}

inline Tintora::UI::Screen* CurrentScreen() {
    auto* screens = Tintora::Core::ServiceLocator::Get<Tintora::UI::IScreenService>(true);
    Tintora::UI::Screen* screen = screens ? screens->GetCurrentScreen() : nullptr;
    return screen && screen->IsShowing() ? screen : nullptr;
}

inline bool ScreenShown(const char* name) {
    const Tintora::UI::Screen* screen = CurrentScreen();
    return screen && screen->IdName() == name;
}

inline bool PopupShowing(Tintora::POPUP popup) {
    auto* popups = Tintora::Core::ServiceLocator::Get<Tintora::UI::IPopupsManager>(true);
    return popups && popups->IsPopupShowing(popup);
}

inline bool NoPopupShowing() {
    auto* popups = Tintora::Core::ServiceLocator::Get<Tintora::UI::IPopupsManager>(true);
    return !popups || !popups->IsPopupShowing();
}

// The colouring screen once its picture is shown.
inline Tintora::Coloring::ColoringController* ShownPicture() {
    if (!ScreenShown("Coloring")) return nullptr;
    auto* controller = Tintora::Core::ServiceLocator::Get<Tintora::Coloring::ColoringController>(true);
    return controller && controller->IsShown() && controller->CurrentPattern() ? controller : nullptr;
}

// The picture quad of the play field.
inline Engine::SceneObject* FieldPicture() {
    Engine::SceneObject* field = Engine::Find(Tintora::Coloring::FieldWorldName);
    for (size_t i = 0; field && i < field->ChildCount(); ++i) {
        if (field->Child(i)->Name() == "Picture") return field->Child(i);
    }
    return nullptr;
}

inline Engine::Camera* FieldCamera() {
    auto* camera = Tintora::Core::ServiceLocator::Get<Tintora::Coloring::CameraController>(true);
    return camera ? camera->TargetCamera() : nullptr;
}

// Where the picture quad shows on the screen, in pixels; none before the field is up.
inline std::optional<Engine::Rect> PictureOnScreen() {
    const Engine::Camera* camera = FieldCamera();
    const Engine::SceneObject* quad = FieldPicture();
    if (!camera || !quad) return std::nullopt;
    const Engine::Vector3 scale = quad->GetTransform().scale;
    const Engine::Vector3 low = camera->WorldToScreenPoint({-scale.x / 2.0f, -scale.y / 2.0f, 0.0f});
    const Engine::Vector3 high = camera->WorldToScreenPoint({scale.x / 2.0f, scale.y / 2.0f, 0.0f});
    return Engine::Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

// Whether the point is on the screen and clear of the lobby's header and tab bar.
inline bool InLobbyView(Engine::Vector2 point, Engine::Vector2 screen) {
    return point.x > 60.0f && point.x < screen.x - 60.0f && point.y > 0.15f * screen.y && point.y < 0.75f * screen.y;
}

// Whether the cell's middle shows in its grid's view: not scrolled out under what stands over the
// grid's edges (the category strip, the promotions' carousel).
inline bool InItsGridsView(const Engine::SceneObject& cell) {
    const auto* grid = cell.GetComponentInParent<Engine::UI::ScrollRect>();
    return !grid || Engine::UI::WorldRect(grid->ViewRect()).Contains(Centre(cell));
}

// Which pictures a cell search takes by the stories that hold them: a story picture's
// completion offers its story, any other picture's the next pictures.
enum class InStory { Either, No, Yes };

// The story that holds the picture, or nothing (also while the game has no stories).
inline std::optional<std::string> StoryOfPicture(const std::string& id) {
    auto* stories = Tintora::Core::ServiceLocator::Get<Tintora::Progression::IStoriesService>(true);
    return stories ? stories->GetStoryByPatternID(id) : std::nullopt;
}

// The lobby cell of a free picture (no lock, not on the daily schedule) in view, the highest
// and leftmost first; the one of `id` when given; of a story picture or not as `inStory` asks.
inline Tintora::Lobby::ContentCatalogItemView* FreeCellInView(Engine::Vector2 screen, const std::string& id = "",
                                                              InStory inStory = InStory::Either) {
    std::vector<Tintora::Lobby::ContentCatalogItemView*> cells;
    for (auto* cell : Engine::FindObjectsOfType<Tintora::Lobby::ContentCatalogItemView>()) {
        const Tintora::ContentApp::ContentInfo* info = cell->BoundContent();
        if (!info || info->BlockedAd || info->CurrencyCostTypeIndex > 0) continue;
        if (info->ClosedForDay != Tintora::ContentApp::ContentInfo::NotDaily) continue;
        if (!id.empty() && info->ID != id) continue;
        if (inStory != InStory::Either && StoryOfPicture(info->ID).has_value() != (inStory == InStory::Yes)) continue;
        if (InLobbyView(Centre(cell->GameObject()), screen) && InItsGridsView(cell->GameObject())) cells.push_back(cell);
    }
    std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) {
        const Engine::Vector2 pa = Centre(a->GameObject()), pb = Centre(b->GameObject());
        return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
    });
    return cells.empty() ? nullptr : cells.front();
}

// The palette cell of the colour, when it is in the strip's view.
inline Tintora::Coloring::PalletNumbersColorView* PaletteCell(int colorIndex) {
    for (auto* cell : Engine::FindObjectsOfType<Tintora::Coloring::PalletNumbersColorView>()) {
        if (cell->ColorIndex() == colorIndex && cell->GameObject().ActiveInHierarchy()) return cell;
    }
    return nullptr;
}

// Whether the cell shows the ring of the selected colour.
inline bool RingShown(const Tintora::Coloring::PalletNumbersColorView& cell) {
    for (auto* image : cell.GameObject().GetComponentsInChildren<Engine::UI::Image>()) {
        if (image->GameObject().Name() == "SelectedRing") return true;
    }
    return false;
}

// The screen point of a segment's number place, through the field camera.
inline Engine::Vector2 SegmentOnScreen(const Tintora::Coloring::ColoringController& controller,
                                       const Tintora::Coloring::SegmentModel& segment) {
    const Engine::Vector2 offset =
        controller.TexelToWorldOffset({segment.NumberPlace().x + 0.5f, segment.NumberPlace().y + 0.5f});
    const Engine::Vector3 screen = FieldCamera()->WorldToScreenPoint({offset.x, offset.y, 0.0f});
    return {screen.x, screen.y};
}

// The largest segment of the colour that is not coloured.
inline const Tintora::Coloring::SegmentModel* LargestUncoloured(const Tintora::Coloring::Pattern& pattern, int colorIndex) {
    const Tintora::Coloring::SegmentModel* largest = nullptr;
    for (const auto& segment : pattern.MetaData().AllSegments()[static_cast<size_t>(colorIndex)].Segments) {
        if (pattern.ProgressMetaData().IsSegmentColored(segment)) continue;
        if (!largest || segment.GetArea() > largest->GetArea()) largest = &segment;
    }
    return largest;
}

// The largest segment of any colour that is not coloured.
inline const Tintora::Coloring::SegmentModel* LargestUncolouredOfAnyColour(const Tintora::Coloring::Pattern& pattern) {
    const Tintora::Coloring::SegmentModel* largest = nullptr;
    for (const Tintora::Coloring::SegmentModel* segment : pattern.MetaData().SegmentsFlatList()) {
        if (pattern.ProgressMetaData().IsSegmentColored(*segment)) continue;
        if (!largest || segment->GetArea() > largest->GetArea()) largest = segment;
    }
    return largest;
}

}  // namespace AppTests
