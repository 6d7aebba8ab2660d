#pragma once
// What both catalogue services share: the unlock save and the lock rules, the daily schedule's
// day numbers, the device lists "InProgress" and "Completed", the cached category lists, and the
// small questions answered from the configuration (new pictures, the next level, grey previews).
// Each service fills the catalogue, the category lists and the daily pictures in its load step.

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/ContentAppConstants.h"
#include "content/IContentLoadService.h"
#include "content/catalog/ContentCatalogSaveVO.h"
#include "content/catalog/DailySchedule.h"
#include "content/catalog/IContentCatalogService.h"
#include "core/contracts/IContentRarityLookup.h"
#include "core/save/ISaveService.h"
#include "core/services/ServiceConfig.h"
#include "core/services/ServiceLocator.h"
#include "core/services/ServiceWithConfig.h"
#include "core/user/IUserInfoService.h"

namespace Tintora::ContentApp {

// The configuration fields both catalogue services read.
struct CatalogServiceConfigBase : Core::ServiceConfig {
    static constexpr int32_t DefaultOpenDaysOnStart = 10;

    // Days by which the daily schedule is moved back from the install date.
    int32_t OpenDaysOnStart = DefaultOpenDaysOnStart;
    // "dd.MM.yyyy"; empty: the install date.
    std::string DailyStartDate;
    // Pictures not yet started are shown grey in the catalogue.
    bool BlackWhitePreview = false;
    // Daily pictures must be unlocked before they open (the catalogue over chunked files only).
    bool DailyLevelsLocked = false;
    // IDs that carry the "new" mark.
    std::vector<std::string> NewContentList;
    // IDs offered, in order, as the next picture to play.
    std::vector<std::string> NextLevelList;
};

// The shared part, independent of the configuration's type.
class CatalogServiceCommon {
public:
    using CategoryLists = std::map<std::string, ContentInfoList, std::less<>>;

    // Whether the picture has a device copy; false for an ID that could not name a folder.
    static bool HasLocalCopy(const IContentLoadService* localContent, std::string_view contentID);
    static bool HoldsID(const std::vector<std::string>& list, std::string_view contentID);

    // The device list of "InProgress" or "Completed" as catalogue entries, most recently played
    // first, each ID once; nothing for any other category.
    template <class FindEntry>
    static std::optional<ContentInfoList> DeviceCategoryContent(std::string_view categoryID,
                                                                IContentLoadService* localContent,
                                                                const FindEntry& findEntry);
    static std::optional<ContentInfoList> CachedCategoryContent(const CategoryLists& lists, std::string_view categoryID);

    // The first entry of "All" that is free, not ad-locked and not on the device; "".
    static std::string RandomFreeLevel(const CategoryLists& lists, const IContentLoadService* localContent);
    // The first ID of the list without a device copy; "".
    static std::string NextLevelID(const std::vector<std::string>& nextLevelList, const IContentLoadService* localContent);

    // For album and story pictures: the hidden flag of the album or story; nothing otherwise.
    static std::optional<bool> HiddenAlbumOrStory(const ContentInfo& info);

