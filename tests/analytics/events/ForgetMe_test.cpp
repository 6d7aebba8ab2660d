// The privacy modes against a loopback collect endpoint: the forget-me document, one request
// until the endpoint accepts it (across restarts, also when every preference was wiped right
// after asking), stop-tracking, and a non-tracking library that records nothing.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/events/CollectorDoubles.h"
#include "analytics/events/ForgetMeDocument.h"
#include "analytics/events/ForgetMeRequest.h"
#include "analytics/events/PrivacyKeys.h"
#include "analytics/events/TDLNonTracking.h"
#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Preferences.h"
#include "engine/web/WebService.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestPaths.h"
#include "support/WebSteppedLoop.h"

namespace Tintora::AnalyticsTests {
namespace {

using namespace TintoraDL;
using Engine::Preferences;

ForgetMeFields FieldsOf(std::string userId) {
    return {"2026-12-31 10:00:00.000", "session-9", std::move(userId), "android", "tdl-1.0", ""};
}

// Stands in for the game around the library. Tests change its fields between calls to act as
// another player, and the library sees the change because ForgetMeFieldsNow returns the current
// values on each call.
class ScriptedHost final : public INonTrackingHost {
public:
    void NewSession() override {
        // Counting up first makes the first session \"session-1\", which differs from the
        // \"session-9\" the fields begin with, so a new session is visible in the identifier.
        ++sessions;
        fields.sessionID = "session-" + std::to_string(sessions);
    }
    void RaiseSessionConfigured(bool configured) override { configuredRaised.push_back(configured); }
    ForgetMeFields ForgetMeFieldsNow() override { return fields; }

    ForgetMeFields fields = FieldsOf("player-1");
    int sessions = 0;
    std::vector<bool> configuredRaised;
};

// One run of the game in the test's persistent folder: a fresh run context (preferences read
// again from disk), a loop, and the library's forget-me request.
struct GameRun {
    GameRun(const std::filesystem::path& folder, const std::string& collectUrl,
            std::shared_ptr<RecordingLibraryLog> libraryLog) {
        // The folder is set before the request and the library are made, so that this run works on
        // the same files as the earlier runs of the test.
        Engine::PersistentFolder::Set(folder);
        forgetMe = std::make_shared<ForgetMeRequest>(folder / "tdlsdk" / "forget", CollectEndpoint{collectUrl, "key-live", {}},
                                                     CollectRequestSettings{}, libraryLog);
        library = std::make_unique<TDLNonTracking>(host, forgetMe, libraryLog);
    }
    // The app quits: the run ends wherever its requests are.
    ~GameRun() {
        // Both shared pointers have to be let go, library first, for a send in flight to lose its
        // owner. The loop is still alive at this point and is needed for the steps below.
        library.reset();
        forgetMe.reset();
        // Lets a send that was cut off see its cancellation and end.
        world.Step(2);
        // Saving comes last, and while the context still exists, since members are destroyed only
        // after this body. The next run reads its preferences from disk and would otherwise miss
        // what this run set or deleted.
        Preferences::Save();
    }
    // Waits for the sending that is under way at the time of the call, so the action that starts
    // it must come first.
    bool Settle() { return world.RunUntilDone(forgetMe->Sending()); }

    // The context is declared first and thus destroyed last, after the loop, the host and
    // everything else in the run.
    Engine::RunContext context;
    TestSupport::WebSteppedLoop world;
    Engine::LogCapture engineLog;
    ScriptedHost host;
    std::shared_ptr<ForgetMeRequest> forgetMe;
    std::unique_ptr<TDLNonTracking> library;
};

class ForgetMeTest : public ::testing::Test {
protected:
    ForgetMeTest() { server.Start(); }
    // Each run uses the same folder, server and log. The previous run has to be destroyed before
    // the next begins, because only its destructor saves the preferences; the tests use inner
    // blocks for this.
    std::unique_ptr<GameRun> StartRun() {
        return std::make_unique<GameRun>(folder.Path(), server.Url("/collect"), log);
    }
    // Gives one entry for each request that arrived, repeats included, so the size is also the
    // number of requests and equal entries show a document that was sent again.
    std::vector<std::string> ArrivedUuids() {
        std::vector<std::string> uuids;
        for (const ArrivedPost& post : collector.Arrived()) {
            uuids.push_back(nlohmann::json::parse(post.body).value("eventUUID", ""));
        }
        return uuids;
    }
    bool PendingFolderEmpty() const {
        const std::filesystem::path pending = folder.Path() / "tdlsdk" / "forget";
        // A folder that was never created counts as empty. The existence check must come first,
        // because is_empty throws for a missing path.
        return !std::filesystem::exists(pending) || std::filesystem::is_empty(pending);
    }

