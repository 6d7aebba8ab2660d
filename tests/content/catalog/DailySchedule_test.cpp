// The daily schedule's arithmetic: day numbers from the install (moved back by OpenDaysOnStart),
// the day boundary at the install's time of day, the start date, and open days across a year end.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CatalogTestSupport.h"
#include "content/catalog/DailySchedule.h"

namespace {

using Engine::DateTime;
using Tintora::ContentApp::ContentInfo;
using Tintora::ContentApp::ContentInfoList;
using Tintora::ContentApp::DailySchedule;
using Tintora::ContentTests::IdsOf;
using ::testing::ElementsAre;

// Install on 20 January 2025 (not a leap year) at 15:00, schedule moved back 10 days.
const DateTime Install(2025, 1, 20, 15, 0, 0);

DailySchedule::Clock At(const DateTime& now, std::string_view startDate = {}, const DateTime& install = Install) {
    return {.installDate = install, .now = now, .openDaysOnStart = 10, .dailyStartDate = startDate};
}

std::vector<ContentInfo> Pictures(const std::vector<int>& days) {
    std::vector<ContentInfo> pictures;
    for (int day : days) {
        ContentInfo picture;
        picture.ID = "day" + std::to_string(day);
        picture.ClosedForDay = day;
        pictures.push_back(picture);
    }
    return pictures;
}
ContentInfoList Pointers(const std::vector<ContentInfo>& pictures) {
    ContentInfoList list;
    for (const ContentInfo& picture : pictures) list.push_back(&picture);
    return list;
}

TEST(DailyDays, TheDayNumberAdvancesAtTheInstallHourNotAtMidnight) {
    struct Case {
        DateTime now;
        int total;
        int today;
    };
    const Case cases[] = {
        {DateTime(2025, 1, 20, 16, 0, 0), 10, 20},
        {DateTime(2025, 1, 21, 0, 0, 0), 10, 20},
        {DateTime(2025, 1, 21, 14, 59, 0), 10, 20},
        {DateTime(2025, 1, 21, 15, 0, 0), 11, 21},
        // Past 365 into the next year.
        {DateTime(2025, 12, 31, 23, 0, 0), 355, 365},
        {DateTime(2026, 1, 1, 14, 59, 0), 355, 365},
        {DateTime(2026, 1, 1, 15, 0, 0), 356, 366},
        {DateTime(2026, 1, 5, 15, 0, 0), 360, 370},
        // A clock set back before the install counts as the install: the days open then stay.
        {DateTime(2025, 1, 20, 14, 0, 0), 10, 20},
        {DateTime(2023, 12, 16, 15, 0, 0), 10, 20},
    };
    DailySchedule schedule;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.ToString("yyyy-MM-dd HH:mm"));
        EXPECT_EQ(schedule.InstallDayOfYear(At(c.now)), 10);
        EXPECT_EQ(schedule.DailyStartDayOfYear(At(c.now)), 10);
        EXPECT_EQ(schedule.TotalDaysFromInstall(At(c.now)), c.total);
        EXPECT_EQ(schedule.TodayDayOfYearTotal(At(c.now)), c.today);
    }
}

