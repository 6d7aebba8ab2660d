// The wallpaper service on a stepped loop, its textures from a scripted CDN, its configuration
// from an asset folder of the test's own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "presentation/wallpapers/WallpaperHandler.h"
#include "presentation/wallpapers/WallpaperPanel.h"
#include "presentation/wallpapers/WallpaperPanelPrefab.h"
#include "presentation/wallpapers/WallpaperService.h"
#include "support/CdnPictureFiles.h"
#include "support/SteppedLoop.h"
#include "support/TestPaths.h"

namespace {

using Tintora::Presentation::WallpaperHandler;
using Tintora::Presentation::WallpaperService;
namespace Core = Tintora::Core;

// The first entry has a texture and becomes the first-run choice; the second has an empty
// TextureID, so it is applied without a download.
constexpr const char* TwoWallpapers = R"({"EnableWallpaperServiceConfig": true, "WallpaperInfos": [
    {"ID": "dots", "TextureID": "dots.png", "WallpaperColor": "#FF0000"},
    {"ID": "plain", "TextureID": "", "WallpaperColor": "#00FF00"}]})";

class WallpaperServiceTest : public ::testing::Test {
protected:
    // The folders are set and the scripted loader is bound before any test creates the service,
    // because LoadService resolves the loader and reads the configuration from these places. The
    // loader lists the picture without the "wallpaper/" prefix that shows up in its requested
    // paths, and takes two frames for a load.
    WallpaperServiceTest() {
        Engine::PersistentFolder::Set(data.Path());
        Engine::Resources::SetRoot(assets.Path());
        files = &frames.Create("Files").AddComponent<TestSupport::CdnPictureFiles>();
        files->pictures = {"background/dots.png"};
        files->loadFrames = 2;
        Core::ServiceLocator::Bind<Core::Files::IFilesLoader>(files);
    }

    // Follows an order the service depends on: the configuration is written, the service's own
    // bindings and its dependencies are put in place, and only then does Load run. A test calls
    // this once its fixture is built and gets a reference to a component that lives on an object
    // of the stepped loop.
    WallpaperService& LoadService(const std::string& config) {
        EXPECT_TRUE(Engine::Files::CreateDirectories(assets / "ServiceConfigs"));
        EXPECT_TRUE(Engine::Files::WriteTextAtomic(assets / "ServiceConfigs" / "WallpaperService.json", config));
        auto& service = frames.Create("WallpaperService").AddComponent<WallpaperService>();
        service.MarkAsLoadedByLoader();
        Core::ServiceLocator::BindServicesFromComponent(service);
        Core::ServiceLocator::ResolveServicesInComponent(service, true);
        service.Load();
        // The subscription comes after Load, so a change raised inside Load would not be recorded.
        // The first-run texture needs frames to arrive, so its change is still caught.
        service.OnChangeTexture().Subscribe([this](const std::string& id) {
            changes.push_back(id);
            // Reads the preference while the event is being raised, which lets a test tell whether
            // the ID was stored before or after the event. Entries line up by index with those in
            // changes.
            storedAtChange.push_back(Engine::Preferences::GetString(WallpaperService::KeyName));
        });
        return service;
    }

    // Builds a background that is still switched off, so that _bgRaw and _rectTransform are filled
    // in before the handler is activated. The test activates it itself, after setting up whatever
    // the handler should see. The image is handed back through the reference parameter.
    WallpaperHandler& Handler(Engine::UI::RawImage*& image) {
        Engine::SceneObject& object = frames.Create("Background");
        object.SetActive(false);
        image = &object.AddComponent<Engine::UI::RawImage>();
        auto& handler = object.AddComponent<WallpaperHandler>();
        handler._bgRaw = image;
        handler._rectTransform = &object;
        return handler;
    }

    TestSupport::TempDir data;
    TestSupport::TempDir assets;
    Engine::LogCapture log;
    // Declared after the two folders and the log, so it is destroyed before them and its objects
    // never outlive the directories. The files pointer below does not own its component, which
    // belongs to an object of this loop.
    TestSupport::SteppedLoop frames;
    TestSupport::CdnPictureFiles* files = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> storedAtChange;
};

