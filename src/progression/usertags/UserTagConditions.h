#pragma once
// The conditions that guard user tags. Each is a named, three-valued rule: a count of ad views
// or of quick returns to the game within a period, a range of a currency balance, or an OR / AND
// over other named conditions. The user-tag service makes them anew at every load, restores the
// counted ones from their saved records, feeds them events and listens to their two
// notifications: done (an event made the condition true) and changed (an event was counted and
// the condition is still incomplete). Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/constants/Constants.h"
#include "core/constants/EnumNames.h"
#include "engine/time/DateTime.h"
#include "progression/usertags/UserTagSave.h"
#include "progression/usertags/UserTagServiceConfig.h"

namespace Tintora::Economy {
class ICurrencyManager;
}

namespace Tintora::Progression {

#define TINTORA_CONDITION_TYPE_MEMBERS(X) X(ActiveUser, 0) X(WatchAds, 3) X(ConditionOr, 4) X(ConditionAnd, 5) X(Currency, 6)
TINTORA_ENUM(ConditionType, TINTORA_CONDITION_TYPE_MEMBERS)
// Uncheck: not evaluated yet.
#define TINTORA_CONDITION_STATE_MEMBERS(X) X(Uncheck, 0) X(True, 1) X(False, 2)
TINTORA_ENUM(ConditionState, TINTORA_CONDITION_STATE_MEMBERS)
#define TINTORA_EVENT_PERIOD_MEMBERS(X) X(All, 0) X(Session, 1) X(Day, 2) X(ThreeDays, 3) X(Week, 4) X(Month, 5)
TINTORA_ENUM(EventPeriod, TINTORA_EVENT_PERIOD_MEMBERS)

// The member of exactly that name (letter case counts); nothing for any other text.
template <NamedEnum E>
std::optional<E> MemberNamedExactly(std::string_view text) {
    for (const EnumMember& member : EnumNamesOf<E>.members) {
        if (member.name == text) return static_cast<E>(member.value);
    }
    return std::nullopt;
}
// The member of that exact name, or of that number; nothing for anything else.
std::optional<EventPeriod> ParseEventPeriod(std::string_view text);

// The form saved dates and the previous entry are written in: "MM/dd/yyyy HH:mm:ss".
inline constexpr std::string_view ConditionDatePattern = "MM/dd/yyyy HH:mm:ss";
std::string ConditionDateText(const Engine::DateTime& date);
// The date of a saved text; nothing for a text not in that form.
std::optional<Engine::DateTime> ParseConditionDate(std::string_view text);

using ConditionNotice = std::function<void(const std::string&)>;

class ConditionData {
public:
    ConditionData(std::string name, ConditionType type) : Name(std::move(name)), Type(type) {}
    virtual ~ConditionData() = default;
    ConditionData(const ConditionData&) = delete;
    ConditionData& operator=(const ConditionData&) = delete;

    ConditionState State() const { return _state; }
    // Every assignment is logged with the condition's name.
    void SetState(ConditionState state);
    bool IsTrue() const { return _state == ConditionState::True; }
    // Only the ads kind writes its progress back into its saved record.
    bool HasSave() const { return Type == ConditionType::WatchAds; }

    // The evaluation at set-up, with the names already visited by this set-up's walk.
    virtual void UpdateEvent(std::vector<std::string>& checkedEvents);
    // Another condition has just become true.
    virtual bool CheckConditionListEvent(const std::string& triggeredCondition);
    // An ad was shown: "Rewarded" or "Interstitial", at its place.
    virtual bool OnWatchAds(std::string_view adsType, PLACE place);
    virtual std::string ConditionDescription() const;

    const std::string Name;
    const ConditionType Type;
    ConditionNotice OnDoneConditionEvent;
    ConditionNotice OnChangeConditionEvent;

protected:
    void RaiseDone() const;
    void RaiseChanged() const;

private:
    ConditionState _state = ConditionState::Uncheck;
};

// A condition that counts events within a period; it completes as soon as one single period
// holds its target of events (events of different periods never add up).
class TriggerCondition : public ConditionData {
public:
    TriggerCondition(std::string name, ConditionType type, int sessionNumber)
        : ConditionData(std::move(name), type), CurrentSessionNumber(sessionNumber) {}

