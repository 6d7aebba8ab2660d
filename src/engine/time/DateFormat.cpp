/*
 * Turns date values into text and text back into date values, with PatternReader splitting the
 * pattern into tokens for both directions. Expand first replaces a one-letter standard pattern by
 * its custom form and picks the culture that goes with it. Formatting appends token after token to
 * a local string, which reaches the caller only if the whole pattern worked. Parsing moves a
 * TextCursor through the text, collects what it reads in ParsedFields, and leaves range checks,
 * defaults and zone conversion to BuildDateTime at the end. TryParse runs that same parser over a
 * list of patterns and keeps the first that fits.
 */
#include "engine/time/DateFormat.h"

#include <array>
#include <optional>
#include <vector>

#include "engine/text/AsciiText.h"
#include "engine/time/DatePattern.h"
#include "engine/time/DateTime.h"

namespace Engine::DateFormat {
namespace {

// Letters that PatternReader reports as Field tokens. AppendField and ReadField both need a case
// for each one, or patterns with that letter fail; other letters are plain text.
constexpr std::string_view DateFieldLetters = "dMyhHmsfFtzK";
constexpr int FractionDigits = 7;
constexpr int TwoDigitYearMax = 2049;
// The limit itself is allowed: "+14:00" is read, "+14:01" is refused.
constexpr int64_t MaxOffsetTicks = 14 * TicksPerHour;
// The quotes make the separators literals; a bare ':' would be replaced by the culture's time
// separator. K stays outside the quotes because it is a field.
constexpr std::string_view RoundTripPattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
constexpr std::string_view SortablePattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
constexpr std::string_view UniversalSortablePattern = "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";

// Entry n is 10 to the power n. The index is FractionDigits minus a digit count from 0 to 7, hence
// eight entries.
constexpr std::array<int64_t, FractionDigits + 1> PowersOfTen = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// A one-letter standard pattern expanded to its custom form.
struct ExpandedPattern {
    std::string pattern;
    // Not owned: the culture must outlive the expanded pattern.
    const CultureInfo* culture;  // the sortable forms always use the invariant culture
    bool universal = false;      // 'u': the text is UTC
};

// A pattern of any other length than one passes through unchanged, the empty one too. A single
// letter is always looked up as a standard pattern, so a lone custom field has to be written with
// a percent sign: "d" is the short date, "%d" the day number. An unknown letter gives nullopt.
std::optional<ExpandedPattern> Expand(std::string_view pattern, const CultureInfo& culture) {
    if (pattern.size() != 1) return ExpandedPattern{std::string(pattern), &culture};
    const CultureInfo& invariant = CultureInfo::Invariant();
    switch (pattern[0]) {
        case 'd': return ExpandedPattern{culture.shortDatePattern, &culture};
        case 'D': return ExpandedPattern{culture.longDatePattern, &culture};
        case 't': return ExpandedPattern{culture.shortTimePattern, &culture};
        case 'T': return ExpandedPattern{culture.longTimePattern, &culture};
        case 'g': return ExpandedPattern{culture.shortDatePattern + " " + culture.shortTimePattern, &culture};
        case 'G': return ExpandedPattern{culture.shortDatePattern + " " + culture.longTimePattern, &culture};
        case 's': return ExpandedPattern{std::string(SortablePattern), &invariant};
        case 'o':
        case 'O': return ExpandedPattern{std::string(RoundTripPattern), &invariant};
        // The 'Z' in this pattern is only literal text, so the flag has to tell BuildDateTime that
        // the time read is UTC.
        case 'u': return ExpandedPattern{std::string(UniversalSortablePattern), &invariant, true};
        default: return std::nullopt;
    }
}

// ---- formatting ----

struct FormatContext {
    const DateTime& value;
    const CultureInfo& culture;
    // Taken apart once per call, since Year(), Month() and Day() each split the tick count anew.
    int year, month, day, hour, minute, second;
    // Ticks past the last whole second.
    int64_t fraction;
};

// Pads with zeros on the left but never cuts: 5 with width 2 gives "05", 2024 with width 3 stays
// "2024". The value must not be negative, as the zeros would land before the minus sign.
void AppendNumber(std::string& out, int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(static_cast<size_t>(width) - digits.size(), '0');
    out += digits;
}

// For minus five and a half hours, count 1 writes "-5", count 2 "-05" and count 3 or more
// "-05:30". The sign goes out first so that the divisions work on a positive number. The colon
// does not depend on the culture.
void AppendOffset(std::string& out, int64_t offsetTicks, int count) {
    out += offsetTicks < 0 ? '-' : '+';
    const int64_t magnitude = offsetTicks < 0 ? -offsetTicks : offsetTicks;
    AppendNumber(out, magnitude / TicksPerHour, count == 1 ? 1 : 2);
    if (count >= 3) {
        out += ':';
        AppendNumber(out, magnitude % TicksPerHour / TicksPerMinute, 2);
    }
}

// Cuts the fraction to `count` digits without rounding. With 1200000 ticks (0.12 s) and count 3,
// the division by 10000 gives 120: "fff" writes "120" and "FFF" writes "12".
bool AppendFraction(std::string& out, int64_t fraction, int count, bool trim) {
    // Also keeps the table index below from going negative.
    if (count > FractionDigits) return false;
    int64_t value = fraction / PowersOfTen[static_cast<size_t>(FractionDigits - count)];
    int width = count;
    if (trim) {
        // Width shrinks along with the value, so zeros after the point survive: 0.05 s at count 3
        // is 050, trimmed to 5 with width 2, written "05". A value of 0 runs down to width 0.
        while (width > 0 && value % 10 == 0) {
            value /= 10;
            --width;
        }
        if (width == 0) {
            if (!out.empty() && out.back() == '.') out.pop_back();  // no dangling point, as .NET
            return true;
        }
    }
    AppendNumber(out, value, width);
    return true;
}

// Callers come here with a count of three or more: three picks the short name, anything longer the
// full one.
void AppendName(std::string& out, int count, const std::string& abbreviated, const std::string& full) {
    out += count == 3 ? abbreviated : full;
}

// Appends one field; false makes TryFormat give up on the whole pattern.
bool AppendField(std::string& out, const FormatContext& context, const PatternToken& token) {
    const int count = token.count;
    // Clock fields stop at two digits, so "HHHH" writes the same as "HH".
    const int clockWidth = count >= 2 ? 2 : 1;
    const CultureInfo& culture = context.culture;
    switch (token.letter) {
        case 'd':
            if (count <= 2) {
                AppendNumber(out, context.day, count);
            } else {
                // The name arrays start with Sunday, so this index relies on DayOfWeek numbering
                // Sunday as 0.
                const auto weekday = static_cast<size_t>(context.value.DayOfWeek());
                AppendName(out, count, culture.abbreviatedDayNames[weekday], culture.dayNames[weekday]);
            }
            return true;
        case 'M':
            if (count <= 2) {
                AppendNumber(out, context.month, count);
            } else {
                const auto index = static_cast<size_t>(context.month - 1);
                AppendName(out, count, culture.abbreviatedMonthNames[index], culture.monthNames[index]);
            }
            return true;
        case 'y':
            // The year 2005 gives "5" for "y", "05" for "yy" and "2005" for "yyyy". From three
            // letters on the whole year is written, padded to the count.
            AppendNumber(out, count <= 2 ? context.year % 100 : context.year, count);
            return true;
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        case 'h': AppendNumber(out, context.hour % 12 == 0 ? 12 : context.hour % 12, clockWidth); return true;
        case 'H': AppendNumber(out, context.hour, clockWidth); return true;
        case 'm': AppendNumber(out, context.minute, clockWidth); return true;
        case 's': AppendNumber(out, context.second, clockWidth); return true;
        case 'f': return AppendFraction(out, context.fraction, count, false);
        case 'F': return AppendFraction(out, context.fraction, count, true);
        case 't': {
            // Midnight counts as AM and noon as PM.
            const std::string& designator = context.hour < 12 ? culture.amDesignator : culture.pmDesignator;
            if (count == 1) {
                if (!designator.empty()) out += designator[0];
            } else {
                out += designator;
            }
            return true;
        }
        // Unlike K, this writes an offset for every kind; a UTC value gets "+00:00" with "zzz".
        case 'z': AppendOffset(out, context.value.UtcOffset().Ticks(), count); return true;
        // A value that is neither UTC nor local adds nothing, and ReadField accepts that absence
        // in turn, so the round-trip pattern keeps the difference.
        case 'K':
            if (context.value.Kind() == DateTimeKind::Utc) out += 'Z';
            if (context.value.Kind() == DateTimeKind::Local) AppendOffset(out, context.value.UtcOffset().Ticks(), 3);
            return true;
        default: return false;
    }
}

// Unquoted ':' and '/' stand for the culture's separators. Quoted or backslash-escaped ones arrive
// as Literal tokens and are copied as they are.
void AppendBare(std::string& out, const PatternToken& token, const CultureInfo& culture) {
    if (token.letter == ':') {
        out += culture.timeSeparator;
    } else if (token.letter == '/') {
        out += culture.dateSeparator;
    } else {
        out += token.text;
    }
}

// ---- parsing ----

class TextCursor final {
public:
    // Keeps a view, so the text must outlive the cursor.
    explicit TextCursor(std::string_view text) : _text(text) {}