TEST_F(WallpaperServiceTest, AFirstRunShowsTheFirstWallpaperAndStoresItOnceItsTextureLoaded) {
    WallpaperService& service = LoadService(TwoWallpapers);
    ASSERT_TRUE(service.IsLoaded());
    EXPECT_EQ(service.GetAllWallpapers(), (std::vector<std::string>{"dots", "plain"}));

    // The chosen ID is reported as soon as the load begins, while the texture is still null and
    // nothing is stored. Three steps then cover the two-frame load.
    EXPECT_EQ(service.GetIDSaveWallpaper(), "dots");
    EXPECT_EQ(files->requested, (std::vector<std::string>{"wallpaper/background/dots.png"}));
    EXPECT_FALSE(Engine::Preferences::HasKey(WallpaperService::KeyName)) << "stored only after the load";
    EXPECT_EQ(service.GetSaveWallpaper(), nullptr);

    frames.Step(3);
    ASSERT_EQ(changes, (std::vector<std::string>{"dots"}));
    EXPECT_EQ(storedAtChange.front(), "") << "the event comes before the ID is stored";
    EXPECT_EQ(Engine::Preferences::GetString(WallpaperService::KeyName), "dots");
    ASSERT_NE(service.GetSaveWallpaper(), nullptr);
    EXPECT_EQ(service.GetSaveWallpaper()->Wrap(), Engine::TextureWrap::Repeat) << "a background tiles it";
}

TEST_F(WallpaperServiceTest, APlainColourOrATextureThatFailsIsAppliedWithItsColourAlone) {
    WallpaperService& service = LoadService(TwoWallpapers);
    // The first-run load of dots is still under way here. Choosing plain is applied within the
    // call and is the only change recorded, with no frame stepped in between.
    service.SaveWallpaperByID("plain");
    EXPECT_EQ(changes, (std::vector<std::string>{"plain"})) << "nothing to download";
    EXPECT_EQ(service.GetSaveWallpaper(), nullptr);
    EXPECT_EQ(service.GetWallpaperColorByID("plain"), (Engine::Color{0.0f, 1.0f, 0.0f, 1.0f}));

    // With no pictures left the download of dots fails. The choice still goes through: the event
    // is raised and the ID stored, only the texture stays null.
    files->pictures.clear();
    service.SaveWallpaperByID("dots");
    frames.Step(3);
    EXPECT_EQ(changes.back(), "dots");
    EXPECT_EQ(service.GetSaveWallpaper(), nullptr);
    EXPECT_EQ(Engine::Preferences::GetString(WallpaperService::KeyName), "dots");
}

// The result of dots arrives two frames after plain was applied and must be dropped entirely: no
// event, no texture and no stored ID. Without that, a slow download would undo the newer choice.
TEST_F(WallpaperServiceTest, TheLatestChoiceStandsWhenAnEarlierLoadEndsAfterIt) {
    WallpaperService& service = LoadService(TwoWallpapers);
    service.SaveWallpaperByID("dots");   // ends two frames on
    service.SaveWallpaperByID("plain");  // ends now
    frames.Step(3);
    EXPECT_EQ(changes, (std::vector<std::string>{"plain"}));
    EXPECT_EQ(service.GetSaveWallpaper(), nullptr);
    EXPECT_EQ(Engine::Preferences::GetString(WallpaperService::KeyName), "plain");
}

TEST_F(WallpaperServiceTest, WithWallpapersOffTheListIsEmptyAndTheBackgroundHidden) {
    WallpaperService& service = LoadService(R"({"EnableWallpaperServiceConfig": false, "WallpaperInfos": [
        {"ID": "dots", "TextureID": "dots.png", "WallpaperColor": "red"}]})");
    EXPECT_TRUE(service.IsLoaded());
    EXPECT_TRUE(service.GetAllWallpapers().empty());
    Engine::UI::RawImage* image = nullptr;
    WallpaperHandler& handler = Handler(image);
    // Activating the handler makes it switch its own object off again, since image and handler sit
    // on the same object. The configured entry is ignored too: it is neither listed nor
    // downloaded.
    handler.GameObject().SetActive(true);
    EXPECT_FALSE(image->GameObject().ActiveSelf());
    EXPECT_TRUE(files->requested.empty());
}

TEST_F(WallpaperServiceTest, AnEmptyListStillLoads) {
    WallpaperService& service = LoadService(R"({"EnableWallpaperServiceConfig": true, "WallpaperInfos": []})");
    EXPECT_TRUE(service.IsLoaded());
    EXPECT_TRUE(service.GetAllWallpapers().empty());
}