    void UpdateEvent(std::vector<std::string>& checkedEvents) override;
    std::string ConditionDescription() const override;
    virtual void UpdateConditionValues(bool resetCondition);
    virtual bool IsCompleteCondition() const;
    virtual void LoadFromSave(const ConditionTriggerSave& data);

    // Counts one event, when the condition is false.
    void TriggerEvent();
    // Whether a new period has begun at now; moves the period's start when it has.
    bool CheckDate(const Engine::DateTime& now);
    // A rolling window of that many days: now is before its start, or whole days have passed.
    bool CheckDate(const Engine::DateTime& now, int days);
    // At load, after the saved record: a new period of a resetting condition starts it again.
    void ResetOnNewPeriod(const Engine::DateTime& now);
    // The record of a new condition: false, no counts, its period starting now.
    ConditionTriggerSave NewRecord(const Engine::DateTime& now) const;
    // The saved record of the condition's progress.
    void WriteTo(ConditionTriggerSave& record) const;

    EventPeriod Period = EventPeriod::All;
    bool ResetAfterPeriod = false;
    Engine::DateTime LastSaveDate;
    int LastSessionNumber = 0;
    const int CurrentSessionNumber;
    int ConditionValue = 0;
    int CurrentEventsCount = 0;
    int MaxEventsCount = 0;
};

// Counts a return to the game within an hour window, at most once a load.
class ActiveUserCondition final : public TriggerCondition {
public:
    ActiveUserCondition(const UserTagServiceConfig::ActiveUserConditionConfigData& data, int sessionNumber);
    // oldDate: the previous entry into the game.
    void OnChangePlayDate(const Engine::DateTime& oldDate);

    int HourInterval = 0;
    int DelayInMinutes = 0;
};

// Counts rewarded ads and interstitials, at every place or at listed ones.
class AdsCondition final : public TriggerCondition {
public:
    static constexpr std::string_view AdsTypeAll = "All";
    static constexpr std::string_view AdsTypeRewarded = "Rewarded";
    static constexpr std::string_view AdsTypeInterstitial = "Interstitial";

    AdsCondition(const UserTagServiceConfig::AdsConditionConfigData& data, int sessionNumber);
    bool OnWatchAds(std::string_view adsType, PLACE place) override;

    bool AllPlace = false;
    std::string AdsType;
    std::vector<PLACE> Places;

private:
    void AddPlace(std::string_view name, const std::string& configuredPlaces);
};

// A condition over other named conditions, members in configuration order. A member is bound to
// its object after every condition exists; a name no condition has is dropped.
class BinaryCondition : public ConditionData {
public:
    using ConditionData::ConditionData;
    void UpdateEvent(std::vector<std::string>& checkedEvents) override;
    // A saved true state makes it true; anything else leaves it alone.
    void LoadFromSave(const ConditionTriggerSave& data);

    std::vector<std::pair<std::string, ConditionData*>> Conditions;

protected:
    // The set-up decision of the kind over its members.
    virtual bool MembersHold() const = 0;
    void Complete();
};

class ORCondition final : public BinaryCondition {
public:
    explicit ORCondition(std::string name) : BinaryCondition(std::move(name), ConditionType::ConditionOr) {}
    bool CheckConditionListEvent(const std::string& triggeredCondition) override;

protected:
    bool MembersHold() const override;
};

class ANDCondition final : public BinaryCondition {
public:
    explicit ANDCondition(std::string name) : BinaryCondition(std::move(name), ConditionType::ConditionAnd) {}
    bool CheckConditionListEvent(const std::string& triggeredCondition) override;

protected:
    bool MembersHold() const override;
};

// A range test of one currency balance, made once at creation.
class CurrencyCondition final : public ConditionData {
public:
    explicit CurrencyCondition(const UserTagServiceConfig::CurrencyConditionConfigData& data);
    // True when the balance lies within the range (no upper bound for a MaxValue of 0).
    void Evaluate(const Economy::ICurrencyManager* ledger);

    std::optional<CURRENCY> Currency;
    int MinValue = 0;
    int MaxValue = 0;
};

}  // namespace Tintora::Progression
