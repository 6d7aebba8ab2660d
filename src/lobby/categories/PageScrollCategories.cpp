/*
 * Fills a horizontal strip with page tabs, scrolls the focused page's tab to the middle, and
 * drives a button that opens and closes the daily page. Once the pages list is built, SetupTabs
 * makes the tabs over several frames. Focus changes go through TabIndexOf to
 * StartRoutineCenterTab, which replaces a running centring. The daily page has no tab in the
 * strip, so with it present tab indexes lie one below page indexes. LobbyDailyButton moves both
 * the pages list and the strip, and animates the button's width and the tabs' left inset in
 * Update.
 */
#include "lobby/categories/PageScrollCategories.h"

#include <cmath>

#include "content/ContentAppConstants.h"
#include "core/services/ServiceLocator.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "lobby/tabs/PagesScrollTabButton.h"
#include "ui/layout/RectPositions.h"

namespace Tintora::Lobby {
namespace {

// The daily page's ID: the name of ReservedContentCategories::Daily.
constexpr std::string_view DailyPageID() { return "Daily"; }

// Screen pixels per canvas unit of the object's root canvas.
float CanvasScale(const Engine::SceneObject& object) {
    // The walk starts at the object itself and takes the first root canvas it meets. Without one,
    // a unit counts as a pixel.
    for (const Engine::SceneObject* node = &object; node; node = node->Parent()) {
        if (Engine::UI::IsRootCanvasObject(*node)) return node->GetTransform().scale.x;
    }
    return 1.0f;
}

}  // namespace

// ---- PageScrollCategories ----

void PageScrollCategories::Awake() {
    _scrollRect = GetComponent<Engine::UI::ScrollRect>();
    PagesScrollList* list = _pagesScrollList.Get();
    if (!list) return;
    _watch.Start(*list, [this](PagesScrollList& built) { StartRoutine(SetupTabs(built.Pages())); });
    _swipeSubscription = list->PageFocusedByScrollEvent.Subscribe([this](Page& page) { OnPageFocused(page, true); });
    _focusSubscription = list->PageFocusedEvent.Subscribe([this](Page& page) { OnPageFocused(page, false); });
}

void PageScrollCategories::OnDestroy() {
    // The watch and both listeners capture this, so they have to be removed before the component
    // goes.
    _watch.Stop();
    if (PagesScrollList* list = _pagesScrollList.Get()) {
        list->PageFocusedByScrollEvent.Unsubscribe(_swipeSubscription);
        list->PageFocusedEvent.Unsubscribe(_focusSubscription);
    }
}

Engine::SceneObject* PageScrollCategories::GetContent() const {
    const Engine::UI::ScrollRect* scroll = _scrollRect.Get();
    return scroll ? scroll->Content() : nullptr;
}

PagesScrollTabButton* PageScrollCategories::Tab(int index) const {
    if (index < 0 || index >= static_cast<int>(_tabs.size())) return nullptr;
    return _tabs[static_cast<size_t>(index)].Get();
}

// Takes the list by value because the routine goes on in later frames, when the caller's list may
// have changed.
Engine::Routine PageScrollCategories::SetupTabs(PageList pages) {
    _pages = std::move(pages);
    _ignoreFirstPage = false;
    // The daily page is expected at index 0: finding it makes the strip leave out the first page.
    // Five pages with it give four tabs, and tab 0 belongs to page 1.
    for (const Engine::Ref<Page>& page : _pages) _ignoreFirstPage |= page && page->UniqueID() == DailyPageID();
    const int skip = _ignoreFirstPage ? 1 : 0;
    _countTabs = std::max(0, static_cast<int>(_pages.size()) - skip);
    _tabs.assign(static_cast<size_t>(_countTabs), {});
    _tabsObj.assign(static_cast<size_t>(_countTabs), {});
    _tabsWidth.assign(static_cast<size_t>(_countTabs), 0.0f);
    Engine::Prefabs& prefabs = OwnerLoop().PrefabRegistry();
    for (int i = 0; i < _countTabs; ++i) {
        const Engine::InstantiateOperation operation = prefabs.InstantiateAsync(TabTemplate, GetContent());
        while (!operation.IsDone()) co_await Engine::WaitForNextFrame{};
        Engine::SceneObject* tab = operation.Succeeded() ? operation.Result().Get() : nullptr;
        // Page and list are resolved after the wait, since either may have gone in the meantime.
        Page* page = _pages[static_cast<size_t>(i + skip)].Get();
        PagesScrollList* list = _pagesScrollList.Get();
        // A tab that can't be made is left out; the others keep their places.
        if (!tab || !page || !list) continue;
        tab->SetName(page->UniqueID());
        _tabsObj[static_cast<size_t>(i)] = tab;
        auto* button = tab->GetComponent<PagesScrollTabButton>();
        _tabs[static_cast<size_t>(i)] = button;
        if (button) button->Init(*page, *list);
        const float width = Engine::UI::RectSize(*tab).x;
        auto* element = tab->GetComponent<Engine::UI::LayoutElement>();
        if (!element) element = &tab->AddComponent<Engine::UI::LayoutElement>();
        // The flexible width equals the tab's own width, so a layout group shares spare room in
        // proportion: tabs of 100 and 200 get one third and two thirds of it.
        element->SetFlexibleWidth(width);
        _tabsWidth[static_cast<size_t>(i)] = width;
    }
    // During the first build CenterTab returns early until this is set, because the tabs and
    // widths it reads are still being filled in.
    _isInited = true;
}

int PageScrollCategories::TabIndexOf(const Page& page) const {
    for (size_t i = 0; i < _pages.size(); ++i) {
        // With the daily page at index 0 this gives -1 for it, the same answer as for an unknown
        // page.
        if (_pages[i].Get() == &page) return static_cast<int>(i) - (_ignoreFirstPage ? 1 : 0);
    }
    return -1;
}

void PageScrollCategories::OnPageFocused(Page& page, bool bySwipe) {
    const int index = TabIndexOf(page);
    // A swipe to a page without a tab still goes through with -1, which stops the running centring
    // and moves nothing. Any other focus change to such a page leaves the running centring alone.
    if (bySwipe || index >= 0) StartRoutineCenterTab(index);
}

void PageScrollCategories::StartRoutineCenterTab(int tabIndex) {
    // Only the running centring stops: the first focus change comes while the tabs are still
    // being made, and the making must go on.
    StopRoutine(_centring);
    _centring = StartRoutine(CenterTab(tabIndex));
}

Engine::Routine PageScrollCategories::CenterTab(int tabIndex) {
    if (!_isInited || _countTabs == 0 || tabIndex < 0 || tabIndex >= _countTabs) co_return;
    Engine::SceneObject* tab = _tabsObj[static_cast<size_t>(tabIndex)].Get();
    Engine::UI::ScrollRect* scroll = _scrollRect.Get();
    if (!tab || !scroll) co_return;
    const float screenWidth = OwnerLoop().Ui().Screen().size.x;
    // The tab's left edge where the tab stands centred on the screen, in screen pixels.
    const float endX = std::floor(screenWidth / 2.0f) - _tabsWidth[static_cast<size_t>(tabIndex)] * CanvasScale(*tab) / 2.0f;
    // For a screen 1080 pixels wide and a tab of 200 units at scale 1.5, the target edge is 540 -
    // 150 = 390.
    const float startX = UI::RectWorldPosition(*tab).x;
    const double pause = static_cast<double>(_speedScroll) * static_cast<double>(_coefSpeedScroll);
    while (true) {
        co_await Engine::WaitForGameSeconds{pause};
        // Resolved again after each wait, as the tab may have been destroyed meanwhile.
        if (!(tab = _tabsObj[static_cast<size_t>(tabIndex)].Get())) co_return;
        const float x = UI::RectWorldPosition(*tab).x;
        const float position = scroll->HorizontalNormalizedPosition();
        // The direction depends on where the tab started, so a step past the target ends the
        // routine instead of turning it back. Reaching the end of the scroll range ends it too,
        // since the outermost tabs may be unable to reach the middle.
        if (startX > endX) {
            if (x <= endX || position >= 1.0f) co_return;
            scroll->SetHorizontalNormalizedPosition(position + _stepScroll);
        } else {
            if (x >= endX || position <= 0.0f) co_return;
            scroll->SetHorizontalNormalizedPosition(position - _stepScroll);
        }
    }
}

// ---- LobbyDailyButton ----

void LobbyDailyButton::Awake() {
    Core::ServiceLocator::ResolveServicesInComponent(*this, true);
    const ContentApp::IContentCatalogService* catalog = _contentCatalogService.Get();
    // Only a catalogue that is present and lacks the category hides the button; the tabs then take
    // the position and width set for that case.
    if (catalog && !catalog->HasCategory(DailyPageID())) {
        if (Engine::SceneObject* tabs = _tabsRect.Get()) {
            Engine::RectTransform& rect = tabs->GetRectTransform();
            rect.anchoredPosition.x = _posXDaily;
            rect.sizeDelta.x = static_cast<float>(_xSizeDaily);
        }
        GameObject().SetActive(false);
    }
    // Both deltas are speeds in units per second: 100 to 300 in 0.5 seconds gives 400. The check
    // keeps a time of 0 from becoming the divisor.
    if (_animTime > 0.0f) {
        _deltaWidth = (_maxButtonWidth - _minButtonWidth) / _animTime;
        _deltaLeft = (_maxTabsLeft - _minTabsLeft) / _animTime;
    }
}

void LobbyDailyButton::OnEnable() {
    PagesScrollList* list = _pagesScrollList.Get();
    // A nonzero id means the listener is already in place, so a repeated call doesn't add a second
    // one.
    if (!list || _focusSubscription) return;
    _focusSubscription = list->PageFocusedEvent.Subscribe([this](Page& page) {
        // Going to another page by other means closes the button too. A closing press has cleared
        // _open before it changes the page, so the motions aren't started twice.
        if (page.UniqueID() != DailyPageID() && _open) {
            _open = false;
            StartMotions();
        }
    });
}

void LobbyDailyButton::OnDisable() {
    if (PagesScrollList* list = _pagesScrollList.Get()) list->PageFocusedEvent.Unsubscribe(_focusSubscription);
    _focusSubscription = 0;
}

void LobbyDailyButton::OnPressButton() {
    PagesScrollList* list = _pagesScrollList.Get();
    _open = !_open;
    StartMotions();
    if (!_open) {
        if (list) list->GoToPage(1, false, true);
        // The strip starts over from its first tab.
        if (PageScrollCategories* strip = _pageScrollCategories.Get()) {
            if (auto* scroll = strip->GetComponent<Engine::UI::ScrollRect>()) scroll->SetHorizontalNormalizedPosition(0.0f);
        }
        return;
    }
    // Page 0 is the daily page, whereas index 0 in the strip is its first tab, which belongs to
    // page 1.
    if (list) list->GoToPage(0, false, true);
    if (PageScrollCategories* strip = _pageScrollCategories.Get()) strip->StartRoutineCenterTab(0);
}

void LobbyDailyButton::Update() {
    if (!_animLeft && !_animWidth) return;
    const float dt = static_cast<float>(OwnerLoop().FrameTime().DeltaTime());
    if (Engine::SceneObject* tabs = _tabsRect.Get(); tabs && _animLeft) {
        Engine::Vector2 inset = Engine::UI::OffsetMin(*tabs);
        const float bound = _open ? _maxTabsLeft : _minTabsLeft;
        // This tests the value left by the last frame, so a motion may overshoot for one frame:
        // from 0 to 100 at 400 a second, frames of 0.15 seconds give 60, 120 and then 100, and
        // that last step clears the flag.
        const bool before = _open ? inset.x < bound : inset.x > bound;
        inset.x = before ? inset.x + (_open ? _deltaLeft : -_deltaLeft) * dt : bound;
        _animLeft = before;
        Engine::UI::SetOffsetMin(*tabs, inset);
    } else {
        // Without its object a motion counts as done, so Update can go back to returning at once.
        _animLeft = false;
    }
    if (Engine::SceneObject* button = _buttonRect.Get(); button && _animWidth) {
        const float width = Engine::UI::RectSize(*button).x;
        const float bound = _open ? _maxButtonWidth : _minButtonWidth;
        // Width steps the same way but has its own flag, as the two motions may arrive in
        // different frames.
        const bool before = _open ? width < bound : width > bound;
        Engine::UI::SetSizeWithCurrentAnchors(*button, Engine::UI::Axis::Horizontal,
                                              before ? width + (_open ? _deltaWidth : -_deltaWidth) * dt : bound);
        _animWidth = before;
    } else {
        _animWidth = false;
    }
}

// ---- ReloadPageScript ----

void ReloadPageScript::ReloadShopPage() {
    // The object passes through the inactive state so that its components are disabled and enabled
    // again; it ends up active even if it was inactive before.
    GameObject().SetActive(false);
    GameObject().SetActive(true);
}

}  // namespace Tintora::Lobby
