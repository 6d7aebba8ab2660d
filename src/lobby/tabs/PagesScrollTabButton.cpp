/*
 * Ties tab buttons to the pages of a list and keeps their look in step with the list's focus. Init
 * stores the page and list, sets the title where there is one and asks for the icon; the view is
 * refreshed when the icon is ready and again on later focus events. A tap runs the other way,
 * asking the list to move to the tab's page. LobbyTabButton hands the focus display to a component
 * on its loaded icon, while LobbyTabButtonIcon finds its list by object name. Subscriptions
 * capture a raw this, so they must be given back before the list is replaced or the component goes
 * away.
 */
#include "lobby/tabs/PagesScrollTabButton.h"

#include "core/services/ServiceLocator.h"
#include "engine/Find.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Text.h"
#include "ui/text/LocalizedText.h"

namespace Tintora::Lobby {
namespace {

Localisation::ILocalisationManager* Localisation() {
    return Core::ServiceLocator::Get<Localisation::ILocalisationManager>(true);
}

}  // namespace

// ---- PagesScrollTabButton ----

void PagesScrollTabButton::BindPage(Page& page, PagesScrollList& pagesScrollList) {
    // Must come before _pagesScrollList is replaced: the old subscription can only be removed from
    // the list that issued it. Without this, a button bound again would keep reacting to its
    // former list.
    UnbindList();
    _page = &page;
    _pagesScrollList = &pagesScrollList;
    // The event's page argument is ignored. The tab asks its own page instead, so the tab losing
    // focus and the one gaining it are both updated by the same event.
    _focusSubscription = pagesScrollList.PageFocusedEvent.Subscribe([this](Page&) {
        if (const Page* own = _page.Get()) UpdateView(own->IsFocused());
    });
}

void PagesScrollTabButton::Init(Page& page, PagesScrollList& pagesScrollList) {
    BindPage(page, pagesScrollList);
    if (_tabHeaderText) {
        SetTitle(true);
        ScaleWidthToTitle();
    }
    // The view is set only in this callback, because the icon's colour and scale can't be applied
    // before the icon exists.
    LoadIcon([this] {
        if (const Page* own = _page.Get()) UpdateView(own->IsFocused());
    });
}

// The text is set at once from the page ID. When following the language, a subscription and a
// LocalizedText key are added as well. The subscription calls back with false, so a language
// change only rewrites the text and does not subscribe again from inside the event.
void PagesScrollTabButton::SetTitle(bool followLanguage) {
    UI::UniversalText* title = _tabHeaderText.Get();
    const Page* page = _page.Get();
    Localisation::ILocalisationManager* localisation = Localisation();
    if (!title || !page || !localisation) return;
    title->SetText(localisation->GetTranslation(page->UniqueID()));
    if (!followLanguage) return;
    // Init can run again on the same button; dropping the old subscription first keeps it at one.
    UnbindLanguage();
    _languageSource = localisation;
    _languageSubscription = localisation->CurrentLanguageChanged().Subscribe([this] { SetTitle(false); });
    Engine::SceneObject& label = title->GameObject();
    auto* localized = label.GetComponent<UI::LocalizedText>();
    if (!localized) localized = &label.AddComponent<UI::LocalizedText>();
    localized->SetKey(page->UniqueID());
}

// Adds the label's side margins to its preferred text width. A label stretched across the tab with
// offsets 10 on the left and -10 on the right and a preferred width of 120 gives 120 + 10 + 10 =
// 140. It has to run after SetTitle, since it measures the current text.
void PagesScrollTabButton::ScaleWidthToTitle() {
    UI::UniversalText* title = _tabHeaderText.Get();
    if (!_scaleWidthByTextSize || !title) return;
    Engine::SceneObject& label = title->GameObject();
    const float width = Engine::UI::LayoutUtility::GetPreferredWidth(label) + Engine::UI::OffsetMin(label).x -
                        Engine::UI::OffsetMax(label).x;
    Engine::UI::SetSizeWithCurrentAnchors(GameObject(), Engine::UI::Axis::Horizontal, width);
}

void PagesScrollTabButton::LoadIcon(std::function<void()> iconLoaded) {
    UI::IconLoader* holder = _tabIconLoader.Get();
    const Page* page = _page.Get();
    if (!holder || !page) {
        iconLoaded();
        return;
    }
    // Recorded once, before UpdateView first enlarges the holder, so a later Init can't take an
    // enlarged scale for the base.
    if (!_iconBaseScaleRecorded) {
        _iconBaseScale = holder->GameObject().GetTransform().scale;
        _iconBaseScaleRecorded = true;
    }
    holder->LoadAsync(std::string(ICONS_PATH) + page->UniqueID(), std::move(iconLoaded));
}

void PagesScrollTabButton::UpdateView(bool focused) {
    const Engine::Color color = focused ? _focusedColor : _defaultColor;
    if (UI::UniversalText* title = _tabHeaderText.Get(); title && _changeColor) title->SetColor(color);
    // The icon is the holder's first child and is absent until loaded; until then only the title
    // and the focus object change.
    if (UI::IconLoader* holder = _tabIconLoader.Get(); holder && holder->GameObject().ChildCount() > 0) {
        Engine::SceneObject& icon = *holder->GameObject().Child(0);
        if (auto* image = icon.GetComponentInChildren<Engine::UI::Image>(true); image && _changeColor) {
            image->SetColor(color);
        }
        // Scaled from the recorded base and not from the current value, so repeated calls don't
        // add up: base 1 with factor 1.2 stays at 1.2 and never becomes 1.44.
        holder->GameObject().GetTransform().scale = focused ? _iconBaseScale * _changeIconSize : _iconBaseScale;
    }
    if (Engine::SceneObject* element = _focusedElement.Get()) element->SetActive(focused);
}

void PagesScrollTabButton::OnButtonClick() { GoToOwnPage(); }

void PagesScrollTabButton::GoToOwnPage() {
    const Page* page = _page.Get();
    PagesScrollList* list = _pagesScrollList.Get();
    if (!page || !list) return;
    // Copied before GoToPage, so the report below does not depend on the page object after the
    // list has reacted. For the page "Daily" the reported value is "tab_Daily".
    const std::string pageID = page->UniqueID();
    list->GoToPage(pageID, false, true);
    if (auto* analytics = Core::ServiceLocator::Get<Analytics::IAnalyticsManager>(true)) {
        analytics->CustomEvent(TabClickEvent, 0, {{TabClickParameter, std::string(TabClickPrefix) + pageID}});
    }
}

void PagesScrollTabButton::OnDestroy() {
    UnbindList();
    UnbindLanguage();
    UI::ButtonClickListener::OnDestroy();
}

// The list may already be gone when the tab is destroyed; then there is nothing to unsubscribe
// from and only the ID is zeroed. Zero means not subscribed, so calling this twice does no harm.
void PagesScrollTabButton::UnbindList() {
    if (PagesScrollList* list = _pagesScrollList.Get(); list && _focusSubscription) {
        list->PageFocusedEvent.Unsubscribe(_focusSubscription);
    }
    _focusSubscription = 0;
}

void PagesScrollTabButton::UnbindLanguage() {
    if (Localisation::ILocalisationManager* source = _languageSource.Get(); source && _languageSubscription) {
        source->CurrentLanguageChanged().Unsubscribe(_languageSubscription);
    }
    _languageSubscription = 0;
    // The source is remembered separately so that the unsubscribe goes to the manager that was
    // subscribed to, not to whichever one the locator returns now.
    _languageSource.Reset();
}

// ---- LobbyTabButtonIconHandler ----

void LobbyTabButtonIconHandler::Init(Page& page, PagesScrollList& scrollList) {
    // Unbinds while _scrollList still points to the old list, then binds to the new one.
    // UpdateView follows because the subscription reports only later focus changes.
    SetBindPageFocusedEvent(false);
    _page = &page;
    _scrollList = &scrollList;
    UpdateTextLabels(page.UniqueID());
    SetBindPageFocusedEvent(true);
    UpdateView();
}

void LobbyTabButtonIconHandler::UpdateView() {
    const Page* page = _page.Get();
    Engine::Animator* animator = _anim.Get();
    if (page && animator) animator->SetBool(ActiveParameter, page->IsFocused());
}

void LobbyTabButtonIconHandler::UpdateTextLabels(const std::string& textID) {
    if (!Localisation()) return;
    // The titles are localised labels, so they follow a change of language.
    for (UI::UniversalText* title : {_tabHeaderTextActive.Get(), _tabHeaderTextNotActive.Get()}) {
        if (!title) continue;
        Engine::SceneObject& object = title->GameObject();
        auto* localized = object.GetComponent<UI::LocalizedText>();
        if (!localized) localized = &object.AddComponent<UI::LocalizedText>();
        localized->SetKey(textID);
    }
}

// Repeated calls with the same value do nothing, as the ID tells whether a subscription exists.
// That lets OnDisable and OnDestroy both unbind, and lets OnEnable run before Init, when there is
// no list yet.
void LobbyTabButtonIconHandler::SetBindPageFocusedEvent(bool bind) {
    PagesScrollList* list = _scrollList.Get();
    if (!list) {
        _subscription = 0;
        return;
    }
    if (bind && !_subscription) {
        _subscription = list->PageFocusedEvent.Subscribe([this](Page&) { UpdateView(); });
    } else if (!bind && _subscription) {
        list->PageFocusedEvent.Unsubscribe(_subscription);
        _subscription = 0;
    }
}

// ---- LobbyTabButton ----

void LobbyTabButton::Init(Page& page, PagesScrollList& pagesScrollList) {
    Engine::Log::Info("PAGEGG " + page.GameObject().Name(), this);
    // BindPage is not used, so the base tab holds no focus subscription here; the icon's handler
    // follows the focus instead. Both fields are set before LoadIcon, whose callback can run at
    // once and reads them.
    _page = &page;
    _pagesScrollList = &pagesScrollList;
    LoadIcon([this] {
        LobbyTabButtonIconHandler* handler = IconHandler();
        Page* own = _page.Get();
        PagesScrollList* list = _pagesScrollList.Get();
        if (handler && own && list) handler->Init(*own, *list);
    });
}

void LobbyTabButton::OnEnable() {
    // The handler is unsubscribed while disabled and its own OnEnable only subscribes again, so
    // the tab refreshes it to show the current focus.
    if (LobbyTabButtonIconHandler* handler = IconHandler(); handler && _page) handler->UpdateView();
}

// Returns null until the icon has loaded, and also when the icon's root carries no handler, so
// callers check the result.
LobbyTabButtonIconHandler* LobbyTabButton::IconHandler() const {
    const UI::IconLoader* holder = _tabIconLoader.Get();
    if (!holder || holder->GameObject().ChildCount() == 0) return nullptr;
    return holder->GameObject().Child(0)->GetComponent<LobbyTabButtonIconHandler>();
}

// ---- ProgressPageScrollTabButton ----

void ProgressPageScrollTabButton::Init(Page& page, PagesScrollList& pagesScrollList) {
    PagesScrollTabButton::Init(page, pagesScrollList);
    // Runs after the base Init, which measures and fills the title before it is hidden here. The
    // icon callback may come later, but UpdateView only recolours the title and does not show it
    // again.
    if (page.UniqueID() == "Completed") SetupForCompleted();
}

void ProgressPageScrollTabButton::SetupForCompleted() {
    if (Engine::UI::LayoutElement* element = _layoutElement.Get()) {
        // Minimum and preferred width are set to the same value, so a layout group can't shrink
        // the tab below 300 when space is short.
        element->SetMinWidth(CompletedTabWidth);
        element->SetPreferredWidth(CompletedTabWidth);
    }
    if (UI::UniversalText* title = _tabHeaderText.Get()) title->GameObject().SetActive(false);
    if (Engine::SceneObject* symbol = _symbol.Get()) symbol->SetActive(true);
    if (Engine::SceneObject* background = _symbolBG.Get()) background->SetActive(true);
}

// ---- PagesScrollDailyQuests ----

void PagesScrollDailyQuests::Init(Page& page, PagesScrollList& pagesScrollList) {
    BindPage(page, pagesScrollList);
    if (_tabHeaderText) SetTitle(false);
    LoadIcon([this] {
        if (const Page* own = _page.Get()) UpdateView(own->IsFocused());
    });
}

// Calls the button listener's own handling first, which the base tab's override leaves out. It
// goes past that override to GoToOwnPage, so the tap is reported once.
void PagesScrollDailyQuests::OnButtonClick() {
    UI::ButtonClickListener::OnButtonClick();
    GoToOwnPage();
}

// ---- LobbyTabButtonIcon ----

void LobbyTabButtonIcon::Start() {
    // The first OnEnable comes before Start and finds no list, so the first connection is made
    // here and later ones in OnEnable. The view is taken from the current focus, as the event
    // tells only of later changes.
    Engine::SceneObject* holder = Engine::Find(_pageScrollListObject);
    PagesScrollList* list = holder ? holder->GetComponent<PagesScrollList>() : nullptr;
    if (!list) return;
    _pagesScrollList = list;
    Connect();
    UpdateView(list->FocusedPage());
}

void LobbyTabButtonIcon::OnEnable() {
    if (_pagesScrollList && !_scrollListConnected) Connect();
}

void LobbyTabButtonIcon::OnDisable() {
    // OnDestroy calls this too; the flag keeps a second call from unsubscribing again.
    if (PagesScrollList* list = _pagesScrollList.Get(); list && _scrollListConnected) {
        list->PageFocusedEvent.Unsubscribe(_subscription);
    }
    _subscription = 0;
    _scrollListConnected = false;
}

void LobbyTabButtonIcon::Connect() {
    PagesScrollList* list = _pagesScrollList.Get();
    if (!list) return;
    _subscription = list->PageFocusedEvent.Subscribe([this](Page& page) { UpdateView(&page); });
    _scrollListConnected = true;
}

void LobbyTabButtonIcon::UpdateView(const Page* page) {
    // With no focused page both pictures stay as they are.
    if (!page) return;
    const bool big = page->UniqueID() == _pageID;
    if (Engine::SceneObject* icon = _iconBig.Get()) icon->SetActive(big);
    if (Engine::SceneObject* icon = _iconSmall.Get()) icon->SetActive(!big);
}

}  // namespace Tintora::Lobby
