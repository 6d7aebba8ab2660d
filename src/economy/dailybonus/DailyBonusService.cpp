/*
 * Keeps the saved bonus week of each accepted line and decides by day numbers whether today's
 * reward can be taken. Load reads today's number, accepts the lines with a full reward set and
 * loads their weeks. GetModel and UseBonus both run PrepareWeek first, which starts a new week
 * where needed and leaves today as a valid index into the week's flags. All lines share
 * _dayOfYear, which changes only in Load and UpdateDayOfYear.
 */
#include "economy/dailybonus/DailyBonusService.h"

#include <algorithm>

#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace Tintora::Economy {
namespace {

constexpr int LastDayIndex = DaysInBonusWeek - 1;

// Stored flags of another length are brought to the week's seven days.
void FitWeekFlags(DailyDateSaveVO& week) {
    // The flags are indexed by day without a bounds check, so the length has to hold. Missing days
    // are added as false, surplus ones dropped.
    week.IsBonusGiven.resize(DaysInBonusWeek, false);
    week.IsSkipDay.resize(DaysInBonusWeek, false);
}

bool InWeek(int index) { return index >= 0 && index <= LastDayIndex; }

}  // namespace

void DailyBonusService::Load() {
    Engine::Log::Info("DailyBonusService Load", this);
    LoadServiceConfig();
    _enableDailyBonus = Config().EnableDailyBonusServiceConfig;
    if (_enableDailyBonus) {
        // ReadToday adds this offset, so it is cleared first.
        _dayOfYearNow = 0;
        _dayOfYear = ReadToday();
        _isUseCoins = _coinsService && _coinsService->ServiceEnable();
        AcceptLines();
        RegisterWeeks();
    }
    // Reported with the bonus disabled as well; there are then no lines and lookups find nothing.
    ServiceLoadingComplete();
}

void DailyBonusService::AcceptLines() {
    _lines.clear();
    for (const DailyBonusRewardConfig& config : Config().RewardsConfig()) {
        const size_t days = config.GetBonusSet().size();
        // GetBonusInfos reads the reward set at indexes 0 to 6, so a set of another length can't
        // be used.
        if (days != DaysInBonusWeek) {
            Engine::Log::Error("DailyBonusService: the line " + config.id + " is refused: its reward set has " +
                                   std::to_string(days) + " days, not " + std::to_string(DaysInBonusWeek),
                               this);
            continue;
        }
        _lines.push_back({config, {}});
    }
}

void DailyBonusService::RegisterWeeks() {
    // The save service gets a reference to the week inside _lines, so AcceptLines must have
    // finished filling the vector: growing it would move the weeks.
    for (Line& line : _lines) {
        if (_saveService) _saveService->RegisterAndLoad(line.config.saveKey, line.week);
        FitWeekFlags(line.week);
    }
}

// Despite the name of the field it feeds, this is a running count of whole UTC days and not a day
// within the year, so it keeps rising over New Year.
int DailyBonusService::ReadToday() const {
    const int64_t days = Engine::DateTime::UtcNow().Ticks() / Engine::TicksPerDay;
    return static_cast<int>(days) + _dayOfYearNow;
}

// Moves the service's today one day ahead of the clock, one more with each call, until Load resets
// the offset.
void DailyBonusService::UpdateDayOfYear() {
    ++_dayOfYearNow;
    _dayOfYear = ReadToday();
}

const DailyBonusService::Line* DailyBonusService::FindLine(std::string_view id) const {
    const auto found = std::ranges::find(_lines, id, [](const Line& line) -> const std::string& { return line.config.id; });
    return found == _lines.end() ? nullptr : &*found;
}

DailyBonusService::Line* DailyBonusService::FindLine(std::string_view id) {
    return const_cast<Line*>(std::as_const(*this).FindLine(id));
}

const DailyDateSaveVO* DailyBonusService::WeekOf(std::string_view id) const {
    const Line* line = FindLine(id);
    return line ? &line->week : nullptr;
}

// Without a ledger nobody counts as VIP.
bool DailyBonusService::IsVip() const {
    const auto* ledger = Core::ServiceLocator::Get<ICurrencyManager>(true);
    return ledger && ledger->GetCurrency(CURRENCY::Vip) > 0;
}

// With a week begun on day 100, day 103 gives 3. The result is outside 0 to 6 when the week is
// over, not yet begun or the clock went back.
int DailyBonusService::TodayIndex(const DailyDateSaveVO& week) const { return _dayOfYear - week.FirstDayOfWeek; }

bool DailyBonusService::IsBonusAvailable(std::string_view id) const {
    const Line* line = FindLine(id);
    return line && IsDailyAvailable(*line);
}

bool DailyBonusService::IsDailyAvailable(const Line& line) const {
    // The last claim must lie before today, which also refuses a claim while the clock is behind
    // the last one.
    if (!(line.week.lastDailyDate < _dayOfYear)) return false;
    if (line.config.IsVipBonus && !IsVip()) return false;
    const int today = TodayIndex(line.week);
    // If the week has not begun or today lies outside it, there is no flag to look at and the
    // bonus is available; PrepareWeek then starts a new week.
    return !(line.week.FirstDayOfWeek >= 0 && InWeek(today) && line.week.IsBonusGiven[static_cast<size_t>(today)]);
}

