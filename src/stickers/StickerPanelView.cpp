/*
 * Fills the strip's list with sticker cells and decides during a drag whether the finger scrolls
 * the strip or pulls a sticker out. OnBeginDrag stores the start point and OnDrag compares later
 * points with it. Moving sideways drops the selected cell, while moving up passes its sticker to
 * the controller together with the rest of the gesture. Both distances grow with the canvas scale.
 */
#include "stickers/StickerPanelView.h"

#include "core/screen/ScreenUtility.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/tasks/TaskWaits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/VirtualCollection.h"
#include "stickers/StickerPanelController.h"
#include "stickers/StickerViewItem.h"
#include "ui/layout/RectPositions.h"

namespace Tintora::Stickers {

void StickerPanelView::Init(StickerPanelController& controller, const std::vector<std::string>& names) {
    _stickerController = &controller;
    _stickersNames = names;
    Engine::UI::VirtualList* list = _loopListView.Get();
    // The controller and names are already stored, so GetSticker works even without a list.
    if (!list) return;
    const Engine::Ref<StickerPanelView> self(*this);
    list->Init(static_cast<int>(_stickersNames.size()),
               {[self](Engine::SceneObject& content) -> Engine::SceneObject& {
                    StickerPanelView* view = self.Get();
                    // The callback must return an object, so an empty child stands in when the
                    // view or its cell template is gone. BindCell skips it, as it has no
                    // StickerViewItem.
                    if (!view || !view->_cellTemplate) return content.CreateChild(CellTemplateName);
                    StickerViewItem& cell = view->_cellTemplate(content);
                    cell.GameObject().SetName(CellTemplateName);
                    return cell.GameObject();
                },
                [self](Engine::SceneObject& view, int index) {
                    if (StickerPanelView* strip = self.Get()) strip->BindCell(view, index);
                }});
}

// One row: the item index is the column, and so the index into the names.
void StickerPanelView::BindCell(Engine::SceneObject& view, int index) {
    // With 3 names, indexes 0 to 2 are bound and others are ignored.
    if (index < 0 || index >= static_cast<int>(_stickersNames.size())) return;
    if (auto* cell = view.GetComponent<StickerViewItem>()) cell->Init(*this, _stickersNames[static_cast<size_t>(index)]);
}

// Without a controller the task is already finished with an empty Ref. Otherwise the name is
// copied into the load, so the reference need not last until it ends.
Engine::Task<Engine::Ref<IStickerObject>> StickerPanelView::GetSticker(const std::string& name) {
    StickerPanelController* controller = _stickerController.Get();
    if (!controller) return Engine::Tasks::FromResult(Engine::Ref<IStickerObject>());
    return controller->GetLoadedSticker(name);
}

StickerViewItem* StickerPanelView::SelectedSticker() const { return _selectedSticker.Get(); }

void StickerPanelView::SetSelectedSticker(StickerViewItem* cell) { _selectedSticker = cell; }

float StickerPanelView::CanvasScale() const {
    const Engine::UI::Canvas* canvas = Engine::UI::CanvasOf(GameObject());
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

bool StickerPanelView::PanelSideDrag() const {
    // With a zone of 20 and a canvas scale of 2 the tolerance is 40: from a start at 100, 141 or
    // 59 counts as sideways and 140 does not.
    const float tolerance = _deltaMoveZone.x * CanvasScale();
    return _touchCurrentPosition.x > _touchStartPosition.x + tolerance ||
           _touchCurrentPosition.x < _touchStartPosition.x - tolerance;
}

bool StickerPanelView::DragUp() const {
    const StickerViewItem* cell = SelectedSticker();
    if (!cell) return false;
    // Measured from the cell's position, not from where the touch began. With a zone of 30 and a
    // scale of 2 the pointer must be more than 60 above it.
    return _touchCurrentPosition.y - UI::RectWorldPosition(cell->GameObject()).y > _deltaMoveZone.y * CanvasScale();
}

void StickerPanelView::OnBeginDrag(Engine::UI::PointerEventData& eventData) { _touchStartPosition = eventData.position; }

void StickerPanelView::OnDrag(Engine::UI::PointerEventData& eventData) {
    _touchCurrentPosition = eventData.position;
    StickerViewItem* cell = SelectedSticker();
    if (!cell) return;
    // Tested before the upward move, so an event that passes both limits goes to the strip. With
    // the selection cleared, later events of the drag return above and no sticker can be pulled
    // out.
    if (PanelSideDrag()) {
        _selectedSticker.Reset();
        return;
    }
    if (DragUp()) OnStickerViewDrugUp(eventData, *cell);
}

void StickerPanelView::OnStickerViewDrugUp(Engine::UI::PointerEventData& eventData, StickerViewItem& cell) {
    StickerPanelController* controller = _stickerController.Get();
    IStickerObject* sticker = cell.Sticker();
    // Cleared before anything can return, so one gesture does not make two drag objects. A cell
    // whose sticker is null loses its selection too.
    _selectedSticker.Reset();
    if (!controller || !sticker) return;
    // The strip's own drag ends here: the rest of the gesture is the sticker's.
    using namespace Engine::UI;
    // Sent before the controller redirects the pointer to the new object, while this strip is
    // still the one being dragged.
    ExecuteEvents::Execute<IEndDragHandler>(&GameObject(), [&eventData](IEndDragHandler& handler) {
        handler.OnEndDrag(eventData);
    });
    controller->MakeNewStickerDragObject(eventData, *sticker, cell.StickerSize());
}

void StickerPanelView::OnEnable() {
    // Skips a second subscription, and does nothing while no screen utility instance exists.
    if (_screenSubscription != 0 || !Core::ScreenUtility::Instance()) return;
    const Engine::Ref<StickerPanelView> self(*this);
    _screenSubscription = Core::ScreenUtility::SubscribeToScreenChangeEvent([self] {
        if (StickerPanelView* view = self.Get()) view->OnScreenSizeChanged();
    });
}

void StickerPanelView::OnDisable() {
    if (_screenSubscription != 0) Core::ScreenUtility::UnsubscribeToScreenChangeEvent(_screenSubscription);
    // Reset so that the next OnEnable subscribes again.
    _screenSubscription = 0;
}

void StickerPanelView::OnScreenSizeChanged() {
    Engine::Log::Info("StickerPanelView: OnScreenSizeChanged", this);
    if (Engine::UI::VirtualList* list = _loopListView.Get()) list->Refresh();
}

}  // namespace Tintora::Stickers
