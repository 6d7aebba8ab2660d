/*
 * Checks the reading, writing and repair of saved dates, and the formatting of durations. The date
 * tests run on a clock that stands still and select a culture wherever the result depends on one,
 * so neither the machine's time nor its region affects them. Reading goes from strict patterns to
 * the culture, and saved dates also get a second reading with day and month exchanged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/dates/DateTimeFormat.h"
#include "core/dates/DateUtils.h"
#include "engine/Log.h"
#include "engine/text/NumberText.h"
#include "engine/time/Clock.h"
#include "engine/time/Culture.h"
#include "engine/time/DateTime.h"

using Engine::CultureInfo;
using Engine::DateTime;
using Engine::LogCapture;
using Engine::LogLevel;
using Tintora::Core::DateTimeFormat;
using Tintora::Core::DateUtils;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr int64_t OneHour = Engine::TicksPerHour;

// Local now is 10 March 2025 12:00:00, one hour ahead of UTC.
class SavedDates : public ::testing::Test {
protected:
    SavedDates() {
        clock.SetUtcOffsetTicks(OneHour);
        // The clock is set in UTC, so the offset is taken off: 12:00 local is 11:00 UTC.
        clock.SetUtcNowTicks(LocalNow().Ticks() - OneHour);
    }
    static DateTime LocalNow() { return DateTime(2025, 3, 10, 12, 0, 0); }

    Engine::SteppedClock clock;
    // Declared after the clock it refers to, so it is destroyed first.
    Engine::ScopedCurrentClock clockScope{clock};
    LogCapture log;
};

TEST_F(SavedDates, NowIsLocalTimeDayFirstWithInvariantDigits) {
    // 13:07:09 UTC plus the one-hour offset gives 14:07:09. The German culture would write dots,
    // so the slashes show that the culture is not used.
    clock.SetUtcNowTicks(DateTime(2024, 3, 5, 13, 7, 9).Ticks());
    const Engine::ScopedCurrentCulture german(CultureInfo::GermanGermany());
    EXPECT_EQ(DateUtils::Now(), "05/03/2024 14:07:09");
}

TEST_F(SavedDates, TryParseTakesDayFirstBeforeMonthFirstThenTheDeviceCulture) {
    struct Case {
        const char* text;
        const CultureInfo& culture;
        DateTime expected;
    };
    // "05/03" fits day first and means 5 March even under the American culture. "03/25" has no
    // month 25, so month first is tried and gives 25 March even under the British one.
    const Case cases[] = {
        {"05/03/2024 14:07:09", CultureInfo::EnglishUnitedStates(), DateTime(2024, 3, 5, 14, 7, 9)},
        {"03/25/2024 14:07:09", CultureInfo::EnglishUnitedKingdom(), DateTime(2024, 3, 25, 14, 7, 9)},
        {"25-03-2024 14:07:09", CultureInfo::EnglishUnitedStates(), DateTime(2024, 3, 25, 14, 7, 9)},
        {"03-25-2024 14:07:09", CultureInfo::EnglishUnitedKingdom(), DateTime(2024, 3, 25, 14, 7, 9)},
        // One-digit fields and surrounding blanks fit no strict pattern: the culture decides.
        {"5/3/2024 14:07:09", CultureInfo::EnglishUnitedStates(), DateTime(2024, 5, 3, 14, 7, 9)},
        {"5/3/2024 14:07:09", CultureInfo::EnglishUnitedKingdom(), DateTime(2024, 3, 5, 14, 7, 9)},
        {" 05/03/2024 14:07:09", CultureInfo::EnglishUnitedStates(), DateTime(2024, 5, 3, 14, 7, 9)},
        {"5.3.2024 14:07:09", CultureInfo::GermanGermany(), DateTime(2024, 3, 5, 14, 7, 9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + c.culture.name);
        const Engine::ScopedCurrentCulture culture(c.culture);
        DateTime result;
        EXPECT_TRUE(DateUtils::TryParse(c.text, result));
        EXPECT_EQ(result, c.expected);
    }
    // Falling through to a later pattern or to the culture is not logged.
    EXPECT_THAT(log.Messages(), IsEmpty());
}

TEST_F(SavedDates, TryParseFailsWithNowForEmptyAndTheMinimumForUnreadable) {
    DateTime result;
    EXPECT_FALSE(DateUtils::TryParse("", result));
    // Comparing with a second reading of the clock works because the clock moves only when it is
    // set.
    EXPECT_EQ(result, DateTime::Now());
    EXPECT_THAT(log.Messages(LogLevel::Warning),
                ElementsAre("DateUtils, value null or empty, defaultDateTime: 10/03/2025 12:00:00"));

    // In the second text neither 32 nor 13 can be a month, so no order of the fields helps. The
    // result is overwritten on failure too, with the minimum date here and with now for an empty
    // text, so callers must look at the returned flag.
    for (const char* text : {"abc", "32/13/2024 10:00:00"}) {
        SCOPED_TRACE(text);
        const Engine::ScopedCurrentCulture british(CultureInfo::EnglishUnitedKingdom());
        // Drops the messages of the previous text, since the check below expects a single error.
        log.Clear();
        EXPECT_FALSE(DateUtils::TryParse(text, result));
        EXPECT_EQ(result, DateTime::MinValue());
        EXPECT_THAT(log.Messages(LogLevel::Error), ElementsAre("DateUtils, Not support format, value: " + std::string(text)));
    }
}

TEST_F(SavedDates, ParseIsStrictlyDayFirst) {
    EXPECT_EQ(DateUtils::Parse("05/03/2024 14:07:09"), DateTime(2024, 3, 5, 14, 7, 9));
    // Texts that TryParse can still read are refused here: month first, one-digit fields, a
    // trailing blank. An empty text also counts as an error, where TryParse just warns.
    for (const char* text : {"03/25/2024 14:07:09", "5/3/2024 14:07:09", "05/03/2024 14:07:09 ", ""}) {
        SCOPED_TRACE(text);
        log.Clear();
        EXPECT_EQ(DateUtils::Parse(text), std::nullopt);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    }
}

TEST_F(SavedDates, ReadIntegerTakesASignedDecimalWithBlanksAround) {
    struct Case {
        const char* text;
        std::optional<int64_t> expected;
    };
    // Both ends of the 64-bit range are accepted, and one step beyond either end gives no value
    // instead of wrapping around. A sign needs digits after it, and a second sign is refused.
    const Case cases[] = {
        {"638500000000000000", 638500000000000000}, {" -5\t", -5}, {"+7", 7},
        {"9223372036854775807", INT64_MAX},          {"-9223372036854775808", INT64_MIN},
        {"9223372036854775808", std::nullopt},       {"-9223372036854775809", std::nullopt},
        {"", std::nullopt},                          {"+", std::nullopt},
        {"1 2", std::nullopt},                       {"12a", std::nullopt},
        {"0x10", std::nullopt},                      {"--1", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DateTimeFormat::ReadInteger(c.text), c.expected);
    }
}

TEST_F(SavedDates, ParseSavedDateReadsTicksAndRepairsSwappedTexts) {
    const DateTime may13 = DateTime(2024, 5, 13, 10, 0, 0);
    const DateTime march5 = DateTime(2025, 3, 5, 10, 0, 0);
    struct Case {
        std::string text;
        const CultureInfo& culture;
        DateTime expected;
        // True when the date came from exchanging the first two fields. It stays false when now is
        // used as the substitute.
        bool swapped;
    };
    // The expectations depend on the fixture's date. Under the American culture "05/03/2025" is 3
    // May, which lies after 10 March, so the exchanged reading, 5 March, wins. "13/05/2024" has no
    // month 13 and is exchanged for that reason. A text that fits a 64-bit integer is taken as
    // ticks, so "0" is the minimum date.
    const Case cases[] = {
        {Engine::NumberText::FromInt64(may13.Ticks()), CultureInfo::EnglishUnitedStates(), may13, false},
        {" +" + Engine::NumberText::FromInt64(may13.Ticks()) + " ", CultureInfo::Invariant(), may13, false},
        {"0", CultureInfo::Invariant(), DateTime::MinValue(), false},
        // Month first reads a day-first text as a date to come: the swapped reading is taken.
        {"05/03/2025 10:00:00", CultureInfo::EnglishUnitedStates(), march5, true},
        {"03/05/2025 10:00:00", CultureInfo::EnglishUnitedStates(), march5, false},
        {"13/05/2024 10:00:00", CultureInfo::EnglishUnitedStates(), may13, true},
        {"05/03/2025 10:00:00", CultureInfo::EnglishUnitedKingdom(), march5, false},
        {"03/05/2025 10:00:00", CultureInfo::EnglishUnitedKingdom(), march5, true},
        {"05.03.2025 10:00:00", CultureInfo::GermanGermany(), march5, false},
        {"03.05.2025 10:00:00", CultureInfo::GermanGermany(), march5, true},
        // In the future both ways, or unreadable both ways: now.
        {"12/31/2025 10:00:00", CultureInfo::EnglishUnitedStates(), LocalNow(), false},
        {"abc", CultureInfo::EnglishUnitedStates(), LocalNow(), false},
        {"99999999999999999999", CultureInfo::EnglishUnitedStates(), LocalNow(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " in " + c.culture.name);
        const Engine::ScopedCurrentCulture culture(c.culture);
        const auto read = DateTimeFormat::ParseSavedDate(c.text);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->date, c.expected);
        EXPECT_EQ(read->swapped, c.swapped);
    }
    EXPECT_THAT(log.Messages(), IsEmpty());
}

TEST_F(SavedDates, ParseSavedDateGivesNothingForTicksOutsideTheDateRange) {
    // One tick past the last valid date. It still fits in 64 bits, so it is read as ticks and
    // rejected for its range, and now is not used as a substitute.
    const std::string tooLate = Engine::NumberText::FromInt64(DateTime::MaxTicks + 1);
    for (const std::string& text : {std::string("-1"), tooLate}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(DateTimeFormat::ParseSavedDate(text), std::nullopt);
    }
    EXPECT_EQ(DateTimeFormat::ParseSavedDate(Engine::NumberText::FromInt64(DateTime::MaxTicks))->date,
              DateTime::MaxValue());
}

TEST(DateStringFix, SwapsTheFirstTwoFieldsOnTheFirstSymbolFound) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // At least three fields are needed, so "13/05" stays as it is. The dot is tried before the
    // slash: in "13.05.2024 10/00/00" the date is exchanged and the time is left alone. Empty
    // fields count, so "a//b" has the fields a, empty and b and becomes "/a/b".
    const Case cases[] = {
        {"13/05/2024 10:00:00", "05/13/2024 10:00:00"},
        {"13/05", "13/05"},
        {"13.05.2024 10:00:00", "05.13.2024 10:00:00"},
        {"13.05.2024 10/00/00", "05.13.2024 10/00/00"},
        {"13\\05\\2024", "05\\13\\2024"},
        {"a//b", "/a/b"},
        {"2024-05-13 10:00:00", "2024-05-13 10:00:00"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DateTimeFormat::TryFixDateString(c.text), c.expected);
    }
    // The dash is not among the default symbols and has to be passed in. The three-field rule
    // holds for it too.
    EXPECT_EQ(DateTimeFormat::TryFixDateString("13-05-2024", '-'), "05-13-2024");
    EXPECT_EQ(DateTimeFormat::TryFixDateString("13-05", '-'), "13-05");
}

TEST(DurationTexts, ShowTwoDigitFieldsAndDropTheLargerUnit) {
    struct Case {
        int seconds;
        const char* minutesSeconds;
        const char* hoursMinutesSeconds;
    };
    // 90061 seconds. The day is dropped in both formats, and the shorter one drops the hour as
    // well. In the same way 3725 seconds, 1 h 2 min 5 s, shows as "02:05" or "01:02:05".
    const int oneDayOneHourOneMinuteOneSecond = 86400 + 3600 + 60 + 1;
    const Case cases[] = {
        {0, "00:00", "00:00:00"},
        {59, "00:59", "00:00:59"},
        {3725, "02:05", "01:02:05"},
        {3599, "59:59", "00:59:59"},
        {86399, "59:59", "23:59:59"},
        {oneDayOneHourOneMinuteOneSecond, "01:01", "01:01:01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(DateTimeFormat::SecondsToTime(c.seconds), c.minutesSeconds);
        EXPECT_EQ(DateTimeFormat::SecondsToTimeHMS(c.seconds), c.hoursMinutesSeconds);
    }
}

}  // namespace
