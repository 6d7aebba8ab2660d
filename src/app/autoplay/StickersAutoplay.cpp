/*
 * Drags stickers from the popup's strip onto the picture, then presses the panel's add button.
 * Each Step call makes at most one gesture: a drag while stickers are still to be placed,
 * otherwise a try at the button. _placed selects both the next cell and the height of its drop,
 * while _frames counts first the wait for the panel and then the tries that found no cell.
 */
#include "app/autoplay/StickersAutoplay.h"

#include <string>

#include "app/autoplay/ScreenReach.h"
#include "coloring/complete/PopupContentComplete.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/VirtualCollection.h"
#include "stickers/StickerPanelController.h"
#include "stickers/StickerPanelView.h"
#include "stickers/StickerViewItem.h"

namespace Tintora::App {
namespace {

const Stickers::StickerPanelController* PanelOf(const Coloring::PopupContentComplete& popup) {
    return dynamic_cast<const Stickers::StickerPanelController*>(popup._stickersPanel.Get());
}

// A cell of the strip showing its sticker, wholly in view.
const Stickers::StickerViewItem* ShownCell(const Stickers::StickerPanelController& panel, int index) {
    const Stickers::StickerPanelView* strip = panel._panelView.Get();
    const Engine::UI::VirtualList* list = strip ? strip->_loopListView.Get() : nullptr;
    const Engine::SceneObject* view = list ? list->ViewForIndex(index) : nullptr;
    const auto* cell = view ? view->GetComponent<Stickers::StickerViewItem>() : nullptr;
    if (!cell || !cell->Sticker() || !cell->Sticker()->Object().ActiveInHierarchy()) return nullptr;
    // A cell cut off by the strip's edge is not offered, even if its sticker is active.
    return RectInside(ScreenRectOf(cell->GameObject()), ScreenRectOf(strip->GameObject())) ? cell : nullptr;
}

}  // namespace

bool StickersAutoplay::DragOne(const Coloring::PopupContentComplete& popup) {
    const Stickers::StickerPanelController* panel = PanelOf(popup);
    const Engine::SceneObject* zone = panel ? panel->_stikerDropZone.Get() : nullptr;
    const Stickers::StickerViewItem* cell = panel ? ShownCell(*panel, FirstCell + _placed) : nullptr;
    if (!zone || !cell) return false;
    const Engine::Rect picture = ScreenRectOf(*zone);
    const Engine::Vector2 from = ScreenRectOf(cell->GameObject()).Center();
    // With the picture's centre at y 1000 and a height of 800, the first drag ends at 1304 and the
    // second at 1096. _placed indexes Heights here, so DragOne may run only while _placed is below
    // StickersToPlace, which Step checks.
    _input.Drag(from, {from.x, picture.Center().y + Heights[_placed] * picture.height});
    ++_placed;
    return true;
}

bool StickersAutoplay::Step(Engine::Loop& loop, const Coloring::PopupContentComplete& popup) {
    if (_stage == Stage::Done) return false;
    const Stickers::StickerPanelController* panel = PanelOf(popup);
    if (!panel || !panel->ElementEnabled()) {
        _stage = Stage::Done;
        return false;
    }
    if (!panel->Visible()) {
        // Not shown yet, or shown and applied already.
        if (_stage == Stage::Placing || ++_frames > MaxWaitFrames) _stage = Stage::Done;
        return _stage != Stage::Done;
    }
    // The wait for the panel must not eat into the allowance for finding stickers, so the count
    // restarts once, on the first visible frame.
    if (_stage == Stage::Waiting) _frames = 0;
    _stage = Stage::Placing;
    if (_placed < StickersToPlace) {
        if (DragOne(popup)) return true;
        // Failed tries add up over both stickers, as a successful drag does not reset the count.
        if (++_frames < MaxWaitFrames) return true;
        Engine::Log::Warning("Autoplay: the sticker strip offered no sticker within " + std::to_string(MaxWaitFrames) +
                             " frames");
        // Marks the placing as finished, so this call and later ones go straight to the button.
        _placed = StickersToPlace;
    }
    if (TapShownButton(_input, loop.Ui().Events(), panel->_addStikersButton.Get())) {
        // The number comes from the panel's own objects, because _placed counts drags made and not
        // stickers that landed.
        Engine::Log::Info("Autoplay: " + std::to_string(panel->DragObjects().size()) +
                          " stickers placed on the finished picture");
        _stage = Stage::Done;
    }
    return true;
}

}  // namespace Tintora::App