    // Appends the ID (and, for an album, the IDs of its pictures that the catalogue resolves)
    // to the unlock list. resolve gives the entries of a list of IDs.
    template <class Resolve>
    static void AddUnlocked(ContentCatalogSaveVO& saveVO, const ContentInfo& content, const Resolve& resolve);

private:
    static std::vector<std::string> AlbumPictureIDs(std::string_view albumID);
    static void AddUnlockedID(ContentCatalogSaveVO& saveVO, const std::string& contentID);
    // The device's IDs of "InProgress" or "Completed", least recently played first; nothing for
    // any other category.
    static std::optional<std::vector<std::string>> DeviceList(std::string_view categoryID,
                                                              IContentLoadService* localContent);
};

template <class TConfig>
class CatalogServiceBase : public Core::ServiceWithConfig<TConfig>,
                           public IContentCatalogService,
                           public IContentRarityLookup {
    static_assert(std::is_base_of_v<CatalogServiceConfigBase, TConfig>);
    TINTORA_INJECT_SERVICES(CatalogServiceBase, Core::ServiceWithConfig<TConfig>, TINTORA_INJECT(_saveManager),
                            TINTORA_INJECT(_userInfoService), TINTORA_INJECT(_contentLoadService))
public:
    static constexpr const char* SAVE_KEY = ContentCatalogSaveVO::SAVE_KEY;
    static constexpr int32_t DaysInYear = ContentInfo::DaysInYear;

    const ContentCatalogSaveVO& SaveVO() const { return saveVO; }

    // The catalogue answers the interface's badges too (the UI may not reach it directly).
    void Awake() override {
        Core::ServiceWithConfig<TConfig>::Awake();
        Core::ServiceLocator::Bind<IContentRarityLookup>(this);
    }
    std::optional<int> GetContentRarityIndex(std::string_view contentId) const override {
        const ContentInfo* info = GetContentByID(contentId);
        return info ? std::optional<int>(info->ContentRaretyIndex) : std::nullopt;
    }

    std::optional<ContentInfoList> GetCategoryContent(std::string_view categoryID) override {
        auto findEntry = [this](std::string_view id) { return FirstCatalogEntry(id); };
        if (auto device = CatalogServiceCommon::DeviceCategoryContent(categoryID, _contentLoadService.Get(), findEntry)) {
            return device;
        }
        return CatalogServiceCommon::CachedCategoryContent(_cachedCategoriesContent, categoryID);
    }

    bool IsContentAvailable(const ContentInfo* content) override {
        return content && !IsContentBlockedAd(*content) && !IsContentBlockedCurrency(*content);
    }
    bool IsContentBlockedCurrency(const ContentInfo& content) override {
        return content.BlockedCurrency() && IsLockInForce(content);
    }
    bool IsContentBlockedAd(const ContentInfo& content) override { return content.BlockedAd && IsLockInForce(content); }
    bool IsContentUnblocked(std::string_view contentID) const override {
        return CatalogServiceCommon::HoldsID(saveVO.UnblockedContent, contentID);
    }
    bool IsNewContent(std::string_view contentID) const override {
        return CatalogServiceCommon::HoldsID(this->Config().NewContentList, contentID);
    }
    void UnblockContent(const ContentInfo& content) override {
        Engine::Log::Info("ContentCatalogMonolithService : UnblockContent : with ID : " + content.ID, this);
        CatalogServiceCommon::AddUnlocked(saveVO, content, [this](ContentIdList ids) { return GetContent(ids); });
        if (Core::ISaveService* save = _saveManager.Get()) save->Save(false);
        if (_onUnblockContentEvent) _onUnblockContentEvent(content);
    }

    const ContentInfo* GetLastDailyOpenedContent() override { return _schedule.LastOpened(_dailyContent, ScheduleClock()); }
    int InstallDayOfYear() override { return _schedule.InstallDayOfYear(ScheduleClock()); }
    int DailyStartDayOfYear() override { return _schedule.DailyStartDayOfYear(ScheduleClock()); }
    int TotalDaysFromInstall() override { return _schedule.TotalDaysFromInstall(ScheduleClock()); }
    int TodayDayOfYearTotal() override { return _schedule.TodayDayOfYearTotal(ScheduleClock()); }

    const std::optional<ContentInfo>& NextContentToOpen() const override { return _nextContentToOpen; }
    void SetNextContentToOpen(std::optional<ContentInfo> content) override { _nextContentToOpen = std::move(content); }
    const UnblockContentCallback& OnUnblockContentEvent() const override { return _onUnblockContentEvent; }
    void SetOnUnblockContentEvent(UnblockContentCallback callback) override {
        _onUnblockContentEvent = std::move(callback);
    }

    bool IsHiddenPattern(const ContentInfo& info) override {
        if (const std::optional<bool> hidden = CatalogServiceCommon::HiddenAlbumOrStory(info)) return *hidden;
        return IsHiddenPatternByID(info.ID);
    }
    bool IsHiddenPatternByID(std::string_view contentID) const override {
        const ContentInfo* entry = FirstCatalogEntry(contentID);
        return entry && entry->IsHiddenPattern;
    }
    bool BlackWhitePreview() const override { return this->Config().BlackWhitePreview; }
    std::string GetNextLevelID() override {
        return CatalogServiceCommon::NextLevelID(this->Config().NextLevelList, _contentLoadService.Get());
    }
    int GetOpenContentCount(ContentIdList contentList) override {
        return static_cast<int>(GetAvailableContent(contentList).size());
    }
    bool HasCategory(std::string_view category) const override {
        const std::vector<ContentCategoryInfo>& configured = ConfiguredCategories();
        return std::any_of(configured.begin(), configured.end(),
                           [category](const ContentCategoryInfo& info) { return info.ID == category; });
    }
    std::string GetRandomFreeLevel() override {
        return CatalogServiceCommon::RandomFreeLevel(_cachedCategoriesContent, _contentLoadService.Get());
    }

protected:
    CatalogServiceBase() = default;

    // The first entry with that ID in the catalogue the device lists and hidden flags read.
    virtual const ContentInfo* FirstCatalogEntry(std::string_view contentID) const = 0;
    // The categories as the configuration has them.
    virtual const std::vector<ContentCategoryInfo>& ConfiguredCategories() const = 0;

    void RegisterSave() {
        if (Core::ISaveService* save = _saveManager.Get()) {
            save->RegisterAndLoad(SAVE_KEY, saveVO);
        } else {
            Engine::Log::Error("ContentCatalogMonolithService: no save service; unlocks are kept for this run only", this);
        }
    }
    bool HasLocalCopy(std::string_view contentID) {
        return CatalogServiceCommon::HasLocalCopy(_contentLoadService.Get(), contentID);
    }
    DailySchedule::Clock ScheduleClock() const {
        const Engine::DateTime now = Engine::DateTime::Now();
        Core::IUserInfoService* userInfo = _userInfoService.Get();
        return {.installDate = userInfo ? userInfo->InstallDate() : now,
                .now = now,
                .openDaysOnStart = this->Config().OpenDaysOnStart,
                .dailyStartDate = this->Config().DailyStartDate};
    }

    Engine::Ref<Core::ISaveService> _saveManager;
    Engine::Ref<Core::IUserInfoService> _userInfoService;
    Engine::Ref<IContentLoadService> _contentLoadService;

    ContentCatalogSaveVO saveVO;
    CatalogServiceCommon::CategoryLists _cachedCategoriesContent;
    // The daily pictures, in catalogue order.
    ContentInfoList _dailyContent;
    DailySchedule _schedule;

private:
    bool IsLockInForce(const ContentInfo& content) {
        return !IsContentUnblocked(content.ID) && !HasLocalCopy(content.ID);
    }

    std::optional<ContentInfo> _nextContentToOpen;
    UnblockContentCallback _onUnblockContentEvent;
};

template <class FindEntry>
std::optional<ContentInfoList> CatalogServiceCommon::DeviceCategoryContent(std::string_view categoryID,
                                                                           IContentLoadService* localContent,
                                                                           const FindEntry& findEntry) {
    const std::optional<std::vector<std::string>> ids = DeviceList(categoryID, localContent);
    if (!ids) return std::nullopt;
    ContentInfoList entries;
    for (auto id = ids->rbegin(); id != ids->rend(); ++id) {
        const ContentInfo* entry = findEntry(*id);
        if (entry && std::find(entries.begin(), entries.end(), entry) == entries.end()) entries.push_back(entry);
    }
    return entries;
}

template <class Resolve>
void CatalogServiceCommon::AddUnlocked(ContentCatalogSaveVO& saveVO, const ContentInfo& content,
                                       const Resolve& resolve) {
    AddUnlockedID(saveVO, content.ID);
    if (content.ContentTypeIndex != static_cast<int32_t>(ContentAppConstants::ContentDataType::ALBUM)) return;
    const std::vector<std::string> pictures = AlbumPictureIDs(content.ID);
    const std::optional<ContentInfoList> entries = resolve(ContentIdList(pictures));
    if (!entries) return;
    for (const ContentInfo* entry : *entries) {
        if (entry) AddUnlockedID(saveVO, entry->ID);
    }
}

}  // namespace Tintora::ContentApp
