#pragma once
// The daily bonus as its popup and button see it: whether a line's day can be claimed now, the
// seven day models of a line's week, and the record of today's claim.

#include <string>
#include <string_view>
#include <vector>

#include "core/services/ServiceType.h"
#include "economy/dailybonus/DailyBonusServiceConfig.h"

namespace Tintora::Economy {

class IDailyBonusService {
    TINTORA_BINDABLE(Tintora::Economy::IDailyBonusService)
public:
    virtual ~IDailyBonusService() = default;

    virtual bool EnableDailyBonus() const = 0;
    // The popup offers the doubled claim for a rewarded ad.
    virtual bool ShowButtonX2() const = 0;
    // Today's day number.
    virtual int DayOFYear() const = 0;
    // The line with that id can be claimed now; false for an unknown id.
    virtual bool IsBonusAvailable(std::string_view id) const = 0;
    // The seven day models of the line's week, day 0 first (a new week starts when one is due);
    // empty for an unknown id.
    virtual std::vector<MultiplyCurrencyBonusInfoModel> GetModel(std::string_view id) = 0;
    // Records today's claim of the line and saves at once.
    virtual void UseBonus(std::string_view id) = 0;
};

}  // namespace Tintora::Economy
