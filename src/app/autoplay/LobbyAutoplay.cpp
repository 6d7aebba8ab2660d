/*
 * Each Step makes at most one tap, drag or back key press toward opening one picture, and works
 * out afresh from what is on screen which one that is, so a gesture that came to nothing is tried
 * again on a later frame. The picture and its catalogue page are chosen first; after that popups
 * are answered, the pictures tab is brought up, the strip is swiped to the page, and the grid is
 * dragged until the cell can be tapped. The count of frames since that tap, held back by load
 * events, keeps the cell from being tapped again too early.
 */
#include "app/autoplay/LobbyAutoplay.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/autoplay/ScreenReach.h"
#include "content/IContentLoadService.h"
#include "content/catalog/IContentCatalogService.h"
#include "core/screen/UITouchBlockerHandler.h"
#include "core/services/ServiceLocator.h"
#include "economy/buyforcoins/PopupBuyForCoins.h"
#include "engine/Find.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VirtualCollection.h"
#include "lobby/catalog/CatalogContentViews.h"
#include "lobby/catalog/ContentCatalogCategoryPage.h"
#include "lobby/popups/ContinueColoring.h"
#include "lobby/tabs/PagesScrollTabButton.h"
#include "ui/popups/IPopupsManager.h"
#include "ui/popups/Popup.h"
#include "ui/screens/IScreenService.h"
#include "ui/screens/Screen.h"

