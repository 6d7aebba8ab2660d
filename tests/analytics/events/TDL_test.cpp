// The event library's facade on a stepped run: the default events of a start and their numbers,
// sessions across pauses, the lifetime count, the upload interval and the privacy switches.

#include "analytics/events/TDL.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "EventLibraryWorld.h"
#include "analytics/events/ActionStore.h"
#include "analytics/events/Logger.h"
#include "analytics/events/PrivacyKeys.h"
#include "engine/io/Preferences.h"

namespace Tintora::AnalyticsTests {
namespace {

using namespace TintoraDL;
using Engine::Preferences;

// Nothing listens there: the tests that need an endpoint use a loopback server.
constexpr const char* NoEndpoint = "http://127.0.0.1:9/collect";

class TDLTest : public ::testing::Test, public EventLibraryWorld {
protected:
    // Sets the player's flag before StartSDK, which records newPlayer ahead of the other default
    // events when it is true. The library comes back started, with its default events already in
    // the store.
    std::shared_ptr<TDL> StartLibrary(bool newPlayer) {
        player.newPlayer = newPlayer;
        auto library = MakeLibrary();
        // Start lines are info lines; the settings just moved the level to warnings.
        Logger::SetLogLevel(Logger::Level::INFO);
        library->StartSDK(Configuration(NoEndpoint));
        return library;
    }
};

TEST_F(TDLTest, ANewPlayersFirstStartSendsNewPlayerGameStartedAndClientDeviceNumberedOneToThree) {
    auto library = StartLibrary(true);
    const EventAction action = library->RecordEvent(GameEventTDL("tn_level_up").AddParam("level", int64_t(2)));
    ASSERT_TRUE(action.Event());
    EXPECT_EQ(action.Event()->EventName(), "tn_level_up");
    // The addresses are compared: an event without triggers refers to the one shared empty list
    // and does not carry an empty copy.
    EXPECT_EQ(&action.Triggers(), &EventAction::EMPTY_TRIGGERS);
    // Running an action that has no triggers must leave the store as it is, which the four names
    // below confirm.
    action.Run();

    const std::vector<EventValue> events = Stored();
    ASSERT_EQ(StoredNames(), (std::vector<std::string>{"newPlayer", "gameStarted", "clientDevice", "tn_level_up"}));
    std::vector<int> numbers;
    for (const EventValue& event : events) {
        numbers.push_back(event["eventNumber"].get<int>());
        EXPECT_EQ(event["sessionID"], library->SessionID());
        EXPECT_EQ(event["userID"], "player-1");
    }
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 1})) << "the counter starts again after the default events";
    // The first three are the default events. They are recorded while no first session is stored,
    // so their time since it is zero and they lack the install date, while tn_level_up comes after
    // the key is written and carries it.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(events[i]["timeSinceFirstSession"], 0.0);
        EXPECT_FALSE(events[i].contains("pr_install_date")) << "the first session is written after them";
    }
    EXPECT_TRUE(events[3].contains("pr_install_date"));
    EXPECT_TRUE(Preferences::HasKey(EventRecord::FirstSessionKey));
    EXPECT_EQ(events[1]["eventParams"]["clientVersion"], "2.1");
    EXPECT_EQ(library->SessionID().size(), 36u);
    EXPECT_TRUE(log.ContainsSubstring("Starting TDL SDK with new user player-1"));
}

TEST_F(TDLTest, AReturningPlayersStartSendsOnlyGameStartedAndClientDevice) {
    auto first = StartLibrary(true);
    End(first);
    // Events of the first library outlive it in the store, so the second start is judged by the
    // names past this position.
    const size_t before = Stored().size();

    auto second = StartLibrary(false);
    const std::vector<std::string> names = StoredNames();
    ASSERT_EQ(names.size(), before + 2);
    EXPECT_EQ(std::vector<std::string>(names.begin() + long(before), names.end()),
              (std::vector<std::string>{"gameStarted", "clientDevice"}));
    EXPECT_TRUE(log.ContainsSubstring("Starting TDL SDK with existing user player-1"));
}

