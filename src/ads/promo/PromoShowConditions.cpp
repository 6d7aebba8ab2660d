/*
 * Decides whether a promo may show by testing its config against the facts handed in and the saved
 * counters and dates. FailingReason runs the tests in a fixed order and stops at the first that
 * fails, so its text names only that one. Most settings switch their test off when empty or zero.
 * The active period test can also change the save, by erasing a start date that has run out.
 */
#include "ads/promo/PromoShowConditions.h"

#include <algorithm>
#include <array>

#include "core/dates/DateTimeFormat.h"
#include "engine/Log.h"

namespace Tintora::Ads {
namespace {

constexpr int MinutesPerHour = 60;
// WeekdayFails indexes this by the DayOfWeek value, so the order must follow that numbering. The
// spelling must match the names in a config's Weekdays exactly.
constexpr std::array<std::string_view, 7> DayNames{"Sunday", "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};

bool Contains(const std::vector<std::string>& ids, std::string_view id) { return std::ranges::find(ids, id) != ids.end(); }

// A "dd/MM" text as that day of the year; none for another form or a day the year lacks.
std::optional<Engine::DateTime> DayOfYear(std::string_view text, int year) {
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::optional<int64_t> day = Core::DateTimeFormat::ReadInteger(text.substr(0, slash));
    const std::optional<int64_t> month = Core::DateTimeFormat::ReadInteger(text.substr(slash + 1));
    // Checked while still 64-bit, so a huge number can't shrink into a valid day in the casts
    // below. A text such as "31/04" passes here and is turned down by TryCreate, as April has 30
    // days.
    if (!day || !month || *day < 1 || *day > 31 || *month < 1 || *month > 12) return std::nullopt;
    return Engine::DateTime::TryCreate(year, static_cast<int>(*month), static_cast<int>(*day));
}

}  // namespace

std::string PromoShowConditions::FailingReason(const PromoConfig& config) const {
    using namespace PromoReasons;
    if (!config.Enabled) return std::string(Disabled);
    if (!config.MinCurrency.empty() && CurrenciesFail(config, true)) return std::string(MinCurrency);
    if (!config.MaxCurrency.empty() && CurrenciesFail(config, false)) return std::string(MaxCurrency);
    // With 3, days 0 to 2 after the install fail and day 3 is the first to pass.
    if (config.MinDaysAfterInstall > 0 && DaysSinceInstall() < config.MinDaysAfterInstall) {
        return std::string(MinDaysAfterInstall);
    }
    // The added 1 counts the install day as day one: with 3, days 0, 1 and 2 pass, and day 3 fails
    // because 4 is more than 3.
    if (config.MaxDaysAfterInstall > 0 && DaysSinceInstall() + 1 > config.MaxDaysAfterInstall) {
        return std::string(MaxDaysAfterInstall);
    }
    if (_facts.secondsSinceStart < config.MinSecAfterStartSession) return std::string(MinSecAfterStartSession);
    if (!config.Weekdays.empty() && WeekdayFails(config)) return std::string(Weekdays);
    // The window applies only when both ends are set; a single date is ignored.
    if (!config.StartDate.empty() && !config.EndDate.empty() && WindowFails(config)) return std::string(StartDateEndDate);
    if (config.ActivePeriod > 0 && ActivePeriodFails(config)) return std::string(ActivePeriod);
    // A counter that was reset to 0 counts as not completed, so this promo waits for a new
    // completion.
    if (!config.АfterCompletePromo.empty() && PromoSaveLists::CounterValue(_save, config.АfterCompletePromo) <= 0) {
        return std::string(AfterCompletePromo);
    }
    if (!config.AfterEndedPomo.empty() && _facts.afterEnded && AfterEndedFails()) return std::string(AfterEndedPromo);
    if (config.MaxCompleteCount > 0) {
        const CounterVO* counter = PromoSaveLists::FindCounter(_save, config.PromoID);
        if (counter && counter->Value >= config.MaxCompleteCount) return std::string(MaxCompleteCount);
    }
    if (!config.CustomPromoBehavior.empty() && _facts.custom && !_facts.custom->CanBeShowed()) return std::string(Custom);
    // Before any promo has been shown, this test fails while the DontShowAfterPromo test below
    // passes.
    if (!config.ShowOnlyAfterThisPromo.empty() && !LastShownIsOneOf(config.ShowOnlyAfterThisPromo)) {
        return std::string(PreviousPromo);
    }
    if (!config.DontShowAfterPromo.empty() && LastShownIsOneOf(config.DontShowAfterPromo)) return std::string(PreviousPromo);
    if (const std::optional<std::string> relation = CompletedRelation(config)) {
        return std::string(RelationCompletePrefix) + *relation + " ";
    }
    return {};
}

// Without a currency service the balance is -1, so a minimum of 0 or more fails and a maximum of 0
// or more holds.
int PromoShowConditions::Balance(const Economy::CurrencyReward& reward) const {
    constexpr int NotConfigured = -1;
    return _facts.currencies ? _facts.currencies->GetCurrency(reward.CurrencyType()) : NotConfigured;
}

// One failing bound is enough. Bounds are inclusive: a balance of 100 meets both a minimum and a
// maximum of 100.
bool PromoShowConditions::CurrenciesFail(const PromoConfig& config, bool minimum) const {
    const std::vector<Economy::CurrencyReward>& bounds = minimum ? config.MinCurrency : config.MaxCurrency;
    return std::ranges::any_of(bounds, [&](const Economy::CurrencyReward& bound) {
        const int balance = Balance(bound);
        return minimum ? balance < bound.count : balance > bound.count;
    });
}

int PromoShowConditions::DaysSinceInstall() const { return (_facts.now - _facts.installDate).Days(); }

bool PromoShowConditions::WeekdayFails(const PromoConfig& config) const {
    const std::string_view today = DayNames[static_cast<size_t>(_facts.now.DayOfWeek())];
    return !Contains(config.Weekdays, today);
}

bool PromoShowConditions::WindowFails(const PromoConfig& config) const {
    const int year = _facts.now.Year();
    const std::optional<Engine::DateTime> first = DayOfYear(config.StartDate, year);
    const std::optional<Engine::DateTime> last = DayOfYear(config.EndDate, year);
    if (!first || !last) {
        Engine::Log::Warning("PromoManager " + config.PromoID + ": the window " + config.StartDate + " to " +
                             config.EndDate + " names no day of " + std::to_string(year) + "; the promo does not show");
        return true;
    }
    // The time of day is cut off, so the last day counts in full: with an end of 05/06, 23:00 on 5
    // June is still inside.
    const Engine::DateTime today = _facts.now.Date();
    return today < *first || today > *last;
}

bool PromoShowConditions::ActivePeriodFails(const PromoConfig& config) const {
    const std::optional<Engine::DateTime> start = PromoSaveLists::ReadDate(_save.StartDates, config.PromoID);
    // A promo that has not started has no period to run out, so it passes.
    if (!start) return false;
    if (!(_facts.now > start->AddMinutes(config.ActivePeriod))) return false;
    if (config.ShowInterval <= 0) return true;
    // The period is in minutes and the interval in hours. With a period of 60, an interval of 2
    // and a start at 10:00, the promo passes through 11:00, is refused until 13:00 (60 + 120 = 180
    // minutes), and passes again from 13:00.
    const double intervalEnd = config.ActivePeriod + static_cast<double>(MinutesPerHour) * config.ShowInterval;
    if (_facts.now < start->AddMinutes(intervalEnd)) return true;
    // The interval has passed: the promo starts anew at its next show.
    PromoSaveLists::EraseDate(_save.StartDates, config.PromoID);
    return false;
}

bool PromoShowConditions::AfterEndedFails() const {
    const PromoConfig& other = *_facts.afterEnded;
    const std::optional<Engine::DateTime> start = PromoSaveLists::ReadDate(_save.StartDates, other.PromoID);
    // The other promo must have started and run its full period. If its start date is erased for a
    // repeat, this test fails again until the new period has ended.
    return !start || _facts.now < start->AddMinutes(other.ActivePeriod);
}

bool PromoShowConditions::LastShownIsOneOf(const std::vector<std::string>& ids) const {
    return _facts.lastShownPromo && _facts.lastShownPromo->has_value() && Contains(ids, **_facts.lastShownPromo);
}

// Returns the first listed id with a completion, which FailingReason puts into its text.
std::optional<std::string> PromoShowConditions::CompletedRelation(const PromoConfig& config) const {
    for (const std::string& id : config.DontShowIfCompletePromo) {
        if (PromoSaveLists::CounterValue(_save, id) > 0) return id;
    }
    return std::nullopt;
}

}  // namespace Tintora::Ads
