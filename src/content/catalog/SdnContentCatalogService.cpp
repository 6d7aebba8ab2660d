/*
 * Reads the configured catalogue files in order, builds the lookup structures over them and
 * answers content queries from those. Load starts a coroutine that gathers entries and chunks, and
 * FinishLoad then derives the ID index, the expanded categories and the cached category lists
 * before it reports the service loaded. The index, the daily list and the cached lists hold
 * pointers into _contentCatalog, so that vector must not change once they are built. Coroutine
 * steps check the alive token after each await, because the service may be destroyed while a file
 * is loading.
 */
#include "content/catalog/SdnContentCatalogService.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "content/ContentAppConstants.h"
#include "content/catalog/SdnContentCatalogLoader.h"
#include "core/files/FilesLoadService.h"
#include "engine/Log.h"
#include "engine/io/Resources.h"

namespace Tintora::ContentApp {
namespace {

using Engine::Log;

// The default text of a file: the asset at the path, named by the path's last part.
DefaultCatalogText LoadDefaultText(const std::string& assetPath) {
    DefaultCatalogText text;
    // A path without a slash is used whole, because npos + 1 is 0; "data/catalog.json" gives
    // "catalog.json".
    text.name = assetPath.substr(assetPath.find_last_of('/') + 1);
    // An empty path leaves the text null, which the loader reports as a missing default.
    if (!assetPath.empty()) text.text = Engine::Resources::LoadText(assetPath);
    return text;
}

bool IsCategory(const ContentCategoryInfo& category, ReservedContentCategories reserved) {
    return category.ID == EnumToString(reserved);
}

// Sorts by Complexity, ascending for SortingByComplexityAscending and descending otherwise;
// empty slots go last.
void SortCategory(ContentInfoList::iterator begin, ContentInfoList::iterator end, int32_t sortingType) {
    const bool ascending = sortingType == ContentCategoryInfo::SortingByComplexityAscending;
    std::stable_sort(begin, end, [ascending](const ContentInfo* a, const ContentInfo* b) {
        // Two empty slots compare as equal, which the strict ordering required by the sort depends
        // on. Complexities 2, null, 1 sort ascending to 1, 2, null.
        if (!a || !b) return a && !b;
        return ascending ? a->Complexity < b->Complexity : a->Complexity > b->Complexity;
    });
}

}  // namespace

// Takes effect only if called before Load, which reads the address once.
void SdnContentCatalogService::SetCatalogStorageFolder(const std::filesystem::path& folder) {
    _catalogStorageFolderUrl = Core::Files::FilesLoadService::FolderUrl(folder);
}

void SdnContentCatalogService::Load() {
    Log::Info("SDNContentCatalogMonolithService: Load", this);
    LoadServiceConfig();
    // A service that is switched off still reports completion, but it reads no catalogue and
    // registers no save.
    if (!Config().EnableSdnServiceConfig) {
        ServiceLoadingComplete();
        return;
    }
    if (!_catalogStorageFolderUrl.empty()) {
        // Set after the configuration is loaded, so that the folder replaces the configured
        // address.
        MutableConfig().CatalogStorageURL = _catalogStorageFolderUrl;
        Log::Info("SDNContentCatalogMonolithService: catalogue storage " + _catalogStorageFolderUrl, this);
    }
    RegisterSave();
    // The task is not awaited, so Load can return before the catalogue is ready; completion is
    // reported from FinishLoad.
    LoadCatalog(_alive).Forget();
}

// The token is a weak pointer held in the coroutine frame, so it can be tested after the service
// itself is gone.
Engine::Task<void> SdnContentCatalogService::LoadCatalog(std::weak_ptr<const bool> alive) {
    _contentCatalog.clear();
    _catalogChunks.clear();
    try {
        co_await ReadCatalogFiles(alive);
    } catch (const std::exception& error) {
        // Logging passes this, which must not be touched once the service is destroyed, so the
        // exception is passed on instead.
        if (alive.expired()) throw;
        // What was read so far stays; the catalogue is built from it.
        Log::Exception(error, this);
    }
    // ReadCatalogFiles also returns normally when the service has gone, so the token is tested
    // again before a member is used.
    if (alive.expired()) co_return;
    FinishLoad();
}

Engine::Task<void> SdnContentCatalogService::ReadCatalogFiles(std::weak_ptr<const bool> alive) {
    SdnContentCatalogLoader loader(_filesLoader, Config().CatalogStorageURL);
    // Copies: a remote update of the configuration must not change the list under the load.
    const std::vector<CatalogFileConfig> files = Config().CatalogFilesConfig;
    const std::vector<std::string> defaults = Config().DefaultCatalogData;
    // Files are read one after another, and the order matters: where two files supply the same
    // picture ID, the index keeps the entry of the earlier file.
    for (size_t i = 0; i < files.size(); ++i) {
        const CatalogFileConfig& file = files[i];
        // Default texts are paired with files by position, and files of an unknown type count too.
        // With three files and two defaults, the third file has no default text.
        DefaultCatalogText defaultText = LoadDefaultText(i < defaults.size() ? defaults[i] : std::string());
        if (file.CatalogType == CatalogFileConfig::CatalogTypeCatalog) {
            std::optional<CatalogFile> read = co_await loader.LoadContent(file.CatalogPart, file.CatalogFileName,
                                                                          std::move(defaultText), file.FileVersion);
            // Comes before any member is used, since the await may have outlived the service.
            if (alive.expired()) co_return;
            if (read) AddCatalogEntries(std::move(read->Content));
        } else if (file.CatalogType == CatalogFileConfig::CatalogTypeChunks) {
            CatalogChunkMap chunks = co_await loader.LoadChunksData(file.CatalogPart, file.CatalogFileName,
                                                                    std::move(defaultText), file.FileVersion);
            if (alive.expired()) co_return;
            AddChunks(std::move(chunks));
        } else {
            Log::Warning("SDNContentCatalogMonolithService: " + file.CatalogPart + " has the unknown CatalogType '" +
                             file.CatalogType + "'; it is skipped",
                         this);
        }
    }
}

void SdnContentCatalogService::AddCatalogEntries(std::vector<ContentInfo> entries) {
    // The inner minimum keeps the unsigned subtraction from wrapping. If the limit were 100 and 90
    // entries were held, the room would be 10, and a file of 25 would lose its last 15.
    const size_t room = CatalogLimits::MaxContentEntries - std::min(_contentCatalog.size(), CatalogLimits::MaxContentEntries);
    if (entries.size() > room) {
        Log::Error("SDNContentCatalogMonolithService: the catalogue holds at most " +
                       std::to_string(CatalogLimits::MaxContentEntries) + " entries; " +
                       std::to_string(entries.size() - room) + " are left out",
                   this);
        entries.resize(room);
    }
    // Growing the vector can move the entries already held, which is why pointers to them are
    // taken only later, in IndexCatalog.
    _contentCatalog.insert(_contentCatalog.end(), std::make_move_iterator(entries.begin()),
                           std::make_move_iterator(entries.end()));
}

void SdnContentCatalogService::AddChunks(CatalogChunkMap chunks) {
    // A chunk ID an earlier file supplied keeps its first chunk.
    _catalogChunks.merge(chunks);
}

// The order is fixed by what each step reads: the category lists need the ID index, the daily
// pictures and the expanded categories. Completion is reported only after they are all in place,
// because queries may start then.
void SdnContentCatalogService::FinishLoad() {
    Log::Info("SDNContentCatalogMonolithService: Content InfoCount: " + std::to_string(_contentCatalog.size()), this);
    Log::Info("SDNContentCatalogMonolithService: Content Chunks: " + std::to_string(_catalogChunks.size()), this);
    IndexCatalog();
    BuildCategories();
    CacheCategoryLists();
    _schedule.LogDays(ScheduleClock());
    ServiceLoadingComplete();
    Log::Info("SDNContentCatalogMonolithService: Fully Loaded", this);
}

// Stores addresses of vector elements, so it has to run again after any change to _contentCatalog.
void SdnContentCatalogService::IndexCatalog() {
    _firstEntryById.clear();
    _firstEntryById.reserve(_contentCatalog.size());
    _dailyContent.clear();
    for (const ContentInfo& entry : _contentCatalog) {
        // try_emplace leaves an existing key alone, so the first entry with an ID is the one found
        // by lookups.
        _firstEntryById.try_emplace(entry.ID, &entry);
        // Day 0 counts as not daily, just like NotDaily.
        if (entry.ClosedForDay > 0) _dailyContent.push_back(&entry);
    }
}

void SdnContentCatalogService::BuildCategories() {
    _categoriesData.clear();
    for (const ContentCategoryInfo& category : Config().CategoriesData) {
        std::vector<std::string> first;
        // Expanded before the content list, so that the second expansion can be told which IDs
        // already stand in front.
        AppendExpandedList(category.FirstContentList, _catalogChunks, first);
        const ContentIdSet inFirst(first.begin(), first.end());
        std::vector<std::string> content;
        AppendExpandedList(category.ContentList, _catalogChunks, content, inFirst);
        // inFirst refers to the strings in first, so first may be moved away only now that the
        // second expansion is done.
        _categoriesData.push_back(ContentCategoryInfo::GetCopy(category, std::move(content), std::move(first)));
    }
    Log::Info("SDNContentCatalogMonolithService: Categories  Count: " + std::to_string(_categoriesData.size()), this);
}

void SdnContentCatalogService::CacheCategoryLists() {
    _cachedCategoriesContent.clear();
    for (ContentCategoryInfo& category : _categoriesData) {
        // Of categories sharing an ID, the first supplies the list; a later one is left as it is,
        // including its SortingType.
        if (_cachedCategoriesContent.contains(category.ID)) continue;
        ContentInfoList list;
        if (IsCategory(category, ReservedContentCategories::All)) {
            list = AllCategoryList(category);
        } else if (IsCategory(category, ReservedContentCategories::Daily)) {
            // Holds the pictures that are open at the time of the load.
            list = _schedule.OpenDailyList(_dailyContent, ScheduleClock());
        } else {
            list = PlainCategoryList(category);
            // The cached list is already in its final order, so the category no longer asks for
            // sorting. This changes the service's copy, not the configuration.
            category.SortingType = ContentCategoryInfo::SortingNone;
        }
        _cachedCategoriesContent.emplace(category.ID, std::move(list));
    }
}

// Puts the configured IDs first and then the remaining GENERAL pictures in catalogue order. With c
// and a listed and general pictures a, b, c and d, of which d is daily, the result is c, a, b.
ContentInfoList SdnContentCatalogService::AllCategoryList(const ContentCategoryInfo& all) {
    std::vector<std::string> ids;
    AppendExpandedList(all.ContentList, _catalogChunks, ids);
    // Views of the listed IDs and of the catalogue's own IDs, which stay where they are.
    ContentIdSet listed(ids.begin(), ids.end());
    std::vector<std::string_view> unlisted;
    const auto general = static_cast<int32_t>(ContentAppConstants::ContentDataType::GENERAL);
    for (const ContentInfo& entry : _contentCatalog) {
        // The insert both tests and records the ID, so a second entry with the same ID is not
        // added again.
        if (entry.ContentTypeIndex == general && listed.insert(entry.ID).second) unlisted.push_back(entry.ID);
    }
    ContentInfoList list;
    list.reserve(ids.size() + unlisted.size());
    auto addOpenEntry = [&](std::string_view id) {
        const ContentInfo* entry = GetContentByID(id);
        // Daily pictures are left out even when their day has come, and unknown IDs are dropped,
        // so this list has no empty slots.
        if (entry && entry->ClosedForDay <= 0) list.push_back(entry);
    };
    for (const std::string& id : ids) addOpenEntry(id);
    for (std::string_view id : unlisted) addOpenEntry(id);
    return list;
}

ContentInfoList SdnContentCatalogService::PlainCategoryList(const ContentCategoryInfo& category) {
    ContentInfoList list = GetContent(category.FirstContentList).value_or(ContentInfoList{});
    // Kept as a count and not as an iterator, because the insert below can reallocate the list.
    const auto firstCount = static_cast<std::ptrdiff_t>(list.size());
    const std::optional<ContentInfoList> content = GetContent(category.ContentList);
    if (content) list.insert(list.end(), content->begin(), content->end());
    if (category.SortingType != ContentCategoryInfo::SortingNone) {
        // Only the part after the first list is sorted. With x in front and b and c of complexity
        // 3 and 1, ascending order gives x, c, b.
        SortCategory(list.begin() + firstCount, list.end(), category.SortingType);
    }
    return list;
}

// Expects plain IDs: a "#" reference is not expanded here and would be looked up as a picture ID.
std::optional<ContentInfoList> SdnContentCatalogService::GetContent(ContentIdList contentList) {
    if (contentList.empty()) return std::nullopt;
    ContentInfoList entries;
    entries.reserve(contentList.size());
    for (const std::string& id : contentList) {
        const ContentInfo* entry = GetContentByID(id);
        if (!entry) Log::Error("ContentCatalogMonolithService : GetContent : Can't find category with ID : " + id, this);
        // The null of an unknown ID is kept, so that slot i still belongs to ID i of the given
        // list.
        entries.push_back(entry);
    }
    return entries;
}

const ContentInfo* SdnContentCatalogService::GetContentByID(std::string_view contentID) const {
    const auto found = _firstEntryById.find(contentID);
    return found == _firstEntryById.end() ? nullptr : found->second;
}

ContentInfoList SdnContentCatalogService::GetAvailableContent(ContentIdList contentList) {
    ContentInfoList available;
    for (const std::string& id : contentList) {
        const ContentInfo* entry = GetContentByID(id);
        // An unknown ID arrives here as null, so IsContentAvailable has to accept null; unlike in
        // GetContent, nothing is logged.
        if (IsContentAvailable(entry)) available.push_back(entry);
    }
    return available;
}

std::vector<std::string> SdnContentCatalogService::GetFullContentList(ContentIdList contentList) {
    std::vector<std::string> full;
    AppendExpandedList(contentList, _catalogChunks, full);
    return full;
}

// Does not consult the day schedule. With DailyLevelsLocked off the answer is true for any
// picture; with it on, a device copy or an unlock is needed.
bool SdnContentCatalogService::IsDailyLevelOpen(const ContentInfo& content) {
    return !Config().DailyLevelsLocked || HasLocalCopy(content.ID) || IsContentUnblocked(content.ID);
}

}  // namespace Tintora::ContentApp
