/*
 * Scrolls a virtualised list to a given item and passes requests for cells on to a callback.
 * InitListView stores that callback and starts the cells; AskOwnerForCell then forwards an index
 * to it. Measuring follows one axis, read from the VirtualList, so the same arithmetic serves
 * horizontal and vertical lists.
 */
#include "lobby/catalog/LoopListView.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/ScrollRect.h"

namespace Tintora::Lobby {

void LoopListView::InitListView(int itemCount, ListItemCallback callback) {
    // The callback has to be in place before StartCells, because AskOwnerForCell answers null
    // without one.
    _callback = std::move(callback);
    StartCells(itemCount);
}

Engine::SceneObject* LoopListView::AskOwnerForCell(int index) { return _callback ? _callback(*this, index) : nullptr; }

bool LoopListView::IsHorizontal() const {
    const Engine::UI::VirtualList* list = _list.Get();
    return list && list->GetAxis() == Engine::UI::Axis::Horizontal;
}

Engine::UI::Axis LoopListView::ScrollAxis() const {
    return IsHorizontal() ? Engine::UI::Axis::Horizontal : Engine::UI::Axis::Vertical;
}

float LoopListView::ItemLength() const {
    const Engine::UI::VirtualList* list = _list.Get();
    if (!list) return 0.0f;
    return IsHorizontal() ? list->ItemSize().x : list->ItemSize().y;
}

float LoopListView::ViewLength() const {
    const Engine::UI::ScrollRect* scroll = ScrollView();
    if (!scroll) return 0.0f;
    const Engine::Vector2 size = Engine::UI::RectSize(scroll->ViewRect());
    return IsHorizontal() ? size.x : size.y;
}

void LoopListView::MovePanelToItemIndex(int index, float offset) {
    Engine::UI::VirtualList* list = _list.Get();
    Engine::UI::ScrollRect* scroll = ScrollView();
    if (!list || !scroll) return;
    if (index < 0 || index >= list->Count()) {
        Engine::Log::Warning(Engine::Format("LoopListView: {0} has no item {1} to move to", GameObject().Name(), index), this);
        return;
    }
    const bool horizontal = IsHorizontal();
    const Engine::Vector2 contentSize = Engine::UI::RectSize(list->GameObject());
    const float range = (horizontal ? contentSize.x : contentSize.y) - ViewLength();
    // A list shorter than its view does not move.
    if (range <= 0.0f) return;
    const float start = horizontal ? list->Padding().left : list->Padding().top;
    const float stride = ItemLength() + (horizontal ? list->Spacing().x : list->Spacing().y);
    // With padding 10, items of 100 and spacing 20, item 5 starts at 10 + 5 * 120 = 610, and an
    // offset of 50 makes the distance 560. The clamp keeps late items from asking for more than
    // the content can move.
    const float distance = std::clamp(start + stride * static_cast<float>(index) - offset, 0.0f, range);
    // Leftover inertia would otherwise carry the content away from the position set next.
    scroll->StopMovement();
    // A vertical scroll view counts its position from the bottom.
    if (horizontal) {
        scroll->SetHorizontalNormalizedPosition(distance / range);
    } else {
        scroll->SetVerticalNormalizedPosition(1.0f - distance / range);
    }
    list->UpdateViews();
}

}  // namespace Tintora::Lobby
