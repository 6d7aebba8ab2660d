/*
 * Computes the player's running day number from the install date and the current time, and opens a
 * daily picture once that number reaches the picture's normalized day. The queries share one rule:
 * today's number comes from TodayDayOfYearTotal, and a picture's day is normalized against
 * DailyStartDayOfYear. The caller passes the clock each time; the one value kept between calls is
 * _dailyStartDate, which the first query that needs it fixes.
 */
#include "content/catalog/DailySchedule.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/time/Culture.h"

namespace Tintora::ContentApp {

Engine::DateTime DailySchedule::ScheduleOrigin(const Clock& clock) const {
    return clock.installDate.AddDays(-static_cast<double>(clock.openDaysOnStart));
}

int DailySchedule::InstallDayOfYear(const Clock& clock) const { return ScheduleOrigin(clock).DayOfYear(); }

int DailySchedule::DailyStartDayOfYear(const Clock& clock) {
    if (!_dailyStartDate) {
        Engine::DateTime start = clock.installDate;
        if (!clock.dailyStartDate.empty() &&
            !Engine::DateTime::TryParseExact(clock.dailyStartDate, DailyStartDateFormat, Engine::CultureInfo::Invariant(),
                                             start)) {
            Engine::Log::Error("ContentCatalogMonolithService: DailyStartDate '" + std::string(clock.dailyStartDate) +
                               "' is not " + std::string(DailyStartDateFormat) +
                               "; the schedule starts from the install date");
        }
        _dailyStartDate = start;
    }
    // The later date wins, so a configured start before the install has no effect.
    const Engine::DateTime base = std::max(*_dailyStartDate, clock.installDate);
    // The shift can cross a year's start: an install on 3 January with 5 open days gives 29
    // December, day 363 when that year has 365 days.
    return base.AddDays(-static_cast<double>(clock.openDaysOnStart)).DayOfYear();
}

int DailySchedule::TotalDaysFromInstall(const Clock& clock) const {
    // The game ran at its install, so a clock that reads earlier is wrong: it counts as the
    // install itself, and the days a new player found open stay open.
    const Engine::DateTime now = std::max(clock.now, clock.installDate);
    // Measured from the origin, so the open days are already in the count: with 5 of them the
    // result is 5 at the install and 6 after 36 hours.
    const double days = (now - ScheduleOrigin(clock)).TotalDays();
    return static_cast<int>(std::floor(static_cast<float>(days)));
}

int DailySchedule::TodayDayOfYearTotal(const Clock& clock) const {
    return InstallDayOfYear(clock) + TotalDaysFromInstall(clock);
}

bool DailySchedule::IsOpen(const ContentInfo& content, const Clock& clock) {
    // NotDaily passes through normalization as -1, so such a picture is open whenever the day
    // number is positive.
    return TodayDayOfYearTotal(clock) >= NormalizedScheduleDay(content.ClosedForDay, DailyStartDayOfYear(clock));
}

ContentInfoList DailySchedule::OpenDailyList(const ContentInfoList& dailyContent, const Clock& clock) {
    const int today = TodayDayOfYearTotal(clock);
    const int startDay = DailyStartDayOfYear(clock);
    // The normalized day is kept for sorting, because ClosedForDay alone misorders a year change:
    // with start day 363, day 2 becomes 367 and belongs ahead of 364.
    std::vector<std::pair<int32_t, const ContentInfo*>> open;
    for (const ContentInfo* content : dailyContent) {
        const int32_t day = NormalizedScheduleDay(content->ClosedForDay, startDay);
        if (today >= day) open.emplace_back(day, content);
    }
    std::stable_sort(open.begin(), open.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    ContentInfoList list;
    list.reserve(open.size());
    for (const auto& [day, content] : open) list.push_back(content);
    return list;
}

const ContentInfo* DailySchedule::LastOpened(const ContentInfoList& dailyContent, const Clock& clock) {
    const int today = TodayDayOfYearTotal(clock);
    const int startDay = DailyStartDayOfYear(clock);
    const ContentInfo* candidate = nullptr;
    int32_t candidateDay = 0;
    for (const ContentInfo* content : dailyContent) {
        const int32_t day = NormalizedScheduleDay(content->ClosedForDay, startDay);
        // An exact match ends the search; otherwise the loop goes on for the nearest past day.
        // With today 368 and days 364, 367 and 370 the result is 367.
        if (day == today) return content;
        if (day > today) continue;
        if (!candidate || day > candidateDay) {
            candidate = content;
            candidateDay = day;
        }
    }
    return candidate;
}

// Not const, because DailyStartDayOfYear may fix the start date here.
void DailySchedule::LogDays(const Clock& clock) {
    using Engine::Format;
    Engine::Log::Info(Format("ContentCatalogMonolithService InstallDate = {0}", clock.installDate));
    Engine::Log::Info(Format("ContentCatalogMonolithService OpenDaysOnStart = {0}", clock.openDaysOnStart));
    Engine::Log::Info(Format("ContentCatalogMonolithService InstallDayOfYear = {0}", InstallDayOfYear(clock)));
    Engine::Log::Info(Format("ContentCatalogMonolithService DailyStartDayOfYear = {0}", DailyStartDayOfYear(clock)));
    Engine::Log::Info(Format("ContentCatalogMonolithService TotalDaysFromInstall = {0}", TotalDaysFromInstall(clock)));
    Engine::Log::Info(Format("ContentCatalogMonolithService TodayDayOfYearTotal = {0}", TodayDayOfYearTotal(clock)));
}

}  // namespace Tintora::ContentApp
