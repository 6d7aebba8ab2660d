#pragma once
// The catalogue's category strip and its daily button.
//
// PageScrollCategories makes one tab per category page from "Pages/TabButtons/CategoryTabButton"
// (skipping the first page when a page is named "Daily": the daily button stands for it), each
// named after its page and awaited before the next, and scrolls itself step by step until the
// tab of the focused page is centred on the screen or the strip reaches its end.
//
// LobbyDailyButton goes to the daily page (the list's first) and widens, pushing the strip to the
// right; pressed again it goes to the first category page and narrows; a focus change away from
// "Daily" narrows it too. Both motions move at a constant speed from wherever they are. Without
// a "Daily" category it hides and the strip takes its place.
//
// ReloadPageScript restarts its object (deactivates and activates it again).

#include <string>
#include <vector>

#include "content/catalog/IContentCatalogService.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "lobby/pages/PagesScrollList.h"
#include "lobby/tabs/PagesScrollTabs.h"

namespace Engine::UI {
class ScrollRect;
}

namespace Tintora::Lobby {

class PagesScrollTabButton;

class PageScrollCategories : public Engine::Component {
public:
    static constexpr const char* TabTemplate = "Pages/TabButtons/CategoryTabButton";

    Engine::Ref<PagesScrollList> _pagesScrollList;
    float _speedScroll = 10.0f;
    float _stepScroll = 0.002f;
    float _coefSpeedScroll = 0.0001f;

    void Awake() override;
    void OnDestroy() override;
    // Stops the running centring and centres tab i.
    void StartRoutineCenterTab(int tabIndex);

    int TabCount() const { return _countTabs; }
    bool IgnoresFirstPage() const { return _ignoreFirstPage; }
    bool IsInited() const { return _isInited; }
    PagesScrollTabButton* Tab(int index) const;
    // The strip's scroll content.
    Engine::SceneObject* GetContent() const;

private:
    Engine::Routine SetupTabs(PageList pages);
    Engine::Routine CenterTab(int tabIndex);
    void OnPageFocused(Page& page, bool bySwipe);
    int TabIndexOf(const Page& page) const;

    Engine::Ref<Engine::UI::ScrollRect> _scrollRect;
    Engine::RoutineHandle _centring;
    PageList _pages;
    std::vector<Engine::Ref<PagesScrollTabButton>> _tabs;
    std::vector<Engine::Ref<Engine::SceneObject>> _tabsObj;
    std::vector<float> _tabsWidth;
    int _countTabs = 0;
    bool _ignoreFirstPage = false;
    bool _isInited = false;
    ListBuiltWatch _watch;
    Engine::SubscriptionId _swipeSubscription = 0;
    Engine::SubscriptionId _focusSubscription = 0;
};

class LobbyDailyButton : public Engine::Component, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(LobbyDailyButton, Core::LocatorMarks, TINTORA_INJECT(_contentCatalogService))
public:
    Engine::Ref<PagesScrollList> _pagesScrollList;
    Engine::Ref<PageScrollCategories> _pageScrollCategories;
    Engine::Ref<Engine::SceneObject> _tabsRect;
    Engine::Ref<Engine::SceneObject> _buttonRect;
    float _minTabsLeft = 0.0f;
    float _maxTabsLeft = 0.0f;
    float _minButtonWidth = 0.0f;
    float _maxButtonWidth = 0.0f;
    float _animTime = 0.25f;
    int _xSizeDaily = -145;
    float _posXDaily = -67.5f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPressButton();

    bool IsOpen() const { return _open; }
    bool IsMoving() const { return _animLeft || _animWidth; }
    float DeltaWidth() const { return _deltaWidth; }

private:
    void StartMotions() { _animLeft = _animWidth = true; }

    Engine::Ref<ContentApp::IContentCatalogService> _contentCatalogService;
    bool _open = false;
    float _deltaWidth = 0.0f;
    float _deltaLeft = 0.0f;
    bool _animLeft = false;
    bool _animWidth = false;
    Engine::SubscriptionId _focusSubscription = 0;
};

class ReloadPageScript : public Engine::Component {
public:
    void ReloadShopPage();
};

}  // namespace Tintora::Lobby
