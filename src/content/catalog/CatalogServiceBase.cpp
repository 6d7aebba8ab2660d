/*
 * Stateless answers for the catalogue services, worked out from what the caller passes in: the
 * cached category lists, the device's content service, the unlock save. Album and story questions
 * go to services fetched from the locator at each call. A missing service never fails a call; it
 * yields an empty list, an empty ID or false. Returned entries are pointers into the caller's
 * catalogue, so they live no longer than it does.
 */
#include "content/catalog/CatalogServiceBase.h"

#include "core/contracts/IContentAlbumsService.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/io/SafePath.h"

namespace Tintora::ContentApp {

// The name check comes before the device query, so an ID that can't name a folder never reaches
// the content service.
bool CatalogServiceCommon::HasLocalCopy(const IContentLoadService* localContent, std::string_view contentID) {
    return localContent && Engine::SafePath::IsSafeName(contentID) && localContent->IsLocalContentExist(contentID);
}

bool CatalogServiceCommon::HoldsID(const std::vector<std::string>& list, std::string_view contentID) {
    return std::find(list.begin(), list.end(), contentID) != list.end();
}

std::optional<std::vector<std::string>> CatalogServiceCommon::DeviceList(std::string_view categoryID,
                                                                         IContentLoadService* localContent) {
    const bool inProgress = categoryID == EnumToString(ReservedContentCategories::InProgress);
    const bool completed = categoryID == EnumToString(ReservedContentCategories::Completed);
    if (!inProgress && !completed) return std::nullopt;
    // An empty list, not nothing: the category is still a device category, and nothing would send
    // GetCategoryContent on to the cached lists.
    if (!localContent) return std::vector<std::string>{};
    return localContent->GetLocalContentList(inProgress, completed);
}

// An unknown category gives nothing and an error log, while a known category without pictures
// gives an empty list.
std::optional<ContentInfoList> CatalogServiceCommon::CachedCategoryContent(const CategoryLists& lists,
                                                                          std::string_view categoryID) {
    const auto found = lists.find(categoryID);
    if (found == lists.end()) {
        Engine::Log::Error("ContentCatalogMonolithService : GetCategoryContent : Can't find category with ID : " +
                           std::string(categoryID));
        return std::nullopt;
    }
    return found->second;
}

// Goes by catalogue order, so repeated calls give the same ID until that picture gets a device
// copy. Unlocks are not consulted: an ad-locked picture stays out even after it was unlocked.
std::string CatalogServiceCommon::RandomFreeLevel(const CategoryLists& lists, const IContentLoadService* localContent) {
    const auto all = lists.find(EnumToString(ReservedContentCategories::All));
    if (all == lists.end()) return {};
    for (const ContentInfo* entry : all->second) {
        if (entry && !entry->BlockedAd && entry->CurrencyCostTypeIndex == 0 && !HasLocalCopy(localContent, entry->ID)) {
            return entry->ID;
        }
    }
    return {};
}

std::string CatalogServiceCommon::NextLevelID(const std::vector<std::string>& nextLevelList,
                                              const IContentLoadService* localContent) {
    for (const std::string& id : nextLevelList) {
        // HasLocalCopy is false for such an ID, so without this check it would be returned as the
        // next level on every call.
        if (!Engine::SafePath::IsSafeName(id)) {
            Engine::Log::Error("ContentCatalogMonolithService: NextLevelList ID '" + Engine::SafePath::Printable(id) +
                               "' can't name a picture; it is skipped");
            continue;
        }
        if (!HasLocalCopy(localContent, id)) return id;
    }
    return {};
}

std::optional<bool> CatalogServiceCommon::HiddenAlbumOrStory(const ContentInfo& info) {
    using ContentAppConstants::ContentDataType;
    const auto type = static_cast<ContentDataType>(info.ContentTypeIndex);
    if (type == ContentDataType::ALBUM || type == ContentDataType::ALBUM_PATTERN) {
        auto* albums = Core::ServiceLocator::Get<Progression::IContentAlbumsService>();
        const Progression::Album* album = albums ? albums->GetAlbumBuyContentId(info.ID) : nullptr;
        // An unknown album, or no album service, counts as not hidden. The result is then false
        // rather than nothing, so IsHiddenPattern doesn't go on to the picture's own flag.
        return album && album->IsHiddenAlbum;
    }
    if (type == ContentDataType::STORY || type == ContentDataType::STORY_PATTERN) {
        auto* stories = Core::ServiceLocator::Get<Progression::IStoriesService>();
        const std::optional<std::string> story = stories ? stories->GetStoryByPatternID(info.ID) : std::nullopt;
        return story && stories->IsHiddenStory(*story);
    }
    return std::nullopt;
}

std::vector<std::string> CatalogServiceCommon::AlbumPictureIDs(std::string_view albumID) {
    auto* albums = Core::ServiceLocator::Get<Progression::IContentAlbumsService>();
    const Progression::Album* album = albums ? albums->GetAlbumData(albumID) : nullptr;
    return album ? album->LevelList : std::vector<std::string>{};
}

// Keeps each ID once and in order of first unlocking, so unlocking an album again adds only
// pictures not yet held.
void CatalogServiceCommon::AddUnlockedID(ContentCatalogSaveVO& saveVO, const std::string& contentID) {
    if (!HoldsID(saveVO.UnblockedContent, contentID)) saveVO.UnblockedContent.push_back(contentID);
}

}  // namespace Tintora::ContentApp
