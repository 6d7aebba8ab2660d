/*
 * Keeps the whole rotation state in preferences, so it outlives the object and is shared by every
 * instance with the same token. RecordSent writes the used mark, the last index and the fire time
 * together; FreeLastIfPending reads the latter two to decide whether to undo that mark. None of
 * these methods saves the preferences itself.
 */
#include "notifications/NotificationTextRotation.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/io/Preferences.h"

namespace Tintora::Notifications {
namespace {

using Engine::Preferences;

// Beyond any date; a stored float past it is not a time.
constexpr double MaxTicksAsDouble = 9.0e18;

std::optional<int64_t> ParseTicks(std::string_view text) {
    int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // from_chars stops at the first character that is not part of the number, so the end check is
    // what refuses "12x"; empty text fails with an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return ticks;
}

}  // namespace

// Token "daily" and index 2 give "USED_LOCAL_NTFC_TEXT_daily2".
std::string NotificationTextRotation::UsedKey(int index) const { return UsedPrefix + _token + std::to_string(index); }

bool NotificationTextRotation::IsUsed(int index) const { return Preferences::HasKey(UsedKey(index)); }

bool NotificationTextRotation::AllUsed() const {
    // With a pair count of zero the loop never runs and the answer is true.
    for (int index = 0; index < _pairCount; ++index) {
        if (!IsUsed(index)) return false;
    }
    return true;
}

void NotificationTextRotation::FreeLastIfPending(int64_t nowTicks) {
    const std::optional<int64_t> expiry = ExpiryTicks();
    // With an expiry of 500, a call at 400 frees the pair and a call at 500 does not. Without a
    // readable expiry nothing is freed.
    if (expiry && *expiry > nowTicks) FreeLast();
}

void NotificationTextRotation::FreeLast() {
    if (!Preferences::HasKey(LastKey())) return;
    // The index is read from the last-used key, so that key may be deleted only afterwards.
    Preferences::DeleteKey(UsedKey(Preferences::GetInt(LastKey())));
    Preferences::DeleteKey(LastKey());
}

void NotificationTextRotation::Reset() const {
    ForgetLastAndExpiry();
    for (int index = 0; index < _pairCount; ++index) Preferences::DeleteKey(UsedKey(index));
}

void NotificationTextRotation::ForgetLastAndExpiry() const {
    Preferences::DeleteKey(LastKey());
    Preferences::DeleteKey(ExpiryKey());
}

void NotificationTextRotation::RecordSent(int index, int64_t expiryTicks) const {
    Preferences::SetInt(UsedKey(index), 1);
    Preferences::SetInt(LastKey(), index);
    Preferences::SetString(ExpiryKey(), std::to_string(expiryTicks));
}

std::optional<int64_t> NotificationTextRotation::ExpiryTicks() const {
    if (!Preferences::HasKey(ExpiryKey())) return std::nullopt;
    if (const std::optional<int64_t> exact = ParseTicks(Preferences::GetString(ExpiryKey()))) return exact;
    // An older version's value: the ticks as a single-precision float.
    const double coarse = Preferences::GetFloat(ExpiryKey(), NAN);
    // The NAN default makes a missing float fail here, and the bound keeps the cast below within
    // int64_t, where an out-of-range value would be undefined behaviour.
    if (!std::isfinite(coarse) || std::fabs(coarse) >= MaxTicksAsDouble) return std::nullopt;
    return static_cast<int64_t>(coarse);
}

void NotificationTextRotation::DeleteExpiry() const { Preferences::DeleteKey(ExpiryKey()); }

}  // namespace Tintora::Notifications
