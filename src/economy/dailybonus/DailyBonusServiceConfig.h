#pragma once
// The daily bonus's configuration and saved state: reward lines of a seven-day week (a line may
// be for VIP players only), each with its own week state in the save under the line's key.

#include <string>
#include <vector>

#include "core/contracts/CurrencyReward.h"
#include "core/services/ServiceConfig.h"
#include "engine/records/Record.h"

namespace Tintora::Economy {

// The days of a week; a reward set has exactly this many entries.
inline constexpr int DaysInBonusWeek = 7;

// The rewards of one day of the week and the title of its cell.
struct OneBonus {
    // The term key of the title of its cell.
    std::string DayName;
    std::vector<CurrencyReward> rewards;
    TINTORA_RECORD(OneBonus, DayName, rewards)
};

// The week state of one line. Day numbers are whole UTC dates counted in days since
// 1 January 0001, so a day of one year never meets the same day of another.
struct DailyDateSaveVO {
    static constexpr int NoWeek = -1;

    // Day number of the last claim.
    int lastDailyDate = 0;
    // Day i of the week was claimed.
    std::vector<bool> IsBonusGiven = std::vector<bool>(DaysInBonusWeek, false);
    // Day i passed unclaimed, as last seen when the day models were built.
    std::vector<bool> IsSkipDay = std::vector<bool>(DaysInBonusWeek, false);
    // Kept in the save; not used.
    bool IsSkipLastDay = false;
    // Day number of the week's day 0; NoWeek before the first week.
    int FirstDayOfWeek = NoWeek;
    TINTORA_RECORD(DailyDateSaveVO, lastDailyDate, IsBonusGiven, IsSkipDay, IsSkipLastDay, FirstDayOfWeek)
};

struct DailyBonusRewardConfig {
    // The line's id, as the popups name it; the first line with an id wins.
    std::string id;
    // Save key of the line's week state.
    std::string saveKey;
    // The rewards of the seven days, day 0 first.
    std::vector<OneBonus> _bonusesSet;
    // The line can be claimed only while the Vip balance is above 0.
    bool IsVipBonus = false;
    TINTORA_RECORD(DailyBonusRewardConfig, id, saveKey, _bonusesSet, IsVipBonus)

    const std::vector<OneBonus>& GetBonusSet() const { return _bonusesSet; }
};

struct DailyBonusServiceConfig : Core::ServiceConfig {
    bool EnableDailyBonusServiceConfig = false;
    // The popup offers the doubled claim for a rewarded ad.
    bool ShowButtonX2 = true;
    // The reward lines.
    std::vector<DailyBonusRewardConfig> _rewardsConfig;
    TINTORA_RECORD(DailyBonusServiceConfig, RemoteVarID, EnableDailyBonusServiceConfig, ShowButtonX2, _rewardsConfig)

    const std::vector<DailyBonusRewardConfig>& RewardsConfig() const { return _rewardsConfig; }
};

// The model of one day cell of a built week.
struct MultiplyCurrencyBonusInfoModel {
    std::string IconPath;
    // Today's day, and it can be claimed.
    bool isBonusAvailable = false;
    bool isBonusGiven = false;
    // The day's name and the rewards of the set's entry at its index.
    OneBonus currencyRewards;
    // The day's index in the week, 0 to 6.
    int bonusIndex = 0;
    bool IsSkipDay = false;
    // The seventh day.
    bool IsLastDay = false;
    // Today's index in the week, the same in every model of one build.
    int NumDay = 0;
};

}  // namespace Tintora::Economy