// One stay away and its expected outcome, on the two sides of the limit: 600 seconds keep the
// session, 601 end it.
struct AwayCase {
    int64_t seconds;
    bool newSession;
};

TEST_F(TDLTest, AResumeStartsANewSessionOnlyAfterMoreThanTheTimeoutAwayAndSendsNoDefaultEvents) {
    for (const AwayCase& away : {AwayCase{600, false}, AwayCase{601, true}}) {
        auto library = StartLibrary(false);
        // This event takes number 1, the counter having started again after the default events.
        // The click after the resume is therefore number 2 if the session goes on, and number 1 if
        // a new session has reset the counter.
        library->RecordEvent(GameEventTDL("tn_level_up"));
        const std::string session = library->SessionID();
        // Taken after the event and before the pause, so an event recorded by the pause or the
        // resume would show as a larger store.
        const size_t stored = Stored().size();
        library->ApplicationPaused(true);
        Away(away.seconds);
        library->ApplicationPaused(false);
        EXPECT_EQ(library->SessionID() != session, away.newSession) << away.seconds;
        EXPECT_EQ(Stored().size(), stored) << "no default events on a resume, " << away.seconds;
        library->RecordEvent(GameEventTDL("tn_btn_click"));
        const EventValue last = Stored().back();
        EXPECT_EQ(last["sessionID"], library->SessionID()) << away.seconds;
        EXPECT_EQ(last["eventNumber"], away.newSession ? 1 : 2) << away.seconds;
        End(library);
    }
}

TEST_F(TDLTest, APauseWritesThePreferencesAndTheStoredEventsToDisk) {
    auto library = StartLibrary(false);
    library->ApplicationPaused(true);
    EXPECT_TRUE(std::filesystem::exists(files.Root().Path() / Preferences::FileName));
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"gameStarted", "clientDevice"}));
}

TEST_F(TDLTest, TheLifetimeIsStoredEveryMinuteUpToAnHourAndThenStays) {
    // The library is never started here: the lifetime counts from the moment it is made, without
    // StartSDK.
    auto library = MakeLibrary();
    std::vector<int> stored;
    // The run goes past 3600 on purpose, so that a write beyond the hour would appear as an extra
    // entry.
    for (int second = 0; second < 3700; ++second) {
        world.StepFrame(1.0);
        const int value = Preferences::GetInt(TDL::LifetimeKey, 0);
        // A stored value stays for many frames, so it is kept once, when it differs from the last
        // one seen. Zero means that nothing has been written yet.
        if (value != 0 && (stored.empty() || stored.back() != value)) stored.push_back(value);
    }
    std::vector<int> minutes;
    // The expected values are 60, 120 and so on up to 3600, sixty in all. A skipped minute or a
    // write between two minutes would break the match.
    for (int value = 60; value <= 3600; value += 60) minutes.push_back(value);
    EXPECT_EQ(stored, minutes);
    EXPECT_EQ(library->Lifetime(), 3600);
}

TEST_F(TDLTest, ARunEndingWithinAMinuteLosesThatMinutesSeconds) {
    // Two minutes are on record before the library is made, and it reads them when it is made.
    Preferences::SetInt(TDL::LifetimeKey, 120);
    {
        auto library = MakeLibrary();
        world.StepFrame(1.0);
        // Making the library counts one second and the frame another, so 120 becomes 122. The
        // stored value moves at full minutes and is still 120.
        EXPECT_EQ(library->Lifetime(), 122);
    }
    // Had the library lived on, these 58 seconds would have taken 122 to 180 and caused a write,
    // so the unchanged 120 shows that counting ended with it.
    world.Step(58, 1.0);
    EXPECT_EQ(Preferences::GetInt(TDL::LifetimeKey, 0), 120) << "a gone library counts nothing";
    auto next = MakeLibrary();
    // The next library goes on from the stored 120 plus the second counted when it is made, and
    // the two seconds of the one before are lost.
    EXPECT_EQ(next->Lifetime(), 121);
}

