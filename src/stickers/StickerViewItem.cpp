/*
 * Loads, copies and fits the sticker that a strip cell shows. Init stores the name and starts the
 * coroutine UpdateSticker(name), which waits for the strip's view to deliver the sticker, copies
 * it under _content and hands the copy to the other UpdateSticker. That one swaps the copy in and
 * has FitToCell size it. _newStickerName ties a late answer to the cell's current request.
 */
#include "stickers/StickerViewItem.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectMath.h"
#include "stickers/StickerPanelView.h"

namespace Tintora::Stickers {
namespace {

void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace

Engine::SceneObject& StickerViewItem::Item() const {
    Engine::SceneObject* item = _item.Get();
    return item ? *item : GameObject();
}

void StickerViewItem::Init(StickerPanelView& view, const std::string& name) {
    _panelView = &view;
    // Set before the coroutine starts, because UpdateSticker compares its own name with this one
    // after the wait.
    _newStickerName = name;
    SetShown(_loadingIcon, true);
    // The old sticker is hidden but kept: if the cell is given the same name again, UpdateSticker
    // shows it without a new copy.
    if (IStickerObject* shown = _sticker.Get()) shown->Object().SetActive(false);
    GameObject().SetName("StickerViewItem_" + name);
    UpdateSticker(name).Forget();
}

Engine::Task<void> StickerViewItem::UpdateSticker(std::string name) {
    const Engine::Ref<StickerViewItem> self(*this);
    StickerPanelView* view = _panelView.Get();
    if (!view) co_return;
    Engine::Task<Engine::Ref<IStickerObject>> loading = view->GetSticker(name);
    const Engine::Ref<IStickerObject> loaded = co_await loading;
    // The cell may have gone during the wait, so self is tested before any member is read.
    if (!self || name != _newStickerName) co_return;
    IStickerObject* shown = _sticker.Get();
    if (shown && shown->Name() == name) {
        shown->Object().SetActive(true);
        SetShown(_loadingIcon, false);
        co_return;
    }
    Engine::SceneObject* content = _content.Get();
    IStickerObject* copy = loaded && content ? loaded->Copy(*content) : nullptr;
    if (!copy) {
        if (shown) Engine::Destroy(shown->Object());
        _sticker.Reset();
        Engine::Log::Info("StickerView " + GameObject().Name() + ": New Stiker " + name + " is NUll", this);
        co_return;
    }
    copy->Object().SetActive(false);
    UpdateSticker(*copy);
}

void StickerViewItem::UpdateSticker(IStickerObject& sticker) {
    Engine::Log::Info("StickerView " + GameObject().Name() + ": Update stiker to " + sticker.Name(), this);
    SetShown(_loadingIcon, false);
    if (IStickerObject* before = _sticker.Get(); before && before != &sticker) {
        before->Object().SetActive(false);
        Engine::Destroy(before->Object());
    }
    if (Engine::SceneObject* content = _content.Get()) sticker.Object().SetParent(content);
    PlaceAtCentre(sticker.Object());
    sticker.Object().SetActive(true);
    _sticker = &sticker;
    FitToCell(sticker);
}

void StickerViewItem::FitToCell(IStickerObject& sticker) {
    const Engine::SceneObject* content = _content.Get();
    const float cellHeight = content ? Engine::UI::RectSize(*content).y : 0.0f;
    const Engine::Vector2 size = sticker.Size();
    if (cellHeight <= 0.0f || size.x <= 0.0f || size.y <= 0.0f) return;
    if (_lockedWidth) {
        // The longer side meets the cell's height: with a height of 100, a 200 x 50 sticker gets k
        // = 0.5, is drawn 100 x 25 and is taken out at 150 x 37.5.
        const float k = cellHeight / std::max(size.x, size.y);
        sticker.Resize(size * k);
        _stickerSizeBig = size * k * TakenScale;
        return;
    }
    const float k = cellHeight / size.y;
    sticker.Resize(size * k);
    _stickerSizeBig = size * k;
    Engine::RectTransform& cell = Item().GetRectTransform();
    // The margin around the content stays: a cell 150 wide with content 120 wide and a sticker
    // fitted to 90 becomes 120 wide.
    cell.sizeDelta.x = Engine::UI::RectSize(Item()).x - Engine::UI::RectSize(*content).x + k * size.x;
}

void StickerViewItem::OnPointerDown(Engine::UI::PointerEventData& /*eventData*/) {
    if (StickerPanelView* view = _panelView.Get()) view->SetSelectedSticker(this);
}

}  // namespace Tintora::Stickers
