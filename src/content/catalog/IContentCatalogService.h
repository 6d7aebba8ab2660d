#pragma once
// The catalogue of the game: which pictures exist, how the lobby's categories list them, which
// ones are locked, unlocked or new, which daily pictures are open, and the day numbers of the
// daily schedule. Two services implement it (the catalogue over chunked files and the one held
// in its configuration); the switched-on one is bound under this interface. Queries answer once
// the service reports loaded.
//
// Entries are pointers into the catalogue, which stays as it is for the whole run once loaded.
// A list may hold empty slots (null) where an ID has no entry; callers treat such a slot as a
// picture that is not available.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/catalog/ContentInfo.h"
#include "core/services/IService.h"
#include "core/services/ServiceType.h"

namespace Tintora::ContentApp {

using ContentInfoList = std::vector<const ContentInfo*>;
using ContentIdList = std::span<const std::string>;
using UnblockContentCallback = std::function<void(const ContentInfo&)>;

class IContentCatalogService : public virtual Core::IService {
    TINTORA_BINDABLE(Tintora::ContentApp::IContentCatalogService)
public:
    // The lobby categories, in configuration order.
    virtual const std::vector<ContentCategoryInfo>& GetCategories() const = 0;
    // The pictures of a category; nothing, with an error log, for a category without a list.
    // "InProgress" and "Completed" are read from the device at every call, most recently
    // played first.
    virtual std::optional<ContentInfoList> GetCategoryContent(std::string_view categoryID) = 0;

    // Locks: a picture with a device copy, or in the unlock list, is never locked.
    virtual bool IsContentAvailable(const ContentInfo* content) = 0;
    virtual bool IsContentBlockedCurrency(const ContentInfo& content) = 0;
    virtual bool IsContentBlockedAd(const ContentInfo& content) = 0;
    virtual bool IsContentUnblocked(std::string_view contentID) const = 0;
    virtual bool IsNewContent(std::string_view contentID) const = 0;
    // Records the picture (an album: with its pictures) as unlocked and requests a save.
    virtual void UnblockContent(const ContentInfo& content) = 0;

    // The daily picture whose day came last; null when none has come.
    virtual const ContentInfo* GetLastDailyOpenedContent() = 0;
    virtual int InstallDayOfYear() = 0;
    virtual int DailyStartDayOfYear() = 0;
    virtual int TotalDaysFromInstall() = 0;
    virtual int TodayDayOfYearTotal() = 0;

    // A slot other code may set and read; the service itself does not use it.
    virtual const std::optional<ContentInfo>& NextContentToOpen() const = 0;
    virtual void SetNextContentToOpen(std::optional<ContentInfo> content) = 0;
    // Called with every unlocked entry; empty unless set.
    virtual const UnblockContentCallback& OnUnblockContentEvent() const = 0;
    virtual void SetOnUnblockContentEvent(UnblockContentCallback callback) = 0;

    // Nothing for an empty list; otherwise the entries of the listed IDs, in list order.
    virtual std::optional<ContentInfoList> GetContent(ContentIdList contentList) = 0;
    // The first entry with that ID (exact comparison); null when there is none.
    virtual const ContentInfo* GetContentByID(std::string_view contentID) const = 0;
    virtual ContentInfoList GetAvailableContent(ContentIdList contentList) = 0;
    // The list with every "#" chunk reference expanded; unknown references are dropped.
    virtual std::vector<std::string> GetFullContentList(ContentIdList contentList) = 0;
    virtual int GetOpenContentCount(ContentIdList contentList) = 0;
    // A mystery picture (for album and story pictures: a hidden album or story).
    virtual bool IsHiddenPattern(const ContentInfo& info) = 0;
    virtual bool IsHiddenPatternByID(std::string_view contentID) const = 0;
    virtual bool BlackWhitePreview() const = 0;
    virtual bool HasCategory(std::string_view category) const = 0;
    // The first ID of the next-level list without a device copy; "" when there is none.
    virtual std::string GetNextLevelID() = 0;
    // The first free picture of "All" without a device copy; "" when there is none.
    virtual std::string GetRandomFreeLevel() = 0;
    virtual bool IsDailyLevelOpen(const ContentInfo& content) = 0;
};

}  // namespace Tintora::ContentApp