struct IntervalCase {
    int lifetimeBefore;  // stored when the library is made
    int secondsRun;
    // No value means that the key is absent from the preferences, which is a case of its own and
    // not the same as a count of zero.
    std::optional<int> sessionsCount;
    int expectedLifetime;
    int expectedSeconds;
};

TEST_F(TDLTest, UploadsGoEverySecondInTheFirstHourOrFirstSessionAndEveryMinuteAfter) {
    // The second counted on making the library is part of each sum: 3540 + 1 + 58 is 3599, still
    // within the hour, so uploads go each second even at five sessions. One more second gives 3600
    // and a rate of sixty. From 3600 the lifetime no longer grows and the sessions count decides:
    // 1 or a missing count gives one second, 2 gives sixty.
    const std::vector<IntervalCase> cases = {
        {3540, 58, 5, 3599, 1},
        {3540, 59, 5, 3600, 60},
        {3600, 0, 1, 3600, 1},
        {3600, 0, std::nullopt, 3600, 1},
        {3600, 0, 2, 3600, 60},
    };
    for (const IntervalCase& c : cases) {
        Preferences::SetInt(TDL::LifetimeKey, c.lifetimeBefore);
        // The count of the case before would otherwise still be there for the case that needs the
        // key to be absent.
        Preferences::DeleteKey(TDL::SessionsCountKey);
        if (c.sessionsCount) Preferences::SetInt(TDL::SessionsCountKey, *c.sessionsCount);
        // The preferences must be written before this line, because the library takes up the
        // stored lifetime when it is made. It goes out of scope at the end of the turn and so
        // cannot count into the next case.
        auto library = MakeLibrary();
        world.Step(c.secondsRun, 1.0);
        EXPECT_EQ(library->Lifetime(), c.expectedLifetime) << c.lifetimeBefore << " + " << c.secondsRun;
        EXPECT_EQ(library->GetBackgroundEventUploadRepeatRateSeconds(), c.expectedSeconds)
            << c.expectedLifetime << " s, sessions " << c.sessionsCount.value_or(-1);
    }
}

TEST_F(TDLTest, ALibraryMadeAfterAForgetMeRequestTracksNothing) {
    Preferences::SetInt(PrivacyKeys::ForgetMe, PrivacyKeys::Set);
    // The player must be a returning one: a new player's start would remove the request and track
    // again.
    auto library = StartLibrary(false);
    EXPECT_FALSE(library->Delegated().Tracks());
    // Recording does not throw on the non-tracking library. It gives back an action without
    // triggers, stores nothing and leaves the event number at zero, so callers need no check of
    // their own.
    const EventAction action = library->RecordEvent(GameEventTDL("tn_level_up"));
    EXPECT_TRUE(action.Triggers().empty());
    EXPECT_TRUE(Stored().empty());
    EXPECT_FALSE(std::filesystem::exists(files.Folder())) << "no event store is made";
    EXPECT_EQ(library->EventNumber, 0);
    EXPECT_EQ(library->SessionID().size(), 36u) << "the non-tracking start opens a session";
}

TEST_F(TDLTest, ANewPlayerStartsTrackedAgainAfterAnyPrivacyRequest) {
    for (std::string_view flag : {PrivacyKeys::ForgetMe, PrivacyKeys::Forgotten, PrivacyKeys::StopTrackingMe}) {
        Preferences::SetInt(flag, PrivacyKeys::Set);
        // Contrast with the returning player above: for a new player the start removes the flag
        // and tracks, whichever of the three requests was stored.
        auto library = StartLibrary(true);
        EXPECT_TRUE(library->Delegated().Tracks()) << flag;
        EXPECT_FALSE(Preferences::HasKey(flag)) << flag;
        // The store carries over from one flag to the next, so the last name is checked and not
        // the whole list.
        EXPECT_EQ(StoredNames().back(), "clientDevice") << flag;
        End(library);
    }
}