TEST_F(WallpaperServiceTest, AnUnlistedIdOrAColourThatDoesNotParseIsWhite) {
    WallpaperService& service = LoadService(R"({"EnableWallpaperServiceConfig": true, "WallpaperInfos": [
        {"ID": "odd", "TextureID": "", "WallpaperColor": "#12345"}]})");
    // Five hex digits match none of the accepted lengths, so the parse gives no colour and white
    // stands in, with a log line naming the text and the wallpaper. An ID that is not in the list
    // also gets white.
    EXPECT_EQ(service.GetWallpaperColorByID("odd"), Engine::Color::White());
    EXPECT_TRUE(log.Contains("WallpaperService: the colour \"#12345\" of wallpaper odd does not parse"));
    EXPECT_EQ(service.GetWallpaperColorByID("gone"), Engine::Color::White());
    EXPECT_EQ(service.GetDefaultColor(), Engine::Color::White());
}

TEST_F(WallpaperServiceTest, TheBackgroundIsASquareOfOnePointTwoLongerSidesInEitherOrientation) {
    LoadService(TwoWallpapers);
    for (const auto& [width, height] : {std::pair{2000, 1000}, std::pair{1000, 2000}}) {
        // The screen size is set before activation because the handler takes its size when it is
        // switched on. Both passes have a longer side of 2000, and 2000 * 1.2 = 2400 for width and
        // height alike.
        frames.loop.Render().GetScreen().SetSize(width, height);
        Engine::UI::RawImage* image = nullptr;
        WallpaperHandler& handler = Handler(image);
        handler.GameObject().SetActive(true);
        EXPECT_EQ(handler.GameObject().GetRectTransform().sizeDelta, (Engine::Vector2{2400.0f, 2400.0f}))
            << width << " x " << height;
        // A UV rectangle 13 wide and 13 high repeats the texture 13 times along each side, which
        // works only with the Repeat wrap checked in the first-run test.
        EXPECT_EQ(image->UvRect(), (Engine::Rect{0.0f, 0.0f, 13.0f, 13.0f}));
        EXPECT_EQ(image->GetColor(), (Engine::Color{1.0f, 0.0f, 0.0f, 1.0f})) << "its colour at once";
        // The first time, nothing was loaded yet; the second shows the kept texture at once.
        EXPECT_EQ(image->GetTexture() == nullptr, width == 2000);
        frames.Step(3);
        EXPECT_NE(image->GetTexture(), nullptr) << "its texture once loaded";
        // Removes this pass's background at once, so the next orientation starts with a fresh
        // handler and image.
        Engine::DestroyImmediate(handler.GameObject());
    }
}

TEST_F(WallpaperServiceTest, TheChooserChecksTheChosenCellAndAClickMovesTheCheckAtOnce) {
    LoadService(TwoWallpapers);
    Engine::SceneObject& slot = frames.Create("Slot");
    Engine::SceneObject& panelObject = Tintora::Presentation::BuildWallpaperPanel(slot);
    // One frame lets the panel fill its cells. The first-run load of dots needs two, so it is
    // still pending when plain is clicked below.
    frames.Step();
    auto* panel = panelObject.GetComponent<Tintora::Presentation::WallpaperPanel>();
    ASSERT_EQ(panel->Items().size(), 2u);
    auto checked = [panel](const std::string& id) { return panel->Items().at(id)->_ckeck->ActiveSelf(); };
    EXPECT_TRUE(checked("dots"));
    EXPECT_FALSE(checked("plain"));
    // Items is looked up by ID and says nothing about order, so the order is read from the panel's
    // child objects.
    EXPECT_EQ(panelObject.Child(0)->GetComponent<Tintora::Presentation::ItemViewWallpaper>()->GetCurrentId(), "dots")
        << "cells in configured order";

    panel->Items().at("plain")->_button->OnClick().Invoke();
    EXPECT_TRUE(checked("plain"));
    EXPECT_FALSE(checked("dots"));
    panel->ShowPanel();
    EXPECT_EQ(panelObject.ChildCount(), 2u) << "filled once";
    frames.Step(3);
    // By now the frames that the older dots load needed have passed, and the stored ID must still
    // be the clicked one.
    EXPECT_EQ(Engine::Preferences::GetString(WallpaperService::KeyName), "plain");
}

}  // namespace
