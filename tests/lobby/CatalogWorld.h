#pragma once
// The lobby tests that need the content side: a temporary persistent folder, an asset folder
// whose catalogue is held in the configuration (the catalogue service that reads its pictures
// from there), a CDN folder of real JPEG previews read through the files loader, the content
// load service, the unlocker with a handler that records the pictures it is handed, and an
// analytics service that records its events. Page and cell templates are registered like the
// game's: a cell with a preview image, a loading mark and a completed mark.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ContentLoadHandler.h"
#include "content/ContentLoadService.h"
#include "content/catalog/ContentCatalogMonolithService.h"
#include "content/unlock/ContentUnlockerService.h"
#include "core/files/FilesLoadService.h"
#include "core/screen/ScreenUtility.h"
#include "core/services/Service.h"
#include "core/services/ServiceLocator.h"
#include "core/standins/FakeAnalyticsManager.h"
#include "core/user/IUserInfoService.h"
#include "engine/image/Image.h"
#include "engine/image/ImageCodecs.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Resources.h"
#include "engine/tasks/Cancellation.h"
#include "engine/ui/Image.h"
#include "lobby/LobbyTestSupport.h"
#include "lobby/catalog/ContentCatalogCategoryPage.h"
#include "lobby/catalog/LoopGridView.h"
#include "lobby/cells/ContentCatalogItemView.h"
#include "lobby/cells/ContentCatalogItemViewDaily.h"
#include "support/FakeSaveService.h"
#include "support/TestPaths.h"
#include "ui/layout/LayoutContainers.h"

namespace Tintora::LobbyTests {

class FakeUserInfo final : public Core::Service, public Core::IUserInfoService {
    TINTORA_LOCATOR_CLASS(Tintora::LobbyTests::FakeUserInfo)
    TINTORA_SERVICE_BIND(Tintora::Core::IUserInfoService)
public:
    bool IsFirstLaunch() const override { return firstLaunch; }
    Engine::DateTime InstallDate() override { return installDate; }
    Engine::DateTime PreviousLaunchDate() const override { return installDate; }
    int PlayingDaysCount() const override { return 1; }
    int SessionCount() const override { return 0; }
    const std::string& DeepLink() const override { return deepLink; }
    void SetDeepLink(std::string link) override { deepLink = std::move(link); }
    const std::string& PlayerName() const override { return deepLink; }
    void SetPlayerName(std::string) override {}
    std::string UserID() override { return "user"; }
    bool IsNewPlayer() override { return false; }

    bool firstLaunch = false;
    Engine::DateTime installDate = *Engine::DateTime::TryCreate(2024, 3, 15, 12, 0, 0);
    std::string deepLink;
};

// Records the pictures the unlocker hands on.
class RecordingHandler final : public ContentApp::ContentLoadHandler {
public:
    Engine::Task<void> LoadContentAsync(std::string contentID, std::string category) override {
        opened.push_back(contentID + " from " + category);
        co_return;
    }
    Engine::Task<ContentApp::TexturePtr> LoadContentPreviewTexture(std::string name, Engine::PixelSize shownSize) override {
        return _contentLoadService->LoadContentPreview(std::move(name), std::make_shared<Engine::CancellationTokenSource>(),
                                                       shownSize);
    }
    std::vector<std::string> opened;
};

class CatalogWorldTest : public LobbyTest {
protected:
    static constexpr const char* CellTemplate = "Cells/Picture";
    static constexpr const char* DailyCellTemplate = "Cells/Daily";

    CatalogWorldTest() {
        Engine::PersistentFolder::Set(DataFolder());
        Engine::Files::CreateDirectories(AssetsFolder() / "ServiceConfigs");
        std::filesystem::create_directory_symlink(std::filesystem::path(TINTORA_ASSETS_DIR) / "Shaders",
                                                  AssetsFolder() / "Shaders");
        Engine::Resources::SetRoot(AssetsFolder());
        RegisterCellTemplates();
        RegisterCategoryPages();
    }
    ~CatalogWorldTest() override { Engine::Resources::SetRoot(TINTORA_ASSETS_DIR); }

    // ---- folders and files ----
    std::filesystem::path AssetsFolder() const { return temp.Path() / "assets"; }
    std::filesystem::path DataFolder() const { return temp.Path() / "data"; }
    std::filesystem::path CdnFolder() const { return temp.Path() / "cdn"; }
    std::filesystem::path DeviceFolder(const std::string& id) const { return DataFolder() / "content" / id; }