// lastDailyDate is left alone, so clearing a week does not reopen a day already claimed.
void DailyBonusService::ClearWeek(DailyDateSaveVO& week) {
    week.FirstDayOfWeek = _dayOfYear;
    _dayNum = 0;
    std::fill(week.IsBonusGiven.begin(), week.IsBonusGiven.end(), false);
    std::fill(week.IsSkipDay.begin(), week.IsSkipDay.end(), false);
}

bool DailyBonusService::IsNewWeekDue(const DailyDateSaveVO& week) const {
    if (week.FirstDayOfWeek < 0 || !InWeek(TodayIndex(week))) return true;
    if (YearOf(week.FirstDayOfWeek) != YearOf(_dayOfYear)) return true;
    const bool skipped = std::ranges::any_of(week.IsSkipDay, [](bool skip) { return skip; });
    // A week with a skipped day ends early, on its seventh day: begun on day 100 with day 102
    // flagged, it restarts on day 106. The flags read here are those GetBonusInfos last stored.
    return TodayIndex(week) >= LastDayIndex && skipped;
}

void DailyBonusService::PrepareWeek(DailyDateSaveVO& week) {
    if (_dayOfYear < week.lastDailyDate) {
        // The clock was set back: the week starts anew with today counted as claimed.
        ClearWeek(week);
        // With the last claim on day 105 and the clock now at 103, the week starts at 103 with
        // index 0 taken, and the next claim is possible on day 104 at index 1.
        week.IsBonusGiven.front() = true;
        week.lastDailyDate = _dayOfYear;
    } else if (IsNewWeekDue(week)) {
        ClearWeek(week);
    }
}

int DailyBonusService::YearOf(int dayNumber) {
    return Engine::DateTime(static_cast<int64_t>(dayNumber) * Engine::TicksPerDay).Year();
}

std::vector<MultiplyCurrencyBonusInfoModel> DailyBonusService::GetModel(std::string_view id) {
    Line* line = FindLine(id);
    if (!line) {
        Engine::Log::Error("GetModel : Daily with id: " + std::string(id) + " is not in the list of config", this);
        return {};
    }
    PrepareWeek(line->week);
    std::vector<MultiplyCurrencyBonusInfoModel> models = GetBonusInfos(*line);
    // The new week and today's skip flags reach the save with the next write.
    if (_saveService) _saveService->Save(false);
    return models;
}

std::vector<MultiplyCurrencyBonusInfoModel> DailyBonusService::GetBonusInfos(Line& line) {
    DailyDateSaveVO& week = line.week;
    const int today = TodayIndex(week);
    _dayNum = today;
    const bool available = IsDailyAvailable(line);
    const std::vector<OneBonus>& set = line.config.GetBonusSet();
    std::vector<MultiplyCurrencyBonusInfoModel> models;
    models.reserve(set.size());
    bool earlierSkipped = false;
    for (int i = 0; i < DaysInBonusWeek; ++i) {
        const auto day = static_cast<size_t>(i);
        MultiplyCurrencyBonusInfoModel model;
        // Coin rewards are taken out while the coins service is off, which can leave a day without
        // rewards.
        model.currencyRewards = _isUseCoins ? set[day] : CheckForCoins(set[day]);
        // A past day not claimed is skipped: on index 3 with days 0 and 2 given, only day 1 is
        // flagged.
        week.IsSkipDay[day] = i < today && !week.IsBonusGiven[day];
        model.IsSkipDay = week.IsSkipDay[day];
        if (i == LastDayIndex) {
            // The last day's model counts as skipped once an earlier day was missed, but the saved
            // flag of that day stays as it is.
            model.IsSkipDay = model.IsSkipDay || earlierSkipped;
            model.IsLastDay = true;
        }
        earlierSkipped = earlierSkipped || week.IsSkipDay[day];
        model.isBonusAvailable = available && i == today;
        model.IconPath = IconAddress;
        model.isBonusGiven = week.IsBonusGiven[day];
        model.bonusIndex = i;
        model.NumDay = today;
        models.push_back(std::move(model));
    }
    return models;
}

OneBonus DailyBonusService::CheckForCoins(const OneBonus& bonus) const {
    OneBonus without = bonus;
    std::erase_if(without.rewards, [](const CurrencyReward& reward) { return reward.currencyId == CoinsCurrencyId; });
    return without;
}

void DailyBonusService::UseBonus(std::string_view id) {
    Line* line = FindLine(id);
    if (!line) {
        Engine::Log::Error("UseBonus : Daily with id: " + std::string(id) + " is not in the list of config", this);
        return;
    }
    PrepareWeek(line->week);
    // PrepareWeek has just run, so the index is within 0 to 6; if it began a new week, the claim
    // marks day 0.
    line->week.IsBonusGiven[static_cast<size_t>(TodayIndex(line->week))] = true;
    line->week.lastDailyDate = _dayOfYear;
    if (_saveService) _saveService->Save(true);
}

}  // namespace Tintora::Economy
