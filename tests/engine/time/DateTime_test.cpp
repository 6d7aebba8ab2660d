/*
 * Checks dates, their arithmetic, formatting and parsing, and the lookup of cultures, mostly with
 * tables of cases run in a loop. The fixture puts a stepped clock and the invariant culture in
 * place for each test, and tests that need another offset, time or culture change them on top of
 * that. Equality of DateTime ignores the kind, so tests that care about it check Kind()
 * separately. Failure cases also check what is left behind: an untouched output, a fallback value
 * or a log message.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "engine/time/Culture.h"
#include "engine/time/DateTime.h"

using namespace Engine;

namespace Engine {
// Readable values in failure messages.
void PrintTo(const DateTime& value, std::ostream* out) {
    *out << value.ToString("o", CultureInfo::Invariant()) << " (kind " << static_cast<int>(value.Kind()) << ")";
}
}  // namespace Engine

namespace {

constexpr int64_t Hour = TicksPerHour;

// Every test runs on a stepped clock (2026-01-01 12:00:00 UTC, zero offset) and the
// invariant culture, so nothing depends on the machine.
class DateTimeTest : public ::testing::Test {
protected:
    // The clock must be declared before the scope that is built from it. Members are destroyed in
    // reverse order, so the scope ends while the clock still exists.
    SteppedClock clock;
    ScopedCurrentClock clockScope{clock};
    ScopedCurrentCulture cultureScope{CultureInfo::Invariant()};

    // An invalid date records a failure and yields a default DateTime, so the test goes on instead
    // of reading an empty optional.
    static DateTime Make(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
        auto value = DateTime::TryCreate(y, mo, d, h, mi, s, ms);
        EXPECT_TRUE(value.has_value()) << y << "-" << mo << "-" << d;
        return value.value_or(DateTime());
    }
};

struct CalendarCase {
    int year, month, day;
    DayOfWeek dayOfWeek;
    int dayOfYear;
};

struct MonthCase {
    DateTime start;
    int months;
    DateTime expected;
};

// Holds the culture by reference, so a case must name one that outlives the table, such as the
// built-in cultures.
struct TextCase {
    const CultureInfo& culture;
    const char* pattern;
    const char* expected;
};

// Also used for the failure table, where expected is left empty and not read.
struct ParseCase {
    const char* text;
    const char* pattern;
    const CultureInfo& culture;
    DateTime expected;
};

struct TolerantCase {
    const char* text;
    const CultureInfo& culture;
    DateTime expected;
};

}  // namespace

TEST_F(DateTimeTest, CalendarFieldsIncludingLeapYears) {
    // Day numbers start at 1. In 1900, March 1 is day 31 + 28 + 1 = 60, while in 2024 February 29
    // is already day 31 + 29 = 60.
    const CalendarCase cases[] = {
        {1, 1, 1, DayOfWeek::Monday, 1},
        {1900, 3, 1, DayOfWeek::Thursday, 60},  // 1900 is not a leap year
        {2000, 12, 31, DayOfWeek::Sunday, 366},  // 2000 is
        {2024, 2, 29, DayOfWeek::Thursday, 60},
        {2025, 3, 4, DayOfWeek::Tuesday, 63},
        {2026, 1, 1, DayOfWeek::Thursday, 1},
        {9999, 12, 31, DayOfWeek::Friday, 365},
    };
    for (const auto& c : cases) {
        // Each time field has a different value, so a mix-up between two of them would show.
        const DateTime date = Make(c.year, c.month, c.day, 13, 14, 15, 16);
        EXPECT_EQ(date.Year(), c.year);
        EXPECT_EQ(date.Month(), c.month);
        EXPECT_EQ(date.Day(), c.day);
        EXPECT_EQ(date.DayOfWeek(), c.dayOfWeek) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(date.DayOfYear(), c.dayOfYear) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(date.Hour(), 13);
        EXPECT_EQ(date.Minute(), 14);
        EXPECT_EQ(date.Second(), 15);
        EXPECT_EQ(date.Millisecond(), 16);
        EXPECT_EQ(date.Date(), Make(c.year, c.month, c.day));
        EXPECT_EQ(date.TimeOfDay(), TimeSpan(0, 13, 14, 15, 16));
    }
    EXPECT_EQ(Make(1970, 1, 1).Ticks(), UnixEpochTicks);
    EXPECT_EQ(Make(2026, 1, 1, 12).Ticks(), SteppedClock::DefaultUtcTicks);
    EXPECT_EQ(DateTime::MaxValue().Ticks(), DateTime::MaxTicks);
    // The 999 milliseconds leave one millisecond minus a tick. It holds 10,000 ticks, so adding
    // 9,999 reaches the last tick of the year 9999.
    EXPECT_EQ(DateTime::MaxValue(), Make(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    // 2100 can be divided by 100 but not by 400, so it is not a leap year.
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    // A month that does not exist has 0 days; this is an answer, not an error.
    EXPECT_EQ(DateTime::DaysInMonth(2025, 13), 0);
}

TEST_F(DateTimeTest, InvalidDatesAreRefused) {
    EXPECT_TRUE(DateTime::TryCreate(2024, 2, 29).has_value());
    // The columns are year, month, day, hour, minute, second and millisecond. Each row has one
    // value just outside its range, so a missing check on any field would be seen.
    const int invalid[][7] = {
        {2025, 2, 29, 0, 0, 0, 0}, {2025, 4, 31, 0, 0, 0, 0}, {2025, 13, 1, 0, 0, 0, 0}, {2025, 0, 1, 0, 0, 0, 0},
        {0, 1, 1, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0}, {2025, 1, 0, 0, 0, 0, 0},  {2025, 1, 1, 24, 0, 0, 0},
        {2025, 1, 1, 0, 60, 0, 0}, {2025, 1, 1, 0, 0, 60, 0}, {2025, 1, 1, 0, 0, 0, 1000}, {2025, 1, 1, -1, 0, 0, 0},
    };
    for (const auto& v : invalid) {
        EXPECT_FALSE(DateTime::TryCreate(v[0], v[1], v[2], v[3], v[4], v[5], v[6]).has_value()) << v[0] << "-" << v[1]
                                                                                                   << "-" << v[2];
    }
    EXPECT_FALSE(DateTime::TryFromTicks(-1).has_value());
    EXPECT_FALSE(DateTime::TryFromTicks(DateTime::MaxTicks + 1).has_value());

    LogCapture log;
    // The constructor cannot return an empty result as TryCreate does, so it falls back to
    // MinValue and logs the reason.
    EXPECT_EQ(DateTime(2025, 2, 29), DateTime::MinValue());
    EXPECT_TRUE(log.Contains("DateTime: invalid date 2025-02-29 00:00:00.000"));
    EXPECT_EQ(DateTime(-5), DateTime::MinValue());
    EXPECT_TRUE(log.Contains("DateTime: result out of range"));
}

TEST_F(DateTimeTest, AddMonthsClampsTheDayToTheMonth) {
    // The month moves first and the day is then cut to its length: January 31 plus 1 would be
    // February 31 and becomes the 28th, or the 29th in 2024. Going back 25 months from January
    // 2025 is two years and one month, so December 2022.
    const MonthCase cases[] = {
        {Make(2025, 1, 31), 1, Make(2025, 2, 28)},   {Make(2024, 1, 31), 1, Make(2024, 2, 29)},
        {Make(2024, 3, 31), -1, Make(2024, 2, 29)},  {Make(2025, 5, 31), 1, Make(2025, 6, 30)},
        {Make(2025, 12, 15), 1, Make(2026, 1, 15)},  {Make(2025, 1, 15), -1, Make(2024, 12, 15)},
        {Make(2025, 1, 15), 13, Make(2026, 2, 15)},  {Make(2025, 1, 15), -25, Make(2022, 12, 15)},
        {Make(2025, 8, 31, 10, 30), 6, Make(2026, 2, 28, 10, 30)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.start.AddMonths(c.months), c.expected) << c.months;
    // Years follow the same rule, and February 29 survives only when the target is a leap year
    // too.
    EXPECT_EQ(Make(2024, 2, 29).AddYears(1), Make(2025, 2, 28));
    EXPECT_EQ(Make(2024, 2, 29).AddYears(4), Make(2028, 2, 29));
    EXPECT_EQ(Make(2024, 2, 29).AddYears(-1), Make(2023, 2, 28));
}

TEST_F(DateTimeTest, TickArithmeticAndOutOfRangeResults) {
    // Half an hour before midnight, so adding one hour has to carry into the next day.
    const DateTime start = Make(2025, 3, 4, 23, 30);
    EXPECT_EQ(start.AddHours(1), Make(2025, 3, 5, 0, 30));
    EXPECT_EQ(start.AddMinutes(-90), Make(2025, 3, 4, 22, 0));
    // Fractions count: half a day is 12 hours, from 23:30 to 11:30 on the next day.
    EXPECT_EQ(start.AddDays(0.5), Make(2025, 3, 5, 11, 30));
    EXPECT_EQ(start.AddSeconds(1.5).Millisecond(), 500);
    EXPECT_EQ(start.AddMilliseconds(1), start + TimeSpan::FromMilliseconds(1));
    EXPECT_EQ(Make(2025, 3, 1) - Make(2025, 2, 1), TimeSpan(28, 0, 0, 0));
    EXPECT_EQ(Make(2024, 3, 1) - TimeSpan(1, 0, 0, 0), Make(2024, 2, 29));
    EXPECT_LT(Make(2025, 1, 1), Make(2025, 1, 2));
    EXPECT_EQ(Make(2025, 1, 1).WithKind(DateTimeKind::Utc), Make(2025, 1, 1));  // the kind is not compared
    // Arithmetic keeps the kind of the value it starts from.
    EXPECT_EQ(Make(2025, 1, 1).WithKind(DateTimeKind::Utc).AddDays(1).Kind(), DateTimeKind::Utc);

    // Capturing starts only here, so the count at the end covers just the five calls below, one
    // error each.
    LogCapture log;
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddTicks(-1), DateTime::MinValue());
    // A result outside the range goes to the limit it passed, whatever the day and time were.
    // December 9999 plus a month gives MaxValue, and the year 0 below gives MinValue.
    EXPECT_EQ(Make(9999, 12, 1).AddMonths(1), DateTime::MaxValue());
    EXPECT_EQ(Make(2025, 1, 1).AddYears(-2025), DateTime::MinValue());
    // Subtracting a negative span moves forward, so the limit reached is the upper one.
    EXPECT_EQ(Make(2025, 1, 1) - TimeSpan::MinValue(), DateTime::MaxValue());
    EXPECT_EQ(log.Count(LogLevel::Error), 5u);
}

TEST_F(DateTimeTest, NowTodayAndConversionsFollowTheClock) {
    clock.SetUtcOffsetTicks(2 * Hour);
    EXPECT_EQ(DateTime::UtcNow(), Make(2026, 1, 1, 12));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), Make(2026, 1, 1, 14));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);

    // 23:30 UTC is 01:30 on January 2 at an offset of two hours. Today must take the local date,
    // not the UTC one.
    clock.SetUtcNowTicks(Make(2026, 1, 1, 23, 30).Ticks());
    EXPECT_EQ(DateTime::Today(), Make(2026, 1, 2));
    EXPECT_EQ(DateTime::Today().Kind(), DateTimeKind::Local);

    const DateTime local = DateTime::Now();
    const DateTime utc = local.ToUniversalTime();
    EXPECT_EQ(utc, Make(2026, 1, 1, 23, 30));
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.ToLocalTime(), local);
    // Converting a value that already has the target kind must not shift it a second time.
    EXPECT_EQ(utc.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToLocalTime(), local);
    EXPECT_EQ(Make(2026, 1, 2, 1, 30).ToUniversalTime(), utc);  // unspecified counts as local
    EXPECT_EQ(local.UtcOffset(), TimeSpan(2, 0, 0));
    EXPECT_EQ(utc.UtcOffset(), TimeSpan::Zero());
}

TEST_F(DateTimeTest, PatternsFormatInEachCulture) {
    const CultureInfo& inv = CultureInfo::Invariant();
    const CultureInfo& us = CultureInfo::EnglishUnitedStates();
    const CultureInfo& gb = CultureInfo::EnglishUnitedKingdom();
    const CultureInfo& de = CultureInfo::GermanGermany();
    // March 4 reads as a different valid date when day and month are swapped, and 14:05 differs
    // between 12-hour and 24-hour forms, so a wrong order or clock shows in the text.
    const DateTime value = Make(2025, 3, 4, 14, 5, 6, 789);
    // A lone letter names a standard form, while in a longer pattern it is a field; "%" makes a
    // lone letter a field, so "%H" gives 14. "ffff" writes all four digits, 7890, and "FFFF" drops
    // the zero at the end. An empty pattern gives the same text as "G", and "s", "o" and "u" do
    // not vary with the culture.
    const TextCase cases[] = {
        {inv, "dd/MM/yyyy HH:mm:ss", "04/03/2025 14:05:06"},
        {inv, "d", "03/04/2025"},
        {us, "d", "3/4/2025"},
        {gb, "d", "04/03/2025"},
        {de, "d", "04.03.2025"},
        {inv, "D", "Tuesday, 04 March 2025"},
        {us, "D", "Tuesday, March 4, 2025"},
        {gb, "D", "04 March 2025"},
        {de, "D", "Tuesday, 4. March 2025"},
        {inv, "t", "14:05"},
        {us, "t", "2:05 PM"},
        {us, "T", "2:05:06 PM"},
        {gb, "g", "04/03/2025 14:05"},
        {inv, "G", "03/04/2025 14:05:06"},
        {us, "G", "3/4/2025 2:05:06 PM"},
        {de, "s", "2025-03-04T14:05:06"},
        {us, "o", "2025-03-04T14:05:06.7890000"},
        {de, "u", "2025-03-04 14:05:06Z"},
        {inv, "MMMM dd", "March 04"},
        {inv, "MMM d, yy", "Mar 4, 25"},
        {inv, "ddd dddd", "Tue Tuesday"},
        {inv, "yyyy-MM-dd", "2025-03-04"},
        {inv, "dd.MM.yyyy", "04.03.2025"},
        {de, "yyyy/MM/dd", "2025.03.04"},  // '/' is the culture's date separator
        {de, "yyyy'/'MM'/'dd", "2025/03/04"},
        {inv, "h:mm tt", "2:05 PM"},
        {gb, "hh t", "02 p"},
        {inv, "%H", "14"},
        {inv, "%y", "25"},
        {inv, "fff", "789"},
        {inv, "ffff", "7890"},
        {inv, "FFFF", "789"},
        {inv, "'Day' d", "Day 4"},
        {inv, "\\d d", "d 4"},
        {inv, "\"at\" HH\\hmm", "at 14h05"},
        {inv, "", "03/04/2025 14:05:06"},
    };
    for (const auto& c : cases) {
        std::string text;
        ASSERT_TRUE(value.TryFormat(text, c.pattern, c.culture)) << c.pattern;
        EXPECT_EQ(text, c.expected) << c.culture.name << " " << c.pattern;
    }
    // In the 12-hour form both midnight and noon are written as 12, and only the designator tells
    // them apart.
    EXPECT_EQ(Make(2025, 3, 4, 0, 30).ToString("h:mm tt", us), "12:30 AM");
    EXPECT_EQ(Make(2025, 3, 4, 12, 0).ToString("h:mm tt", us), "12:00 PM");
    EXPECT_EQ(Make(2025, 3, 4, 14, 5, 6).ToString("ss.FFF", inv), "06");  // no dangling point
    // "yyyy" pads the year 5 to four digits, "yy" to two, and "y" leaves it as it is.
    EXPECT_EQ(Make(5, 1, 1).ToString("yyyy|yy|y", inv), "0005|05|5");
}

TEST_F(DateTimeTest, ZoneFieldsFollowTheKindAndTheClock) {
    clock.SetUtcOffsetTicks(5 * Hour + 30 * TicksPerMinute);
    const DateTime local = Make(2025, 3, 4, 14, 5, 6).WithKind(DateTimeKind::Local);
    // "zz" and "z" give only the hours, so the half hour is lost; "zzz" and "K" keep it.
    EXPECT_EQ(local.ToString("zzz|zz|z|K", CultureInfo::Invariant()), "+05:30|+05|+5|+05:30");
    EXPECT_EQ(local.ToString("o", CultureInfo::Invariant()), "2025-03-04T14:05:06.0000000+05:30");
    const DateTime utc = local.ToUniversalTime();
    // 14:05:06 minus 5:30 is 08:35:06, and a UTC value ends in Z, not in an offset.
    EXPECT_EQ(utc.ToString("o", CultureInfo::Invariant()), "2025-03-04T08:35:06.0000000Z");
    EXPECT_EQ(utc.ToString("zzz", CultureInfo::Invariant()), "+00:00");
    clock.SetUtcOffsetTicks(-3 * Hour);
    // This value has no kind. "zz" then uses the clock's offset, but "K" writes nothing, since it
    // reports only a known zone.
    EXPECT_EQ(Make(2025, 3, 4).ToString("zz|K", CultureInfo::Invariant()), "-03|");
}

TEST_F(DateTimeTest, CurrentCultureAndCompositeFormat) {
    const DateTime value = Make(2025, 3, 4, 14, 5, 6);
    EXPECT_EQ(value.ToString(), "03/04/2025 14:05:06");
    // Placed on top of the fixture's culture until the end of the test, so calls without a culture
    // argument now use German forms.
    ScopedCurrentCulture german(CultureInfo::GermanGermany());
    EXPECT_EQ(value.ToString("d"), "04.03.2025");
    // Everything after the first colon is the pattern, including the colon in "HH:mm". The slashes
    // come out as dots because they stand for the culture's date separator.
    EXPECT_EQ(Format("Saved {0:dd/MM/yyyy HH:mm}", value), "Saved 04.03.2025 14:05");
    EXPECT_EQ(Format("{0}", value), "04.03.2025 14:05:06");
}

TEST_F(DateTimeTest, RefusedPatternsFail) {
    const DateTime value = Make(2025, 3, 4);
    // Covers unknown letters, a fraction longer than ticks can fill, an open quote, a backslash
    // with nothing after it, and "%" without a field letter.
    for (const char* pattern : {"Q", "x", "fffffffff", "'unterminated", "yyyy\\", "%", "%%"}) {
        std::string text = "kept";
        EXPECT_FALSE(value.TryFormat(text, pattern, CultureInfo::Invariant())) << pattern;
        // A refused pattern must leave the caller's string alone, with no partly written text.
        EXPECT_EQ(text, "kept");
    }
    LogCapture log;
    // ToString has no way to report failure, so it logs the pattern and returns the general form
    // instead.
    EXPECT_EQ(value.ToString("Q", CultureInfo::Invariant()), "03/04/2025 00:00:00");
    EXPECT_TRUE(log.Contains("DateTime: invalid format 'Q'"));
}

TEST_F(DateTimeTest, ParseExactReadsStrictly) {
    const CultureInfo& inv = CultureInfo::Invariant();
    const CultureInfo& us = CultureInfo::EnglishUnitedStates();
    const CultureInfo& gb = CultureInfo::EnglishUnitedKingdom();
    // Missing parts are filled in by what is there: a year alone means January 1, and a month and
    // day take the year from the clock. Two-digit years split at 50, so 49 is 2049 and 50 is 1950.
    // With "FFF" the fraction may be missing together with its point, and month names match in any
    // case.
    const ParseCase cases[] = {
        {"04/03/2025 14:05:06", "dd/MM/yyyy HH:mm:ss", inv, Make(2025, 3, 4, 14, 5, 6)},
        {"29/02/2024 23:59:59", "dd/MM/yyyy HH:mm:ss", inv, Make(2024, 2, 29, 23, 59, 59)},
        {"04.03.2025", "dd.MM.yyyy", inv, Make(2025, 3, 4)},
        {"2025-03-04", "yyyy-MM-dd", inv, Make(2025, 3, 4)},
        {"March 04", "MMMM dd", inv, Make(2026, 3, 4)},  // the clock's year
        {"march 4", "MMMM d", inv, Make(2026, 3, 4)},
        {"Mar 4, 25", "MMM d, yy", inv, Make(2025, 3, 4)},
        {"04/03/49", "dd/MM/yy", inv, Make(2049, 3, 4)},
        {"04/03/50", "dd/MM/yy", inv, Make(1950, 3, 4)},
        {"3/4/2025", "d", us, Make(2025, 3, 4)},
        {"04/03/2025", "d", gb, Make(2025, 3, 4)},
        {"2:05 PM", "h:mm tt", us, Make(2026, 1, 1, 14, 5)},  // a time alone is today
        {"12:00 AM", "h:mm tt", us, Make(2026, 1, 1, 0, 0)},
        {"12:30 pm", "h:mm tt", us, Make(2026, 1, 1, 12, 30)},
        {"Tuesday, 04 March 2025", "D", inv, Make(2025, 3, 4)},
        {"2025", "yyyy", inv, Make(2025, 1, 1)},
        {"14:05:06.5", "HH:mm:ss.FFF", inv, Make(2026, 1, 1, 14, 5, 6, 500)},
        {"14:05:06", "HH:mm:ss.FFF", inv, Make(2026, 1, 1, 14, 5, 6)},
        {"14:05:06.123", "HH:mm:ss.fff", inv, Make(2026, 1, 1, 14, 5, 6, 123)},
        {"2025-03-04T14:05:06", "s", inv, Make(2025, 3, 4, 14, 5, 6)},
        {"Day 4 of 3", "'Day' d 'of' M", inv, Make(2026, 3, 4)},
    };
    for (const auto& c : cases) {
        DateTime parsed;
        ASSERT_TRUE(DateTime::TryParseExact(c.text, c.pattern, c.culture, parsed)) << c.text << " / " << c.pattern;
        EXPECT_EQ(parsed, c.expected) << c.text << " / " << c.pattern;
        EXPECT_EQ(parsed.Kind(), DateTimeKind::Unspecified);
    }

    // These cover text that is close but not exact, such as one digit where "dd" needs two, or a
    // space at the end. They also cover values that contradict each other: March 4, 2025 is a
    // Tuesday, not a Monday. In the last row "/" stands for the German separator, a dot, so the
    // slashes do not match.
    const ParseCase failures[] = {
        {"4/03/2025 14:05:06", "dd/MM/yyyy HH:mm:ss", inv, {}},
        {"04/03/2025 14:05:06 ", "dd/MM/yyyy HH:mm:ss", inv, {}},
        {"29/02/2025 00:00:00", "dd/MM/yyyy HH:mm:ss", inv, {}},
        {"04/03/2025", "dd.MM.yyyy", inv, {}},
        {"24:00", "HH:mm", inv, {}},
        {"13:00 PM", "H:mm tt", inv, {}},
        {"Monday, 04 March 2025", "D", inv, {}},
        {"14:05:06.5", "HH:mm:ss.fff", inv, {}},
        {"25-03-04", "yyyy-MM-dd", inv, {}},
        {"Smarch 04", "MMMM dd", inv, {}},
        {"", "yyyy", inv, {}},
        {"2025", "", inv, {}},
        {"2025", "Q", inv, {}},
        {"+15:00", "zzz", inv, {}},
        {"04/03/2025", "dd/MM/yyyy", CultureInfo::GermanGermany(), {}},
    };
    for (const auto& c : failures) {
        // A value that none of the texts contains, so any write to the output on failure would be
        // noticed.
        DateTime parsed = Make(1999, 1, 1);
        EXPECT_FALSE(DateTime::TryParseExact(c.text, c.pattern, c.culture, parsed)) << c.text << " / " << c.pattern;
        EXPECT_EQ(parsed, Make(1999, 1, 1));
    }

    const std::array<std::string_view, 2> patterns = {"dd.MM.yyyy", "yyyy-MM-dd"};
    DateTime parsed;
    // The text does not match the first pattern, so the second one has to be tried.
    EXPECT_TRUE(DateTime::TryParseExactAny("2025-03-04", patterns, inv, parsed));
    EXPECT_EQ(parsed, Make(2025, 3, 4));
    EXPECT_FALSE(DateTime::TryParseExactAny("03/04/2025", patterns, inv, parsed));
}

TEST_F(DateTimeTest, SavedFormsRoundTrip) {
    const CultureInfo& inv = CultureInfo::Invariant();
    // Whole seconds only, because "G" and "s" write no fraction and could not give it back.
    const DateTime values[] = {Make(2025, 3, 4, 14, 5, 6), Make(2024, 2, 29, 23, 59, 59), Make(1, 1, 1),
                               Make(9999, 12, 31, 23, 59, 59), Make(2000, 10, 9, 8, 7, 6)};
    for (const DateTime& value : values) {
        for (const char* pattern : {"dd/MM/yyyy HH:mm:ss", "dd.MM.yyyy", "yyyy-MM-dd", "o", "s", "G"}) {
            DateTime parsed;
            const std::string text = value.ToString(pattern, inv);
            ASSERT_TRUE(DateTime::TryParseExact(text, pattern, inv, parsed)) << text << " / " << pattern;
            // A pattern keeps the time if it has an "H" or is one of the standard letters used
            // here. The others write only the date, so the value is compared without its time.
            const bool withTime = std::string_view(pattern).find('H') != std::string_view::npos ||
                                  std::string_view(pattern).size() == 1;
            EXPECT_EQ(parsed, withTime ? value : value.Date()) << text << " / " << pattern;
        }
        if (value.Month() == 2 && value.Day() == 29) continue;  // "MMMM dd" reads into this (non-leap) year
        DateTime monthDay;
        ASSERT_TRUE(DateTime::TryParseExact(value.ToString("MMMM dd", inv), "MMMM dd", inv, monthDay));
        // The year is not in the text and comes from the clock, so only month and day can be
        // compared.
        EXPECT_EQ(monthDay.Month(), value.Month());
        EXPECT_EQ(monthDay.Day(), value.Day());
    }
}

TEST_F(DateTimeTest, TextsWithAZoneBecomeLocalTime) {
    const CultureInfo& inv = CultureInfo::Invariant();
    clock.SetUtcOffsetTicks(2 * Hour);
    const DateTime utc = Make(2025, 3, 4, 14, 5, 6, 7).WithKind(DateTimeKind::Utc);
    DateTime parsed;
    ASSERT_TRUE(DateTime::TryParseExact(utc.ToString("o", inv), "o", inv, parsed));
    // 14:05 UTC is 16:05 at the clock's offset of two hours.
    EXPECT_EQ(parsed, Make(2025, 3, 4, 16, 5, 6, 7));
    EXPECT_EQ(parsed.Kind(), DateTimeKind::Local);
    EXPECT_EQ(parsed.ToUniversalTime(), utc);

    ASSERT_TRUE(DateTime::TryParseExact("2025-03-04 14:05:06Z", "u", inv, parsed));
    EXPECT_EQ(parsed, Make(2025, 3, 4, 16, 5, 6));
    ASSERT_TRUE(DateTime::TryParseExact("2025-03-04 14:05 -01:30", "yyyy-MM-dd HH:mm zzz", inv, parsed));
    // 14:05 at -01:30 is 15:35 UTC, and two hours more give 17:35 local time.
    EXPECT_EQ(parsed, Make(2025, 3, 4, 17, 35));
    EXPECT_EQ(parsed.Kind(), DateTimeKind::Local);
}

TEST_F(DateTimeTest, TolerantParseReadsTheCultureAndIsoForms) {
    const CultureInfo& inv = CultureInfo::Invariant();
    const CultureInfo& us = CultureInfo::EnglishUnitedStates();
    const CultureInfo& gb = CultureInfo::EnglishUnitedKingdom();
    const CultureInfo& de = CultureInfo::GermanGermany();
    // The culture decides the order of day and month only when the year comes last; a text that
    // starts with the year is read as year, month, day in any of them. The U.S. culture accepts
    // 14:05 as well as 2:05 PM, and spaces around the text are ignored.
    const TolerantCase cases[] = {
        {"03/04/2025", gb, Make(2025, 4, 3)},  // day first
        {"03/04/2025", us, Make(2025, 3, 4)},  // month first
        {"03/04/2025", inv, Make(2025, 3, 4)},
        {"3/4/25", gb, Make(2025, 4, 3)},
        {"3/4/2025 2:05:06 PM", us, Make(2025, 3, 4, 14, 5, 6)},
        {"3/4/2025 14:05", us, Make(2025, 3, 4, 14, 5)},
        {"04.03.2025 14:05", de, Make(2025, 3, 4, 14, 5)},
        {"Tuesday, March 4, 2025", us, Make(2025, 3, 4)},
        {"4 March 2025", gb, Make(2025, 3, 4)},
        {"2025-03-04", de, Make(2025, 3, 4)},
        {"  2025-03-04 14:05  ", inv, Make(2025, 3, 4, 14, 5)},
        {"2025-03-04T14:05:06.1234567", inv, Make(2025, 3, 4, 14, 5, 6).AddTicks(1'234'567)},
        {"2025/3/4", us, Make(2025, 3, 4)},
        {"14:05", inv, Make(2026, 1, 1, 14, 5)},
        {"2:05 pm", us, Make(2026, 1, 1, 14, 5)},
    };
    for (const auto& c : cases) {
        DateTime parsed;
        ASSERT_TRUE(DateTime::TryParse(c.text, c.culture, parsed)) << c.text << " in '" << c.culture.name << "'";
        EXPECT_EQ(parsed, c.expected) << c.text << " in '" << c.culture.name << "'";
    }

    DateTime parsed;
    ASSERT_TRUE(DateTime::TryParse("2025-03-04T14:05:06+01:00", inv, parsed));
    // The clock's offset is zero in this test, so local time equals UTC: 14:05 at +01:00 becomes
    // 13:05.
    EXPECT_EQ(parsed, Make(2025, 3, 4, 13, 5, 6));
    EXPECT_EQ(parsed.Kind(), DateTimeKind::Local);
    ASSERT_TRUE(DateTime::TryParse("2025-03-04T14:05:06Z", inv, parsed));
    EXPECT_EQ(parsed, Make(2025, 3, 4, 14, 5, 6));

    for (const CultureInfo* culture : {&inv, &us, &gb, &de}) {
        // The day 23 cannot be taken for a month, and the hour 19 is lost if the designator is
        // ignored.
        const DateTime value = Make(2025, 11, 23, 19, 8, 7);
        ASSERT_TRUE(DateTime::TryParse(value.ToString("G", *culture), *culture, parsed)) << culture->name;
        EXPECT_EQ(parsed, value) << culture->name;
    }

    // The British culture reads the day first, so "32/01/2025" fails on the day and "13/13/2025"
    // on the month.
    for (const char* text : {"", "   ", "not a date", "32/01/2025", "2025-02-30", "13/13/2025", "2025-03-04T25:00"}) {
        DateTime kept = Make(1999, 1, 1);
        EXPECT_FALSE(DateTime::TryParse(text, gb, kept)) << text;
        EXPECT_EQ(kept, Make(1999, 1, 1));
    }
}

TEST(CultureInfo, FindsBuiltInCulturesByLocaleName) {
    // Case, "_" or "-", and anything from "." or "@" on do not matter. The addresses are compared,
    // so Find must return the built-in object itself and not an equal copy.
    EXPECT_EQ(CultureInfo::Find("en_GB.UTF-8"), &CultureInfo::EnglishUnitedKingdom());
    EXPECT_EQ(CultureInfo::Find("en-us"), &CultureInfo::EnglishUnitedStates());
    EXPECT_EQ(CultureInfo::Find("de_DE@euro"), &CultureInfo::GermanGermany());
    EXPECT_EQ(CultureInfo::Find("C.UTF-8"), &CultureInfo::Invariant());
    EXPECT_EQ(CultureInfo::Find(""), &CultureInfo::Invariant());
    // An unknown culture gives null, unlike an empty name or "C", which mean the invariant one.
    EXPECT_EQ(CultureInfo::Find("fr-FR"), nullptr);

    ::setenv("LC_ALL", "en_GB.UTF-8", 1);
    // LC_ALL takes precedence over the other locale variables, so the machine's own settings do
    // not affect the result.
    EXPECT_EQ(&CultureInfo::DeviceCultureFromEnvironment(), &CultureInfo::EnglishUnitedKingdom());
    ::setenv("LC_ALL", "fr_FR.UTF-8", 1);
    // The device lookup has to return a reference, so a locale that Find does not know becomes the
    // invariant culture.
    EXPECT_EQ(&CultureInfo::DeviceCultureFromEnvironment(), &CultureInfo::Invariant());
    ::unsetenv("LC_ALL");
}

TEST(CultureInfo, ScopedCurrentCultureRestoresThePreviousOne) {
    // This test does not use the fixture, so it compares with whatever culture is current at the
    // start.
    const CultureInfo& before = CultureInfo::Current();
    {
        ScopedCurrentCulture scope(CultureInfo::EnglishUnitedStates());
        EXPECT_EQ(&CultureInfo::Current(), &CultureInfo::EnglishUnitedStates());
        {
            ScopedCurrentCulture inner(CultureInfo::GermanGermany());
            EXPECT_EQ(&CultureInfo::Current(), &CultureInfo::GermanGermany());
        }
        // The inner scope must bring back the culture of the outer one, not the one from before
        // both.
        EXPECT_EQ(&CultureInfo::Current(), &CultureInfo::EnglishUnitedStates());
    }
    EXPECT_EQ(&CultureInfo::Current(), &before);
}
