/*
 * Checks what the user info service remembers from one run of the game to the next: launch dates,
 * session and day counts, the user id, the player name and the deep link. A test plays one or more
 * launches, and each launch ends the old run, starts a new one at a chosen local time and loads a
 * new service. The save document and the preference folder belong to the fixture and carry the
 * facts over. Launch facts reach the document when EndLaunch writes it, so a test that needs them
 * later must call it before the next launch.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "core/dates/DateTimeFormat.h"
#include "core/services/ServiceLocator.h"
#include "core/user/UserInfoServiceLocal.h"
#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/SceneObject.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Preferences.h"
#include "engine/text/NumberText.h"
#include "engine/time/Clock.h"
#include "engine/time/Culture.h"
#include "engine/time/DateTime.h"
#include "support/FakeSaveService.h"
#include "support/SteppedLoop.h"
#include "support/TestPaths.h"

using Engine::CultureInfo;
using Engine::DateTime;
using Engine::LogCapture;
using Engine::LogLevel;
using Tintora::Core::IUserInfoService;
using Tintora::Core::ServiceLocator;
using Tintora::Core::UserInfoServiceLocal;
using Tintora::CoreTests::FakeSaveDocument;
using Tintora::CoreTests::FakeSaveService;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;

namespace {

// Serves both as the clock's offset and in the conversion from local time to UTC, which must agree
// for the local dates to come out right.
constexpr int64_t TwoHours = 2 * Engine::TicksPerHour;

// Dates are stored as their tick count in decimal text, the form the expected values are compared
// in.
std::string Ticks(const DateTime& date) { return Engine::NumberText::FromInt64(date.Ticks()); }

// Each launch is a fresh run of the game with a new user info service and save service over
// the same stored document and preference folder. Local time is two hours ahead of UTC.
class UserInfoLaunches : public ::testing::Test {
protected:
    UserInfoLaunches() { clock.SetUtcOffsetTicks(TwoHours); }
    ~UserInfoLaunches() override {
        // The world is taken down before the run it lives in, in the same order as between two
        // launches.
        _world.reset();
        _run.reset();
    }

    // The clock holds UTC: for 09:00 local it is set to 07:00.
    void SetLocalNow(const DateTime& local) { clock.SetUtcNowTicks(local.Ticks() - TwoHours); }

    // Starts a run at the local time with the service bound and resolved as the loader does.
    UserInfoServiceLocal& Prepare(const DateTime& localNow, bool withSaveService = true) {
        _world.reset();
        _run.reset();
        // The old world and run are gone before the new run begins, and the new world is made
        // inside it. Settings that belong to the run, such as the folder below, have to follow
        // this line.
        _run.emplace();
        Engine::PersistentFolder::Set(prefsDir.Path());
        SetLocalNow(localNow);
        _world = std::make_unique<TestSupport::SteppedLoop>();
        // The old save service was destroyed with its world, so the pointer must not keep its
        // address when this launch has none.
        save = nullptr;
        if (withSaveService) {
            save = &_world->Create("Save").AddComponent<FakeSaveService>();
            save->UseDocument(document);
            // The save service is ready before the user info service is created and resolved
            // against it.
            save->Load();
        }
        auto& info = _world->Create("UserInfo").AddComponent<UserInfoServiceLocal>();
        info.MarkAsLoadedByLoader();
        ServiceLocator::ResolveServicesInComponent(info, false);
        // Drops the lines of the setup, so the tests compare just what the service writes from
        // here on.
        log.Clear();
        return info;
    }
    UserInfoServiceLocal& Launch(const DateTime& localNow, bool withSaveService = true) {
        UserInfoServiceLocal& info = Prepare(localNow, withSaveService);
        info.Load();
        return info;
    }
    // The write that the next save request of any service makes before the run ends.
    void EndLaunch() {
        // The pointer is null in a launch without a save service; then there is nothing to write.
        if (save) save->WriteDocument();
    }
    void StoreOldSave(const std::string& install, const std::string& previous) {
        // Puts the entry straight into the document, with 4 sessions and 3 playing days, so one
        // more launch gives 5 sessions, and 4 days if the day differs. It replaces the whole
        // entry, so changes to single fields must come after it.
        document.root["UserInfoServiceLocal"] = {
            {"InstallDate", install}, {"PreviousLaunchDate", previous}, {"SessionCount", 4}, {"PlayingDaysCount", 3}};
    }

    TestSupport::TempDir prefsDir;
    Engine::SteppedClock clock;
    // Makes the stepped clock the current one while the fixture lives. It is declared after the
    // clock, and so is destroyed before it.
    Engine::ScopedCurrentClock clockScope{clock};
    FakeSaveDocument document;
    // Not owned: the component belongs to the world and changes with each launch.
    FakeSaveService* save = nullptr;
    LogCapture log;

private:
    std::optional<Engine::RunContext> _run;
    std::unique_ptr<TestSupport::SteppedLoop> _world;
};

TEST_F(UserInfoLaunches, CountsSessionsAndDistinctDaysOfTheYear) {
    struct Case {
        const char* what;
        DateTime localNow;
        int sessions;
        int playingDays;
    };
    const DateTime installed(2025, 3, 10, 9, 0, 0);
    // The fifth case falls on the same day of the year as the fourth, 11 March, so the day count
    // stays at 2 although a year has passed. The day after it counts again and gives 3.
    const Case cases[] = {
        {"first run", installed, 0, 1},
        {"same day", DateTime(2025, 3, 10, 21, 30, 0), 1, 1},
        // 01:00 local is still the day before in UTC: the local day counts.
        {"next day", DateTime(2025, 3, 11, 1, 0, 0), 2, 2},
        {"next day again", DateTime(2025, 3, 11, 23, 59, 59), 3, 2},
        {"one year later", DateTime(2026, 3, 11, 8, 0, 0), 4, 2},
        {"a day later", DateTime(2026, 3, 12, 8, 0, 0), 5, 3},
    };
    // A first run has no earlier launch and reports its own time as the previous one.
    DateTime previousLaunch = installed;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserInfoServiceLocal& info = Launch(c.localNow);
        EXPECT_TRUE(info.IsLoaded());
        EXPECT_EQ(info.IsFirstLaunch(), c.sessions == 0);
        EXPECT_EQ(info.SessionCount(), c.sessions);
        EXPECT_EQ(info.PlayingDaysCount(), c.playingDays);
        EXPECT_EQ(info.InstallDate(), installed);
        EXPECT_EQ(info.PreviousLaunchDate(), previousLaunch);
        // The saved data already holds the current launch for the next run to read, while
        // PreviousLaunchDate still answers with the earlier one.
        EXPECT_EQ(info.SaveVO().PreviousLaunchDate, Ticks(c.localNow));
        // Loading changes the saved data but asks for no save; the facts go out with the next
        // write.
        EXPECT_EQ(save->SaveRequests(), 0);
        EXPECT_THAT(log.Messages(), ElementsAre("UserInfoServiceLocal: Load"));
        EndLaunch();
        previousLaunch = c.localNow;
    }
    // Fixes the stored form: names, their order, dates as text and counts as numbers. A name that
    // was not set has no entry.
    EXPECT_EQ(document.root["UserInfoServiceLocal"].dump(),
              R"({"InstallDate":")" + Ticks(installed) + R"(","PreviousLaunchDate":")" +
                  Ticks(DateTime(2026, 3, 12, 8, 0, 0)) + R"(","SessionCount":5,"PlayingDaysCount":3})");
}

TEST_F(UserInfoLaunches, TheServiceIsBoundUnderItsInterface) {
    UserInfoServiceLocal& info = Launch(DateTime(2025, 3, 10, 9, 0, 0));
    // The fixture does not bind the interface, so this entry comes from the service itself.
    EXPECT_EQ(ServiceLocator::Get<IUserInfoService>(), &info);
}

// Day and month are swapped in both dates or in neither. A pair that cannot be read, or is out of
// order, both as it stands and swapped, starts afresh with now.
TEST_F(UserInfoLaunches, OldDateTextsAreRepairedIntoTicksOrStartedAfresh) {
    const DateTime now(2025, 3, 10, 12, 0, 0);
    const DateTime may13(2024, 5, 13, 10, 0, 0);
    const DateTime may20(2024, 5, 20, 9, 0, 0);
    struct Case {
        const char* what;
        const CultureInfo& culture;
        std::string install;
        std::string previous;
        DateTime expectedInstall;
        DateTime expectedPrevious;
    };
    // In the month-first region, 20/05 is readable only when swapped, so 12/05 is swapped with it
    // and means 12 May. With 05/13 beside it, the swap would give month 13, and both become now.
    // In the day-first region, 03/05 and 04/03 read as 3 May and 4 March, which is the wrong
    // order; swapped they are 5 March and 3 April. For -5 just the previous launch becomes now,
    // and the install date is still repaired.
    const Case cases[] = {
        {"both day first in a month-first region", CultureInfo::EnglishUnitedStates(), "13/05/2024 10:00:00",
         "20/05/2024 09:00:00", may13, may20},
        {"both month first with dots in a day-first region", CultureInfo::GermanGermany(), "05.13.2024 10:00:00",
         "05.20.2024 09:00:00", may13, may20},
        {"read as they are", CultureInfo::EnglishUnitedKingdom(), "13/05/2024 10:00:00", "20/05/2024 09:00:00",
         may13, may20},
        {"previous launch swapped, install readable both ways", CultureInfo::EnglishUnitedStates(),
         "12/05/2024 10:00:00", "20/05/2024 09:00:00", DateTime(2024, 5, 12, 10, 0, 0), may20},
        {"previous launch swapped, install not readable swapped", CultureInfo::EnglishUnitedStates(),
         "05/13/2024 10:00:00", "20/05/2024 09:00:00", now, now},
        {"in order only when both are swapped", CultureInfo::EnglishUnitedKingdom(), "03/05/2024 10:00:00",
         "04/03/2024 09:00:00", DateTime(2024, 3, 5, 10, 0, 0), DateTime(2024, 4, 3, 9, 0, 0)},
        {"install after the previous launch", CultureInfo::EnglishUnitedStates(), "05/20/2024 10:00:00",
         "05/13/2024 09:00:00", now, now},
        {"unreadable", CultureInfo::EnglishUnitedStates(), "abc", "", now, now},
        {"previous launch out of the tick range", CultureInfo::EnglishUnitedStates(), "13/05/2024 10:00:00", "-5",
         may13, now},
        {"ticks already", CultureInfo::Invariant(), Ticks(may13), Ticks(may20), may13, may20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The old entry has to be in the document before Prepare loads the save service from it.
        StoreOldSave(c.install, c.previous);
        // The device's culture belongs to the run, which Prepare starts.
        UserInfoServiceLocal& info = Prepare(now);
        const Engine::ScopedCurrentCulture culture(c.culture);
        // Runs while the case's culture is current, because the texts are read by the rules of
        // that region.
        info.Load();
        EXPECT_TRUE(info.IsLoaded());
        EXPECT_EQ(info.SessionCount(), 5);
        EXPECT_EQ(info.SaveVO().InstallDate, Ticks(c.expectedInstall));
        EXPECT_EQ(info.InstallDate(), c.expectedInstall);
        EXPECT_EQ(info.PreviousLaunchDate(), c.expectedPrevious);
        // A previous launch replaced by now falls on today, so the 3 stored days stay. Any other
        // date in the table is a different day and makes 4. The session count rises to 5 either
        // way.
        EXPECT_EQ(info.PlayingDaysCount(), c.expectedPrevious == now ? 3 : 4);
        EXPECT_THAT(log.Messages(), ElementsAre("UserInfoServiceLocal: Load"));
    }
}

TEST_F(UserInfoLaunches, AnInstallDateOutsideTheTickRangeReadsAsNowAndStaysFixed) {
    const DateTime now(2025, 3, 10, 12, 0, 0);
    // One tick past the largest date: still a readable number, but not one a date can hold.
    const std::string tooLate = Engine::NumberText::FromInt64(DateTime::MaxTicks + 1);
    StoreOldSave(tooLate, Ticks(DateTime(2025, 3, 9, 12, 0, 0)));
    UserInfoServiceLocal& info = Launch(now);
    EXPECT_TRUE(info.IsLoaded());
    EXPECT_EQ(info.InstallDate(), now);
    EXPECT_THAT(log.Messages(LogLevel::Error),
                ElementsAre("UserInfoServiceLocal: the install date " + tooLate + " is outside the date range, now is taken"));
    // An hour later the answer is the same and there is no second error, so the replacement is
    // kept and not worked out anew with each call.
    clock.AdvanceSeconds(3600);
    EXPECT_EQ(info.InstallDate(), now);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(UserInfoLaunches, TheInstallDateReadBeforeLoadIsNowForTheWholeRun) {
    Launch(DateTime(2025, 3, 10, 9, 0, 0));
    EndLaunch();
    const DateTime later(2025, 3, 12, 9, 0, 0);
    UserInfoServiceLocal& info = Prepare(later);
    // Nothing is loaded yet, so the answer is now. It then stands for the run, even though the
    // document loaded afterwards holds 10 March; the session count of 1 shows that the document
    // was read.
    EXPECT_EQ(info.InstallDate(), later);
    info.Load();
    EXPECT_EQ(info.InstallDate(), later);
    EXPECT_EQ(info.SessionCount(), 1);
}

TEST_F(UserInfoLaunches, TheUserIdIsCreatedOnceAndReadInLaterRuns) {
    UserInfoServiceLocal& first = Launch(DateTime(2025, 3, 10, 9, 0, 0));
    // The first request creates the id. Asking again gives the same text, and the player stays new
    // for the rest of this run.
    const std::string id = first.UserID();
    EXPECT_THAT(id, MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    EXPECT_TRUE(first.IsNewPlayer());
    EXPECT_EQ(first.UserID(), id);
    EXPECT_TRUE(first.IsNewPlayer());
    EXPECT_EQ(Engine::Preferences::GetString("TDLSDK_USER_ID"), id);
    // The id is kept in the preferences and not in the save document, so no save is requested.
    EXPECT_EQ(save->SaveRequests(), 0);
    // Writes the preferences to the folder that the next launch reads, before that launch ends
    // this run.
    ASSERT_TRUE(Engine::Preferences::Save());

    UserInfoServiceLocal& second = Launch(DateTime(2025, 3, 11, 9, 0, 0));
    // Asked before UserID on purpose: the answer must come from the stored id and not depend on an
    // earlier call.
    EXPECT_FALSE(second.IsNewPlayer());
    EXPECT_EQ(second.UserID(), id);
    // The static function makes a new id and does not return the stored one.
    EXPECT_NE(UserInfoServiceLocal::GenerateUserID(), id);
}

TEST_F(UserInfoLaunches, IsNewPlayerCreatesTheIdWhenAskedFirst) {
    UserInfoServiceLocal& info = Launch(DateTime(2025, 3, 10, 9, 0, 0));
    // Loading alone creates no id; the question on the next line does.
    EXPECT_FALSE(Engine::Preferences::HasKey("TDLSDK_USER_ID"));
    EXPECT_TRUE(info.IsNewPlayer());
    EXPECT_TRUE(Engine::Preferences::HasKey("TDLSDK_USER_ID"));
}

TEST_F(UserInfoLaunches, OnlyAChangedPlayerNameIsStoredAndSaved) {
    UserInfoServiceLocal& first = Launch(DateTime(2025, 3, 10, 9, 0, 0));
    EXPECT_EQ(first.PlayerName(), "");
    // An unset name reads as empty, so setting an empty one is no change.
    first.SetPlayerName("");
    EXPECT_EQ(save->SaveRequests(), 0);
    first.SetPlayerName("Ann");
    EXPECT_EQ(save->SaveRequests(), 1);
    first.SetPlayerName("Ann");
    EXPECT_EQ(save->SaveRequests(), 1);
    EXPECT_EQ(document.root["UserInfoServiceLocal"]["Name"], "Ann");

    // No EndLaunch is needed before this: the save requested by the changed name has already put
    // it into the document.
    UserInfoServiceLocal& second = Launch(DateTime(2025, 3, 11, 9, 0, 0));
    EXPECT_EQ(second.PlayerName(), "Ann");
    second.SetPlayerName("Ann");
    // The count starts again with this launch's own save service, so 0 means that the stored name
    // was recognised as equal.
    EXPECT_EQ(save->SaveRequests(), 0);
}

TEST_F(UserInfoLaunches, TheDebugDeepLinkIsTakenOnlyInAnEditorRunWithoutALink) {
    struct Case {
        bool editorRun;
        const char* deepLink;
        const char* expected;
    };
    // A real link wins even in an editor run, and outside the editor an empty link stays empty.
    const Case cases[] = {
        {true, "", "debug://album/3"},
        {true, "push://picture/7", "push://picture/7"},
        {false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.deepLink) + (c.editorRun ? " in the editor" : ""));
        // Set before the service is prepared and loaded, so the whole launch runs under the case's
        // setting.
        Engine::Log::SetEditorRun(c.editorRun);
        UserInfoServiceLocal& info = Prepare(DateTime(2025, 3, 10, 9, 0, 0));
        info.SetDebugDeepLink("debug://album/3");
        info.SetDeepLink(c.deepLink);
        info.Load();
        EXPECT_EQ(info.DeepLink(), c.expected);
    }
    // The setting is static and outlasts the test, so it is put back to false whatever the last
    // case used.
    Engine::Log::SetEditorRun(false);
}

TEST_F(UserInfoLaunches, WithoutASaveServiceTheFactsLiveForThisRunOnly) {
    UserInfoServiceLocal& info = Launch(DateTime(2025, 3, 10, 9, 0, 0), false);
    EXPECT_TRUE(info.IsLoaded());
    EXPECT_TRUE(info.IsFirstLaunch());
    EXPECT_EQ(info.PlayingDaysCount(), 1);
    EXPECT_THAT(log.Messages(LogLevel::Error),
                ElementsAre("UserInfoServiceLocal: no save service, the user info is kept for this run only"));
    // The name is still kept in memory, and the change must work with no save service to ask for a
    // write.
    info.SetPlayerName("Ann");
    EXPECT_EQ(info.PlayerName(), "Ann");
}

}  // namespace

// Stands outside the unnamed namespace but can still use the fixture, because both are in the same
// source file.
TEST_F(UserInfoLaunches, CountersStopAtTheLargestNumberInsteadOfWrappingRound) {
    StoreOldSave(Ticks(DateTime(2025, 3, 1, 9, 0, 0)), Ticks(DateTime(2025, 3, 9, 9, 0, 0)));
    // Both counters are due to rise, since the last launch was on 9 March and this one is on 10
    // March. Adding 1 to the largest int would overflow, so they must stay where they are.
    document.root["UserInfoServiceLocal"]["SessionCount"] = std::numeric_limits<int>::max();
    document.root["UserInfoServiceLocal"]["PlayingDaysCount"] = std::numeric_limits<int>::max();
    UserInfoServiceLocal& info = Launch(DateTime(2025, 3, 10, 9, 0, 0));
    EXPECT_EQ(info.SessionCount(), std::numeric_limits<int>::max());
    EXPECT_EQ(info.PlayingDaysCount(), std::numeric_limits<int>::max());
}
