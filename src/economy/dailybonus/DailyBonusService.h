#pragma once
// The daily bonus: a seven-day week of currency rewards per configured line. On each day of the
// week the player may claim that day's rewards once; a day that passes unclaimed is skipped, the
// days after it show the set's following rewards, and a week with a skipped day starts anew on
// its seventh day. The week state of each line is in the save under the line's key.
//
// Days are whole UTC dates (days since 1 January 0001), read when the service loads: the same day
// of the year in another year is another day, and a week never continues into another year (it
// starts anew on the first opening in the new year).
// A line whose reward set is not exactly seven days is refused at load, with an error.
//
// A clock set back: when today lies before the last claim, the week starts anew today with today
// counted as claimed, so nothing is granted again and the next day can be claimed (the bonus is
// never locked for more than its day and one more). A day of the week already claimed is never
// claimed again.

#include <string>
#include <string_view>
#include <vector>

#include "core/contracts/ICoinsService.h"
#include "core/save/ISaveService.h"
#include "core/services/ServiceWithConfig.h"
#include "economy/dailybonus/DailyBonusServiceConfig.h"
#include "economy/dailybonus/IDailyBonusService.h"

namespace Tintora::Economy {

class DailyBonusService final : public Core::ServiceWithConfig<DailyBonusServiceConfig>, public IDailyBonusService {
    TINTORA_LOCATOR_CLASS(Tintora::Economy::DailyBonusService)
    TINTORA_SERVICE_BIND(IDailyBonusService)
    TINTORA_INJECT_SERVICES(DailyBonusService, Core::ServiceWithConfig<DailyBonusServiceConfig>,
                            TINTORA_INJECT_PRIVATE(_coinsService), TINTORA_INJECT_PRIVATE(_saveService))
public:
    static constexpr const char* IconAddress = "ItemsBig/Chest_Chest_ProggresGift_1";
    static constexpr const char* CoinsCurrencyId = "Coins";

    void Load() override;

    bool EnableDailyBonus() const override { return _enableDailyBonus; }
    bool ShowButtonX2() const override { return Config().ShowButtonX2; }
    int DayOFYear() const override { return _dayOfYear; }
    bool IsBonusAvailable(std::string_view id) const override;
    std::vector<MultiplyCurrencyBonusInfoModel> GetModel(std::string_view id) override;
    void UseBonus(std::string_view id) override;

    // Test hook: one day more than the clock's today.
    void UpdateDayOfYear();
    // The week state of the line with that id; null for an unknown id.
    const DailyDateSaveVO* WeekOf(std::string_view id) const;

private:
    // An accepted line and its week state, registered with the save service.
    struct Line {
        DailyBonusRewardConfig config;
        DailyDateSaveVO week;
    };

    void AcceptLines();
    void RegisterWeeks();
    // Today's day number by the clock, plus the test offset.
    int ReadToday() const;
    const Line* FindLine(std::string_view id) const;
    Line* FindLine(std::string_view id);
    bool IsDailyAvailable(const Line& line) const;
    // Today's index in the line's week; outside 0..6 when the week is not today's.
    int TodayIndex(const DailyDateSaveVO& week) const;
    // Starts a new week when one is due and mends a last claim that lies after today.
    void PrepareWeek(DailyDateSaveVO& week);
    // No week yet, today outside it or in another year, or its seventh day after a skip.
    bool IsNewWeekDue(const DailyDateSaveVO& week) const;
    static int YearOf(int dayNumber);
    void ClearWeek(DailyDateSaveVO& week);
    std::vector<MultiplyCurrencyBonusInfoModel> GetBonusInfos(Line& line);
    OneBonus CheckForCoins(const OneBonus& bonus) const;
    bool IsVip() const;

    Engine::Ref<ICoinsService> _coinsService;
    Engine::Ref<Core::ISaveService> _saveService;
    // Filled once at load and never resized: the save service keeps the weeks by reference.
    std::vector<Line> _lines;
    bool _enableDailyBonus = false;
    int _dayOfYear = 0;
    int _dayOfYearNow = 0;
    bool _isUseCoins = false;
    int _dayNum = 0;
};

}  // namespace Tintora::Economy
