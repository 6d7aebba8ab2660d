/*
 * Keeps the balances in _balances, where a currency's slot is its index in Config().CurrencyTypes,
 * and turns calls that name a currency into reads and writes of that slot. Load fills the slots
 * with defaults, lays the saved values over them and only then reports them. Grants, spends and
 * direct sets meet in SetBalanceValue, which stores, notifies and asks for a save in that order.
 * AddCurrency and RemoveCurrency then add their own events and the analytics report. Observers and
 * counters are kept per currency beside the balances and are not saved.
 */
#include "economy/ledger/CurrencyService.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/constants/ConstantsConvert.h"
#include "core/constants/EnumNames.h"
#include "core/services/ServiceLocator.h"
#include "economy/counters/ICurrencyCounter.h"
#include "economy/ledger/CurrencyReports.h"
#include "engine/Log.h"

namespace Tintora::Economy {

void CurrencyService::Awake() {
    Core::ServiceWithConfig<CurrencyServiceConfig>::Awake();
    Core::ServiceLocator::Bind<ICurrencyLedger>(this);
}

void CurrencyService::Load() {
    Engine::Log::Info("CurrencyService Load", this);
    LoadServiceConfig();
    if (_saveService) _saveService->Register(*this);
    // The defaults must come first: the restore writes only into slots that already exist, since
    // _balances.size() bounds its loop.
    CreateDefaultBalances();
    RestoreSavedBalances();
    ServiceLoadingComplete();
    ReportBalances();
}

void CurrencyService::CreateDefaultBalances() {
    _balances.clear();
    // Entries with an empty or unknown name get a slot too, so slot i, entry i and position i of
    // the saved array stay together.
    for (const CurrencyConfig& entry : Config().CurrencyTypes) _balances.push_back(entry.DefaultValue);
}

void CurrencyService::RestoreSavedBalances() {
    const std::optional<Core::JsonValue> saved = _saveService ? _saveService->LoadSave(SaveKey) : std::nullopt;
    const Core::JsonValue* values = nullptr;
    if (saved && saved->is_object()) {
        const auto found = saved->find(ValuesKey);
        if (found != saved->end() && found->is_array()) values = &*found;
    }
    if (!values) {
        Engine::Log::Info("CurrencyService currencyValues is not saved. recreating", this);
        return;
    }
    // The shorter side sets the range: 3 saved values for 5 configured currencies restore slots 0
    // to 2, and surplus saved values are ignored.
    const size_t count = std::min(values->size(), _balances.size());
    for (size_t i = 0; i < count; ++i) {
        const Core::JsonValue& value = (*values)[i];
        // The range is checked in 64 bits before narrowing: 3000000000 is an integer but lies
        // above 2147483647, so it is refused, as is 5.5, which is no integer.
        const bool fitsBalance = value.is_number_integer() && value.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                 value.get<int64_t>() <= std::numeric_limits<int>::max();
        if (fitsBalance) {
            _balances[i] = value.get<int>();
        } else {
            // A damaged slot keeps its default instead of a wrapped or made-up number.
            Engine::Log::Warning("CurrencyService: saved value " + std::to_string(i) + " is not a balance: " + value.dump(),
                                 this);
        }
    }
    Engine::Log::Info("CurrencyService currencyValues loaded from save", this);
}

void CurrencyService::ReportBalances() {
    if (!_analyticsManager) return;
    const int level = LevelBalance();
    for (const CurrencyConfig& entry : Config().CurrencyTypes) {
        const std::optional<CURRENCY> currency = ConstantsConvert::StringToCurrency(entry.UniqueID);
        // Entries whose name maps to no currency are left out of the report.
        if (currency) CurrencyReports::ResourcesBalance(*_analyticsManager, *currency, GetCurrency(currency), level);
    }
}

Core::JsonValue CurrencyService::Save() {
    Core::JsonValue values = Core::JsonValue::array();
    for (const int balance : _balances) values.push_back(balance);
    Core::JsonValue map = Core::JsonValue::object();
    map[ValuesKey] = std::move(values);
    return map;
}

std::optional<size_t> CurrencyService::FindSlot(CURRENCY currency) const {
    const std::vector<CurrencyConfig>& types = Config().CurrencyTypes;
    const std::string name = EnumToString(currency);
    std::optional<size_t> slot;
    for (size_t i = 0; i < types.size() && i < _balances.size(); ++i) {
        // There is no break after a match, so the last entry wins: when slots 1 and 4 name the
        // same currency, the result is 4.
        if (!types[i].UniqueID.empty() && ParseEnum<CURRENCY>(types[i].UniqueID) == currency) slot = i;
    }
    if (!slot) Engine::Log::Error("CurrencyService: no currency configured with key " + name, this);
    return slot;
}

const CurrencyConfig* CurrencyService::FindConfig(CURRENCY currency) const {
    const std::optional<size_t> slot = FindSlot(currency);
    return slot ? &Config().CurrencyTypes[*slot] : nullptr;
}

int CurrencyService::GetCurrency(std::optional<CURRENCY> currency) const {
    if (!currency) return UnknownBalance;
    const std::optional<size_t> slot = FindSlot(*currency);
    if (!slot) {
        Engine::Log::Error("CurrencyService: no currency configured with key " + EnumToString(*currency) + " " +
                               std::to_string(UnknownBalance),
                           this);
        return UnknownBalance;
    }
    return _balances[*slot];
}

int CurrencyService::LevelBalance() const {
    const std::vector<CurrencyConfig>& types = Config().CurrencyTypes;
    // The test lowers i before the body uses it, so 3 entries are visited as 2, 1, 0 and an empty
    // list not at all, although size_t has no negative values. Walking backwards finds the same
    // slot as FindSlot, but without its error when Level is not configured.
    for (size_t i = types.size(); i-- > 0;) {
        if (i < _balances.size() && ParseEnum<CURRENCY>(types[i].UniqueID) == CURRENCY::Level) return _balances[i];
    }
    return UnknownBalance;
}

void CurrencyService::SetBalanceValue(CURRENCY currency, int value) {
    Engine::Log::Info("CurrencyService: SetBalanceValue " + EnumToString(currency) + " = " + std::to_string(value), this);
    if (const std::optional<size_t> slot = FindSlot(currency)) {
        // Stored before the events, so a handler that calls GetCurrency already sees the new
        // balance.
        _balances[*slot] = value;
        BalanceChanged().Raise(currency, value);
        if (const auto observers = _observers.find(currency); observers != _observers.end()) {
            observers->second.Raise(value);
        }
    }
    // Asked for after the handlers have run, so balance changes they made are in place by then.
    if (Config().AutoSaveOnChangeBalance && _saveService) _saveService->Save(false);
}

int CurrencyService::SaturatingSum(CURRENCY currency, int previous, int64_t value) {
    constexpr int64_t highest = std::numeric_limits<int>::max();
    constexpr int64_t lowest = std::numeric_limits<int>::min();
    // Both operands come from 32-bit values, so the 64-bit sum itself cannot overflow. For example
    // 2147483000 + 1000 gives 2147484000, which is above 2147483647, so 2147483647 is returned.
    const int64_t sum = static_cast<int64_t>(previous) + value;
    if (sum > highest || sum < lowest) {
        Engine::Log::Warning("CurrencyService: the balance of " + EnumToString(currency) +
                             " stops at its limit instead of wrapping: " + std::to_string(sum));
        return static_cast<int>(sum > highest ? highest : lowest);
    }
    return static_cast<int>(sum);
}

void CurrencyService::AddCurrency(std::optional<CURRENCY> currency, int value, REASON reason, const std::string& itemId,
                                  PLACE place) {
    if (value == 0) {
        Engine::Log::Warning("CurrencyService: AddCurrency: value == 0", this);
        return;
    }
    if (!currency) {
        Engine::Log::Warning("CurrencyService: AddCurrency: currencyType is null", this);
        return;
    }
    // Read before the write, because the event below carries the old balance.
    const int previous = GetCurrency(currency);
    SetBalanceValue(*currency, SaturatingSum(*currency, previous, value));
    _balanceIncreased.Raise(*currency, value, previous);
    if (_analyticsManager) {
        // Balance and level are read again after the events, so the report holds what is stored by
        // then, including a level that this very grant raised.
        CurrencyReports::ResourceAdd(*_analyticsManager, {*currency, value, itemId, reason, place, GetCurrency(currency)},
                                     LevelBalance());
    }
}

bool CurrencyService::RemoveCurrency(std::optional<CURRENCY> currency, int value, REASON reason,
                                     const std::string& itemId, PLACE place) {
    if (!currency) return false;
    const int previous = GetCurrency(currency);
    // An equal balance is enough: 50 held and 50 asked leaves 0. A short one is not written and
    // raises only BalanceNotEnough.
    if (previous < value) {
        _balanceNotEnough.Raise(*currency);
        return false;
    }
    // Widened before the sign changes, since the lowest int has no positive counterpart in 32
    // bits.
    SetBalanceValue(*currency, SaturatingSum(*currency, previous, -static_cast<int64_t>(value)));
    _balanceDecreased.Raise(*currency, value, previous);
    if (_analyticsManager) {
        CurrencyReports::ResourceRemove(*_analyticsManager,
                                        {*currency, value, itemId, reason, place, GetCurrency(currency)}, LevelBalance());
    }
    return true;
}

void CurrencyService::SetCurrencyBalance(std::optional<CURRENCY> currency, int value, REASON, const std::string&,
                                         PLACE) {
    if (!currency) return;
    const std::optional<size_t> slot = FindSlot(*currency);
    // An unchanged value ends here with no event and no save. A real change raises BalanceChanged
    // and calls the observers, but neither BalanceIncreased nor BalanceDecreased, and it is not
    // reported; reason, item and place are unused.
    if (!slot || _balances[*slot] == value) return;
    SetBalanceValue(*currency, value);
}

std::string CurrencyService::GetCurrencyIconAddress(CURRENCY currencyType, bool bigIcon) const {
    const CurrencyConfig* entry = FindConfig(currencyType);
    if (!entry || entry->NoIcon) return {};
    return std::string(bigIcon ? BigIconAddressPrefix : IconAddressPrefix) + EnumToString(currencyType);
}

std::optional<std::string> CurrencyService::GetCurrencyBonusPrefix(std::optional<CURRENCY> currency) const {
    if (!currency) return std::nullopt;
    const CurrencyConfig* entry = FindConfig(*currency);
    if (!entry) return std::nullopt;
    // A configured currency without a prefix gives an empty string, which differs from the nullopt
    // of an unconfigured one.
    return entry->BonusPrefix;
}

Engine::SubscriptionId CurrencyService::AddBalanceChangeObserver(CURRENCY currency,
                                                                 Engine::EventSource<int>::Handler observer) {
    // The first observer of a currency creates its entry. Removal looks the entry up by currency,
    // so it needs the same currency as well as the returned id.
    return _observers[currency].Subscribe(std::move(observer));
}

void CurrencyService::RemoveBalanceChangeObserver(CURRENCY currency, Engine::SubscriptionId observer) {
    const auto entry = _observers.find(currency);
    if (entry == _observers.end()) return;
    // The entry stays even when empty: an observer may remove itself while its entry is raised.
    entry->second.Unsubscribe(observer);
}

// Only the pointer is kept, so a counter must unbind before it is destroyed, and its Currency()
// must give the same answer then as now.
void CurrencyService::BindCounter(ICurrencyCounter& counter) { _counters[counter.Currency()].push_back(&counter); }

void CurrencyService::UnBindCounter(ICurrencyCounter& counter) {
    const auto entry = _counters.find(counter.Currency());
    if (entry == _counters.end()) return;
    std::vector<ICurrencyCounter*>& bound = entry->second;
    // One binding goes per call: a counter bound twice is still bound once afterwards.
    if (const auto found = std::ranges::find(bound, &counter); found != bound.end()) bound.erase(found);
}

ICurrencyCounter* CurrencyService::GetCurrentCounter(std::optional<CURRENCY> currency) const {
    if (!currency) return nullptr;
    const auto entry = _counters.find(*currency);
    // Unbinding can leave an empty list behind, on which back() would be undefined. With A and
    // then B bound the result is B; once B unbinds it is A again.
    return entry == _counters.end() || entry->second.empty() ? nullptr : entry->second.back();
}

}  // namespace Tintora::Economy
