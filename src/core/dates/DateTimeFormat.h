#pragma once
// Reading of saved points in time and short duration texts.
//
// A saved date is a tick count in decimal digits (100 ns steps since 0001-01-01, local time)
// or, in older saves, a date text in the device culture; a date text may have been written
// with day and month the other way round, which ParseSavedDate repairs by reading it swapped.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

namespace Tintora::Core {

struct SavedDateReading {
    Engine::DateTime date;
    // Read only after day and month were exchanged (TryFixDateString).
    bool swapped = false;
};

class DateTimeFormat final {
public:
    DateTimeFormat() = delete;

    static constexpr std::string_view MinutesSecondsPattern = "{0:D2}:{1:D2}";
    static constexpr std::string_view HoursMinutesSecondsPattern = "{0:D2}:{1:D2}:{2:D2}";

    // A tick count gives its date; a date text is read in the current culture and, when it is
    // unreadable or in the future, read again swapped. A text that reads neither way gives the
    // current time. Nothing for a tick count outside the date range: the caller decides.
    static std::optional<SavedDateReading> ParseSavedDate(std::string_view dateString);

    // The whole text as a 64-bit integer: optional sign, decimal digits, surrounding white
    // space allowed; nothing for anything else (an overflow too).
    static std::optional<int64_t> ReadInteger(std::string_view text);

    // Exchanges the first two fields separated by '.', else by '/', else by '\'; a text with
    // none of them, or with fewer than three fields, is returned unchanged.
    // "13/05/2024 10:00:00" -> "05/13/2024 10:00:00".
    static std::string TryFixDateString(std::string_view dateString);
    static std::string TryFixDateString(std::string_view dateString, char symbol);

    // "mm:ss" of the duration; whole hours are left out (3725 -> "02:05").
    static std::string SecondsToTime(int seconds);
    // "HH:mm:ss" of the duration; whole days are left out (90061 -> "01:01:01").
    static std::string SecondsToTimeHMS(int seconds);

    // The tick count of the date as decimal digits, the form dates are saved in.
    static std::string TicksText(const Engine::DateTime& date);
};

}  // namespace Tintora::Core
