// The facade's background upload and forget-me against a loopback collect endpoint: what goes
// out at the start, how far apart later batches go, the last batch of a stop, and the single
// forget-me request of a switch.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CollectorDoubles.h"
#include "EventLibraryWorld.h"
#include "analytics/events/PrivacyKeys.h"
#include "analytics/events/TDL.h"
#include "engine/io/Preferences.h"
#include "support/LoopbackHttpServer.h"

namespace Tintora::AnalyticsTests {
namespace {

using namespace TintoraDL;
using Engine::Preferences;

// Reads both shapes of a request body. A batch holds its events in eventList, so
// {"eventList":[{"eventName":"a"},{"eventName":"b"}]} gives a and b in that order, while a body
// without that list is taken as one event with its eventName at the top level.
std::vector<std::string> NamesIn(const std::string& body) {
    std::vector<std::string> names;
    const EventValue document = EventValue::parse(body);
    if (document.contains("eventList")) {
        for (const EventValue& event : document["eventList"]) names.push_back(event["eventName"].get<std::string>());
    } else {
        names.push_back(document["eventName"].get<std::string>());
    }
    return names;
}

class TDLUploadTest : public ::testing::Test, public EventLibraryWorld {
protected:
    // Both members are constructed before this body runs, so the collector is already attached
    // when the server starts to listen.
    TDLUploadTest() { server.Start(); }

    std::shared_ptr<TDL> StartUploading() {
        // Clearing the flag keeps newPlayer out of the first batch, which then holds just
        // gameStarted and clientDevice.
        player.newPlayer = false;
        auto library = MakeLibrary(true);
        library->StartSDK(Configuration(server.Url("/collect")));
        return library;
    }
    bool Arrives(size_t count) {
        // A post can reach the collector while its request is still running in the loop, so the
        // wait also asks for no running request. The count is a minimum, and tests that need an
        // exact number check it separately.
        return world.RunUntil([&] { return collector.Count() >= count && world.loop.Web().RunningCount() == 0; });
    }
    // The upload that sent the last batch has ended.
    bool Settles(const TDL& library) {
        return world.RunUntil([&] { return !library.IsUploading(); });
    }
    // The index is zero-based over the posts since the fixture was made: with three posts already
    // in, NamesOf(3) reads the next one.
    std::vector<std::string> NamesOf(size_t post) { return NamesIn(collector.Arrived().at(post).body); }

    // The server must stay declared ahead of the collector, whose initializer uses it.
    TestSupport::LoopbackHttpServer server;
    LoopbackCollector collector{server.Http(), &server};
};

TEST_F(TDLUploadTest, TheStartsEventsGoOutAtOnceAndLaterOnesAfterTheInterval) {
    struct Case {
        int sessionsCount;
        double interval;
    };
    for (const Case c : {Case{1, 1.0}, Case{5, 60.0}}) {
        // A stored lifetime of a full hour rules out the first-hour rate, so the sessions count
        // alone decides: 1 gives one second, 5 gives sixty.
        Preferences::SetInt(TDL::LifetimeKey, 3600);
        Preferences::SetInt(TDL::SessionsCountKey, c.sessionsCount);
        // The collector keeps counting over both cases. The first case ends with three posts, so
        // the second starts with before at 3.
        const size_t before = collector.Count();
        auto library = StartUploading();
        ASSERT_TRUE(Arrives(before + 1));
        EXPECT_EQ(NamesOf(before), (std::vector<std::string>{"gameStarted", "clientDevice"}));
        EXPECT_EQ(collector.Arrived()[before].target, "/collect?app_name=key-live&bulk");
        EXPECT_TRUE(world.RunUntil([&] { return Stored().empty(); })) << "a delivered batch leaves the store";

        library->RecordEvent(GameEventTDL("tn_level_up"));
        // The two runs stop half a second on either side of the interval. For sixty seconds that
        // is 59.5 with nothing sent, then 60.5, by when the batch is due.
        world.RunFor(c.interval - 0.5);
        EXPECT_EQ(collector.Count(), before + 1) << "nothing before the interval, " << c.interval;
        world.RunFor(1.0);
        ASSERT_TRUE(Arrives(before + 2)) << c.interval;
        ASSERT_TRUE(Settles(*library));
        EXPECT_EQ(NamesOf(before + 1), std::vector<std::string>{"tn_level_up"});

        world.RunFor(2 * c.interval);
        EXPECT_EQ(collector.Count(), before + 2) << "an empty store sends nothing";
        library->StopSDK();
        ASSERT_TRUE(Arrives(before + 3));
        EXPECT_EQ(NamesOf(before + 2), std::vector<std::string>{"gameEnded"}) << "a stop sends its last batch";
        world.RunFor(2 * c.interval);
        EXPECT_EQ(collector.Count(), before + 3) << "a stopped library uploads no more";
        End(library);
    }
}

TEST_F(TDLUploadTest, AFailedBatchStaysInTheStoreAndGoesWithTheNextUpload) {
    collector.status = 500;
    auto library = StartUploading();
    // While the endpoint answers 500, one upload makes five posts before it ends. Waiting for the
    // upload to end as well keeps the status change below from falling between two of them.
    ASSERT_TRUE(world.RunUntil([&] { return collector.Count() == 5 && !library->IsUploading(); }));
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"gameStarted", "clientDevice"}));
    collector.status = 200;
    // No new event is recorded here: the next background upload picks up the kept batch by itself,
    // and its post is the sixth, at index 5.
    ASSERT_TRUE(world.RunUntil([&] { return Stored().empty(); }));
    EXPECT_EQ(NamesOf(5), (std::vector<std::string>{"gameStarted", "clientDevice"}));
}

