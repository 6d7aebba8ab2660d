/*
 * Turns the plain numbers of a picture record into names, places schedule days relative to a start
 * day and copies categories with new lists. It keeps no state; each result depends on the record
 * and the arguments alone.
 */
#include "content/catalog/ContentInfo.h"

#include <utility>

#include "content/ContentAppConstants.h"

namespace Tintora::ContentApp {

std::string ContentInfo::ContentType() const {
    return EnumToString(static_cast<ContentAppConstants::ContentDataType>(ContentTypeIndex));
}

std::string ContentInfo::ContentRarety() const {
    return EnumToString(static_cast<ContentRaretyType>(ContentRaretyIndex));
}

std::string ContentInfo::CurrencyCostType() const {
    return EnumToString(static_cast<ContentCurrencyCostType>(CurrencyCostTypeIndex));
}

// Names the configured lock, with ads before coins when both are set. Unlocks and device copies
// don't count here, so an unlocked picture still reports its lock.
std::string ContentInfo::ContentLock() const {
    if (BlockedAd) return EnumToString(ContentLockType::Ads);
    if (BlockedCurrency()) return EnumToString(ContentLockType::Coins);
    return EnumToString(ContentLockType::Free);
}

int32_t ContentInfo::ClosedForDayNormalizedByInstall(int32_t installDayOfYear) const {
    return NormalizedScheduleDay(ClosedForDay, installDayOfYear);
}

// Moves a day whose place in the year lies before the start day into the next year. With start day
// 300, day 20 becomes 20 + DaysInYear and day 310 stays. Exact multiples of DaysInYear stay as
// well.
int32_t NormalizedScheduleDay(int32_t day, int32_t startDayOfYear) {
    const int32_t dayOfYear = day % ContentInfo::DaysInYear;
    // A day near the top of the int range must not overflow when it moves a year on.
    if (dayOfYear != 0 && dayOfYear < startDayOfYear && day <= INT32_MAX - ContentInfo::DaysInYear) {
        return day + ContentInfo::DaysInYear;
    }
    return day;
}

// Copies field by field, so a field added to the category must be added here too, or copies get
// its default.
ContentCategoryInfo ContentCategoryInfo::GetCopy(const ContentCategoryInfo& category, std::vector<std::string> contentList,
                                                 std::vector<std::string> firstContentList) {
    ContentCategoryInfo copy;
    copy.ID = category.ID;
    copy.PrefabAddress = category.PrefabAddress;
    copy.SortingType = category.SortingType;
    copy.ContentList = std::move(contentList);
    copy.FirstContentList = std::move(firstContentList);
    return copy;
}

ContentCategoryInfo ContentCategoryInfo::GetCopy(const ContentCategoryInfo& category, std::vector<std::string> contentList) {
    return GetCopy(category, std::move(contentList), category.FirstContentList);
}

}  // namespace Tintora::ContentApp
