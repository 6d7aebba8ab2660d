/*
 * Builds tabs for the category pages, arranges them in wrapped rows or in a grid, and animates the
 * panel that holds them. ScrollInit has to run before ShowPanel: it measures the content, makes
 * the tabs and works out the height the panel grows to. In row mode the measured widths go through
 * CategoryRows, pure arithmetic, and come back as positions. ListAllCategories finds the overlay
 * through the current run context and feeds it once its pages list is built. Opening, closing and
 * the immediate close on page focus share one motion counter; raising it ends the running motion.
 */
#include "lobby/categories/ListCategoriesOverlay.h"

#include <algorithm>
#include <numeric>

#include "core/screen/ScreenUtility.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/RunContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "lobby/tabs/PagesScrollTabButton.h"
#include "ui/layout/RectPositions.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Lobby {
namespace {

// Kept per run context rather than in a plain static, so that two contexts don't share one
// overlay.
struct OverlayRunState {
    Engine::Ref<ListCategoriesOverlay> instance;
};

OverlayRunState& RunState() { return Engine::RunContext::Current().State<OverlayRunState>(); }

constexpr std::string_view DailyPage = "Daily";

}  // namespace

// ---- the row layout ----

namespace CategoryRows {

namespace {

// Moves the tabs of a full row by the alignment.
void Align(std::vector<Placement>& tabs, const std::vector<int>& row, const std::vector<float>& widths,
           const RowSettings& settings) {
    // Wrap passes an empty row when the very first tab is already too wide.
    if (row.empty()) return;
    float sum = 0.0f;
    for (int index : row) sum += widths[static_cast<size_t>(index)];
    const auto count = static_cast<float>(row.size());
    // One gap per tab, so there is also one after the last. With a maximum of 1000, widths 300 and
    // 200 and gaps of 20, Right shifts by 1000 - 500 - 40 = 460 and the row ends 20 short of the
    // maximum.
    const float gaps = settings.offsetBeforeTabs * count;
    switch (settings.alignment) {
        case TabsAlignment::Left: return;
        case TabsAlignment::Right:
            for (int index : row) tabs[static_cast<size_t>(index)].x += settings.maxRowWidth - sum - gaps;
            return;
        case TabsAlignment::Center:
            for (int index : row) tabs[static_cast<size_t>(index)].x += (settings.maxRowWidth - sum) / 2.0f;
            return;
        case TabsAlignment::Justify: {
            // The spare width is spread evenly: with d = 60 and three tabs the shifts are 0, 30
            // and 60. The last tab gets d itself, not a product, so rounding can't move the end of
            // the row.
            const float d = settings.maxRowWidth - sum - gaps;
            if (row.size() == 1) {
                tabs[static_cast<size_t>(row.front())].x += d;
                return;
            }
            for (size_t k = 0; k + 1 < row.size(); ++k) {
                tabs[static_cast<size_t>(row[k])].x += d / (count - 1.0f) * static_cast<float>(k);
            }
            tabs[static_cast<size_t>(row.back())].x += d;
            return;
        }
    }
}

}  // namespace

RowLayout Wrap(const std::vector<float>& widths, const RowSettings& settings) {
    RowLayout layout;
    layout.tabs.resize(widths.size());
    std::vector<int> current;
    float remaining = settings.maxRowWidth;
    // A tab joins the row only if some width is left after it; a row used up exactly wraps. With
    // maxRowWidth 500, rightOffset 10, offsetBeforeTabs 20 and three tabs of 200, remaining goes
    // 270, 40, -190, so the third tab opens row 1 and remaining restarts at 300.
    for (size_t j = 0; j < widths.size(); ++j) {
        Placement& tab = layout.tabs[j];
        tab.x = settings.startPosX;
        remaining -= widths[j] + settings.rightOffset + settings.offsetBeforeTabs;
        if (remaining > 0.0f) {
            // The previous tab is in this same row and not yet shifted, because Align runs only
            // once a row is closed.
            if (j > 0) tab.x = layout.tabs[j - 1].x + widths[j - 1] + settings.offsetBeforeTabs;
        } else {
            Align(layout.tabs, current, widths, settings);
            current.clear();
            ++layout.rows;
            remaining = settings.maxRowWidth - widths[j];
        }
        tab.row = layout.rows;
        current.push_back(static_cast<int>(j));
    }
    // The last row is never aligned.
    return layout;
}

// Returns indexes and leaves the widths in page order: {90, 50, 70, 50} gives {0, 1, 3, 2}. The
// size check also keeps begin() + 1 valid for an empty list.
std::vector<int> OrderBySize(const std::vector<float>& widths) {
    std::vector<int> order(widths.size());
    std::iota(order.begin(), order.end(), 0);
    if (order.size() > 1) {
        std::stable_sort(order.begin() + 1, order.end(),
                         [&widths](int a, int b) { return widths[static_cast<size_t>(a)] < widths[static_cast<size_t>(b)]; });
    }
    return order;
}

// The result is never 0, which ScrollInit relies on when it divides the page count by it.
int ColumnCount(bool isTablet, bool isHorizontal) {
    if (!isTablet) return 3;
    return isHorizontal ? 7 : 4;
}

}  // namespace CategoryRows