TEST_F(TDLUploadTest, ACollectUrlWithoutAHostKeepsTheEventsAndSendsNothing) {
    // StartUploading is not used here, so the player's flag is left alone and newPlayer heads the
    // stored names at the end.
    auto library = MakeLibrary(true);
    library->StartSDK(Configuration(""));
    EXPECT_FALSE(library->CanUpload());
    EXPECT_TRUE(log.ContainsSubstring("Collect URL https:// names no host: events are kept on the device and not uploaded"));
    world.RunFor(5.0);
    // The stop would normally send a last batch, so time is run both before and after it, and
    // gameEnded must stay in the store with the rest.
    library->StopSDK();
    world.RunFor(5.0);
    EXPECT_EQ(world.loop.Web().RunningCount(), 0u);
    EXPECT_FALSE(log.ContainsSubstring("Web request")) << "no request is made";
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"newPlayer", "gameStarted", "clientDevice", "gameEnded"}));
}

TEST_F(TDLUploadTest, ForgetMeOnAStartedLibraryEndsTheGameSendsOneRequestAndTheSecondCallDoesNothing) {
    auto library = StartUploading();
    // The start's batch has to be delivered and its upload over first, so that each post from
    // index 1 on belongs to the switch.
    ASSERT_TRUE(world.RunUntil([&] { return collector.Count() == 1 && !library->IsUploading(); }));
    // Read before the switch, since the non-tracking start replaces the session.
    const std::string trackedSession = library->SessionID();
    library->ForgetMe();
    EXPECT_FALSE(library->Delegated().Tracks());
    EXPECT_TRUE(library->HasStarted()) << "the non-tracking library is started in its place";
    ASSERT_TRUE(Arrives(3));
    std::vector<std::string> posted;
    // Names are pooled from both later posts and then searched, so the last batch and the
    // forget-me request may arrive in either order.
    for (size_t i = 1; i < collector.Count(); ++i) {
        for (const std::string& name : NamesOf(i)) posted.push_back(name);
    }
    EXPECT_EQ(posted.size(), 2u);
    EXPECT_NE(std::find(posted.begin(), posted.end(), "gameEnded"), posted.end());
    EXPECT_NE(std::find(posted.begin(), posted.end(), "tdlForgetMe"), posted.end());
    for (size_t i = 1; i < collector.Count(); ++i) {
        const EventValue document = EventValue::parse(collector.Arrived()[i].body);
        // A top-level eventName marks the single forget-me request, and a batch is passed over
        // because its events belong to the old session.
        if (document.contains("eventName")) {
            EXPECT_EQ(document["sessionID"], library->SessionID()) << "the non-tracking start's session";
            EXPECT_NE(document["sessionID"], trackedSession);
        }
    }
    // The second call is made once the Forgotten key is stored, so it meets a finished request and
    // not one still under way.
    ASSERT_TRUE(world.RunUntil([&] { return Preferences::HasKey(PrivacyKeys::Forgotten); }));

    library->ForgetMe();
    world.RunFor(5.0);
    EXPECT_EQ(collector.Count(), 3u) << "a second forget-me does nothing";
    library->RecordEvent(GameEventTDL("tn_level_up"));
    world.RunFor(5.0);
    EXPECT_EQ(collector.Count(), 3u) << "nothing is recorded or uploaded any more";
}

}  // namespace
}  // namespace Tintora::AnalyticsTests
