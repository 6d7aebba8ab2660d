/*
 * Checks which page the lobby opens on, what a later show does to that page, which places and
 * splash calls a show causes, and which start screen the router picks. The lobby tests start the
 * services first, because the opening choice depends on the deep link and on pictures in progress.
 * OpenLobby then assembles a screen and its page list and waits until the list is built. From
 * there the tests call Show, whose second argument is false for a first show and true for a
 * return, and read the focus back through the page list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/loading/SplashScreenService.h"
#include "lobby/CatalogWorld.h"
#include "lobby/screen/LobbyScreen.h"
#include "support/PlaceRecorder.h"

using namespace LobbyTests;

namespace {

// Stands in for the splash service and counts Hide calls, so a test can tell no call from one
// call.
class RecordingSplash final : public Engine::Component, public Loading::ISplashScreenService {
public:
    void Show() override {}
    void ShowInstantly() override {}
    void Hide() override { ++hides; }
    int hides = 0;
};

class LobbyScreenTest : public CatalogWorldTest {
protected:
    LobbyScreenTest() {
        for (const char* id : {"Catalog", "Daily", "Progress", "Shop"}) RegisterPage(id);
    }
    static nlohmann::json Catalogue() {
        return {{"Content", {Picture("cat"), Picture("dog")}},
                {"Categories", {{{"ID", "All"}, {"PrefabAddress", "Category"}}}}};
    }
    // The lobby screen over a list of the predefined pages, built.
    LobbyScreen& OpenLobby(std::vector<std::string> pages = {"Catalog", "Daily", "Progress"}, int sceneDefault = 0,
                           bool inProgressPageOnStart = true) {
        Engine::SceneObject& root = FillingChild(*canvas, "Lobby");
        // The fields are set while the root is inactive, and activating it comes last, so the
        // components start with their pages, default index and flag in place.
        root.SetActive(false);
        auto& screen = root.AddComponent<LobbyScreen>();
        PagesScrollList& list = MakePagesList(root, "LobbyPages");
        list._predefinedPages = std::move(pages);
        list.SetDefaultPageIndex(sceneDefault);
        list.GameObject().SetActive(true);
        screen._lobbyPages = &list;
        screen._inProgressPageOnStart = inProgressPageOnStart;
        root.SetActive(true);
        // EXPECT is used because ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(StepUntil([&] { return list.IsInited(); }));
        return screen;
    }
    static std::string Focused(const LobbyScreen& screen) {
        // A list without a focused page gives "(none)", so a comparison fails with readable text
        // instead of dereferencing null.
        const Page* page = screen._lobbyPages->FocusedPage();
        return page ? page->UniqueID() : "(none)";
    }
};

}  // namespace

TEST_F(LobbyScreenTest, TheFirstPageFollowsTheDailyDeepLinkExactlyThenThePicturesInProgress) {
    struct Case {
        const char* deepLink;
        bool pictureInProgress;
        const char* opensOn;
    };
    // Only the exact "daily" wins over a picture in progress. "Daily" falls through to Progress,
    // and "DAILY" without a picture ends at scene default 0, which is Catalog.
    const Case cases[] = {
        {"daily", true, "Daily"},   {"daily", false, "Daily"},   {"Daily", true, "Progress"},
        {"DAILY", false, "Catalog"}, {"", true, "Progress"},       {"", false, "Catalog"},
    };
    StartServices(Catalogue());
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "'" << c.deepLink << "' in progress " << c.pictureInProgress);
        // Clears what an earlier case started: the first case starts the cat, and the second must
        // run with nothing in progress.
        std::filesystem::remove_all(DataFolder() / "content");
        if (c.pictureInProgress) StartPicture("cat");
        userInfo->deepLink = c.deepLink;
        LobbyScreen& lobby = OpenLobby();
        EXPECT_EQ(Focused(lobby), c.opensOn);
        EXPECT_EQ(userInfo->deepLink, c.deepLink) << "read, not consumed";
        Engine::DestroyImmediate(lobby.GameObject());
    }
}

TEST_F(LobbyScreenTest, MissingPagesAreLoggedAndTheSceneDefaultStays) {
    StartServices(Catalogue());
    StartPicture("cat");
    userInfo->deepLink = "daily";
    // The link and the started picture both ask for a page that this list lacks, so both messages
    // appear and index 1, Shop, remains.
    LobbyScreen& lobby = OpenLobby({"Catalog", "Shop"}, 1);
    EXPECT_TRUE(log.Contains("LobbyScreen : can't find Daily page in predefined pages"));
    EXPECT_TRUE(log.Contains("LobbyScreen : can't find Progress page in predefined pages"));
    EXPECT_EQ(Focused(lobby), "Shop");
}

TEST_F(LobbyScreenTest, ComingBackFromColouringLeavesOnlyTheProgressPageForTheCatalogue) {
    StartServices(Catalogue());
    StartPicture("cat");
    LobbyScreen& lobby = OpenLobby();
    ASSERT_EQ(Focused(lobby), "Progress");
    lobby.Show({}, false);
    EXPECT_EQ(Focused(lobby), "Progress") << "a first show never moves";
    lobby.Show({}, true);
    EXPECT_EQ(Focused(lobby), "Catalog");
    EXPECT_FLOAT_EQ(lobby._lobbyPages->ScrollPosition(), 0.0f) << "at once, without animation";
    // A return moves the lobby off Progress only, so a page such as Daily keeps its focus.
    lobby._lobbyPages->GoToPage("Daily", false, false);
    lobby.Show({}, true);
    EXPECT_EQ(Focused(lobby), "Daily");
    lobby._lobbyPages->GoToPage("Progress", false, false);
    // With this flag off, a return leaves even Progress in focus.
    lobby._mainPageOnReturn = false;
    lobby.Show({}, true);
    EXPECT_EQ(Focused(lobby), "Progress");
}

TEST_F(LobbyScreenTest, EveryShowOfTheLobbyIsThePlaceLobbyReached) {
    StartServices(Catalogue());
    LobbyScreen& lobby = OpenLobby();
    auto& places = frames.Create("Places").AddComponent<TestSupport::PlaceRecorder>();
    lobby.Show({}, false);
    lobby.Show({}, true);
    EXPECT_EQ(places.places, (std::vector<PLACE>{PLACE::Lobby, PLACE::Lobby}));
}

TEST_F(LobbyScreenTest, TheLobbyHidesTheSplashOnlyWhenItsSceneAsks) {
    StartServices(Catalogue());
    auto& splash = frames.Create("Splash").AddComponent<RecordingSplash>();
    Core::ServiceLocator::Bind<Loading::ISplashScreenService>(&splash);
    LobbyScreen& lobby = OpenLobby();
    lobby.Show({}, false);
    EXPECT_EQ(splash.hides, 0);
    lobby._hideSplashScreenOnShow = true;
    lobby.Show({}, true);
    EXPECT_EQ(splash.hides, 1);
}

TEST_F(LobbyScreenTest, TheRouterOpensTheFirstSessionScreenOnlyInTheFirstSession) {
    StartServices(Catalogue());
    auto& screens = frames.Create("Screens").AddComponent<RecordingScreens>();
    Core::ServiceLocator::Bind<UI::IScreenService>(&screens);
    // The first router still exists during the second pass, so the exact list of two screens also
    // shows that a router opens its screen once.
    for (bool first : {true, false}) {
        userInfo->firstLaunch = first;
        auto& router = frames.Create("Router").AddComponent<StartScreenRouter>();
        router._firstSessionStartScreen = SCREEN::Coloring;
        router._defaultStartScreen = SCREEN::Lobby;
        frames.Step();
    }
    EXPECT_THAT(screens.shown, ::testing::ElementsAre(SCREEN::Coloring, SCREEN::Lobby));
}