// A push notification opened before the start is kept and recorded first at the next session
// configuration, once; one opened while started is recorded at once.
TEST_F(TDLTest, APushNotificationBeforeTheStartIsRecordedFirstAtTheNextSessionOnce) {
    player.newPlayer = false;
    auto library = MakeLibrary();
    // The payload carries its number and its launch flag as text, and they must come out as the
    // number 42 and the boolean true.
    library->RecordPushNotification(R"({"_dlId":"42","_dlName":"comeback","_dlLaunch":"True"})");
    EXPECT_TRUE(Stored().empty()) << "kept, not recorded, before the start";
    Logger::SetLogLevel(Logger::Level::INFO);
    library->StartSDK(Configuration(NoEndpoint));
    ASSERT_EQ(StoredNames(), (std::vector<std::string>{"notificationOpened", "gameStarted", "clientDevice"}));
    const EventValue opened = Stored().front()["eventParams"];
    EXPECT_EQ(opened["notificationId"], 42);
    EXPECT_EQ(opened["notificationLaunch"], true);
    EXPECT_EQ(opened["communicationState"], "OPEN");

    // More than the timeout away opens a new session. A notification that was still kept would be
    // recorded again at this point and make the count 4.
    library->ApplicationPaused(true);
    Away(601);
    library->ApplicationPaused(false);
    EXPECT_EQ(StoredNames().size(), 3u) << "the kept notification went with its session";
    // The identifier may also be a plain number. The library is started now, so the event is in
    // the store as soon as the call returns.
    library->RecordPushNotification(R"({"_dlId":7})");
    EXPECT_EQ(StoredNames().back(), "notificationOpened");
}

TEST_F(TDLTest, TheIdentitySettersRecordTheirEventsAndGameStartedCarriesThem) {
    player.newPlayer = false;
    auto library = MakeLibrary();
    library->SetPushNotificationToken("token-0");
    EXPECT_TRUE(Stored().empty()) << "held before the start";
    Logger::SetLogLevel(Logger::Level::INFO);
    library->StartSDK(Configuration(NoEndpoint));
    // For a returning player gameStarted is the first stored event, so index 0 is the one that has
    // to carry the held token.
    EXPECT_EQ(Stored()[0]["eventParams"]["pushNotificationToken"], "token-0") << "the start's gameStarted has it";
    const size_t before = Stored().size();
    // Six calls follow and three of them record an event: studio-7, the first token-1, which
    // replaces token-0, and reg-9. The repeated token and the two empty values add nothing.
    library->SetCrossGameUserID("");
    EXPECT_TRUE(log.ContainsSubstring("CrossGameUserID cannot be null or empty"));
    library->SetCrossGameUserID("studio-7");
    library->SetPushNotificationToken("token-1");
    library->SetPushNotificationToken("token-1");
    library->SetPushNotificationToken("");
    library->SetAndroidRegistrationID("reg-9");
    const std::vector<EventValue> events = Stored();
    ASSERT_EQ(events.size(), before + 3) << "an empty value and the value held are ignored";
    EXPECT_EQ(events[before]["eventName"], "tdlRegisterCrossGameUserID");
    EXPECT_EQ(events[before]["eventParams"]["tdlCrossGameUserID"], "studio-7");
    EXPECT_EQ(events[before + 1]["eventParams"]["pushNotificationToken"], "token-1");
    EXPECT_EQ(events[before + 2]["eventName"], "notificationServices");
    EXPECT_EQ(events[before + 2]["eventParams"]["androidRegistrationID"], "reg-9");
    EXPECT_EQ(library->CrossGameUserID(), "studio-7");
    EXPECT_EQ(Preferences::GetString(TDL::CrossGameUserIdKey), "studio-7");

    // The same library is stopped and started again, so the values it holds must outlast the stop.
    // A start ends with gameStarted and clientDevice, which puts gameStarted second from the end.
    library->StopSDK();
    library->StartSDK(Configuration(NoEndpoint));
    ASSERT_EQ(StoredNames()[Stored().size() - 2], "gameStarted");
    const EventValue started = Stored()[Stored().size() - 2]["eventParams"];
    EXPECT_EQ(started["tdlCrossGameUserID"], "studio-7");
    EXPECT_EQ(started["pushNotificationToken"], "token-1");
    EXPECT_EQ(started["androidRegistrationID"], "reg-9");
}

