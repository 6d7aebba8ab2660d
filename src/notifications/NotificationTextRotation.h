#pragma once
// The preference keys that remember, per notification token, which title and text pairs were
// used, which pair the last scheduled notification showed, and when it fires:
//   "USED_LOCAL_NTFC_TEXT_" + token + index   int 1: the pair was used
//   "LAST_LOCAL_NTFC_TEXT_" + token           int index of the last scheduled pair
//   "NTFC_EXPIRY_TIME_" + token               local-time ticks at which it fires
// The fire time is kept exactly, as the ticks' decimal text; a value an older version stored as
// a float is still read.

#include <cstdint>
#include <optional>
#include <string>

namespace Tintora::Notifications {

class NotificationTextRotation final {
public:
    static constexpr const char* UsedPrefix = "USED_LOCAL_NTFC_TEXT_";
    static constexpr const char* LastPrefix = "LAST_LOCAL_NTFC_TEXT_";
    static constexpr const char* ExpiryPrefix = "NTFC_EXPIRY_TIME_";

    NotificationTextRotation(std::string token, int pairCount) : _token(std::move(token)), _pairCount(pairCount) {}

    bool IsUsed(int index) const;
    bool AllUsed() const;
    // The pair of the last scheduled notification, freed for use again while that notification
    // has not fired (its fire time is later than now): a text the player never saw is offered
    // again. A fired one's pair stays used.
    void FreeLastIfPending(int64_t nowTicks);
    // The last-used and fire-time keys, and the used key of every pair.
    void Reset() const;
    // The last-used and fire-time keys.
    void ForgetLastAndExpiry() const;
    void RecordSent(int index, int64_t expiryTicks) const;

    std::optional<int64_t> ExpiryTicks() const;
    void DeleteExpiry() const;

private:
    void FreeLast();
    std::string UsedKey(int index) const;
    std::string LastKey() const { return LastPrefix + _token; }
    std::string ExpiryKey() const { return ExpiryPrefix + _token; }

    std::string _token;
    int _pairCount;
};

}  // namespace Tintora::Notifications
