/*
 * Decides whether conditions hold, from counted events, from other conditions or from a currency
 * balance. A condition starts unchecked and is settled by UpdateEvent, by its save or by Evaluate.
 * Trigger conditions then count through TriggerEvent, which starts a new period where due, updates
 * the counts and raises either the done or the changed event. OR and AND conditions follow through
 * CheckConditionListEvent when told of a condition by name. SetState only records and logs, so
 * raising events is a separate step.
 */
#include "progression/usertags/UserTagConditions.h"

#include <algorithm>
#include <cmath>

#include "core/contracts/ICurrencyManager.h"
#include "engine/Log.h"
#include "engine/time/Culture.h"

namespace Tintora::Progression {
namespace {

// Lengths in elapsed days, not calendar weeks or months: a month is 30 days whichever month it is.
constexpr int ThreeDaysLength = 3;
constexpr int WeekLength = 7;
constexpr int MonthLength = 30;

// Drops blanks inside a name as well as around the commas, since the names are then matched
// exactly.
std::string WithoutBlanks(std::string_view text) {
    std::string result;
    for (char c : text) {
        if (c != ' ' && c != '\t') result += c;
    }
    return result;
}

}  // namespace

std::optional<EventPeriod> ParseEventPeriod(std::string_view text) {
    if (const std::optional<EventPeriod> named = MemberNamedExactly<EventPeriod>(text)) return named;
    const std::optional<int32_t> number = ParseEnumValue(EnumNamesOf<EventPeriod>.members, text);
    // The number form may hold only digits, signs and spaces, so text with a letter or a comma
    // that isn't an exact name is refused whatever ParseEnumValue makes of it.
    if (!number || text.find_first_not_of("+-0123456789 ") != std::string_view::npos) return std::nullopt;
    // A number counts only if a member has that value; any other gives no period.
    for (const EnumMember& member : EnumNamesOf<EventPeriod>.members) {
        if (member.value == *number) return static_cast<EventPeriod>(*number);
    }
    return std::nullopt;
}

std::string ConditionDateText(const Engine::DateTime& date) {
    // The invariant culture keeps the text independent of the device's language, and
    // ParseConditionDate reads it with the same pattern.
    return date.ToString(ConditionDatePattern, Engine::CultureInfo::Invariant());
}

std::optional<Engine::DateTime> ParseConditionDate(std::string_view text) {
    Engine::DateTime date;
    if (!Engine::DateTime::TryParseExact(text, ConditionDatePattern, Engine::CultureInfo::Invariant(), date)) {
        return std::nullopt;
    }
    // Marked as local time because the date is compared with DateTime::Now().
    return date.WithKind(Engine::DateTimeKind::Local);
}

// ---- ConditionData ----

void ConditionData::SetState(ConditionState state) {
    _state = state;
    Engine::Log::Info("CONDITION " + Name + " set STATE: " + EnumToString(state));
}

void ConditionData::UpdateEvent(std::vector<std::string>&) {}

bool ConditionData::CheckConditionListEvent(const std::string&) { return false; }

bool ConditionData::OnWatchAds(std::string_view, PLACE) { return false; }

std::string ConditionData::ConditionDescription() const {
    return "Condition " + Name + " Type: " + EnumToString(Type) + " State: " + EnumToString(_state);
}

void ConditionData::RaiseDone() const {
    if (OnDoneConditionEvent) OnDoneConditionEvent(Name);
}

void ConditionData::RaiseChanged() const {
    if (OnChangeConditionEvent) OnChangeConditionEvent(Name);
}

// ---- TriggerCondition ----

void TriggerCondition::UpdateEvent(std::vector<std::string>&) {
    // A state already loaded from a save stands. With no events counted, a ConditionValue of 0 is
    // true here at once, while IsCompleteCondition asks for a positive value.
    if (State() != ConditionState::Uncheck) return;
    SetState(MaxEventsCount >= ConditionValue ? ConditionState::True : ConditionState::False);
}

std::string TriggerCondition::ConditionDescription() const {
    return ConditionData::ConditionDescription() + " CurrentCount: " + std::to_string(CurrentEventsCount) +
           " MaxCount: " + std::to_string(MaxEventsCount) + "  Date: " + ConditionDateText(LastSaveDate) +
           " Period: " + EnumToString(Period);
}

void TriggerCondition::UpdateConditionValues(bool resetCondition) {
    // The event that opens a new period is its first, hence 1 and not 0. After 3 events in one
    // period, the first of the next gives a current count of 1 and leaves the maximum at 3; with
    // ResetAfterPeriod the maximum drops to 1 too.
    CurrentEventsCount = resetCondition ? 1 : CurrentEventsCount + 1;
    MaxEventsCount = std::max(MaxEventsCount, CurrentEventsCount);
    if (resetCondition && ResetAfterPeriod) {
        MaxEventsCount = 1;
        SetState(ConditionState::False);
    }
}

bool TriggerCondition::IsCompleteCondition() const { return MaxEventsCount >= ConditionValue && ConditionValue > 0; }

void TriggerCondition::LoadFromSave(const ConditionTriggerSave& data) {
    if (const std::optional<Engine::DateTime> date = ParseConditionDate(data.Date)) {
        LastSaveDate = *date;
    } else {
        Engine::Log::Warning("UserTagService: Condition " + Name + " has an unreadable saved date '" + data.Date +
                             "', its period starts now");
        LastSaveDate = Engine::DateTime::Now();
    }
    LastSessionNumber = data.SessionNumber;
    // Counts are saved as floats and cut back to whole numbers, so 2.9 would load as 2.
    CurrentEventsCount = static_cast<int>(std::trunc(data.CurrentValue));
    MaxEventsCount = static_cast<int>(std::trunc(data.MaxValue));
    // The saved flag decides, not the counts, so a completed condition stays completed even if its
    // required count is later raised. No done event is raised for it.
    if (data.State) {
        SetState(ConditionState::True);
        Engine::Log::Info("UserTagService: Condition COMPLETED by Save: " + ConditionDescription());
    } else {
        SetState(ConditionState::False);
    }
}

void TriggerCondition::TriggerEvent() {
    // An unchecked condition ignores events as a completed one does, so UpdateEvent or
    // LoadFromSave has to run first.
    if (State() != ConditionState::False) return;
    // Must precede the counting, as it tells whether this event continues the old period or opens
    // a new one.
    const bool reset = CheckDate(Engine::DateTime::Now());
    UpdateConditionValues(reset);
    Engine::Log::Info("UserTagService: Trigger " + ConditionDescription());
    if (IsCompleteCondition()) {
        // The state is set before the event is raised, so a listener that reads the condition
        // finds it true.
        SetState(ConditionState::True);
        Engine::Log::Info("UserTagService: COMPLETE " + ConditionDescription());
        RaiseDone();
    } else {
        RaiseChanged();
    }
}

// Answers whether a new period has begun and, if so, moves its start to now. A second call at the
// same moment therefore answers false, so the caller must act on the first answer.
bool TriggerCondition::CheckDate(const Engine::DateTime& now) {
    switch (Period) {
        case EventPeriod::All:
            // The one period that never ends: the count runs on over all sessions.
            return false;
        case EventPeriod::Session:
            if (LastSessionNumber == CurrentSessionNumber) return false;
            LastSessionNumber = CurrentSessionNumber;
            return true;
        case EventPeriod::Day:
            // The day of the year only: the same date of another year is the same period.
            if (now.DayOfYear() == LastSaveDate.DayOfYear()) return false;
            LastSaveDate = now;
            return true;
        case EventPeriod::ThreeDays:
            return CheckDate(now, ThreeDaysLength);
        case EventPeriod::Week:
            return CheckDate(now, WeekLength);
        case EventPeriod::Month:
            return CheckDate(now, MonthLength);
    }
    return false;
}

bool TriggerCondition::CheckDate(const Engine::DateTime& now, int days) {
    // Whole days are compared, so a week begun on the 1st at 10:00 still runs on the 8th at 9:00
    // and is over at 10:00. A clock set back before the start also opens a new period; otherwise
    // the negative difference would hold the old one until the clock caught up.
    if (now >= LastSaveDate && (now - LastSaveDate).Days() < days) return false;
    LastSaveDate = now;
    return true;
}

void TriggerCondition::ResetOnNewPeriod(const Engine::DateTime& now) {
    // The flag is tested first because CheckDate moves the period's start; calling it without
    // resetting would hide the change from the next TriggerEvent.
    if (!ResetAfterPeriod || !CheckDate(now)) return;
    // Zero, unlike the 1 in UpdateConditionValues, because no event has happened yet. This also
    // takes a completed condition back to false, so it can be earned again.
    CurrentEventsCount = 0;
    MaxEventsCount = 0;
    SetState(ConditionState::False);
    Engine::Log::Info("UserTagService: Condition RESET by PERIOD : " + ConditionDescription());
}

ConditionTriggerSave TriggerCondition::NewRecord(const Engine::DateTime& now) const {
    ConditionTriggerSave record;
    record.Name = Name;
    record.Date = ConditionDateText(now);
    // A new record belongs to the running session, whereas WriteTo stores the session in which the
    // count was last started.
    record.SessionNumber = CurrentSessionNumber;
    return record;
}

void TriggerCondition::WriteTo(ConditionTriggerSave& record) const {
    record.Date = ConditionDateText(LastSaveDate);
    // A float holds whole numbers exactly up to 16,777,216, so ordinary counts survive the save.
    record.CurrentValue = static_cast<float>(CurrentEventsCount);
    record.MaxValue = static_cast<float>(MaxEventsCount);
    record.State = IsTrue();
    record.SessionNumber = LastSessionNumber;
}

// ---- ActiveUserCondition ----

ActiveUserCondition::ActiveUserCondition(const UserTagServiceConfig::ActiveUserConditionConfigData& data,
                                         int sessionNumber)
    : TriggerCondition(data.Name, ConditionType::ActiveUser, sessionNumber),
      HourInterval(data.HourInterval),
      DelayInMinutes(data.DelayInMinutes) {
    ResetAfterPeriod = data.ResetAfterPeriod;
    ConditionValue = data.CompleteCount;
    // A period that can't be read becomes All, so the count never starts over.
    Period = ParseEventPeriod(data.Period).value_or(EventPeriod::All);
}

void ActiveUserCondition::OnChangePlayDate(const Engine::DateTime& oldDate) {
    const Engine::TimeSpan sincePrevious = Engine::DateTime::Now() - oldDate;
    // Counts a return that is neither too soon nor too late. With an interval of 24 hours and a
    // delay of 30 minutes, a gap of 10 minutes or of 25 hours is ignored and one of 5 hours
    // counts. Totals are used, so 24.5 hours is already over the limit.
    if (sincePrevious.TotalHours() <= HourInterval && sincePrevious.TotalMinutes() >= DelayInMinutes) TriggerEvent();
}

// ---- AdsCondition ----

AdsCondition::AdsCondition(const UserTagServiceConfig::AdsConditionConfigData& data, int sessionNumber)
    : TriggerCondition(data.Name, ConditionType::WatchAds, sessionNumber), AdsType(data.AdsType) {
    ResetAfterPeriod = data.ResetAfterPeriod;
    ConditionValue = data.CompleteCount;
    Period = ParseEventPeriod(data.Period).value_or(EventPeriod::All);
    const bool interstitial = AdsType == AdsTypeInterstitial;
    if (data.Places.find(',') != std::string::npos) {
        // Interstitial ads count at any place, whatever list is configured.
        if (interstitial) {
            AllPlace = true;
            return;
        }
        const std::string places = WithoutBlanks(data.Places);
        // Empty entries are skipped: "A,,B" adds A from 0, nothing at 2 and B from 3, then start
        // becomes 5, past the length of 4, and the loop ends.
        for (size_t start = 0; start <= places.size();) {
            const size_t comma = std::min(places.find(',', start), places.size());
            if (comma > start) AddPlace(std::string_view(places).substr(start, comma - start), data.Places);
            start = comma + 1;
        }
    } else if (data.Places == AdsTypeAll || interstitial) {
        AllPlace = true;
    } else {
        AddPlace(data.Places, data.Places);
    }
}

void AdsCondition::AddPlace(std::string_view name, const std::string& configuredPlaces) {
    const std::optional<PLACE> place = MemberNamedExactly<PLACE>(name);
    // Loading is refused just like an unknown name; the other names in the list still count.
    if (!place || *place == PLACE::Loading) {
        Engine::Log::Error("UserTagService: AdsCondition - " + Name + " Can't find Ads PLACE " + configuredPlaces);
        return;
    }
    Places.push_back(*place);
}

bool AdsCondition::OnWatchAds(std::string_view adsType, PLACE place) {
    if (State() != ConditionState::False) return false;
    if (AdsType != AdsTypeAll && AdsType != adsType) return false;
    if (AllPlace || std::ranges::find(Places, place) != Places.end()) TriggerEvent();
    // False even when the ad counted: the outcome is reported through the events TriggerEvent
    // raises.
    return false;
}

// ---- BinaryCondition ----

void BinaryCondition::UpdateEvent(std::vector<std::string>& checkedEvents) {
    // checkedEvents is shared by the whole recursion and names the conditions already entered. If
    // A holds B and B holds A, the walk returns to A while it is still unchecked, and finding its
    // name there ends the recursion.
    const bool unchecked = State() == ConditionState::Uncheck;
    if (unchecked && std::ranges::find(checkedEvents, Name) != checkedEvents.end()) {
        // The conditions refer to each other in a cycle: this one is false for the moment; the
        // decision over the members below still settles it.
        Engine::Log::Error("UserTagService: LOGIC PROBLEM with condition: " + Name);
        SetState(ConditionState::False);
    } else if (unchecked) {
        checkedEvents.push_back(Name);
        for (auto& [memberName, member] : Conditions) {
            // Members are settled first, because the decision below reads their states.
            if (member && member->State() == ConditionState::Uncheck) member->UpdateEvent(checkedEvents);
        }
    }
    // Once true it stays true here, while a false one is decided anew on each call.
    if (IsTrue()) return;
    SetState(MembersHold() ? ConditionState::True : ConditionState::False);
}

void BinaryCondition::LoadFromSave(const ConditionTriggerSave& data) {
    // A saved false leaves the condition unchecked, so UpdateEvent works it out from the members.
    if (data.State) SetState(ConditionState::True);
}

void BinaryCondition::Complete() {
    Engine::Log::Info("UserTagService: COMPLETE " + ConditionDescription());
    SetState(ConditionState::True);
    RaiseDone();
}

bool ORCondition::MembersHold() const {
    // A member that isn't set counts as not true, and an empty list gives false.
    return std::ranges::any_of(Conditions, [](const auto& member) { return member.second && member.second->IsTrue(); });
}

bool ORCondition::CheckConditionListEvent(const std::string& triggeredCondition) {
    if (IsTrue()) return false;
    const bool isMember = std::ranges::any_of(Conditions, [&](const auto& member) { return member.first == triggeredCondition; });
    if (!isMember) return false;
    // Membership by name is enough and the member's state isn't read, so the caller must pass only
    // conditions that have been met.
    Complete();
    return true;
}

bool ANDCondition::MembersHold() const {
    // One unset member makes this false, but an empty list holds.
    return std::ranges::all_of(Conditions, [](const auto& member) { return member.second && member.second->IsTrue(); });
}

bool ANDCondition::CheckConditionListEvent(const std::string&) {
    // The name passed in plays no part, since all members are read again. True is answered only by
    // the call that completes the condition.
    if (IsTrue() || !MembersHold()) return false;
    Complete();
    return true;
}

// ---- CurrencyCondition ----

CurrencyCondition::CurrencyCondition(const UserTagServiceConfig::CurrencyConditionConfigData& data)
    : ConditionData(data.Name, ConditionType::Currency),
      Currency(MemberNamedExactly<CURRENCY>(data.Currency)),
      MinValue(data.MinValue),
      MaxValue(data.MaxValue) {}

void CurrencyCondition::Evaluate(const Economy::ICurrencyManager* ledger) {
    // False is the starting point, so each early return below leaves it so. Unlike the counted
    // conditions, this one can fall back to false when the balance changes, and no event is raised
    // either way.
    SetState(ConditionState::False);
    if (!Currency) return;
    constexpr int UnlistedBalance = -1;
    // Without a ledger the balance is -1, which fails a MinValue of 0 or more.
    const int balance = ledger ? ledger->GetCurrency(Currency) : UnlistedBalance;
    if (balance < MinValue) return;
    // Both limits are inclusive and a MaxValue of 0 means no upper one: with 100 and 500 a balance
    // of 500 passes and 501 doesn't; with 100 and 0, 5000 passes.
    if (MaxValue != 0 && balance > MaxValue) return;
    SetState(ConditionState::True);
}

}  // namespace Tintora::Progression
