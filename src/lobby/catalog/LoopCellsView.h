#pragma once
// What the lobby's virtualised views (the grid of a catalogue page, the list of a tab strip)
// share: a virtual collection on the content of a scroll view that asks its owner for the cell
// of an index. The owner takes a cell object with NewListViewItem (the view the collection is
// binding: new or recycled) and returns it, or returns null for an index that has no item (that
// view is hidden). Only the lines in view hold cells; cells that scroll out are deactivated and
// recycled by the next lines.
//
// Cells are made from the prefab at the first of the view's cell template addresses.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/VirtualCollection.h"

namespace Engine::UI {
class ScrollRect;
}

namespace Tintora::Lobby {

class LoopCellsView : public Engine::Component {
public:
    // Prefab addresses of the cell templates; the owners use the first.
    std::vector<std::string> _itemTemplates;

    bool IsInited() const { return _inited; }
    // A new item count; with resetPosition the view returns to its start (its first margin in
    // view).
    void SetListItemCount(int itemCount, bool resetPosition = true);
    // Asks the owner again for every cell in view.
    void RefreshAllShownItem();
    // Deactivates the cells in view, or activates them again (a hidden page's cells drop their
    // previews; shown again, they reload them).
    void SetShownCellsActive(bool active);
    // The view being bound; null outside a bind or for another template.
    Engine::SceneObject* NewListViewItem(const std::string& templateName);

    const std::vector<std::string>& ItemTemplates() const { return _itemTemplates; }
    // The object the cells live under.
    Engine::SceneObject* Container() const;
    int ItemCount() const { return _itemCount; }
    // The size of a cell as the first template makes it, measured once on an inactive copy;
    // zero, with the prefabs' error, when the template cannot be made.
    Engine::Vector2 FirstTemplateSize();

protected:
    virtual Engine::UI::VirtualCollection* Collection() const = 0;
    virtual Engine::UI::Axis ScrollAxis() const = 0;
    // The scroll view whose content the collection is; null when it has none.
    Engine::UI::ScrollRect* ScrollView() const;
    // The owner's cell for the index (taken with NewListViewItem), or null.
    virtual Engine::SceneObject* AskOwnerForCell(int index) = 0;
    // Starts showing itemCount cells from the start; false, with an error, without a collection.
    bool StartCells(int itemCount);

private:
    void MoveToStart();
    Engine::SceneObject& CreateCell(Engine::SceneObject& content);
    void BindCell(Engine::SceneObject& view, int index);

    Engine::SceneObject* _binding = nullptr;
    std::string _measuredTemplate;
    Engine::Vector2 _templateSize;
    int _itemCount = 0;
    bool _inited = false;
};

}  // namespace Tintora::Lobby
