/*
 * Turns saved date texts back into points in time, and durations into clock texts. ParseSavedDate
 * tries its readings in a fixed order: ReadInteger for a tick count, the text as written, then the
 * text TryFixDateString gives. The current time is the last resort, so an empty result comes only
 * from an integer that is no valid tick count. TicksText writes the digits that ReadInteger takes
 * back.
 */
#include "core/dates/DateTimeFormat.h"

#include <array>
#include <limits>
#include <vector>

#include "engine/text/Format.h"
#include "engine/text/NumberText.h"
#include "engine/time/Culture.h"
#include "engine/time/TimeSpan.h"

namespace Tintora::Core {

namespace {

// The symbols a swap is tried on, in order of preference.
constexpr std::array<char, 3> SwapSymbols = {'.', '/', '\\'};

constexpr bool IsIntegerSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimIntegerSpace(std::string_view text) {
    while (!text.empty() && IsIntegerSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsIntegerSpace(text.back())) text.remove_suffix(1);
    return text;
}

// The culture's general reading, accepted only when it is not later than now.
std::optional<Engine::DateTime> ReadPastDate(std::string_view text) {
    Engine::DateTime parsed;
    if (!Engine::DateTime::TryParse(text, Engine::CultureInfo::Current(), parsed)) return std::nullopt;
    // A text with day and month exchanged often still parses, so a future date is taken as the
    // sign of it. On 20 May 2024 a day-first culture reads 05/12/2024 as 5 December, which is
    // refused here; the swapped text then gives 12 May.
    if (parsed > Engine::DateTime::Now()) return std::nullopt;
    return parsed;
}

}  // namespace

std::optional<int64_t> DateTimeFormat::ReadInteger(std::string_view text) {
    text = TrimIntegerSpace(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Blank text or a lone sign has no digits and would otherwise read as 0.
    if (text.empty()) return std::nullopt;
    // Accumulated as a negative number so that the lowest value fits.
    constexpr int64_t lowest = std::numeric_limits<int64_t>::min();
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const int digit = c - '0';
        // Tested before the multiplication because signed overflow is undefined. The division
        // truncates towards zero: with value at -922337203685477580, digit 8 passes and gives the
        // lowest value, while digit 9 moves the bound to -922337203685477579 and is refused.
        if (value < (lowest + digit) / 10) return std::nullopt;
        value = value * 10 - digit;
    }
    if (negative) return value;
    // The lowest value has no positive counterpart, so 9223372036854775808 without a minus is
    // refused rather than negated.
    if (value == lowest) return std::nullopt;
    return -value;
}

std::optional<SavedDateReading> DateTimeFormat::ParseSavedDate(std::string_view dateString) {
    if (const std::optional<int64_t> ticks = ReadInteger(dateString)) {
        const std::optional<Engine::DateTime> date = Engine::DateTime::TryFromTicks(*ticks);
        // An integer outside the date range ends here and is not tried as a date text.
        if (!date) return std::nullopt;
        return SavedDateReading{*date, false};
    }
    if (const std::optional<Engine::DateTime> date = ReadPastDate(dateString)) {
        return SavedDateReading{*date, false};
    }
    if (const std::optional<Engine::DateTime> date = ReadPastDate(TryFixDateString(dateString))) {
        return SavedDateReading{*date, true};
    }
    return SavedDateReading{Engine::DateTime::Now(), false};
}

std::string DateTimeFormat::TryFixDateString(std::string_view dateString) {
    for (char symbol : SwapSymbols) {
        // The first symbol present decides; the others are not tried, even when it yields too few
        // fields.
        if (dateString.find(symbol) != std::string_view::npos) return TryFixDateString(dateString, symbol);
    }
    return std::string(dateString);
}

std::string DateTimeFormat::TryFixDateString(std::string_view dateString, char symbol) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at = dateString.find(symbol); at != std::string_view::npos; at = dateString.find(symbol, start)) {
        parts.push_back(dateString.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(dateString.substr(start));
    constexpr size_t fewestParts = 3;
    if (parts.size() < fewestParts) return std::string(dateString);
    // The time stays attached to the third field, as in "2024 10:00:00", so it keeps its place.
    std::swap(parts[0], parts[1]);
    std::string joined;
    joined.reserve(dateString.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) joined.push_back(symbol);
        joined.append(parts[i]);
    }
    return joined;
}

std::string DateTimeFormat::SecondsToTime(int seconds) {
    const Engine::TimeSpan span = Engine::TimeSpan::FromSeconds(seconds);
    return Engine::Format(MinutesSecondsPattern, span.Minutes(), span.Seconds());
}

std::string DateTimeFormat::SecondsToTimeHMS(int seconds) {
    const Engine::TimeSpan span = Engine::TimeSpan::FromSeconds(seconds);
    return Engine::Format(HoursMinutesSecondsPattern, span.Hours(), span.Minutes(), span.Seconds());
}

std::string DateTimeFormat::TicksText(const Engine::DateTime& date) {
    return Engine::NumberText::FromInt64(date.Ticks());
}

}  // namespace Tintora::Core
