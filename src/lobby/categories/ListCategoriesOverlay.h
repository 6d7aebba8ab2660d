#pragma once
// An overlay that lists every category page at once as tabs, wrapped into rows (aligned left,
// right, centred or justified; the last row never) or laid out in a fixed number of columns. A
// tap on a tab goes to its page and closes the overlay; the panel grows open 50 units a frame
// and shrinks closed the same way, and can be dragged down to dismiss it. The motion started
// last wins: an opening cut short by a close (or a close by an opening) stops where it is.
//
//   ListCategoriesOverlay     the overlay (the one made last is Instance)
//   ListAllCategories         hands a pages list and its tab template to the overlay and opens
//                             or closes it; the focus of its page closes it at once
//   MovingPanel               the drag-to-dismiss handle of the panel
//   ColorSelectionByCategory  recolours the daily tab

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/EventInterfaces.h"
#include "lobby/pages/PagesScrollList.h"
#include "lobby/tabs/PagesScrollTabs.h"

namespace Engine::UI {
class GridLayoutGroup;
class Image;
}  // namespace Engine::UI

namespace Tintora::UI {
class UniversalText;
}

namespace Tintora::Lobby {

enum class TabsAlignment { Left = 0, Right = 1, Center = 2, Justify = 3 };

namespace CategoryRows {

// Where each tab of the row layout goes: its local x and its row (0 first).
struct Placement {
    float x = 0.0f;
    int row = 0;
};
struct RowLayout {
    std::vector<Placement> tabs;
    int rows = 0;  // the wraps: one row gives 0
};
struct RowSettings {
    float maxRowWidth = 0.0f;
    float startPosX = 0.0f;
    float rightOffset = 0.0f;
    float offsetBeforeTabs = 0.0f;
    TabsAlignment alignment = TabsAlignment::Left;
};
RowLayout Wrap(const std::vector<float>& widths, const RowSettings& settings);
// The first stays first; the others by ascending width, equal widths in their order.
std::vector<int> OrderBySize(const std::vector<float>& widths);
// Columns of the column layout: 3 on a phone, 7 / 4 on a tablet held sideways / upright.
int ColumnCount(bool isTablet, bool isHorizontal);

}  // namespace CategoryRows

class ListCategoriesOverlay : public Engine::Component {
public:
    static constexpr float PanelStep = 50.0f;
    static constexpr Engine::Vector2 ColumnCellSize{310.0f, 0.0f};
    static constexpr Engine::Vector2 ColumnSpacing{25.0f, 35.0f};

    float _leftOffset = 0.0f, _rightOffset = 0.0f, _topOffset = 0.0f, _downOffset = 0.0f;
    float _offsetBeforeRows = 0.0f;
    float _offsetBeforeTabs = 0.0f;
    TabsAlignment _tabsAlignment = TabsAlignment::Left;
    bool _isSort = false;
    Engine::Ref<Engine::SceneObject> _content;
    Engine::Ref<Engine::SceneObject> _contentSortByColumns;
    Engine::Ref<Engine::SceneObject> _bg;
    Engine::Ref<Engine::SceneObject> _contentBg;
    Engine::Ref<Engine::UI::GridLayoutGroup> _grid;
    float _hightTab = 76.0f;
    float _minHeightPanel = 500.0f;
    bool _isSortByColumns = false;
    // Optional separate template for the page "Daily".
    std::string _deilyTemplate;

    static ListCategoriesOverlay* Instance();

    void Awake() override;
    // Makes and lays out one tab per page from the template address.
    void ScrollInit(const PageList& pages, const std::string& tabTemplate, PagesScrollList& list);
    Engine::Routine ShowPanel();
    Engine::Routine HidePanel();
    void Hide();
    void CheckFocus(Page& page);

    float PanelHeight() const { return _panelHeight; }
    const std::vector<Engine::Ref<Engine::SceneObject>>& Tabs() const { return _tabs; }

private:
    void MakeTabs(const PageList& pages, const std::string& tabTemplate, PagesScrollList& list, Engine::SceneObject& parent);
    void SortByRows(const std::vector<int>& order);
    float PanelCurrentHeight() const;
    void SetPanelHeight(float height);

    std::vector<Engine::Ref<Engine::SceneObject>> _tabs;
    std::vector<float> _tabsWidth;
    float _maxRowWidth = 0.0f;
    float _rowHeight = 0.0f;
    float _panelHeight = 0.0f;
    float _startPosX = 0.0f;
    Engine::Ref<PagesScrollList> _pagesScrollList;
    // Counts the motions started; a running one ends once another has started.
    uint64_t _motion = 0;
};

class ListAllCategories : public Engine::Component {
public:
    Engine::Ref<PagesScrollList> _pagesScrollList;
    Engine::Ref<Page> _page;
    std::string _tabTemplate;

    void Awake() override;
    void OnDisable() override;
    void Show();
    void Hide();

private:
    ListBuiltWatch _watch;
    Engine::SubscriptionId _focusSubscription = 0;
};

class MovingPanel : public Engine::Component,
                    public Engine::UI::IBeginDragHandler,
                    public Engine::UI::IDragHandler,
                    public Engine::UI::IEndDragHandler {
public:
    static constexpr float FingerLift = 10.0f;

    Engine::Ref<Engine::SceneObject> _panel;
    Engine::Ref<ListCategoriesOverlay> _categories;

    void Start() override { RecordSize(); }
    void OnBeginDrag(Engine::UI::PointerEventData& eventData) override;
    void OnDrag(Engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(Engine::UI::PointerEventData& eventData) override;

    // How far above the panel's bottom edge a screen point lies.
    static float PointerAboveBottom(const Engine::SceneObject& panel, Engine::Vector2 screenPoint);

private:
    void RecordSize();
    Engine::Vector2 _startSizePanel;
};

class ColorSelectionByCategory : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Image> _image;
    Engine::Color _color{1.0f, 0.7f, 0.13f, 1.0f};
    Engine::Color _colorText{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Ref<UI::UniversalText> _text;

    void ChangeColor();
};

}  // namespace Tintora::Lobby
