#pragma once
// The catalogue over chunked files: at start-up it reads every configured catalogue and chunk
// file through SdnContentCatalogLoader (default, local or downloaded copy by version), builds
// the lobby's categories (first lists apart, chunk references expanded), caches each category's
// pictures, and then answers the catalogue questions of the game. It is the live catalogue when
// its configuration switches it on; switched off it reports loaded at once and holds nothing.
//
// The load never leaves the service unloaded: a file that can't be read, a missing default, an
// unknown reference or a bad DailyStartDate is logged and the catalogue is built from what there
// is. Lookups by ID take the first entry in catalogue order.

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/catalog/CatalogChunk.h"
#include "content/catalog/CatalogFiles.h"
#include "content/catalog/CatalogServiceBase.h"
#include "core/files/IFilesLoader.h"
#include "engine/tasks/Task.h"

namespace Tintora::ContentApp {

struct SdnContentCatalogServiceConfig : CatalogServiceConfigBase {
    // Switches the service on.
    bool EnableSdnServiceConfig = false;
    // Base URL of the catalogue storage server; no built-in value.
    std::string CatalogStorageURL;
    // The lobby categories, in order.
    std::vector<ContentCategoryInfo> CategoriesData;
    // The catalogue and chunk files to read, in order.
    std::vector<CatalogFileConfig> CatalogFilesConfig;
    // The built-in text asset of each file's default ("Catalog/catalog"), at the index of its
    // CatalogFilesConfig entry.
    std::vector<std::string> DefaultCatalogData;

    TINTORA_RECORD(SdnContentCatalogServiceConfig, RemoteVarID, EnableSdnServiceConfig, CatalogStorageURL,
                   OpenDaysOnStart, DailyStartDate, BlackWhitePreview, DailyLevelsLocked, NewContentList,
                   NextLevelList, CategoriesData, CatalogFilesConfig, DefaultCatalogData)
};

class SdnContentCatalogService final : public CatalogServiceBase<SdnContentCatalogServiceConfig> {
    TINTORA_LOCATOR_CLASS(Tintora::ContentApp::SdnContentCatalogService)
    TINTORA_SERVICE_BIND(Tintora::ContentApp::IContentCatalogService)
    TINTORA_SERVICE_INTERFACES(Tintora::ContentApp::IContentCatalogService, Tintora::ContentApp::IContentRarityLookup)
    TINTORA_INJECT_SERVICES(SdnContentCatalogService, CatalogServiceBase<SdnContentCatalogServiceConfig>,
                            TINTORA_INJECT(_filesLoader))
public:
    // Logs, loads the config and, when switched on, registers the unlock save and begins the
    // catalogue load; reports loaded when the load has finished.
    void Load() override;

    // Set by the scene before loading: a folder on the device that serves as the catalogue
    // storage in place of the configured CatalogStorageURL (the desktop game's local CDN).
    void SetCatalogStorageFolder(const std::filesystem::path& folder);

    const std::vector<ContentCategoryInfo>& GetCategories() const override { return _categoriesData; }
    std::optional<ContentInfoList> GetContent(ContentIdList contentList) override;
    const ContentInfo* GetContentByID(std::string_view contentID) const override;
    ContentInfoList GetAvailableContent(ContentIdList contentList) override;
    std::vector<std::string> GetFullContentList(ContentIdList contentList) override;
    bool IsDailyLevelOpen(const ContentInfo& content) override;

    // The entries of all catalogue files, file after file.
    const std::vector<ContentInfo>& ContentCatalog() const { return _contentCatalog; }
    // The chunks of all chunk files.
    const CatalogChunkMap& CatalogChunks() const { return _catalogChunks; }

private:
    const std::vector<ContentCategoryInfo>& ConfiguredCategories() const override { return Config().CategoriesData; }
    const ContentInfo* FirstCatalogEntry(std::string_view contentID) const override { return GetContentByID(contentID); }

    Engine::Task<void> LoadCatalog(std::weak_ptr<const bool> alive);
    Engine::Task<void> ReadCatalogFiles(std::weak_ptr<const bool> alive);
    void AddCatalogEntries(std::vector<ContentInfo> entries);
    void AddChunks(CatalogChunkMap chunks);
    void IndexCatalog();
    void BuildCategories();
    void CacheCategoryLists();
    ContentInfoList AllCategoryList(const ContentCategoryInfo& all);
    ContentInfoList PlainCategoryList(const ContentCategoryInfo& category);
    void FinishLoad();

    Engine::Ref<Core::Files::IFilesLoader> _filesLoader;
    std::string _catalogStorageFolderUrl;

    std::vector<ContentInfo> _contentCatalog;
    CatalogChunkMap _catalogChunks;
    // The first entry of each ID, into _contentCatalog.
    std::unordered_map<std::string_view, const ContentInfo*> _firstEntryById;
    std::vector<ContentCategoryInfo> _categoriesData;
    // Dropped with the service; the load checks it after each wait.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace Tintora::ContentApp