    TestSupport::TempDir folder;
    TestSupport::LoopbackHttpServer server;
    LoopbackCollector collector{server.Http(), &server};
    // Shared by all runs of a test, so a line count covers every run so far unless the lines are
    // cleared.
    std::shared_ptr<RecordingLibraryLog> log = std::make_shared<RecordingLibraryLog>();
};

TEST(ForgetMeDocumentTest, TheDocumentNamesThePlayerInItsFixedMemberOrder) {
    const ForgetMeDocumentResult built = BuildForgetMeDocument(FieldsOf("player-1"));
    ASSERT_TRUE(built.document);
    // The ordered variant keeps members in the order of the text. Plain nlohmann::json sorts them
    // by name and would hide a wrong order.
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(*built.document);
    std::vector<std::string> members;
    for (const auto& [name, value] : document.items()) members.push_back(name);
    EXPECT_EQ(members, (std::vector<std::string>{"eventName", "eventTimestamp", "eventUUID", "sessionID", "userID",
                                                 "eventParams"}));
    EXPECT_EQ(document["eventName"], "tdlForgetMe");
    EXPECT_EQ(document["eventTimestamp"], "2026-12-31 10:00:00.000");
    // A UUID in its usual text form has 32 hex digits and 4 hyphens, 36 characters.
    EXPECT_EQ(document["eventUUID"].get<std::string>().size(), 36u);
    EXPECT_EQ(document["sessionID"], "session-9");
    EXPECT_EQ(document["userID"], "player-1");
    EXPECT_EQ(document["eventParams"].dump(), R"({"platform":"android","sdkVersion":"tdl-1.0"})");
    // Writing the parsed document again without indentation must give the same text, which rules
    // out extra spaces and a changed order.
    EXPECT_EQ(*built.document, document.dump()) << "one compact line";
    EXPECT_EQ(built.document->find('\n'), std::string::npos);
    EXPECT_EQ(UserIdOf(*built.document), "player-1");

    ForgetMeFields withoutTime = FieldsOf("player-2");
    // A missing timestamp is written as a null member and not left out.
    withoutTime.eventTimestamp.reset();
    withoutTime.advertisingId = "ad-7";
    const nlohmann::json other = nlohmann::json::parse(*BuildForgetMeDocument(withoutTime).document);
    EXPECT_TRUE(other["eventTimestamp"].is_null());
    EXPECT_EQ(other["eventParams"]["tdlAdvertisingId"], "ad-7");
    // Each build draws a new identifier. A repeated request must therefore send its stored
    // document and not build another.
    EXPECT_NE(other["eventUUID"], document["eventUUID"]);
}

TEST_F(ForgetMeTest, ForgetMeIsSentOnceAcrossARestartThatWipedEveryPreference) {
    collector.slow = true;
    {
        auto run = StartRun();
        run->library->ForgetMe();
        // The run is left once the request has reached the endpoint but has no answer, so the
        // client cannot know whether it was accepted and has to keep the document.
        ASSERT_TRUE(run->world.RunUntil([&] { return collector.Count() == 1; }));
        EXPECT_EQ(Preferences::GetInt(PrivacyKeys::ForgetMe), 1);
        // The consent flow wipes every preference and quits before the answer came.
        Preferences::DeleteAll();
    }
    collector.slow = false;
    {
        auto run = StartRun();
        EXPECT_FALSE(Preferences::HasKey(PrivacyKeys::ForgetMe)) << "the wipe took the flag";
        // With the preference gone, the document in the pending folder is the only trace of the
        // request, and SendPending works from that.
        run->forgetMe->SendPending();
        ASSERT_TRUE(run->Settle());
        EXPECT_EQ(log->CountOf("debug: Forgot user player-1"), 1u);
        // The accepted document belongs to the earlier player. Setting the flag here would mark
        // the current player as forgotten without a request of their own.
        EXPECT_FALSE(Preferences::HasKey(PrivacyKeys::Forgotten)) << "the new player of this run asked for nothing";
    }
    {
        auto run = StartRun();
        // The document was removed on acceptance, so this third run has nothing to send. The total
        // stays at two: the interrupted request and the accepted one.
        run->forgetMe->SendPending();
        ASSERT_TRUE(run->Settle());
    }
    const std::vector<std::string> uuids = ArrivedUuids();
    ASSERT_EQ(uuids.size(), 2u);
    EXPECT_EQ(uuids[1], uuids[0]) << "the same request, not a new one";
    EXPECT_EQ(nlohmann::json::parse(collector.Arrived()[1].body)["userID"], "player-1");
    EXPECT_TRUE(PendingFolderEmpty());
}

TEST_F(ForgetMeTest, ALaterPlayersForgetMeGoesBesideTheOneKeptForAnEarlierPlayer) {
    collector.slow = true;
    {
        auto run = StartRun();
        run->library->ForgetMe();
        ASSERT_TRUE(run->world.RunUntil([&] { return collector.Count() == 1; }));
        Preferences::DeleteAll();
    }
    collector.slow = false;
    {
        auto run = StartRun();
        // The first player's document is still pending when the second player asks, so the new one
        // must be stored beside it and not in its place.
        run->host.fields.userID = "player-2";
        run->library->ForgetMe();
        ASSERT_TRUE(run->Settle());
        EXPECT_EQ(Preferences::GetInt(PrivacyKeys::Forgotten), 1) << "this run's player asked";
    }
    std::vector<std::string> users;
    for (const ArrivedPost& post : collector.Arrived()) users.push_back(UserIdOf(post.body));
    // The first post is certainly player-1, from the first run. The two posts of the second run
    // may arrive in either order, so only that part is sorted.
    std::sort(users.begin() + 1, users.end());
    EXPECT_EQ(users, (std::vector<std::string>{"player-1", "player-1", "player-2"}));
    EXPECT_TRUE(PendingFolderEmpty());
}

TEST_F(ForgetMeTest, AnUnacceptedRequestIsTriedFiveTimesAndAgainAtEachStartUntilAccepted) {
    collector.status = 500;
    {
        auto run = StartRun();
        run->library->StartSDK(false);
        run->library->ForgetMe();
        // Sending begins inside ForgetMe itself, without a step of the loop, so the repeated call
        // below meets a request already under way.
        EXPECT_TRUE(run->library->IsUploading());
        run->library->ForgetMe();
        ASSERT_TRUE(run->Settle());
        EXPECT_EQ(collector.Count(), 5u) << "a second ask while sending adds no request";
        EXPECT_FALSE(run->library->IsUploading());
        EXPECT_FALSE(Preferences::HasKey(PrivacyKeys::Forgotten));
    }
    collector.status = 400;
    {
        auto run = StartRun();
        // Starting the library is enough to send the pending request again; ForgetMe is not called
        // in this run. Five more attempts bring the count from 5 to 10.
        run->library->StartSDK(false);
        ASSERT_TRUE(run->Settle());
        EXPECT_EQ(collector.Count(), 10u) << "a rejected request counts as not accepted";
    }
    collector.status = 204;
    {
        auto run = StartRun();
        run->library->StartSDK(false);
        ASSERT_TRUE(run->Settle());
        // The flag appears only now, after the first accepted answer, and not when the request was
        // made or tried.
        EXPECT_EQ(Preferences::GetInt(PrivacyKeys::Forgotten), 1);
        EXPECT_EQ(log->CountOf("debug: Forgot user player-1"), 1u);
    }
    {
        auto run = StartRun();
        run->library->StartSDK(false);
        // Asking again after acceptance only logs a line; no document is built or sent.
        run->library->ForgetMe();
        ASSERT_TRUE(run->Settle());
        EXPECT_EQ(log->CountOf("debug: Already forgotten user player-1"), 1u);
    }
    const std::vector<std::string> uuids = ArrivedUuids();
    // Five attempts with 500, five with 400 and one with 204 make 11, all carrying the identifier
    // of the first document.
    ASSERT_EQ(uuids.size(), 11u);
    for (const std::string& uuid : uuids) EXPECT_EQ(uuid, uuids[0]);
    EXPECT_EQ(collector.Arrived()[0].target, "/collect?app_name=key-live&bulk");
    EXPECT_EQ(collector.Arrived()[0].contentType, "application/json");
    EXPECT_TRUE(PendingFolderEmpty());
}

TEST_F(ForgetMeTest, ADocumentThatCannotBeWrittenIsReportedAndTriedAgainAtTheNextStart) {
    auto run = StartRun();
    // The byte 0xff never occurs in valid UTF-8, and nlohmann's dump refuses such a string by
    // default. The length 9 counts that byte as one character: 3 + 1 + 5.
    run->host.fields.userID = std::string("bad\xff user", 9);
    run->library->ForgetMe();
    EXPECT_TRUE(log->Mentions("warning: Unable to generate JSON for 'tdlForgetMe' event. "));
    // The wish is recorded even though no document could be made. That flag is what lets the next
    // start build the document, now with a user id that can be written.
    EXPECT_EQ(Preferences::GetInt(PrivacyKeys::ForgetMe), 1);
    EXPECT_FALSE(run->library->IsUploading());
    run->host.fields.userID = "player-1";
    run->library->StartSDK(false);
    ASSERT_TRUE(run->Settle());
    EXPECT_EQ(collector.Count(), 1u);
    EXPECT_EQ(Preferences::GetInt(PrivacyKeys::Forgotten), 1);
}

// An empty optional means that no preference is set before the call; otherwise the named key is
// set to 1.
struct StopCase {
    std::optional<std::string_view> keySetBefore;
    const char* line;
};

TEST_F(ForgetMeTest, StopTrackingSetsItsFlagOnceAndSendsNothing) {
    const std::vector<StopCase> cases = {
        {std::nullopt, "debug:  Stopped Tracking player-1"},
        {PrivacyKeys::StopTrackingMe, "debug: Already stopped tracking user player-1"},
        {PrivacyKeys::Forgotten, "debug: Already forgotten user player-1"},
    };
    for (const StopCase& c : cases) {
        auto run = StartRun();
        // All cases share one folder, and the run before saved its preferences there, so a flag
        // from one case would otherwise decide the next.
        Preferences::DeleteAll();
        if (c.keySetBefore) Preferences::SetInt(*c.keySetBefore, 1);
        log->lines.clear();
        run->library->StopTrackingMe();
        // The whole list is compared, so the call must log this one line and no other.
        EXPECT_EQ(log->lines, std::vector<std::string>{c.line}) << c.line;
        // An empty optional differs from Forgotten, so the flag is expected in the first two
        // cases, set by the call in one and beforehand in the other. A forgotten player does not
        // get it.
        EXPECT_EQ(Preferences::HasKey(PrivacyKeys::StopTrackingMe), c.keySetBefore != PrivacyKeys::Forgotten) << c.line;
    }
    EXPECT_EQ(collector.Count(), 0u);
}

TEST_F(ForgetMeTest, TheNonTrackingLibraryRecordsAndUploadsNothing) {
    auto run = StartRun();
    TDLNonTracking& library = *run->library;
    EXPECT_FALSE(library.HasStarted());
    library.StartSDK(true);
    EXPECT_TRUE(library.HasStarted());
    EXPECT_EQ(run->host.sessions, 1);
    EXPECT_TRUE(library.RecordEvent(GameEventTDL("levelOpened")).Triggers().empty());
    EXPECT_TRUE(library.RecordEvent(std::string("gameEnded")).Triggers().empty());
    library.RequestSessionConfiguration();
    // The request for a session configuration is still answered, with false, so a game that waits
    // for the answer is not left hanging.
    EXPECT_EQ(run->host.configuredRaised, std::vector<bool>{false});
    // The returned task is complete at once, so waiting code continues without a step of the loop.
    EXPECT_TRUE(library.Upload().IsCompleted());
    // Gives a wrongly started request the chance to reach the collector before the count is
    // checked.
    run->world.Step(3);
    library.StopSDK();
    EXPECT_FALSE(library.HasStarted());
    EXPECT_EQ(collector.Count(), 0u) << "no forget-me was asked for";
    EXPECT_TRUE(log->lines.empty());
}

}  // namespace
}  // namespace Tintora::AnalyticsTests
