/*
 * Picks the page the lobby opens on, runs the steps needed each time the lobby is shown, and opens
 * the first screen once the scene starts. The page is picked in Awake, after the services are
 * resolved, because the pick reads the user's deep link and the content catalogue. Show runs on
 * every display and may move a list that is already built. The router shares no state with the
 * lobby; it only passes a screen value to the screen service.
 */
#include "lobby/screen/LobbyScreen.h"

#include "content/ContentAppConstants.h"
#include "core/contracts/PlaceEvents.h"
#include "core/loading/SplashScreenService.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "core/contracts/IMusicService.h"

namespace Tintora::Lobby {
namespace {

using ContentApp::ContentAppConstants::Pages;

// The index of the first predefined page with that ID; -1 when none.
int PredefinedIndex(const PagesScrollList& list, const std::string& pageID) {
    const std::vector<std::string>& pages = list.PredefinedPages();
    for (size_t i = 0; i < pages.size(); ++i) {
        if (pages[i] == pageID) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

void LobbyScreen::Awake() {
    UI::Screen::Awake();
    Core::ServiceLocator::ResolveServicesInComponent(*this, true);
    ChooseDefaultPage();
}

void LobbyScreen::ChooseDefaultPage() {
    PagesScrollList* pages = _lobbyPages.Get();
    if (const Core::IUserInfoService* user = _userInfoService.Get(); user && user->DeepLink() == DailyDeepLink) {
        // With predefined pages Catalog, Daily, Progress the lookup gives 1 and the list opens
        // there. A null list gives -1, as does a list without the page; both are logged and the
        // choice falls through to the in-progress check.
        const int daily = pages ? PredefinedIndex(*pages, EnumToString(Pages::Daily)) : -1;
        if (daily >= 0) {
            pages->SetDefaultPageIndex(daily);
            return;
        }
        Engine::Log::Error("LobbyScreen : can't find Daily page in predefined pages", this);
    }
    if (!_inProgressPageOnStart) return;
    if (!pages) {
        Engine::Log::Error("LobbyScreen : _lobbyPages is null - can't choise default", this);
        return;
    }
    ContentApp::IContentCatalogService* catalog = _contentCatalogService.Get();
    const auto inProgress =
        catalog ? catalog->GetCategoryContent(EnumToString(ContentApp::ReservedContentCategories::InProgress))
                : std::nullopt;
    // A missing catalogue, a result without a value and an empty category end alike: no index is
    // set, so the list keeps its own default.
    if (!inProgress || inProgress->empty()) return;
    const int progress = PredefinedIndex(*pages, EnumToString(Pages::Progress));
    if (progress >= 0) {
        pages->SetDefaultPageIndex(progress);
    } else {
        Engine::Log::Error("LobbyScreen : can't find Progress page in predefined pages", this);
    }
}

void LobbyScreen::Show(const std::any& data, bool returnedShow) {
    UI::Screen::Show(data, returnedShow);
    Core::ServiceLocator::ResolveServicesInComponent(*this, true);
    Presentation::StartMusicPlaylist(Presentation::Playlists::Lobby);
    PagesScrollList* pages = _lobbyPages.Get();
    // Only a return to the lobby moves the list, and only once it is built; a first show keeps the
    // index chosen in Awake.
    if (_mainPageOnReturn && returnedShow && pages && pages->IsInited()) {
        const Page* focused = pages->FocusedPage();
        if (focused && focused->UniqueID() == EnumToString(Pages::Progress)) {
            pages->GoToPage(EnumToString(Pages::Catalog), false, false);
        }
    }
    if (_hideSplashScreenOnShow) {
        if (auto* splash = Core::ServiceLocator::Get<Loading::ISplashScreenService>()) splash->Hide();
    }
    Places::Reach(PLACE::Lobby);
}

void StartScreenRouter::Start() {
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
    const Core::IUserInfoService* user = _userInfoService.Get();
    // Without a user service the launch counts as a later one, so the default screen opens.
    const SCREEN screen = user && user->IsFirstLaunch() ? _firstSessionStartScreen : _defaultStartScreen;
    if (UI::IScreenService* screens = _screenService.Get()) screens->ShowScreenAsync(screen, {}, false, false);
}

}  // namespace Tintora::Lobby