TEST(DailyDays, APictureOpensOnItsDayAtTheInstallHourAndEarlyDaysWaitForNextYear) {
    struct Case {
        int closedForDay;
        DateTime closedAt;
        DateTime openAt;
    };
    const Case cases[] = {
        {15, DateTime(2025, 1, 20, 14, 0, 0), DateTime(2025, 1, 20, 15, 0, 0)},  // open from the start
        {25, DateTime(2025, 1, 25, 14, 59, 0), DateTime(2025, 1, 25, 15, 0, 0)},
        // Day 5 lies before the start day 10: it is moved to 370, the 5th of January next year.
        {5, DateTime(2026, 1, 5, 14, 59, 0), DateTime(2026, 1, 5, 15, 0, 0)},
        // Whole years stay as they are: day 365 is the 31st of December.
        {365, DateTime(2025, 12, 31, 14, 59, 0), DateTime(2025, 12, 31, 15, 0, 0)},
        {730, DateTime(2026, 12, 31, 14, 59, 0), DateTime(2026, 12, 31, 15, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closedForDay);
        DailySchedule schedule;
        ContentInfo picture;
        picture.ClosedForDay = c.closedForDay;
        if (c.closedAt > Install) {
            EXPECT_FALSE(schedule.IsOpen(picture, At(c.closedAt)));
        }
        EXPECT_TRUE(schedule.IsOpen(picture, At(c.openAt)));
    }
}

TEST(DailyDays, AnInstallNearTheYearEndOpensEarlyDaysOfTheNextYear) {
    // Installed 28 December 2025 at 10:00: the schedule starts on 18 December, day 352.
    const DateTime install(2025, 12, 28, 10, 0, 0);
    DailySchedule schedule;
    const auto at = [&](const DateTime& now) { return At(now, {}, install); };
    EXPECT_EQ(schedule.InstallDayOfYear(at(install)), 352);
    EXPECT_EQ(schedule.TodayDayOfYearTotal(at(install)), 362);
    ContentInfo january3;
    january3.ClosedForDay = 3;  // 368 on this schedule
    ContentInfo december20;
    december20.ClosedForDay = 354;
    EXPECT_TRUE(schedule.IsOpen(december20, at(install)));
    EXPECT_FALSE(schedule.IsOpen(january3, at(DateTime(2026, 1, 3, 9, 59, 0))));
    EXPECT_TRUE(schedule.IsOpen(january3, at(DateTime(2026, 1, 3, 10, 0, 0))));
    EXPECT_EQ(schedule.TodayDayOfYearTotal(at(DateTime(2026, 1, 3, 10, 0, 0))), 368);
}

TEST(DailyDays, ALaterStartDateMovesTheStartDayAndAnEarlierOneChangesNothing) {
    const DateTime now(2025, 1, 20, 16, 0, 0);
    DailySchedule later;
    EXPECT_EQ(later.DailyStartDayOfYear(At(now, "01.03.2025")), 50);
    ContentInfo picture;
    picture.ClosedForDay = 60;
    EXPECT_FALSE(later.IsOpen(picture, At(DateTime(2025, 3, 1, 14, 59, 0), "01.03.2025")));
    EXPECT_TRUE(later.IsOpen(picture, At(DateTime(2025, 3, 1, 15, 0, 0), "01.03.2025")));
    picture.ClosedForDay = 15;  // before day 50: 380
    EXPECT_FALSE(later.IsOpen(picture, At(DateTime(2025, 12, 31, 15, 0, 0), "01.03.2025")));

    DailySchedule earlier;
    EXPECT_EQ(earlier.DailyStartDayOfYear(At(now, "01.01.2024")), 10);
    // The start date is fixed at its first use.
    EXPECT_EQ(earlier.DailyStartDayOfYear(At(now, "01.03.2025")), 10);
}

TEST(DailyDays, AStartDateThatIsNotDayMonthYearIsLoggedAndTheInstallDateServes) {
    for (const char* text : {"2025-03-01", "31.02.2025", "soon", "01.03.2025 10:00"}) {
        SCOPED_TRACE(text);
        Engine::LogCapture log;
        DailySchedule schedule;
        EXPECT_EQ(schedule.DailyStartDayOfYear(At(Install, text)), 10);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    }
}

TEST(DailyDays, TheDailyListHoldsTheOpenDaysNewestFirst) {
    const std::vector<ContentInfo> pictures = Pictures({12, 18, 3, 20, 21});
    DailySchedule schedule;
    // Today is 20 and the start day 10: 3 moves to 368 and 21 has not come.
    EXPECT_THAT(IdsOf(schedule.OpenDailyList(Pointers(pictures), At(DateTime(2025, 1, 20, 16, 0, 0)))),
                ElementsAre("day20", "day18", "day12"));
}

TEST(DailyDays, TheLastOpenedPictureIsTodaysElseTheLatestDayThatCame) {
    DailySchedule schedule;
    const auto today20 = At(DateTime(2025, 1, 20, 16, 0, 0));
    const std::vector<ContentInfo> some = Pictures({12, 18, 25});
    EXPECT_EQ(schedule.LastOpened(Pointers(some), today20)->ID, "day18");
    const std::vector<ContentInfo> withToday = Pictures({12, 20, 18, 20});
    EXPECT_EQ(schedule.LastOpened(Pointers(withToday), today20), &withToday[1]);
    const std::vector<ContentInfo> ties = Pictures({18, 18});
    EXPECT_EQ(schedule.LastOpened(Pointers(ties), today20), &ties[0]);
    const std::vector<ContentInfo> future = Pictures({25, 30});
    EXPECT_EQ(schedule.LastOpened(Pointers(future), today20), nullptr);
}

}  // namespace
