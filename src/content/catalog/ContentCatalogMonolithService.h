#pragma once
// The catalogue held in its configuration: the whole catalogue, pictures and categories alike,
// is part of the configuration asset (which remote values may overwrite), so it downloads
// nothing and knows no chunks. It is the live catalogue when its configuration switches it on,
// in place of the catalogue over chunked files, with the same unlock save and daily schedule.
//
// The configured pictures split into daily ones (ClosedForDay other than -1), special ones (IDs
// beginning "pac_" or "str_") and general ones. "All" lists the general pictures; lookups by ID
// find general and special pictures, not daily ones.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/catalog/CatalogServiceBase.h"

namespace Tintora::ContentApp {

struct ContentCatalogMonolithServiceConfig : CatalogServiceConfigBase {
    // Switches the service on.
    bool EnableMonolithServiceConfig = false;
    // The lobby categories, used as configured.
    std::vector<ContentCategoryInfo> Categories;
    // The whole catalogue, in order.
    std::vector<ContentInfo> Content;

    TINTORA_RECORD(ContentCatalogMonolithServiceConfig, RemoteVarID, EnableMonolithServiceConfig, OpenDaysOnStart,
                   DailyStartDate, BlackWhitePreview, DailyLevelsLocked, NewContentList, NextLevelList, Categories,
                   Content)
};

class ContentCatalogMonolithService final : public CatalogServiceBase<ContentCatalogMonolithServiceConfig> {
    TINTORA_LOCATOR_CLASS(Tintora::ContentApp::ContentCatalogMonolithService)
    TINTORA_SERVICE_BIND(Tintora::ContentApp::IContentCatalogService)
    TINTORA_SERVICE_INTERFACES(Tintora::ContentApp::IContentCatalogService, Tintora::ContentApp::IContentRarityLookup)
public:
    // Builds everything and reports loaded before it returns.
    void Load() override;

    // Set in the scene: report repeated IDs while splitting the catalogue.
    void SetCheckCatalogForCopy(bool check) { _checkCatalogForCopy = check; }

    const std::vector<ContentCategoryInfo>& GetCategories() const override { return Config().Categories; }
    std::optional<ContentInfoList> GetContent(ContentIdList contentList) override;
    const ContentInfo* GetContentByID(std::string_view contentID) const override;
    ContentInfoList GetAvailableContent(ContentIdList contentList) override;
    std::vector<std::string> GetFullContentList(ContentIdList contentList) override;
    // Daily pictures are never gated here.
    bool IsDailyLevelOpen(const ContentInfo&) override { return true; }

    // IDs of at least this length that begin with a special prefix are special pictures.
    static bool IsSpecialContent(std::string_view contentID);

private:
    using EntryIndex = std::unordered_map<std::string_view, const ContentInfo*>;

    const std::vector<ContentCategoryInfo>& ConfiguredCategories() const override { return Config().Categories; }
    const ContentInfo* FirstCatalogEntry(std::string_view contentID) const override;

    void SplitCatalog();
    void CacheCategoryLists();
    ContentInfoList CategoryList(const ContentCategoryInfo& category);

    bool _checkCatalogForCopy = false;
    // The configured pictures whose IDs can name a folder, as read at the load.
    std::vector<ContentInfo> _content;
    ContentInfoList _allContent;
    ContentInfoList _specialContent;
    EntryIndex _firstEntryById;
    EntryIndex _generalById;
    EntryIndex _specialById;
};

}  // namespace Tintora::ContentApp
