#pragma once
// The daily schedule of the catalogue: day numbers count days of the year from the start of the
// year in which the player's schedule begins and go on past 365 into the following years. The
// schedule begins OpenDaysOnStart days before the install (so a new player finds that many days
// of daily pictures already open), or at DailyStartDate ("dd.MM.yyyy") when that is later. The
// day number advances at the install's time of day, not at midnight. Every year counts 365 days.
//
// A daily picture opens on its ClosedForDay, moved into the next year when it lies before the
// schedule's start day within a year.
//
// A clock set back before the install counts as the install's moment: the day number never goes
// below the install's, so the pictures open at the install stay open.

#include <cstdint>
#include <optional>
#include <string_view>

#include "content/catalog/IContentCatalogService.h"
#include "engine/time/DateTime.h"

namespace Tintora::ContentApp {

class DailySchedule final {
public:
    static constexpr std::string_view DailyStartDateFormat = "dd.MM.yyyy";

    // What the day numbers are computed from, read afresh at every query.
    struct Clock {
        Engine::DateTime installDate;
        Engine::DateTime now;
        int32_t openDaysOnStart = 0;
        std::string_view dailyStartDate;
    };

    int InstallDayOfYear(const Clock& clock) const;
    // Fixes the start date on its first call for the rest of the run. A DailyStartDate that is
    // not "dd.MM.yyyy" is logged and the install date is used.
    int DailyStartDayOfYear(const Clock& clock);
    int TotalDaysFromInstall(const Clock& clock) const;
    int TodayDayOfYearTotal(const Clock& clock) const;

    bool IsOpen(const ContentInfo& content, const Clock& clock);
    // The open pictures of a list of daily pictures, newest open day first (pictures of one day
    // keep their list order).
    ContentInfoList OpenDailyList(const ContentInfoList& dailyContent, const Clock& clock);
    // The daily picture whose open day is today's, else the one whose open day came last (the
    // earlier in the list on a tie); null when no day has come.
    const ContentInfo* LastOpened(const ContentInfoList& dailyContent, const Clock& clock);

    // The schedule's log lines, written at the end of a catalogue load.
    void LogDays(const Clock& clock);

private:
    Engine::DateTime ScheduleOrigin(const Clock& clock) const;

    // Unset until the first DailyStartDayOfYear.
    std::optional<Engine::DateTime> _dailyStartDate;
};

}  // namespace Tintora::ContentApp