TEST_F(TDLTest, AnEventOfANameAndParametersKeepsTheirOrder) {
    auto library = StartLibrary(false);
    // The names are given against the alphabet, so a container that sorts its keys would put alpha
    // first and fail the test.
    library->RecordEvent("tn_shop", {{"zeta", int64_t(1)}, {"alpha", std::string("a")}}).Run();
    const EventValue params = Stored().back()["eventParams"];
    // At least two parameters must be there before the iterators below are read. Others may follow
    // the caller's own.
    ASSERT_GE(params.size(), 2u);
    EXPECT_EQ(params.begin().key(), "zeta");
    EXPECT_EQ(std::next(params.begin()).key(), "alpha");
}

TEST_F(TDLTest, RecordingBeforeTheStartFailsWithTheStartError) {
    auto library = MakeLibrary();
    // The inner catch compares the message and then throws again, so that EXPECT_THROW can still
    // check the type. Without the rethrow the outer check would see no exception.
    EXPECT_THROW(
        {
            try {
                library->RecordEvent(GameEventTDL("tn_level_up"));
            } catch (const std::logic_error& error) {
                EXPECT_STREQ(error.what(), TDL::NotStartedError);
                throw;
            }
        },
        std::logic_error);
    EXPECT_TRUE(Stored().empty());
}

TEST_F(TDLTest, AStartWithoutTheUserInfoServiceFails) {
    // Binding null takes the service away. Making the library still succeeds, and it is the start
    // that throws and leaves the library not started.
    Core::ServiceLocator::Bind<Core::IUserInfoService>(nullptr);
    auto library = MakeLibrary();
    EXPECT_THROW(library->StartSDK(Configuration(NoEndpoint)), std::runtime_error);
    EXPECT_FALSE(library->HasStarted());
}

TEST_F(TDLTest, StopRecordsGameEndedAndEndsTheSession) {
    auto library = StartLibrary(false);
    library->StopSDK();
    EXPECT_FALSE(library->HasStarted());
    EXPECT_EQ(StoredNames().back(), "gameEnded");
    // The second stop meets a library that is not running and records nothing, so the store keeps
    // three events: gameStarted, clientDevice and one gameEnded.
    library->StopSDK();
    EXPECT_EQ(StoredNames().size(), 3u) << "a stopped library records no second gameEnded";
    library->StartSDK(Configuration(NoEndpoint));
    EXPECT_EQ(StoredNames().back(), "clientDevice") << "a start after a stop sends the default events again";
}

TEST_F(TDLTest, ClearingPersistentDataEmptiesTheStoreAndTheSessionAndPrivacyKeys) {
    auto library = StartLibrary(true);
    library->StopSDK();
    // The flag is set by hand after the stop, so that there is a privacy key for the clearing to
    // remove. The session keys come from the start itself.
    Preferences::SetInt(PrivacyKeys::StopTrackingMe, PrivacyKeys::Set);
    library->ClearPersistentData();
    EXPECT_TRUE(Stored().empty());
    for (std::string_view key : {EventRecord::FirstSessionKey, EventRecord::LastSessionKey, PrivacyKeys::StopTrackingMe}) {
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
    }
    // The store's salt has to go together with its events.
    EXPECT_FALSE(Preferences::HasKey(ActionStore::SaltKey));
}

}  // namespace
}  // namespace Tintora::AnalyticsTests