    // A real JPEG preview of one colour on the CDN.
    void PublishPreview(const std::string& id, Engine::Color32 color = {200, 60, 40, 255}, int side = 16) {
        Engine::Image image(side, side, Engine::PixelFormat::RGB24);
        image.Fill(color);
        ASSERT_TRUE(Engine::Files::CreateDirectories(CdnFolder() / id));
        ASSERT_TRUE(Engine::Files::WriteBytesAtomic(CdnFolder() / id / "preview.jpg", Engine::EncodeJpeg(image).bytes));
    }
    void StartPicture(const std::string& id) {
        ASSERT_TRUE(Engine::Files::CreateDirectories(DeviceFolder(id)));
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(DeviceFolder(id) / "manifest", R"({"_version":1,"_filesList":[]})"));
    }
    void FinishPicture(const std::string& id) {
        StartPicture(id);
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(DeviceFolder(id) / "completed", "done"));
    }

    // ---- services ----
    // Noon of a fixed day of a leap year, so day numbers of the daily schedule are known: with the
    // install date today and 10 open days on start, the schedule's install day is 65 (5 March)
    // and today's number is 75.
    static Engine::DateTime Today() { return *Engine::DateTime::TryCreate(2024, 3, 15, 12, 0, 0); }
    static constexpr int TodayNumber = 75;

    // The catalogue configuration: pictures (ContentInfo objects), categories and settings.
    void StartServices(const nlohmann::json& catalogConfig) {
        nlohmann::json config = catalogConfig;
        config["EnableMonolithServiceConfig"] = true;
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(AssetsFolder() / "ServiceConfigs/ContentCatalogMonolithService.json",
                                                   config.dump()));
        Engine::Resources::SetRoot(AssetsFolder());
        frames.clock.SetUtcNowTicks(Today().Ticks());
        Engine::SceneObject& services = frames.Create("Services");
        services.AddComponent<Core::ScreenUtility>();
        save = &services.AddComponent<CoreTests::FakeSaveService>();
        save->UseDocument(document);
        save->Load();
        Core::ServiceLocator::BindServicesFromComponent(*save);
        userInfo = &services.AddComponent<FakeUserInfo>();
        Core::ServiceLocator::BindServicesFromComponent(*userInfo);
        analytics = &services.AddComponent<Analytics::FakeAnalyticsManager>();
        Core::ServiceLocator::Bind<Analytics::IAnalyticsManager>(analytics);
        files = &Loaded<Core::Files::FilesLoadService>("FilesLoader",
                                                       [this](auto& service) { service.SetCdnFolder(CdnFolder()); });
        contents = &Loaded<ContentApp::ContentLoadService>(
            "ContentLoadService", [this](auto& service) { service.SetContentStorageFolder(CdnFolder()); });
        catalog = &Loaded<ContentApp::ContentCatalogMonolithService>("Catalog", [](auto&) {});
        ASSERT_TRUE(frames.RunUntil([this] { return catalog->IsLoaded(); }));
        frames.Step();  // the screen utility starts
        Engine::SceneObject& unlockerObject = frames.Create("Unlocker");
        handler = &unlockerObject.AddComponent<RecordingHandler>();
        unlocker = &Loaded<ContentApp::ContentUnlockerService>(
            "Unlocker", [this](auto& service) { service.SetContentLoader(handler); }, &unlockerObject);
    }

    template <class T, class Setup>
    T& Loaded(const char* name, Setup setup, Engine::SceneObject* object = nullptr) {
        T& service = (object ? *object : frames.Create(name)).template AddComponent<T>();
        service.MarkAsLoadedByLoader();
        Core::ServiceLocator::BindServicesFromComponent(service);
        Core::ServiceLocator::ResolveServicesInComponent(service, true);
        setup(service);
        service.Load();
        return service;
    }

    // ---- templates ----
    // A cell: the button, the preview, the loading and completed marks, and (daily cells) the
    // open-date and lock marks.
    template <class TCell>
    static Engine::SceneObject& BuildCell(Engine::SceneObject& parent) {
        Engine::SceneObject& root = parent.CreateChild("Cell");
        root.SetActive(false);
        root.AddComponent<Engine::UI::Image>();
        root.AddComponent<Engine::UI::Button>();
        auto& cell = root.AddComponent<TCell>();
        Engine::SceneObject& preview = FillingChild(root, "Preview");
        cell._contentPreview = &preview.AddComponent<Engine::UI::RawImage>();
        cell._loadingVisual = &root.CreateChild("Loading");
        cell._completedVisual = &root.CreateChild("Completed");
        cell._blockedAdVisual = &root.CreateChild("AdLock");
        cell._blockedCurrencyVisual = &root.CreateChild("CoinLock");
        cell._newVisual = &root.CreateChild("New");
        if constexpr (std::is_same_v<TCell, Lobby::ContentCatalogItemViewDaily>) {
            cell._today = &root.CreateChild("Today");
            cell._blockedLockVisual = &root.CreateChild("DayLock");
            cell._openDateVisual = &root.CreateChild("OpenDate");
            cell._openDateText = &cell._openDateVisual->template AddComponent<UI::UniversalText>();
        }
        root.SetActive(true);
        return root;
    }
    void RegisterCellTemplates() {
        frames.loop.PrefabRegistry().Register(CellTemplate, BuildCell<Lobby::ContentCatalogItemView>);
        frames.loop.PrefabRegistry().Register(DailyCellTemplate, BuildCell<Lobby::ContentCatalogItemViewDaily>);
    }

    // A page with a vertical nested scroll view over a virtual grid of cells.
    template <class TPage>
    static TPage& BuildGridPage(Engine::SceneObject& root, const char* cellTemplate) {
        auto& page = root.AddComponent<TPage>();
        auto& scroll = root.AddComponent<UI::ScrollRectNested>();
        scroll.SetHorizontal(false);
        Engine::SceneObject& content = root.CreateChild("Content");
        Engine::RectTransform& rect = content.GetRectTransform();
        rect.anchorMin = {0.0f, 1.0f};
        rect.anchorMax = {1.0f, 1.0f};
        rect.pivot = {0.5f, 1.0f};
        rect.sizeDelta = {0.0f, 0.0f};
        scroll.SetContent(&content);
        auto& grid = root.AddComponent<Lobby::LoopGridView>();
        grid._grid = &content.AddComponent<Engine::UI::VirtualGrid>();
        grid._itemTemplates = {cellTemplate};
        page._loopGridView = &grid;
        return page;
    }
    void RegisterCategoryPages() {
        frames.loop.PrefabRegistry().Register("Pages/Category", [](Engine::SceneObject& parent) -> Engine::SceneObject& {
            Engine::SceneObject& root = FillingChild(parent, "CategoryPage");
            BuildGridPage<Lobby::ContentCatalogCategoryPage>(root, CellTemplate);
            return root;
        });
        frames.loop.PrefabRegistry().Register("Pages/DailyGrid", [](Engine::SceneObject& parent) -> Engine::SceneObject& {
            Engine::SceneObject& root = FillingChild(parent, "DailyPage");
            auto& page = BuildGridPage<Lobby::DailyCatalogCategoryPage>(root, DailyCellTemplate);
            Engine::SceneObject& content = *page._loopGridView->Container();
            Engine::SceneObject& side = content.CreateChild("Side");
            Engine::RectTransform& rect = side.GetRectTransform();
            rect.anchorMin = {0.0f, 1.0f};
            rect.anchorMax = {1.0f, 1.0f};
            rect.pivot = {0.5f, 1.0f};
            rect.sizeDelta = {0.0f, 0.0f};
            auto& sideGrid = side.AddComponent<Lobby::LoopGridView>();
            sideGrid._grid = &side.AddComponent<Engine::UI::VirtualGrid>();
            sideGrid._itemTemplates = {DailyCellTemplate};
            page._loopGridViewSide = &sideGrid;
            page._contentParent = &content.CreateChild("BigCell");
            page._emptyNotice = &root.CreateChild("EmptyNotice");
            return root;
        });
    }

    // The cells in view of a grid, in item order.
    static std::vector<Lobby::ContentCatalogItemView*> ShownCells(const Lobby::LoopGridView& grid) {
        std::vector<Lobby::ContentCatalogItemView*> cells;
        const Engine::UI::VirtualGrid& virtualGrid = *grid.Grid();
        for (int i = virtualGrid.FirstShownIndex(); i < virtualGrid.FirstShownIndex() + virtualGrid.ShownCount(); ++i) {
            Engine::SceneObject* view = virtualGrid.ViewForIndex(i);
            if (view && view->ActiveSelf()) cells.push_back(view->GetComponent<Lobby::ContentCatalogItemView>());
        }
        return cells;
    }
    static std::vector<std::string> ShownIds(const Lobby::LoopGridView& grid) {
        std::vector<std::string> ids;
        for (const auto* cell : ShownCells(grid)) ids.push_back(cell && cell->BoundContent() ? cell->BoundContent()->ID : "-");
        return ids;
    }
    // Steps until the web and the file cache have nothing in flight, each extra frame after the
    // texture decoder has finished what it was given (the textures arrive in that frame).
    void SettleLoads(int extraFrames = 3) {
        frames.RunUntil([this] { return frames.loop.Web().RunningCount() == 0; });
        for (int i = 0; i < extraFrames; ++i) {
            frames.loop.TextureDecoding().WaitUntilIdle();
            frames.StepFrame();
        }
    }

    TestSupport::TempDir temp;
    CoreTests::FakeSaveDocument document;
    CoreTests::FakeSaveService* save = nullptr;
    FakeUserInfo* userInfo = nullptr;
    Analytics::FakeAnalyticsManager* analytics = nullptr;
    Core::Files::FilesLoadService* files = nullptr;
    ContentApp::ContentLoadService* contents = nullptr;
    ContentApp::ContentCatalogMonolithService* catalog = nullptr;
    RecordingHandler* handler = nullptr;
    ContentApp::ContentUnlockerService* unlocker = nullptr;
};

// {"ID": id, ...extra}.
inline nlohmann::json Picture(const std::string& id, nlohmann::json extra = nlohmann::json::object()) {
    extra["ID"] = id;
    return extra;
}

}  // namespace Tintora::LobbyTests