    bool AtEnd() const { return _position >= _text.size(); }
    // The '\0' at the end equals no digit, sign or 'Z', which lets callers compare without asking
    // AtEnd() first.
    char Peek() const { return AtEnd() ? '\0' : _text[_position]; }
    // Has no bounds check: call it only for characters already seen with Peek(). A position past
    // the end would make the substr calls below throw.
    void Skip(size_t count) { _position += count; }

    // Between minDigits and maxDigits ASCII digits; `count` tells how many were read.
    bool ReadDigits(int minDigits, int maxDigits, int& value) {
        int count = 0;
        return ReadDigits(minDigits, maxDigits, value, count);
    }

    // Digits stay consumed even when there were too few of them. That does no harm here because a
    // failed field ends the parse of that pattern.
    bool ReadDigits(int minDigits, int maxDigits, int& value, int& count) {
        count = 0;
        value = 0;
        while (count < maxDigits && !AtEnd() && Peek() >= '0' && Peek() <= '9') {
            value = value * 10 + (Peek() - '0');
            ++_position;
            ++count;
        }
        return count >= minDigits;
    }

    // Compares with case. On a mismatch the position stays put, which ParseExpanded needs when it
    // passes over an optional point.
    bool Match(std::string_view literal) {
        if (_text.substr(_position, literal.size()) != literal) return false;
        _position += literal.size();
        return true;
    }

