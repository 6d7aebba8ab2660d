#pragma once
// The lobby: the game's main menu (SCREEN Lobby), whose body is a pages list of lobby pages
// ("Catalog", "Daily", "Progress", ...) with tab strips around it.
//
// At its creation the lobby chooses the page it opens on by setting its list's default index
// before the list has finished building: the daily page for the deep link "daily" (exact
// comparison), else the progress page when pictures are in progress, else the list's own
// default. The deep link is read, not consumed. Coming back from colouring while the progress
// page is focused, it jumps to the catalogue page; and it hides the splash on every show when
// its scene asks for that.
//
// StartScreenRouter opens the first screen of the main scene once it starts: one screen for the
// first session after installation, another for later ones.

#include <any>

#include "content/catalog/IContentCatalogService.h"
#include "core/constants/Constants.h"
#include "core/services/LocatorMarks.h"
#include "core/user/IUserInfoService.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "lobby/pages/PagesScrollList.h"
#include "ui/screens/IScreenService.h"
#include "ui/screens/Screen.h"

namespace Tintora::Lobby {

class LobbyScreen : public UI::Screen, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(LobbyScreen, Core::LocatorMarks, TINTORA_INJECT(_contentCatalogService),
                            TINTORA_INJECT(_userInfoService))
public:
    static constexpr const char* DailyDeepLink = "daily";

    bool _inProgressPageOnStart = true;
    Engine::Ref<PagesScrollList> _lobbyPages;
    bool _mainPageOnReturn = true;
    bool _hideSplashScreenOnShow = false;

    void Awake() override;
    void Show(const std::any& data, bool returnedShow) override;

private:
    void ChooseDefaultPage();

    Engine::Ref<ContentApp::IContentCatalogService> _contentCatalogService;
    Engine::Ref<Core::IUserInfoService> _userInfoService;
};

class StartScreenRouter : public Engine::Component, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(StartScreenRouter, Core::LocatorMarks, TINTORA_INJECT(_userInfoService),
                            TINTORA_INJECT(_screenService))
public:
    SCREEN _firstSessionStartScreen = SCREEN::Lobby;
    SCREEN _defaultStartScreen = SCREEN::Lobby;

    void Start() override;

private:
    Engine::Ref<Core::IUserInfoService> _userInfoService;
    Engine::Ref<UI::IScreenService> _screenService;
};

}  // namespace Tintora::Lobby
