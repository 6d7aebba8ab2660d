#pragma once
// One picture of the catalogue and one lobby category, as the catalogue files and the catalogue
// services' configurations hold them. Both are records: read from and written to JSON by their
// field names, in field order.

#include <cstdint>
#include <string>
#include <vector>

#include "core/constants/EnumNames.h"
#include "engine/records/Record.h"

namespace Tintora::ContentApp {

// The coin price key of a picture; its member name keys the price in the coins service.
#define TINTORA_CONTENT_CURRENCY_COST_TYPE_MEMBERS(X) \
    X(FREE, 0) X(COIN_PATTERN, 1) X(COIN_ALBUM_PATTERN, 2) X(AlbumPayPattern, 3) X(PayPattern2, 4) X(PayPattern3, 5)
TINTORA_ENUM(ContentCurrencyCostType, TINTORA_CONTENT_CURRENCY_COST_TYPE_MEMBERS)

#define TINTORA_CONTENT_RARETY_TYPE_MEMBERS(X) X(NONE, 0) X(SILVER, 1) X(GOLD, 2)
TINTORA_ENUM(ContentRaretyType, TINTORA_CONTENT_RARETY_TYPE_MEMBERS)

// How a picture is locked, by the name reported to analytics.
#define TINTORA_CONTENT_LOCK_TYPE_MEMBERS(X) X(Ads, 0) X(Coins, 2) X(Free, 3)
TINTORA_ENUM(ContentLockType, TINTORA_CONTENT_LOCK_TYPE_MEMBERS)

struct ContentInfo {
    // Every year of the daily schedule counts this many days, leap years too.
    static constexpr int32_t DaysInYear = 365;
    // ClosedForDay of a picture that is not on the daily schedule.
    static constexpr int32_t NotDaily = -1;

    // The picture's ID: also its folder name on the content CDN and on the device.
    std::string ID;
    // Opens only after a rewarded ad or a free-watch token.
    bool BlockedAd = false;
    // Carried in the files; the game treats such a picture as open.
    bool BlockedPurchase = false;
    // NotDaily, or the schedule day on which the picture opens.
    int32_t ClosedForDay = NotDaily;
    // A ContentCurrencyCostType; above 0 the picture is locked behind coins.
    int32_t CurrencyCostTypeIndex = 0;
    // A ContentAppConstants::ContentDataType: GENERAL 0, ALBUM 1, ALBUM_PATTERN 2, STORY 3, STORY_PATTERN 4.
    int32_t ContentTypeIndex = 0;
    // A ContentRaretyType.
    int32_t ContentRaretyIndex = 0;
    // A mystery picture: the catalogue shows a placeholder preview.
    bool IsHiddenPattern = false;
    // Sorts the categories that ask for it.
    float Complexity = 0.0f;
    // Carried in the files; not read by the game.
    std::vector<std::string> Tags;

    TINTORA_RECORD(ContentInfo, ID, BlockedAd, BlockedPurchase, ClosedForDay, CurrencyCostTypeIndex, ContentTypeIndex,
                   ContentRaretyIndex, IsHiddenPattern, Complexity, Tags)

    // Member names of the indexes ("GENERAL", "GOLD", "COIN_PATTERN"); an index without a member
    // gives its number ("7").
    std::string ContentType() const;
    std::string ContentRarety() const;
    std::string CurrencyCostType() const;
    bool BlockedCurrency() const { return CurrencyCostTypeIndex > 0; }
    // "Ads" with the ad flag, else "Coins" with a coin cost, else "Free".
    std::string ContentLock() const;
    // The open day moved into the next year when it lies before the given day of the year.
    int32_t ClosedForDayNormalizedByInstall(int32_t installDayOfYear) const;
};

// A schedule day d moved into the next year when its day of the year (d % 365, with the sign
// of d, so -1 stays -1) is not 0 and lies before the start day.
int32_t NormalizedScheduleDay(int32_t day, int32_t startDayOfYear);

struct ContentCategoryInfo {
    // Keeps the list order.
    static constexpr int32_t SortingNone = 0;
    // By Complexity ascending; every other value not SortingNone sorts descending.
    static constexpr int32_t SortingByComplexityAscending = 1;

    // The category ID; the names of ReservedContentCategories are reserved.
    std::string ID;
    // The page template that shows the category in the lobby.
    std::string PrefabAddress;
    int32_t SortingType = SortingNone;
    // Picture IDs and "#" chunk references.
    std::vector<std::string> ContentList;
    // Picture IDs and "#" chunk references shown before the rest.
    std::vector<std::string> FirstContentList;

    TINTORA_RECORD(ContentCategoryInfo, ID, PrefabAddress, SortingType, ContentList, FirstContentList)

    // A new category with this one's ID, PrefabAddress and SortingType and the given lists.
    static ContentCategoryInfo GetCopy(const ContentCategoryInfo& category, std::vector<std::string> contentList,
                                       std::vector<std::string> firstContentList);
    // The same, keeping the category's own FirstContentList.
    static ContentCategoryInfo GetCopy(const ContentCategoryInfo& category, std::vector<std::string> contentList);
};

}  // namespace Tintora::ContentApp
