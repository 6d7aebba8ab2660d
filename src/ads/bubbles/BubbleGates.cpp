/*
 * Answers whether bubbles may appear, from two sources: currency balances, read through BalanceOf,
 * and flags kept in the preferences. The balance checks change nothing. MarkShowed sets a bubble's
 * flag, WasShowed reads it, and CheckForNewSession deletes it when the session number differs from
 * the stored one.
 */
#include "ads/bubbles/BubbleGates.h"

#include <optional>

#include "core/constants/ConstantsConvert.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceLocator.h"
#include "core/user/IUserInfoService.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"

namespace Tintora::Ads::BubbleGates {
namespace {

const Economy::ICurrencyManager* Ledger() { return Core::ServiceLocator::Get<Economy::ICurrencyManager>(true); }

// The balance of a named currency; none for a name that is no currency or without a ledger.
std::optional<int> BalanceOf(const std::string& name) {
    const Economy::ICurrencyManager* ledger = Ledger();
    if (!ledger) return std::nullopt;
    const std::optional<CURRENCY> currency = ConstantsConvert::StringToCurrency(name);
    if (!currency) return std::nullopt;
    return ledger->GetCurrency(currency);
}

// An unknown balance counts as not positive, so a missing ledger disables nothing.
bool Positive(const std::string& name) {
    const std::optional<int> balance = BalanceOf(name);
    return balance && *balance > 0;
}

}  // namespace

// The two DisableRewardBubbles balances count whatever the config says; the VIP and blocked-ads
// balances count only when their config switch is on.
bool DisableByCurrency(const RewardBubbleServiceConfig& config) {
    if (config.DisableIfVip && Positive(EnumToString(CURRENCY::Vip))) return true;
    if (Positive(CURRENCY_KEY) || Positive(CURRENCY_KEY_VIP)) return true;
    return config.HideIfRewardedAdsBlocked && (Positive(DISABLE_ADS_KEY) || Positive(DISABLE_ADS_VIP_KEY));
}

// One broken bound is enough to lock. With a maximum of 5, a balance of 5 passes and 6 locks; with
// a minimum of 2, 2 passes and 1 locks. A bound whose balance is unknown is skipped.
bool LockByCurrency(const BubbleData& data) {
    if (data.MaxCurrency.empty() && data.MinCurrency.empty()) return false;
    for (const BubbleData::CurrencyValue& bound : data.MaxCurrency) {
        const std::optional<int> balance = BalanceOf(bound.Currency);
        if (balance && *balance > bound.Value) return true;
    }
    for (const BubbleData::CurrencyValue& bound : data.MinCurrency) {
        const std::optional<int> balance = BalanceOf(bound.Currency);
        if (balance && *balance < bound.Value) return true;
    }
    return false;
}

// The flag hangs on RewardName alone, so entries with the same name share it.
std::string ShowedKey(const BubbleData& data) { return PREFS_KEY_SHOWED_BUBBLE + data.RewardName; }

bool WasShowed(const BubbleData& data) { return Engine::Preferences::HasKey(ShowedKey(data)); }

void MarkShowed(const BubbleData& data) {
    Engine::Preferences::SetInt(ShowedKey(data), 1);
    if (!Engine::Preferences::Save()) {
        Engine::Log::Error("RewardBubbleService: could not write that " + data.RewardName + " was shown");
    }
}

int SessionNumber() {
    if (Engine::Preferences::HasKey(PREFS_KEY_SESSIONS_COUNT)) return Engine::Preferences::GetInt(PREFS_KEY_SESSIONS_COUNT);
    const auto* player = Core::ServiceLocator::Get<Core::IUserInfoService>(true);
    return player ? player->SessionCount() : 0;
}

void CheckForNewSession(const RewardBubbleServiceConfig& config) {
    const int session = SessionNumber();
    // Compared for equality, so a number lower than the stored one also starts a new session.
    if (Engine::Preferences::GetInt(PREFS_KEY_LAST_SESSIONS_COUNT) == session) return;
    for (const BubbleData& data : config.BubblesData) {
        if (data.OneTimeInSession && WasShowed(data)) Engine::Preferences::DeleteKey(ShowedKey(data));
    }
    // Stored after the flags are cleared, so one Save writes both changes.
    Engine::Preferences::SetInt(PREFS_KEY_LAST_SESSIONS_COUNT, session);
    if (!Engine::Preferences::Save()) Engine::Log::Error("RewardBubbleService: could not write the bubbles' new session");
}

}  // namespace Tintora::Ads::BubbleGates
