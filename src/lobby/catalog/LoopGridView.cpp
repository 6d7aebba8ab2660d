#include "lobby/catalog/LoopGridView.h"

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/VirtualCollection.h"

namespace Tintora::Lobby {

void LoopGridView::InitGridView(int itemCount, GridItemCallback callback, const GridViewSettings& settings) {
    Engine::UI::VirtualGrid* grid = _grid.Get();
    if (!grid) {
        Engine::Log::Error("LoopGridView: " + GameObject().Name() + " has no grid", this);
        return;
    }
    _callback = std::move(callback);
    _inited = true;
    SetGridParam(settings);
    _itemCount = std::max(0, itemCount);
    grid->Init(_itemCount, {[this](Engine::SceneObject& content) -> Engine::SceneObject& { return CreateCell(content); },
                            [this](Engine::SceneObject& view, int index) { BindCell(view, index); }});
    grid->MoveToIndex(0);
}

void LoopGridView::SetGridParam(const GridViewSettings& settings) {
    Engine::UI::VirtualGrid* grid = _grid.Get();
    if (!grid) return;
    grid->SetPadding(settings.padding);
    grid->SetSpacing(settings.itemSpacing);
    grid->SetColumnCount(settings.fixedColumnCount);
    if (settings.itemSize.x > 0.0f && settings.itemSize.y > 0.0f) grid->SetItemSize(settings.itemSize);
}

void LoopGridView::SetListItemCount(int itemCount, bool resetPosition) {
    Engine::UI::VirtualGrid* grid = _grid.Get();
    if (!grid) return;
    _itemCount = std::max(0, itemCount);
    if (resetPosition) grid->MoveToIndex(0);
    grid->SetCount(_itemCount);
}

void LoopGridView::RefreshAllShownItem() {
    if (Engine::UI::VirtualGrid* grid = _grid.Get()) grid->Refresh();
}

void LoopGridView::SetShownCellsActive(bool active) {
    const Engine::UI::VirtualGrid* grid = _grid.Get();
    if (!grid) return;
    for (int index = grid->FirstShownIndex(); index < grid->FirstShownIndex() + grid->ShownCount(); ++index) {
        if (Engine::SceneObject* view = grid->ViewForIndex(index)) view->SetActive(active);
    }
}

Engine::SceneObject* LoopGridView::NewListViewItem(const std::string& templateName) {
    if (_itemTemplates.empty() || templateName != _itemTemplates.front()) return nullptr;
    return _binding;
}

Engine::SceneObject* LoopGridView::Container() const {
    const Engine::UI::VirtualGrid* grid = _grid.Get();
    return grid ? &grid->GameObject() : nullptr;
}

Engine::SceneObject& LoopGridView::CreateCell(Engine::SceneObject& content) {
    if (!_itemTemplates.empty()) {
        if (Engine::SceneObject* cell = OwnerLoop().PrefabRegistry().Instantiate(_itemTemplates.front(), &content).Get()) {
            return *cell;
        }
    }
    // Without a template the grid still gets a view; it stays empty.
    return content.CreateChild("EmptyCell");
}

void LoopGridView::BindCell(Engine::SceneObject& view, int index) {
    const int columns = std::max(1, Grid() ? Grid()->ColumnCount() : 1);
    Engine::SceneObject* previous = _binding;
    _binding = &view;
    Engine::SceneObject* cell = _callback ? _callback(*this, index, index / columns, index % columns) : nullptr;
    _binding = previous;
    // A view whose index has no item is hidden; one hidden before shows again once it has one.
    view.SetActive(cell != nullptr);
}

}  // namespace Tintora::Lobby