// ---- ListCategoriesOverlay ----

ListCategoriesOverlay* ListCategoriesOverlay::Instance() { return RunState().instance.Get(); }

void ListCategoriesOverlay::Awake() { RunState().instance = this; }

void ListCategoriesOverlay::ScrollInit(const PageList& pages, const std::string& tabTemplate, PagesScrollList& list) {
    _pagesScrollList = &list;
    // Both vectors run parallel to pages. A page without a tab keeps a null entry of width 0, so
    // an index means the same in all three.
    _tabs.assign(pages.size(), {});
    _tabsWidth.assign(pages.size(), 0.0f);
    Engine::SceneObject* content = _content.Get();
    const float contentWidth = content ? Engine::UI::RectSize(*content).x : 0.0f;
    _rowHeight = _hightTab + _offsetBeforeRows;
    // Row positions count from the middle of the content. With a width of 1000 and offsets of 40
    // and 60, the first tab starts at -460 and a row may take 900.
    _startPosX = _leftOffset - contentWidth / 2.0f;
    _maxRowWidth = contentWidth - _leftOffset - _rightOffset;
    if (_isSortByColumns) {
        Engine::SceneObject* columns = _contentSortByColumns.Get();
        if (!columns) return;
        const int count = CategoryRows::ColumnCount(Core::ScreenUtility::IsTablet(), Core::ScreenUtility::IsHorizontal());
        if (Engine::UI::GridLayoutGroup* grid = _grid.Get()) {
            grid->SetCellSize({ColumnCellSize.x, _hightTab});
            grid->SetPadding({static_cast<float>(static_cast<int>(_leftOffset)), static_cast<float>(static_cast<int>(_rightOffset)),
                              static_cast<float>(static_cast<int>(_topOffset)), static_cast<float>(static_cast<int>(_downOffset))});
            grid->SetConstraint(Engine::UI::GridLayoutGroup::Constraint::FixedColumnCount);
            grid->SetConstraintCount(count);
            grid->SetSpacing(ColumnSpacing);
        }
        MakeTabs(pages, tabTemplate, list, *columns);
        // Whole-number division plus one: 7 pages in 3 columns give 2 + 1 = 3 rows.
        // _minHeightPanel is added on top of the rows, not used as a lower bound.
        _panelHeight = _rowHeight * static_cast<float>(static_cast<int>(pages.size()) / count + 1) + _minHeightPanel;
        return;
    }
    if (Engine::SceneObject* columns = _contentSortByColumns.Get()) columns->SetActive(false);
    if (!content) return;
    MakeTabs(pages, tabTemplate, list, *content);
    std::vector<int> order(_tabs.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorting needs the widths that MakeTabs has just measured.
    if (_isSort) order = CategoryRows::OrderBySize(_tabsWidth);
    SortByRows(order);
}

void ListCategoriesOverlay::MakeTabs(const PageList& pages, const std::string& tabTemplate, PagesScrollList& list,
                                     Engine::SceneObject& parent) {
    Engine::Prefabs& prefabs = OwnerLoop().PrefabRegistry();
    for (size_t i = 0; i < pages.size(); ++i) {
        Page* page = pages[i].Get();
        if (!page) continue;
        const bool daily = page->UniqueID() == DailyPage;
        const std::string& address = daily && !_deilyTemplate.empty() ? _deilyTemplate : tabTemplate;
        Engine::SceneObject* tab = prefabs.Instantiate(address, &parent).Get();
        if (!tab) continue;
        tab->SetName(page->UniqueID());
        _tabs[i] = tab;
        if (auto* button = tab->GetComponent<PagesScrollTabButton>()) button->Init(*page, list);
        _tabsWidth[i] = Engine::UI::RectSize(*tab).x;
        Engine::RectTransform& rect = tab->GetRectTransform();
        rect.anchorMin = rect.anchorMax = {0.0f, 1.0f};
        if (auto* click = tab->GetComponent<Engine::UI::Button>()) {
            // The listener holds a Ref and checks it at each tap instead of capturing this, as the
            // overlay may be gone by then.
            const Engine::Ref<ListCategoriesOverlay> self = this;
            click->OnClick().AddListener([self] {
                if (ListCategoriesOverlay* overlay = self.Get()) overlay->Hide();
            });
        }
        // A daily tab made from its own template keeps that template's colours; only one made from
        // the shared template is recoloured.
        if (daily && _deilyTemplate.empty()) {
            if (auto* colour = tab->GetComponentInChildren<ColorSelectionByCategory>(true)) colour->ChangeColor();
        }
    }
}

void ListCategoriesOverlay::SortByRows(const std::vector<int>& order) {
    std::vector<float> widths;
    for (int index : order) widths.push_back(_tabsWidth[static_cast<size_t>(index)]);
    const CategoryRows::RowLayout layout =
        CategoryRows::Wrap(widths, {_maxRowWidth, _startPosX, _rightOffset, _offsetBeforeTabs, _tabsAlignment});
    // Here k is a place in the display order and order[k] the page index: the layout follows k,
    // while _tabs and _tabsWidth follow the page index.
    for (size_t k = 0; k < order.size(); ++k) {
        Engine::SceneObject* tab = _tabs[static_cast<size_t>(order[k])].Get();
        if (!tab) continue;
        // The row step is taken from where the tab stands now, so this counts on freshly made
        // tabs; a second pass would lower them again.
        const float y = Engine::UI::LocalPosition(*tab).y - _rowHeight * static_cast<float>(layout.tabs[k].row);
        UI::SetRectLocalPosition(*tab, {layout.tabs[k].x, y});
    }
    // rows counts the wraps, so a single row gives just _minHeightPanel.
    _panelHeight = _rowHeight * static_cast<float>(layout.rows) + _minHeightPanel;
}

float ListCategoriesOverlay::PanelCurrentHeight() const {
    const Engine::SceneObject* panel = _contentBg.Get();
    return panel ? panel->GetRectTransform().sizeDelta.y : 0.0f;
}

void ListCategoriesOverlay::SetPanelHeight(float height) {
    if (Engine::SceneObject* panel = _contentBg.Get()) panel->GetRectTransform().sizeDelta.y = height;
}

Engine::Routine ListCategoriesOverlay::ShowPanel() {
    const uint64_t motion = ++_motion;
    GameObject().SetActive(true);
    if (Engine::SceneObject* bg = _bg.Get()) bg->SetActive(true);
    // Growth starts from the current height, so an opening that cuts a close short carries on from
    // there. For a target of 620 the steps end at 650, and the assignment after the loop brings
    // the panel back to 620.
    while (PanelCurrentHeight() < _panelHeight) {
        SetPanelHeight(PanelCurrentHeight() + PanelStep);
        co_await Engine::WaitForNextFrame{};
        // A later motion took over (they may run on different objects).
        if (motion != _motion) co_return;
    }
    SetPanelHeight(_panelHeight);
}

Engine::Routine ListCategoriesOverlay::HidePanel() {
    const uint64_t motion = ++_motion;
    while (PanelCurrentHeight() > 0.0f) {
        SetPanelHeight(PanelCurrentHeight() - PanelStep);
        co_await Engine::WaitForNextFrame{};
        // Leaves before the background is switched off, since an opening that took over needs it
        // on.
        if (motion != _motion) co_return;
    }
    if (Engine::SceneObject* bg = _bg.Get()) bg->SetActive(false);
}

// Runs on the overlay, while ListAllCategories starts the same motions on itself. The counter ends
// either kind, whichever object runs it.
void ListCategoriesOverlay::Hide() { StartRoutine(HidePanel()); }

void ListCategoriesOverlay::CheckFocus(Page& page) {
    if (!page.IsFocused()) return;
    // No routine starts here: the raised counter makes a running motion end when it next resumes,
    // before it can change the height set below.
    ++_motion;
    if (Engine::SceneObject* bg = _bg.Get()) bg->SetActive(false);
    SetPanelHeight(0.0f);
}

// ---- ListAllCategories ----

void ListAllCategories::Awake() {
    PagesScrollList* list = _pagesScrollList.Get();
    if (list) {
        _watch.Start(*list, [this](PagesScrollList& built) {
            // Looked up when the list is built, not when this component wakes, so an overlay that
            // wakes in between is still found.
            if (ListCategoriesOverlay* overlay = ListCategoriesOverlay::Instance()) {
                overlay->ScrollInit(built.Pages(), _tabTemplate, built);
            }
        });
    }
    if (Page* page = _page.Get()) {
        _focusSubscription = page->PageFocusedEvent.Subscribe([](Page& focused) {
            if (ListCategoriesOverlay* overlay = ListCategoriesOverlay::Instance()) overlay->CheckFocus(focused);
        });
    }
}

void ListAllCategories::OnDisable() {
    if (Page* page = _page.Get()) page->PageFocusedEvent.Unsubscribe(_focusSubscription);
    _focusSubscription = 0;
}

void ListAllCategories::Show() {
    if (ListCategoriesOverlay* overlay = ListCategoriesOverlay::Instance()) StartRoutine(overlay->ShowPanel());
}

void ListAllCategories::Hide() {
    if (ListCategoriesOverlay* overlay = ListCategoriesOverlay::Instance()) StartRoutine(overlay->HidePanel());
}

// ---- MovingPanel ----

void MovingPanel::RecordSize() {
    if (const Engine::SceneObject* panel = _panel.Get()) _startSizePanel = panel->GetRectTransform().sizeDelta;
}

// The size at the start of the drag is the yardstick for OnDrag and OnEndDrag, so each drag
// records it anew.
void MovingPanel::OnBeginDrag(Engine::UI::PointerEventData&) { RecordSize(); }

float MovingPanel::PointerAboveBottom(const Engine::SceneObject& panel, Engine::Vector2 screenPoint) {
    // In the panel's own units, so that the edge stays under the finger whatever the canvas'
    // scale (on the reference screen it is the pointer's screen y).
    Engine::Vector2 local;
    if (!Engine::UI::ScreenPointToLocalPoint(panel, screenPoint, local)) return screenPoint.y;
    // The rect's y is its bottom edge: with the bottom at -200 and the point at 50 the result is
    // 250.
    return local.y - Engine::UI::LocalRect(panel).y;
}

void MovingPanel::OnDrag(Engine::UI::PointerEventData& eventData) {
    Engine::SceneObject* panel = _panel.Get();
    if (!panel) return;
    const float pointer = PointerAboveBottom(*panel, eventData.position);
    // A pointer at or above the starting height is ignored, so dragging up can't stretch the panel
    // by more than FingerLift.
    if (pointer >= _startSizePanel.y) return;
    panel->GetRectTransform().sizeDelta.y = pointer + FingerLift;
}

void MovingPanel::OnEndDrag(Engine::UI::PointerEventData&) {
    const Engine::SceneObject* panel = _panel.Get();
    // Any final height below the starting one closes the panel. FingerLift gives some slack: from
    // 800, a last pointer at 795 leaves 805 and the panel stays open, while one at 600 leaves 610
    // and closes it.
    if (!panel || panel->GetRectTransform().sizeDelta.y >= _startSizePanel.y) return;
    if (ListCategoriesOverlay* overlay = _categories.Get()) overlay->Hide();
}

// ---- ColorSelectionByCategory ----

void ColorSelectionByCategory::ChangeColor() {
    if (Engine::UI::Image* image = _image.Get()) image->SetColor(_color);
    if (UI::UniversalText* text = _text.Get()) text->SetColor(_colorText);
}

}  // namespace Tintora::Lobby