    bool MatchIgnoringCase(std::string_view word) {
        // An empty word would match anywhere, so it counts as no match.
        if (word.empty() || !AsciiText::StartsWithIgnoringCase(_text.substr(_position), word)) return false;
        _position += word.size();
        return true;
    }

    // The index of the longest name the text continues with, or -1.
    template <size_t N>
    int MatchName(const std::array<std::string, N>& names) {
        // Taking the longest match matters when one name is the beginning of another. The strict
        // comparison with a length starting at 0 also leaves out empty names.
        int best = -1;
        size_t bestLength = 0;
        for (size_t i = 0; i < N; ++i) {
            if (names[i].size() > bestLength && AsciiText::StartsWithIgnoringCase(_text.substr(_position), names[i])) {
                best = static_cast<int>(i);
                bestLength = names[i].size();
            }
        }
        _position += bestLength;
        return best;
    }

private:
    std::string_view _text;
    size_t _position = 0;
};

// Lies outside the valid range of every field, so a 0 that was read, such as hour 0, differs from
// a field the text did not have.
constexpr int Unset = -1;

// What the text said, not yet checked for range. BuildDateTime fills the gaps.
struct ParsedFields {
    int year = Unset;
    int month = Unset;
    int day = Unset;
    int hour = Unset;
    int minute = Unset;
    int second = Unset;
    int dayOfWeek = Unset;
    // Ticks within the second. Here 0 also serves as "not given", since both mean the same.
    int64_t fraction = 0;
    enum class Mark : uint8_t { None, Am, Pm } mark = Mark::None;
    // Needed beside offsetTicks because an offset of zero is a real one: it marks the time as UTC.
    bool hasOffset = false;
    int64_t offsetTicks = 0;
};

// A field read twice must read the same.
bool SetOnce(int& field, int value) {
    if (field != Unset && field != value) return false;
    field = value;
    return true;
}

// Places two digits in the hundred years that end with TwoDigitYearMax: 49 becomes 2049, 50
// becomes 1950.
int FourDigitYear(int twoDigitYear) {
    const int century = TwoDigitYearMax / 100 - (twoDigitYear > TwoDigitYearMax % 100 ? 1 : 0);
    return century * 100 + twoDigitYear;
}

// Reads a sign, hours and, from count 3 on, minutes. The fields change only when the whole offset
// is valid.
bool ReadOffset(TextCursor& cursor, int count, ParsedFields& fields) {
    const char sign = cursor.Peek();
    if (sign != '+' && sign != '-') return false;
    cursor.Skip(1);
    int hours = 0;
    int minutes = 0;
    if (!cursor.ReadDigits(count == 1 ? 1 : 2, 2, hours)) return false;
    if (count >= 3) {
        // The result is ignored on purpose of form: "+05:30" and "+0530" both read.
        cursor.Match(":");
        if (!cursor.ReadDigits(2, 2, minutes) || minutes >= 60) return false;
    }
    const int64_t ticks = hours * TicksPerHour + minutes * TicksPerMinute;
    if (ticks > MaxOffsetTicks) return false;
    fields.hasOffset = true;
    fields.offsetTicks = sign == '-' ? -ticks : ticks;
    return true;
}

bool ReadDesignator(TextCursor& cursor, int count, const CultureInfo& culture, ParsedFields& fields) {
    auto matches = [&](const std::string& designator) {
        if (designator.empty()) return false;
        // A single "t" compares just the first character of the designator, as AppendField writes
        // it.
        return cursor.MatchIgnoringCase(count == 1 ? std::string_view(designator).substr(0, 1) : designator);
    };
    if (matches(culture.amDesignator)) {
        fields.mark = ParsedFields::Mark::Am;
        return true;
    }
    if (matches(culture.pmDesignator)) {
        fields.mark = ParsedFields::Mark::Pm;
        return true;
    }
    return false;
}

// Count 1 takes one or two digits, count 2 exactly two. The number is not range-checked here; a
// 45th day or 70th minute is refused later by DateTime::TryCreate.
bool ReadNumberField(TextCursor& cursor, int count, int& field) {
    int value = 0;
    return cursor.ReadDigits(count == 1 ? 1 : 2, 2, value) && SetOnce(field, value);
}

template <size_t N>
bool ReadNameField(TextCursor& cursor, const std::array<std::string, N>& names, int& field, int base) {
    const int index = cursor.MatchName(names);
    // `base` turns the array index into the field's numbering: "March" is index 2 and month 3,
    // while weekdays keep their index.
    return index >= 0 && SetOnce(field, index + base);
}

bool ReadField(TextCursor& cursor, const PatternToken& token, const CultureInfo& culture, ParsedFields& fields) {
    const int count = token.count;
    switch (token.letter) {
        case 'd':
            if (count <= 2) return ReadNumberField(cursor, count, fields.day);
            // The weekday goes into its own field, not into `day`; it can only confirm a date, not
            // choose one.
            return ReadNameField(cursor, count == 3 ? culture.abbreviatedDayNames : culture.dayNames, fields.dayOfWeek, 0);
        case 'M':
            if (count <= 2) return ReadNumberField(cursor, count, fields.month);
            return ReadNameField(cursor, count == 3 ? culture.abbreviatedMonthNames : culture.monthNames, fields.month, 1);
        case 'y': {
            int value = 0;
            // "y" takes one or two digits and "yy" exactly two, both widened to a full year.
            // Longer runs take exactly as many digits as there are letters.
            if (count <= 2) return cursor.ReadDigits(count, 2, value) && SetOnce(fields.year, FourDigitYear(value));
            return cursor.ReadDigits(count, count, value) && SetOnce(fields.year, value);
        }
        case 'h':
        // Both letters fill the same field, so a pattern that has "HH" and "hh" together reads
        // only texts where the two numbers agree. The AM/PM mark is applied later, in
        // BuildDateTime.
        case 'H': return ReadNumberField(cursor, count, fields.hour);
        case 'm': return ReadNumberField(cursor, count, fields.minute);
        case 's': return ReadNumberField(cursor, count, fields.second);
        case 'f':
        case 'F': {
            if (count > FractionDigits) return false;
            int value = 0;
            int digits = 0;
            // 'f' insists on all its digits, 'F' takes any number from none up to `count`.
            if (!cursor.ReadDigits(token.letter == 'f' ? count : 0, count, value, digits)) return false;
            // Scales by the digits found, not by the pattern's count: "25" read by "FFF" is 25 *
            // 100000 = 2500000 ticks, a quarter of a second.
            fields.fraction = value * PowersOfTen[static_cast<size_t>(FractionDigits - digits)];
            return true;
        }
        case 't': return ReadDesignator(cursor, count, culture, fields);
        case 'z': return ReadOffset(cursor, count, fields);
        case 'K':
            // Only the capital letter counts as UTC.
            if (cursor.Peek() == 'Z') {
                cursor.Skip(1);
                fields.hasOffset = true;
                fields.offsetTicks = 0;
                return true;
            }
            if (cursor.Peek() == '+' || cursor.Peek() == '-') return ReadOffset(cursor, 3, fields);
            return true;  // an unspecified time has no zone
        default: return false;
    }
}

// The counterpart of AppendBare; the two must treat the same characters as separators.
bool MatchBare(TextCursor& cursor, const PatternToken& token, const CultureInfo& culture) {
    if (token.letter == ':') return cursor.Match(culture.timeSeparator);
    if (token.letter == '/') return cursor.Match(culture.dateSeparator);
    return cursor.Match(token.text);
}

// Fills in what the text left out (today, this year, January, the 1st, midnight) and builds
// the value.
std::optional<DateTime> BuildDateTime(ParsedFields fields, bool universal) {
    if (fields.year == Unset || fields.month == Unset || fields.day == Unset) {
        const DateTime today = DateTime::Today();
        // Today's date is used only when no part of a date was read. Otherwise the gaps get fixed
        // values, so "March" alone means 1 March of this year, whatever today's day is.
        if (fields.year == Unset && fields.month == Unset && fields.day == Unset) {
            fields.year = today.Year();
            fields.month = today.Month();
            fields.day = today.Day();
        } else {
            if (fields.year == Unset) fields.year = today.Year();
            if (fields.month == Unset) fields.month = 1;
            if (fields.day == Unset) fields.day = 1;
        }
    }
    int hour = fields.hour == Unset ? 0 : fields.hour;
    if (fields.mark != ParsedFields::Mark::None) {
        // With a designator the hour is on the 12-hour clock, so "15 PM" is refused.
        if (hour > 12) return std::nullopt;
        // 12 AM becomes 0, 3 PM becomes 15 and 12 PM stays 12.
        if (fields.mark == ParsedFields::Mark::Am && hour == 12) hour = 0;
        if (fields.mark == ParsedFields::Mark::Pm && hour < 12) hour += 12;
    }
    // The range check for all numbers read so far, days per month and leap years included.
    auto value = DateTime::TryCreate(fields.year, fields.month, fields.day, hour,
                                     fields.minute == Unset ? 0 : fields.minute,
                                     fields.second == Unset ? 0 : fields.second);
    if (!value) return std::nullopt;
    // Added as ticks because TryCreate goes no finer than milliseconds.
    value = DateTime::TryFromTicks(value->Ticks() + fields.fraction);
    if (!value) return std::nullopt;
    // A weekday that contradicts the date makes the text invalid. This has to wait until the date
    // is complete.
    if (fields.dayOfWeek != Unset && static_cast<int>(value->DayOfWeek()) != fields.dayOfWeek) return std::nullopt;
    // The offset stays 0, so the time read is taken as UTC.
    if (universal) fields.hasOffset = true;
    // Without a zone the time stays as written and is not shifted.
    if (!fields.hasOffset) return value;
    // Subtracting the offset gives UTC: 12:00 at +02:00 is 10:00. Close to the first or last
    // representable date this can leave the range, and the text is refused. The result is then
    // given in local time, even for a text ending in 'Z'.
    auto utc = DateTime::TryFromTicks(value->Ticks() - fields.offsetTicks, DateTimeKind::Utc);
    if (!utc) return std::nullopt;
    const DateTime local = utc->ToLocalTime();
    return DateTime::TryFromTicks(local.Ticks(), DateTimeKind::Local);
}

// A point may be bare, quoted or escaped, and all three make a fraction optional. A longer literal
// that merely contains a point does not.
bool IsPoint(const PatternToken& token) {
    return (token.type == PatternToken::Type::Bare && token.letter == '.') ||
           (token.type == PatternToken::Type::Literal && token.text == ".");
}

// The whole text has to match the whole pattern, token by token and without backtracking.
std::optional<DateTime> ParseExpanded(std::string_view text, const ExpandedPattern& expanded) {
    const CultureInfo& culture = *expanded.culture;
    // The reader and its tokens point into expanded.pattern, which therefore must stay alive
    // during the loop.
    PatternReader reader(expanded.pattern, DateFieldLetters);
    TextCursor cursor(text);
    ParsedFields fields;
    PatternToken token;
    while (reader.Next(token)) {
        bool matched = false;
        switch (token.type) {
            case PatternToken::Type::Field: matched = ReadField(cursor, token, culture, fields); break;
            case PatternToken::Type::Literal: matched = cursor.Match(token.text); break;
            case PatternToken::Type::Bare: matched = MatchBare(cursor, token, culture); break;
        }
        // With "h:m:s.FFFFFFF tt" and "1:02:03 PM", the point fails without moving the cursor, the
        // next step drops the F field too, and the loop goes on with " tt" at the space.
        if (matched) continue;
        // ".FFF" is optional as a whole: a text without a fraction has no point either.
        if (IsPoint(token) && reader.NextIsField('F') && reader.Next(token)) continue;
        return std::nullopt;
    }
    // Next() returns false for the end and for a malformed pattern alike, so Failed() tells them
    // apart. Text left over is an error as well.
    if (reader.Failed() || !cursor.AtEnd()) return std::nullopt;
    return BuildDateTime(fields, expanded.universal);
}

// "dd/MM/yyyy" -> "d/M/yyyy": one- and two-digit fields read one or two digits.
std::string WithFlexibleDigits(std::string_view pattern) {
    std::string result;
    for (size_t i = 0; i < pattern.size();) {
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == pattern[i]) ++run;
        // Only runs of exactly two shrink; "MMMM", "dddd" and the year keep their length because
        // it changes what they read.
        const bool flexible = run == 2 && std::string_view("dMHhms").find(pattern[i]) != std::string_view::npos;
        result.append(flexible ? 1 : run, pattern[i]);
        i += run;
    }
    return result;
}

// "yyyy" insists on four digits, so short years need a pattern of their own. A pattern without
// "yyyy" comes back unchanged.
std::string WithTwoDigitYear(std::string_view pattern) {
    std::string result(pattern);
    const size_t year = result.find("yyyy");
    if (year != std::string::npos) result.replace(year, 4, "yy");
    return result;
}

// Builds the patterns in the order TryParse tries them: the culture's dates, year-first dates,
// then times alone. Dates come both alone and with each time.
std::vector<std::string> TolerantPatterns(const CultureInfo& culture) {
    const std::string shortDate = WithFlexibleDigits(culture.shortDatePattern);
    const std::vector<std::string> dates = {shortDate, WithTwoDigitYear(shortDate),
                                            WithFlexibleDigits(culture.longDatePattern)};
    // Quoted, so that these separators stay the same in every culture.
    const std::vector<std::string> isoDates = {"yyyy'-'M'-'d", "yyyy'/'M'/'d"};
    // The seconds fraction is optional through the ".FFF" rule in ParseExpanded. "H:m" does not
    // swallow "9:05:30", since the leftover text fails it and the next pattern gets its turn.
    const std::vector<std::string> times = {"H:m", "H:m:s.FFFFFFF", "h:m tt", "h:m:s.FFFFFFF tt"};
    std::vector<std::string> patterns;
    for (const auto& date : dates) {
        patterns.push_back(date);
        for (const auto& time : times) patterns.push_back(date + " " + time);
    }
    for (const auto& date : isoDates) {
        patterns.push_back(date);
        for (const auto& time : times) {
            // K also matches nothing, so one pattern covers texts with 'Z', with an offset and
            // with no zone.
            patterns.push_back(date + "'T'" + time + "K");
            patterns.push_back(date + " " + time + "K");
        }
    }
    // A time without a date gets today's date in BuildDateTime.
    for (const auto& time : times) patterns.push_back(time);
    return patterns;
}

}  // namespace

