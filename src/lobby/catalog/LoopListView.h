#pragma once
// The virtualised list of a tab strip: a VirtualList (one cell per line, horizontal or
// vertical) on the content of a scroll view that asks its owner for the cell of an index through
// a callback (see LoopCellsView for how a callback makes its cell). It can move its content so
// that a cell sits at a given offset from the start of the view.

#include <functional>

#include "engine/Ref.h"
#include "engine/ui/VirtualCollection.h"
#include "lobby/catalog/LoopCellsView.h"

namespace Tintora::Lobby {

class LoopListView;

using ListItemCallback = std::function<Engine::SceneObject*(LoopListView& list, int index)>;

class LoopListView : public LoopCellsView {
public:
    // The list on the scroll view's content.
    Engine::Ref<Engine::UI::VirtualList> _list;

    void InitListView(int itemCount, ListItemCallback callback);
    // Moves the content at once so that the start of the cell sits offset layout units after the
    // start of the view, as far as the content can move. An index outside the items is refused
    // with a warning and moves nothing.
    void MovePanelToItemIndex(int index, float offset);

    Engine::UI::VirtualList* List() const { return _list.Get(); }
    // The length of a cell and of the visible part of the list along the scroll axis.
    float ItemLength() const;
    float ViewLength() const;

protected:
    Engine::UI::VirtualCollection* Collection() const override { return _list.Get(); }
    Engine::UI::Axis ScrollAxis() const override;
    Engine::SceneObject* AskOwnerForCell(int index) override;

private:
    bool IsHorizontal() const;

    ListItemCallback _callback;
};

}  // namespace Tintora::Lobby
