#include "lobby/catalog/LoopCellsView.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/ScrollRect.h"

namespace Tintora::Lobby {

bool LoopCellsView::StartCells(int itemCount) {
    Engine::UI::VirtualCollection* collection = Collection();
    if (!collection) {
        Engine::Log::Error("LoopCellsView: " + GameObject().Name() + " has no virtual collection", this);
        return false;
    }
    _inited = true;
    _itemCount = std::max(0, itemCount);
    collection->Init(_itemCount, {[this](Engine::SceneObject& content) -> Engine::SceneObject& { return CreateCell(content); },
                                  [this](Engine::SceneObject& view, int index) { BindCell(view, index); }});
    MoveToStart();
    return true;
}

Engine::UI::ScrollRect* LoopCellsView::ScrollView() const {
    const Engine::UI::VirtualCollection* collection = Collection();
    if (!collection) return nullptr;
    Engine::UI::ScrollRect* scroll = collection->GameObject().GetComponentInParent<Engine::UI::ScrollRect>(true);
    return scroll && scroll->Content() == &collection->GameObject() ? scroll : nullptr;
}

void LoopCellsView::MoveToStart() {
    Engine::UI::VirtualCollection* collection = Collection();
    if (!collection) return;
    Engine::UI::ScrollRect* scroll = ScrollView();
    // Without a scroll view of its own (a grid inside another grid's content) the collection
    // places its first line itself.
    if (!scroll) {
        collection->MoveToIndex(0);
        return;
    }
    // The content's top (or left) edge at the view's, with its margin: moving to item 0 would
    // scroll that margin (the daily page's big picture lies in it) out of view.
    scroll->StopMovement();
    if (ScrollAxis() == Engine::UI::Axis::Vertical) {
        scroll->SetVerticalNormalizedPosition(1.0f);
    } else {
        scroll->SetHorizontalNormalizedPosition(0.0f);
    }
    collection->UpdateViews();
}

void LoopCellsView::SetListItemCount(int itemCount, bool resetPosition) {
    Engine::UI::VirtualCollection* collection = Collection();
    if (!collection) return;
    _itemCount = std::max(0, itemCount);
    if (resetPosition) MoveToStart();
    collection->SetCount(_itemCount);
}

void LoopCellsView::RefreshAllShownItem() {
    if (Engine::UI::VirtualCollection* collection = Collection()) collection->Refresh();
}

void LoopCellsView::SetShownCellsActive(bool active) {
    const Engine::UI::VirtualCollection* collection = Collection();
    if (!collection) return;
    const int end = collection->FirstShownIndex() + collection->ShownCount();
    for (int index = collection->FirstShownIndex(); index < end; ++index) {
        if (Engine::SceneObject* view = collection->ViewForIndex(index)) view->SetActive(active);
    }
}

Engine::SceneObject* LoopCellsView::NewListViewItem(const std::string& templateName) {
    if (_itemTemplates.empty() || templateName != _itemTemplates.front()) return nullptr;
    return _binding;
}

Engine::SceneObject* LoopCellsView::Container() const {
    const Engine::UI::VirtualCollection* collection = Collection();
    return collection ? &collection->GameObject() : nullptr;
}

Engine::Vector2 LoopCellsView::FirstTemplateSize() {
    if (_itemTemplates.empty()) return {};
    const std::string& address = _itemTemplates.front();
    if (!_measuredTemplate.empty() && _measuredTemplate == address) return _templateSize;
    // An inactive holder filling this object: the copy wakes none of its components.
    Engine::SceneObject& holder = GameObject().CreateChild("TemplateProbe");
    holder.SetActive(false);
    Engine::RectTransform& rect = holder.GetRectTransform();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    const Engine::SceneObject* copy = OwnerLoop().PrefabRegistry().Instantiate(address, &holder).Get();
    const bool made = copy != nullptr;
    const Engine::Vector2 size = made ? Engine::UI::RectSize(*copy) : Engine::Vector2{};
    Engine::DestroyImmediate(holder);
    if (!made) return size;
    _measuredTemplate = address;
    _templateSize = size;
    return size;
}

Engine::SceneObject& LoopCellsView::CreateCell(Engine::SceneObject& content) {
    if (!_itemTemplates.empty()) {
        if (Engine::SceneObject* cell = OwnerLoop().PrefabRegistry().Instantiate(_itemTemplates.front(), &content).Get()) {
            return *cell;
        }
    }
    // Without a template the collection still gets a view; it stays empty.
    return content.CreateChild("EmptyCell");
}

void LoopCellsView::BindCell(Engine::SceneObject& view, int index) {
    Engine::SceneObject* previous = _binding;
    _binding = &view;
    const Engine::SceneObject* cell = AskOwnerForCell(index);
    _binding = previous;
    // A view whose index has no item is hidden; one hidden before shows again once it has one.
    view.SetActive(cell != nullptr);
}

}  // namespace Tintora::Lobby
