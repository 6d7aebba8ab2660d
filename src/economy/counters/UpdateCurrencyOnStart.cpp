/*
 * Resolves a currency name set in the scene to its enum value once, then feeds that currency to
 * the ledger. Start and OnEnable both go through UpdateCurrency, which in one call either restores
 * a stored balance or adds to the current one, not both. OnEnable relies on _started and
 * _currencyType, which Start sets.
 */
#include "economy/counters/UpdateCurrencyOnStart.h"

#include <algorithm>

#include "core/constants/EnumNames.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "engine/text/Format.h"

namespace Tintora::Economy {
namespace {

// The member of exactly that name (no case folding, no numbers).
std::optional<CURRENCY> CurrencyOfExactName(const std::string& name) {
    const auto& members = EnumNamesOf<CURRENCY>.members;
    const auto found = std::ranges::find(members, std::string_view(name), &EnumMember::name);
    if (found == members.end()) return std::nullopt;
    return static_cast<CURRENCY>(found->value);
}

}  // namespace

void UpdateCurrencyOnStart::Start() {
    _started = true;
    _currencyType = CurrencyOfExactName(_currency);
    if (!_currencyType) {
        Engine::Log::Error("UpdateCurrencyOnStart: no currency named \"" + _currency + "\"", this);
        return;
    }
    UpdateCurrency();
}

void UpdateCurrencyOnStart::OnEnable() {
    // The first enable comes before Start, which makes the first update.
    if (_started && _updateOnEnbable && _currencyType) UpdateCurrency();
}

void UpdateCurrencyOnStart::UpdateCurrency() const {
    // Both callers have checked that _currencyType holds a value, which this dereference needs.
    const CURRENCY currency = *_currencyType;
    if (static_cast<int32_t>(currency) == 0) return;
    auto* ledger = Core::ServiceLocator::Get<ICurrencyManager>(true);
    if (!ledger) return;
    const std::string name = EnumToString(currency);
    // A key that holds nothing has nothing to restore: the count goes on by adding.
    if (!_playerPreffID.empty() && ledger->GetCurrency(currency) == 0 && Engine::Preferences::HasKey(_playerPreffID)) {
        // With a balance of 0 and 25 stored, the balance becomes 25 and the return skips the add;
        // the next update finds 25 and adds as usual.
        const int stored = Engine::Preferences::GetInt(_playerPreffID);
        ledger->SetCurrencyBalance(currency, stored, REASON::Project, name, PLACE::Project);
        Engine::Log::Info(Engine::Format("UpdateCurrencyOnStart: Currency {0} set: {1}", name, stored), this);
        return;
    }
    // Adding zero would only make an empty ledger entry and a log line.
    if (_valueAdd == 0) return;
    ledger->AddCurrency(currency, _valueAdd, REASON::Project, name, PLACE::Project);
    Engine::Log::Info(Engine::Format("UpdateCurrencyOnStart: Currency {0} add: {1}", name, _valueAdd), this);
}

}  // namespace Tintora::Economy