bool TryFormat(std::string& out, const DateTime& value, std::string_view pattern, const CultureInfo& culture) {
    // An empty pattern means "G" here, whereas TryParseExact refuses it.
    const auto expanded = Expand(pattern.empty() ? std::string_view("G") : pattern, culture);
    if (!expanded) return false;
    const int64_t ticks = value.Ticks();
    const FormatContext context{value,       *expanded->culture, value.Year(),   value.Month(),
                                value.Day(), value.Hour(),       value.Minute(), value.Second(),
                                ticks % TicksPerSecond};
    std::string text;
    PatternReader reader(expanded->pattern, DateFieldLetters);
    PatternToken token;
    while (reader.Next(token)) {
        switch (token.type) {
            case PatternToken::Type::Field:
                if (!AppendField(text, context, token)) return false;
                break;
            case PatternToken::Type::Literal: text += token.text; break;
            case PatternToken::Type::Bare: AppendBare(text, token, context.culture); break;
        }
    }
    // A malformed pattern may show only after several good tokens, which is why the text is built
    // apart and `out` stays untouched on failure.
    if (reader.Failed()) return false;
    out = std::move(text);
    return true;
}

bool TryParseExact(std::string_view text, std::string_view pattern, const CultureInfo& culture, DateTime& out) {
    const auto expanded = Expand(pattern, culture);
    // Expand lets an empty pattern through. Unchecked, it would match an empty text and yield
    // today's date.
    if (!expanded || expanded->pattern.empty()) return false;
    const auto value = ParseExpanded(text, *expanded);
    if (!value) return false;
    out = *value;
    return true;
}

// Ignores white space around the text. The culture decides ambiguous dates because its own
// patterns come first: "03/04/2024" is 3 April for dd/MM/yyyy and 4 March for M/d/yyyy.
bool TryParse(std::string_view text, const CultureInfo& culture, DateTime& out) {
    const std::string_view trimmed = AsciiText::Trim(text);
    for (const auto& pattern : TolerantPatterns(culture)) {
        // Skips Expand, so each pattern is read as a custom one whatever its length.
        if (const auto value = ParseExpanded(trimmed, ExpandedPattern{pattern, &culture})) {
            out = *value;
            return true;
        }
    }
    return false;
}

}  // namespace Engine::DateFormat