namespace Tintora::App {
namespace {

using ContentApp::ContentInfo;
using ContentApp::IContentCatalogService;
using Engine::Vector2;

constexpr const char* LobbyScreenName = "Lobby";
constexpr const char* ColoringScreenName = "Coloring";
constexpr const char* PicturesPageID = "Catalog";
// Pages the catalogue's strip does not show as a category of pictures.
constexpr const char* DailyCategoryID = "Daily";

const UI::Screen* CurrentScreen() {
    const auto* screens = Core::ServiceLocator::Get<UI::IScreenService>(true);
    return screens ? screens->GetCurrentScreen() : nullptr;
}

bool IsFinished(const ContentInfo& info) {
    const auto* local = Core::ServiceLocator::Get<ContentApp::IContentLoadService>(true);
    // Without the load service a picture counts as not finished.
    return local && local->IsLocalContentCompleted(info.ID);
}

// Taps the button's centre when a press there reaches it.
bool TapButton(AutoplayInput& input, const Engine::UI::EventSystem& events, const Engine::UI::Button* button) {
    if (!button || !button->GameObject().ActiveInHierarchy() || !button->IsInteractable()) return false;
    const Vector2 centre = ScreenRectOf(button->GameObject()).Center();
    // A centre that is covered gives false with no tap made, which lets the caller try something
    // else or wait.
    if (!PressReaches(events, centre, button->GameObject())) return false;
    input.Tap(centre);
    return true;
}

// Where a finger takes hold of a grid to drag it: the centre of the shown cell nearest `wanted`
// that a press reaches, inside the grid's view (the gaps between cells belong to the background).
std::optional<Vector2> GripPoint(const Engine::UI::EventSystem& events, const Engine::UI::VirtualGrid& grid,
                                 const Engine::Rect& view, Vector2 wanted) {
    std::optional<Vector2> grip;
    float nearest = 0.0f;
    for (int i = grid.FirstShownIndex(); i < grid.FirstShownIndex() + grid.ShownCount(); ++i) {
        const Engine::SceneObject* cell = grid.ViewForIndex(i);
        if (!cell || !cell->ActiveInHierarchy()) continue;
        const Vector2 centre = ScreenRectOf(*cell).Center();
        const float distance = std::abs(centre.y - wanted.y) + std::abs(centre.x - wanted.x);
        // The distance is the sum of both axes: from a wanted point (100, 200) a cell centred at
        // (130, 240) is 70 away. The press test stands last, so it is made only for cells that
        // would become the new best.
        if (!view.Contains(centre) || (grip && distance >= nearest) || !PressReaches(events, centre, *cell)) continue;
        grip = centre;
        nearest = distance;
    }
    return grip;
}

}  // namespace

// Gives back the status so that a caller can store the reason and return in one statement; callers
// that return bool drop it with the comma operator.
LobbyAutoplay::Status LobbyAutoplay::Refuse(std::string why) {
    _refusal = std::move(why);
    return Status::Refused;
}

// Needs a loaded catalogue, which Step makes sure of before the call. On success both the picture
// and its page are set, and the later steps rely on the two belonging together.
bool LobbyAutoplay::ChoosePicture() {
    auto* catalog = Core::ServiceLocator::Get<IContentCatalogService>(true);
    _chosen = true;
    const bool asked = !_pictureID.empty();
    if (asked) {
        const ContentInfo* info = catalog->GetContentByID(_pictureID);
        if (!info) return Refuse("there is no picture '" + _pictureID + "' in the catalogue"), false;
        if (IsFinished(*info)) return Refuse("the picture '" + _pictureID + "' is finished already"), false;
    }
    // The first match in catalogue order wins. A picture asked for by its ID is searched for here
    // as well, because the page that lists it is needed to reach its cell.
    for (const auto& category : catalog->GetCategories()) {
        if (category.ID == DailyCategoryID) continue;
        const auto list = catalog->GetCategoryContent(category.ID);
        if (!list) continue;
        for (const ContentInfo* info : *list) {
            if (!info || (asked && info->ID != _pictureID)) continue;
            if (!asked && IsFinished(*info)) continue;
            // A picture sold for coins opens only through a purchase, which the autoplay does not make.
            if (!asked && info->BlockedCurrency()) continue;
            _pictureID = info->ID;
            _categoryID = category.ID;
            Engine::Log::Info("Autoplay: playing " + _pictureID + " from the catalogue page " + _categoryID);
            return true;
        }
    }
    if (asked) return Refuse("the picture '" + _pictureID + "' is on no catalogue page"), false;
    return Refuse("every picture of the catalogue pages is finished"), false;
}

// Compares with the rectangle of the previous call, whichever object that was for. The page strip
// and the grid share this state, so going from one to the other starts the count again when their
// rectangles differ. It has to be called on each frame that should count toward the rest.
bool LobbyAutoplay::AtRest(const Engine::SceneObject& moving) {
    const Engine::Rect rect = ScreenRectOf(moving);
    _restFrames = rect == _lastRect ? _restFrames + 1 : 0;
    _lastRect = rect;
    return _restFrames >= RestFrames;
}

bool LobbyAutoplay::ContinueStartedPicture(Engine::Loop& loop) {
    auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
    auto* popup = popups ? popups->GetCurrentPopup<Lobby::PopupContinueColoring>() : nullptr;
    // The popup must be about the chosen picture and already hold its pattern; until then nothing
    // is tapped.
    if (!popup || popup->PatternID() != _pictureID || !popup->Pattern()) return false;
    return TapButton(_input, loop.Ui().Events(), popup->_continueColorBtn.Get());
}

// ChoosePicture does not turn down a picture asked for by its ID because of its price, so this
// popup can come up for it. When no tap is made here, Step passes the popup on to CloseStrayPopup.
bool LobbyAutoplay::BuyLockedPicture(Engine::Loop& loop) {
    auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
    auto* popup = popups ? popups->GetCurrentPopup<Economy::PopupBuyForCoins>() : nullptr;
    if (!popup || !popup->IsShowing() || popup->IsClosing()) return false;
    Engine::UI::Button* buy = popup->_buttonBuy.Get();
    if (!buy || !buy->GameObject().ActiveInHierarchy()) return false;
    Engine::Log::Info("Autoplay: buying " + _pictureID + " for coins");
    return TapButton(_input, loop.Ui().Events(), buy);
}

bool LobbyAutoplay::CloseStrayPopup(Engine::Loop& loop) {
    (void)loop;
    auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
    // The continue popup is left alone: its button may just not be ready for a tap yet, and the
    // back key would throw away the way into the picture.
    if (!popups || popups->GetCurrentPopup<Lobby::PopupContinueColoring>()) return false;
    const UI::Popup* popup = popups->GetCurrentPopup();
    // A popup still opening or closing is left to finish, and one that does not accept the back
    // key is not sent one.
    if (!popup || !popup->IsShowing() || popup->IsClosing() || !popup->CloseByBackButton) return false;
    Engine::Log::Info("Autoplay: closing the popup " + popup->GameObject().Name() + " with the back key");
    _input.Back();
    return true;
}

bool LobbyAutoplay::ShowPicturesTab(Engine::Loop& loop) {
    for (Lobby::LobbyTabButton* tab : Engine::FindObjectsOfType<Lobby::LobbyTabButton>()) {
        const Lobby::Page* page = tab->GetPage();
        if (!page || page->UniqueID() != PicturesPageID) continue;
        const Engine::UI::Button* button = tab->GameObject().GetComponent<Engine::UI::Button>();
        const Vector2 centre = ScreenRectOf(tab->GameObject()).Center();
        // A tab without a Button component is still tapped if a press reaches it; only a button
        // that is there and not interactable stops the tap. The caller then waits and looks again
        // next frame.
        if (button && !button->IsInteractable()) return false;
        if (!PressReaches(loop.Ui().Events(), centre, tab->GameObject())) return false;
        _input.Tap(centre);
        return true;
    }
    return false;
}

// Makes one swipe toward the wanted page and returns; the next call measures again from the page
// that then has the focus, so several pages are crossed one swipe at a time.
LobbyAutoplay::Status LobbyAutoplay::SwipeToCategory(Engine::Loop& loop, Lobby::PagesScrollList& pages) {
    const auto* focused = dynamic_cast<const Lobby::ContentCatalogCategoryPage*>(pages.FocusedPage());
    const auto* scroll = pages.GameObject().GetComponent<Engine::UI::ScrollRect>();
    // A strip still gliding is waited out, so the direction is judged from a settled page.
    if (!focused || !scroll || !scroll->Content() || !AtRest(*scroll->Content())) return Status::Waiting;
    const int target = pages.IndexOfPage(_categoryID), now = pages.IndexOfPage(focused->UniqueID());
    if (target < 0) return Refuse("the catalogue has no page '" + _categoryID + "'");
    const Engine::UI::VirtualGrid* grid = focused->_loopGridView ? focused->_loopGridView->Grid() : nullptr;
    const Engine::Rect area = ScreenRectOf(pages.GameObject());
    const std::optional<Vector2> grip = grid ? GripPoint(loop.Ui().Events(), *grid, area, area.Center()) : std::nullopt;
    if (!grip) return Status::Waiting;
    // A finger moving left brings the next page in; the swipe is centred on the screen's width.
    const float shift = area.width * SwipeFraction * (target > now ? -1.0f : 1.0f);
    // Only the height of the grip is used, so the press starts at a height where a cell was found.
    // With the middle at 500 and a shift of -600, the finger goes from 800 to 200.
    const float middle = area.Center().x;
    _input.Drag({middle - shift * 0.5f, grip->y}, {middle + shift * 0.5f, grip->y});
    return Status::Playing;
}

// Expects the wanted page to have the focus already. Ends in a tap on the cell, one drag that
// brings it nearer, or a wait.
LobbyAutoplay::Status LobbyAutoplay::TapCell(Engine::Loop& loop, Lobby::ContentCatalogCategoryPage& page) {
    const auto* scroll = page.GameObject().GetComponent<Engine::UI::ScrollRect>();
    Engine::UI::VirtualGrid* grid = page._loopGridView ? page._loopGridView->Grid() : nullptr;
    if (!page.IsGridInited() || !scroll || !scroll->Content() || !grid || scroll->IsDragging()) return Status::Waiting;
    // Asked before the returns below, so the rest count keeps running on frames that end in
    // waiting.
    const bool atRest = AtRest(*scroll->Content());
    const auto& list = page.CategoryContent();
    const auto found = std::find_if(list.begin(), list.end(), [&](const ContentInfo* info) { return info && info->ID == _pictureID; });
    if (found == list.end()) return Refuse("the page '" + _categoryID + "' does not show '" + _pictureID + "'");
    // The place in the page's list serves as the grid's index for the cell.
    const int index = static_cast<int>(found - list.begin());
    const Engine::Rect view = ScreenRectOf(scroll->ViewRect());
    const Engine::UI::EventSystem& events = loop.Ui().Events();
    // Null when the grid has no view for that index at present, in which case there is no
    // rectangle to aim at and only the direction is known.
    const Engine::SceneObject* cell = grid->ViewForIndex(index);
    const float reach = view.height * GridDragFraction;
    float shift = 0.0f;
    if (!cell) {
        // Its row is not made: the grid is dragged toward it. A finger moving up shows the rows below.
        shift = reach * (index >= grid->FirstShownIndex() ? 1.0f : -1.0f);
    } else {
        const Engine::Rect rect = ScreenRectOf(*cell);
        // The cell is tapped once the grid has come to rest with it in view; a grid still
        // gliding toward it is left to glide. A new drag's press stops the glide of one that is not.
        if (RectInside(rect, view) && !atRest) return Status::Waiting;
        if (RectInside(rect, view) && PressReaches(events, rect.Center(), *cell)) {
            _input.Tap(rect.Center());
            _framesSinceTap = 0;
            Engine::Log::Info("Autoplay: tapping the cell of " + _pictureID);
            return Status::Playing;
        }
        // Also reached by a cell in view that a press does not reach; it is moved toward the
        // middle. For a view from 0 to 1000, a cell centred at 900 and a reach of 300, the shift
        // is -400 cut to -300. The wanted grip is then 650 and the drag ends at 350, even about
        // the view's centre.
        shift = std::clamp(view.Center().y - rect.Center().y, -reach, reach);
    }
    // The finger takes hold where the whole drag fits in the view.
    const std::optional<Vector2> grip = GripPoint(events, *grid, view, {view.Center().x, view.Center().y - shift * 0.5f});
    if (!grip) return Status::Waiting;
    // The finger stays inside the view.
    const float end = std::clamp(grip->y + shift, view.y + 1.0f, view.YMax() - 1.0f);
    // The grip is a real cell's centre and can lie away from the wanted point, so the cut end may
    // make the drag shorter than the shift; a later frame covers the remainder.
    _input.Drag(*grip, {grip->x, end});
    return Status::Playing;
}

// The load callbacks capture this object, so they must be gone before it is.
LobbyAutoplay::~LobbyAutoplay() { _loadEvents.Unsubscribe(); }

LobbyAutoplay::Status LobbyAutoplay::Step(Engine::Loop& loop) {
    if (_input.Playing()) return Status::Playing;
    const UI::Screen* screen = CurrentScreen();
    // Tested before anything about the lobby, which is no longer the current screen once the
    // picture has opened.
    if (screen && screen->IdName() == ColoringScreenName) return Status::Opened;
    // The service may not be registered on the first frames, so the subscription is made when it
    // first turns up, and the flag keeps it to one. The floor at 0 covers a load that began before
    // the subscription and ends after it, which would otherwise take the count to -1.
    if (auto* contents = Core::ServiceLocator::Get<ContentApp::IContentLoadService>(true); contents && !_watchingLoads) {
        _watchingLoads = true;
        _loadEvents.Subscribe(
            *contents, [this] { ++_loadsUnderWay; }, [this] { _loadsUnderWay = std::max(0, _loadsUnderWay - 1); });
    }
    // The frames for a tap to open count from when its picture has loaded.
    if (_framesSinceTap >= 0 && _loadsUnderWay > 0) _framesSinceTap = 0;
    // A negative value leaves the count stopped. While a load is under way the reset above and
    // this step hold it at 1; it climbs again once the loads have ended.
    if (_framesSinceTap >= 0) ++_framesSinceTap;
    auto* catalog = Core::ServiceLocator::Get<IContentCatalogService>(true);
    if (!catalog || !catalog->IsLoaded()) return Status::Waiting;
    // The choice waits for the loaded catalogue, since it reads the categories and their contents.
    if (!_chosen && !ChoosePicture()) return Status::Refused;
    if (!screen || screen->IdName() != LobbyScreenName || !screen->IsShowing()) return Status::Waiting;
    if (loop.Ui().Events().TouchBlocked() || Core::UITouchBlockerHandler::TouchLocked()) return Status::Waiting;
    // Popups come before the pages, because a popup over the lobby has to be dealt with first. The
    // chain stops at the first one that acts, so only one gesture is started.
    if (const auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true); popups && popups->IsPopupShowing()) {
        return ContinueStartedPicture(loop) || BuyLockedPicture(loop) || CloseStrayPopup(loop) ? Status::Playing
                                                                                     : Status::Waiting;
    }
    // A tapped cell opens its picture a few frames later.
    if (_framesSinceTap >= 0 && _framesSinceTap < FramesForATapToOpen) return Status::Waiting;
    auto* catalogue = Engine::FindObjectOfType<Lobby::ContentCatalogContent>();
    Lobby::PagesScrollList* pages = catalogue ? catalogue->_pagesScrollList.Get() : nullptr;
    const auto* picturesPage = catalogue ? catalogue->GameObject().GetComponent<Lobby::Page>() : nullptr;
    if (!pages || !picturesPage) return Status::Waiting;
    // The tab has to be in front before the strip inside it is looked at.
    if (!picturesPage->IsFocused()) return ShowPicturesTab(loop) ? Status::Playing : Status::Waiting;
    if (!pages->IsInited()) return Status::Waiting;
    Lobby::Page* focused = pages->FocusedPage();
    // Swiping goes on until the focused page is the chosen one; TapCell searches only that page's
    // list.
    if (!focused || focused->UniqueID() != _categoryID) return SwipeToCategory(loop, *pages);
    auto* page = dynamic_cast<Lobby::ContentCatalogCategoryPage*>(focused);
    return page ? TapCell(loop, *page) : Refuse("the catalogue page '" + _categoryID + "' is not a page of pictures");
}

}  // namespace Tintora::App
