#pragma once
// Tab buttons of a pages list: one per page, showing the page's translated name (the page ID is
// the text key) and its icon (loaded from "Pages/TabIcons/" + page ID), highlighted while its
// page is focused, and bringing its page into view when tapped (also when it is focused
// already, which reports the tap again and springs the list back to it).
//
//   PagesScrollTabButton         the base tab: title colour, icon colour and size, a focus object
//   LobbyTabButton               a lobby tab whose loaded icon animates itself through its
//                                LobbyTabButtonIconHandler (bool "Active" on its animator)
//   ProgressPageScrollTabButton  the progress pages' tab: "Completed" shows a symbol, 300 wide
//   PagesScrollDailyQuests       a stand-alone button with the base look, translated once
//   LobbyTabButtonIcon           a big or small picture by the focus of one page ID
//
// A tab holds one focus subscription on its list and gives it back when it is destroyed.

#include <string>

#include "core/contracts/AnalyticsNames.h"
#include "core/contracts/IAnalyticsManager.h"
#include "core/contracts/ILocalisationManager.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "lobby/pages/PagesScrollList.h"
#include "ui/ButtonClickListener.h"
#include "ui/IconLoader.h"
#include "ui/text/UniversalText.h"

namespace Engine {
class Animator;
}
namespace Engine::UI {
class LayoutElement;
}

namespace Tintora::Lobby {

// The analytics event of a tab tap and its parameter.
inline constexpr const char* TabClickEvent = Analytics::Events::ButtonClick;
inline constexpr const char* TabClickParameter = Analytics::Properties::ContentId;
inline constexpr const char* TabClickPrefix = "tab_";

class PagesScrollTabButton : public UI::ButtonClickListener {
public:
    static constexpr const char* ICONS_PATH = "Pages/TabIcons/";

    Engine::Ref<UI::UniversalText> _tabHeaderText;
    Engine::Ref<UI::IconLoader> _tabIconLoader;
    float _changeIconSize = 1.0f;
    bool _changeColor = true;
    Engine::Color _defaultColor{0.43f, 0.42f, 0.52f, 1.0f};
    Engine::Color _focusedColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Ref<Engine::SceneObject> _focusedElement;
    bool _scaleWidthByTextSize = false;

    void OnButtonClick() override;
    virtual void Init(Page& page, PagesScrollList& pagesScrollList);
    virtual void UpdateView(bool focused);

    Page* GetPage() const { return _page.Get(); }
    PagesScrollList* GetList() const { return _pagesScrollList.Get(); }

    void OnDestroy() override;

protected:
    // Binds the page and the list and follows the list's focus changes.
    void BindPage(Page& page, PagesScrollList& pagesScrollList);
    // Asks the icon holder for the page's icon; without a holder the callback runs at once. The
    // holder's scale is recorded as the unfocused one at the first Init: a cell of a virtualised
    // strip is bound again while it may show a focused (enlarged) icon.
    void LoadIcon(std::function<void()> iconLoaded);
    // The title from the page ID; with follow, also on every language change.
    void SetTitle(bool followLanguage);
    void ScaleWidthToTitle();
    // The tap: go to the page, report the tab.
    void GoToOwnPage();

    Engine::Ref<Page> _page;
    Engine::Ref<PagesScrollList> _pagesScrollList;
    Engine::Vector3 _iconBaseScale{0.0f, 0.0f, 0.0f};
    bool _iconBaseScaleRecorded = false;

private:
    void UnbindList();
    void UnbindLanguage();

    Engine::SubscriptionId _focusSubscription = 0;
    Engine::Ref<Localisation::ILocalisationManager> _languageSource;
    Engine::SubscriptionId _languageSubscription = 0;
};

// Lives on the root of a lobby tab icon: sets the animator's bool "Active" to the focus of its
// page, only while it is enabled (a hidden icon catches up when shown again).
class LobbyTabButtonIconHandler : public Engine::Component {
public:
    static constexpr const char* ActiveParameter = "Active";

    Engine::Ref<Engine::Animator> _anim;
    Engine::Ref<UI::UniversalText> _tabHeaderTextActive;
    Engine::Ref<UI::UniversalText> _tabHeaderTextNotActive;

    void Init(Page& page, PagesScrollList& scrollList);
    void UpdateView();
    void UpdateTextLabels(const std::string& textID);
    // True subscribes UpdateView to the list's focus changes, false unsubscribes.
    void SetBindPageFocusedEvent(bool bind);

    void OnEnable() override { SetBindPageFocusedEvent(true); }
    void OnDisable() override { SetBindPageFocusedEvent(false); }
    void OnDestroy() override { SetBindPageFocusedEvent(false); }

private:
    Engine::Ref<Page> _page;
    Engine::Ref<PagesScrollList> _scrollList;
    Engine::SubscriptionId _subscription = 0;
};

class LobbyTabButton : public PagesScrollTabButton {
public:
    void Init(Page& page, PagesScrollList& pagesScrollList) override;
    void OnEnable() override;

private:
    LobbyTabButtonIconHandler* IconHandler() const;
};

class ProgressPageScrollTabButton : public PagesScrollTabButton {
public:
    static constexpr float CompletedTabWidth = 300.0f;

    Engine::Ref<Engine::UI::LayoutElement> _layoutElement;
    Engine::Ref<Engine::SceneObject> _symbol;
    Engine::Ref<Engine::SceneObject> _symbolBG;

    void Init(Page& page, PagesScrollList& pagesScrollList) override;
    void SetupForCompleted();
};

// The base tab's looks on a stand-alone button: the title translated once, no language follow.
class PagesScrollDailyQuests : public PagesScrollTabButton {
public:
    void Init(Page& page, PagesScrollList& pagesScrollList) override;
    void OnButtonClick() override;
};

// Shows _iconBig while the page _pageID is focused in the list on the object named
// _pageScrollListObject, and _iconSmall otherwise.
class LobbyTabButtonIcon : public Engine::Component {
public:
    std::string _pageScrollListObject;
    std::string _pageID;
    Engine::Ref<Engine::SceneObject> _iconBig;
    Engine::Ref<Engine::SceneObject> _iconSmall;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }
    void UpdateView(const Page* page);

private:
    void Connect();

    Engine::Ref<PagesScrollList> _pagesScrollList;
    Engine::SubscriptionId _subscription = 0;
    bool _scrollListConnected = false;
};

}  // namespace Tintora::Lobby
