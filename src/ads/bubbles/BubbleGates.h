#pragma once
// What keeps reward bubbles away: balances that switch the whole feature off on a screen, the
// balance bounds of one bubble, and the once-per-session flags, cleared when the app session
// number has changed since they were last cleared.

#include <string>

#include "ads/bubbles/RewardBubbleServiceConfig.h"
#include "core/contracts/SessionsCount.h"

namespace Tintora::Ads::BubbleGates {

inline constexpr const char* PREFS_KEY_SHOWED_BUBBLE = "bubbleShowed_";
inline constexpr const char* PREFS_KEY_SESSIONS_COUNT = Analytics::SessionsCountPreferenceKey;
inline constexpr const char* PREFS_KEY_LAST_SESSIONS_COUNT = "RBLastSessionsCount";
inline constexpr const char* CURRENCY_KEY = "DisableRewardBubbles";
inline constexpr const char* CURRENCY_KEY_VIP = "DisableRewardBubblesVip";
inline constexpr const char* DISABLE_ADS_KEY = "BlockRewardedAds";
inline constexpr const char* DISABLE_ADS_VIP_KEY = "BlockRewardedAdsVip";

// Whether the balances switch bubbles off. Names that are no currency switch nothing off.
bool DisableByCurrency(const RewardBubbleServiceConfig& config);
// Whether the bubble's balance bounds keep it out (equal balances pass; without a ledger, never).
bool LockByCurrency(const BubbleData& data);

std::string ShowedKey(const BubbleData& data);
bool WasShowed(const BubbleData& data);
// Marks a one-time bubble as shown, on disk at once.
void MarkShowed(const BubbleData& data);
// The app session number: the analytics session tracker's "sessionsCount" when it has written
// one, else the player's launch count (nothing else counts sessions here).
int SessionNumber();
// A new session number clears the "shown" flags of every one-time bubble of the config.
void CheckForNewSession(const RewardBubbleServiceConfig& config);

}  // namespace Tintora::Ads::BubbleGates
