/*
 * Builds the catalogue once, in Load, from the configuration and answers lookups from memory
 * afterwards. The usable pictures are copied into _content; the group lists, the ID indexes and
 * the cached category lists all point into that vector. SplitCatalog must therefore run before
 * CacheCategoryLists, and _content must not change between loads. Lookups go two ways:
 * GetContentByID sees general and special pictures, while FirstCatalogEntry also finds daily ones.
 */
#include "content/catalog/ContentCatalogMonolithService.h"

#include <algorithm>
#include <array>

#include "content/ContentAppConstants.h"
#include "engine/Log.h"
#include "engine/io/SafePath.h"

namespace Tintora::ContentApp {
namespace {

using Engine::Log;

constexpr std::array<std::string_view, 2> SpecialPrefixes = {"pac_", "str_"};
constexpr size_t SpecialIdMinLength = 4;

const ContentInfo* Find(const std::unordered_map<std::string_view, const ContentInfo*>& index, std::string_view id) {
    const auto found = index.find(id);
    return found == index.end() ? nullptr : found->second;
}

}  // namespace

// The match is case-sensitive and needs the whole prefix: "pac_cats" and a bare "pac_" are
// special, "pack" is not.
bool ContentCatalogMonolithService::IsSpecialContent(std::string_view contentID) {
    if (contentID.size() < SpecialIdMinLength) return false;
    return std::any_of(SpecialPrefixes.begin(), SpecialPrefixes.end(),
                       [contentID](std::string_view prefix) { return contentID.starts_with(prefix); });
}

void ContentCatalogMonolithService::Load() {
    Log::Info("ContentCatalogMonolithService: Load", this);
    LoadServiceConfig();
    // When switched off, the service still reports loaded, but it registers no save and leaves its
    // lists empty.
    if (!Config().EnableMonolithServiceConfig) {
        ServiceLoadingComplete();
        return;
    }
    RegisterSave();
    SplitCatalog();
    CacheCategoryLists();
    Log::Info("Catalog: Special Content Count " + std::to_string(_specialContent.size()), this);
    _schedule.LogDays(ScheduleClock());
    ServiceLoadingComplete();
}

void ContentCatalogMonolithService::SplitCatalog() {
    _content.clear();
    // This copy is finished before the second loop takes any address, because a push_back that
    // reallocates would invalidate every pointer and every string_view key.
    for (const ContentInfo& entry : Config().Content) {
        if (Engine::SafePath::IsSafeName(entry.ID)) {
            _content.push_back(entry);
        } else {
            Log::Error("ContentCatalogMonolithService: the picture ID '" + Engine::SafePath::Printable(entry.ID) +
                           "' can't name a folder; it is left out",
                       this);
        }
    }
    _allContent.clear();
    _dailyContent.clear();
    _specialContent.clear();
    _firstEntryById.clear();
    _generalById.clear();
    _specialById.clear();
    for (const ContentInfo& entry : _content) {
        // try_emplace keeps the first entry of a repeated ID. The key is a view of the entry's own
        // ID, so it stays valid as long as _content does.
        _firstEntryById.try_emplace(entry.ID, &entry);
        ContentInfoList* target = &_allContent;
        EntryIndex* index = &_generalById;
        const char* duplicate = "ContentCatalogMonolithService: DUBLICATE ALL KEY ";
        if (entry.ClosedForDay != ContentInfo::NotDaily) {
            target = &_dailyContent;
            // Daily pictures get no index of their own, which is why GetContentByID doesn't find
            // them.
            index = nullptr;
            duplicate = "ContentCatalogMonolithService: DUBLICATE DAILY KEY ";
        } else if (IsSpecialContent(entry.ID)) {
            target = &_specialContent;
            index = &_specialById;
            duplicate = "ContentCatalogMonolithService: DUBLICATE SPECIAL KEY ";
        }
        // Looks for repeats within the same group only, so an ID that is both daily and general
        // isn't reported. The scan covers the whole group for each picture, a cost paid only when
        // the check is on. A repeat is logged but still listed.
        if (_checkCatalogForCopy &&
            std::any_of(target->begin(), target->end(), [&](const ContentInfo* held) { return held->ID == entry.ID; })) {
            Log::Error(duplicate + entry.ID, this);
        }
        target->push_back(&entry);
        if (index) index->try_emplace(entry.ID, &entry);
    }
}

void ContentCatalogMonolithService::CacheCategoryLists() {
    _cachedCategoriesContent.clear();
    for (const ContentCategoryInfo& category : Config().Categories) {
        // The first category with an ID wins; the list of a later one isn't even built.
        if (_cachedCategoriesContent.contains(category.ID)) continue;
        _cachedCategoriesContent.emplace(category.ID, CategoryList(category));
    }
    const std::string daily = EnumToString(ReservedContentCategories::Daily);
    // The daily list exists even when no such category is configured. It is worked out with the
    // clock of this load, so a day that opens later shows up only after another load.
    if (!_cachedCategoriesContent.contains(daily)) {
        _cachedCategoriesContent.emplace(daily, _schedule.OpenDailyList(_dailyContent, ScheduleClock()));
    }
}

ContentInfoList ContentCatalogMonolithService::CategoryList(const ContentCategoryInfo& category) {
    if (category.ID == EnumToString(ReservedContentCategories::Daily)) {
        return _schedule.OpenDailyList(_dailyContent, ScheduleClock());
    }
    // "Daily" and "All" ignore the category's own ContentList.
    if (category.ID == EnumToString(ReservedContentCategories::All)) return _allContent;
    ContentInfoList list;
    const DailySchedule::Clock clock = ScheduleClock();
    for (const std::string& id : category.ContentList) {
        const ContentInfo* entry = Find(_firstEntryById, id);
        // Unknown IDs are dropped silently. Only a ClosedForDay above 0 is held to the schedule: a
        // picture with day 5 is listed once the schedule opens it, one with day 0 at once.
        if (entry && (entry->ClosedForDay <= 0 || _schedule.IsOpen(*entry, clock))) list.push_back(entry);
    }
    return list;
}

const ContentInfo* ContentCatalogMonolithService::FirstCatalogEntry(std::string_view contentID) const {
    return Find(_firstEntryById, contentID);
}

const ContentInfo* ContentCatalogMonolithService::GetContentByID(std::string_view contentID) const {
    if (const ContentInfo* general = Find(_generalById, contentID)) return general;
    return Find(_specialById, contentID);
}

// An empty request gives nothing, whereas a request whose IDs are all unknown gives an empty list.
// Order and repeats follow the request.
std::optional<ContentInfoList> ContentCatalogMonolithService::GetContent(ContentIdList contentList) {
    if (contentList.empty()) return std::nullopt;
    ContentInfoList entries;
    for (const std::string& id : contentList) {
        if (const ContentInfo* entry = GetContentByID(id)) entries.push_back(entry);
    }
    return entries;
}

ContentInfoList ContentCatalogMonolithService::GetAvailableContent(ContentIdList contentList) {
    ContentInfoList available;
    // value_or returns a list of its own, which the loop keeps alive, and turns the "nothing" of
    // an empty request into no iterations.
    for (const ContentInfo* entry : GetContent(contentList).value_or(ContentInfoList{})) {
        if (IsContentAvailable(entry)) available.push_back(entry);
    }
    return available;
}

// Filters by existence alone; locked pictures stay in, unlike in GetAvailableContent.
std::vector<std::string> ContentCatalogMonolithService::GetFullContentList(ContentIdList contentList) {
    std::vector<std::string> found;
    for (const std::string& id : contentList) {
        if (GetContentByID(id)) found.push_back(id);
    }
    return found;
}

}  // namespace Tintora::ContentApp
