/*
 * Runs the remote config backend against a real HTTP server on the loopback address, and the
 * config service on top of that backend. A test sets the answer with Serve, starts a fetch and
 * steps frames until its task is completed; fetched values can be read only after activation.
 * Because the transfer needs real time and the loop needs frames, the waiting helper supplies
 * both. The later tests add user tags that replace values, documents read from the built-in
 * assets, and cancellation when the backend is destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/remote/JsonRemoteConfigBackend.h"
#include "core/remote/RemoteConfigManagerFirebase.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/io/Resources.h"
#include "support/LoopbackHttpServer.h"
#include "support/SteppedLoop.h"

using Engine::LogCapture;
using Tintora::Core::IRemoteConfigManager;
using Tintora::Core::JsonRemoteConfigBackend;
using Tintora::Core::RemoteConfigManagerFirebase;
using Tintora::Core::ServiceLocator;
using ::testing::HasSubstr;

namespace {

// Real-time bound for loopback answers; it only matters when something is broken.
constexpr int MaxWaitFrames = 5000;
// Long enough for the fetch of /slow.json to be still running when its test destroys the backend.
constexpr double SlowAnswerSeconds = 10.0;

// An exception_ptr gives its text only when rethrown. The pointer must not be null, so callers
// assert IsFaulted first; an exception not derived from std::exception passes through to the test.
std::string FailureText(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        return exception.what();
    }
}

class JsonDocumentSource : public ::testing::Test {
protected:
    JsonDocumentSource() {
        Engine::Resources::SetRoot(TINTORA_ASSETS_DIR);
        server.Http().Get("/config.json", [this](const httplib::Request&, httplib::Response& response) {
            // The server answers on its own thread while Serve runs on the test's. The lock keeps
            // status and body from being read half changed.
            std::lock_guard lock(_mutex);
            response.status = _status;
            response.set_content(_body, "application/json");
        });
        server.Http().Get("/slow.json", [this](const httplib::Request&, httplib::Response& response) {
            server.SleepUnlessStopping(SlowAnswerSeconds);
            response.set_content("{}", "application/json");
        });
        // Started after both routes are in place, so no request can arrive before its handler
        // exists.
        server.Start();
    }

    // Applies to requests answered from now on, so call it before FetchAsync.
    void Serve(int status, std::string body) {
        std::lock_guard lock(_mutex);
        _status = status;
        _body = std::move(body);
    }
    // Steps frames, with a little real time for the transfer, until the condition holds.
    template <class Condition>
    bool StepUntil(Condition condition) {
        // The condition is tested before each frame, so one that already holds costs no step.
        // After 5000 rounds the loop gives up, and the final test returns false for the caller's
        // ASSERT to report.
        for (int i = 0; i < MaxWaitFrames && !condition(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            frames.Step();
        }
        return condition();
    }
    // Completed also covers faulted and cancelled, so a true result says only that the task ended.
    // The task is captured by reference, which is enough because the wait is over on return.
    template <class T>
    bool Finish(const Engine::Task<T>& task) {
        return StepUntil([&task] { return task.IsCompleted(); });
    }

    LogCapture log;
    TestSupport::SteppedLoop frames;
    TestSupport::LoopbackHttpServer server;

private:
    std::mutex _mutex;
    int _status = 200;
    std::string _body = "{}";
};

TEST_F(JsonDocumentSource, FetchedValuesBecomeActiveOnActivation) {
    // One value of each kind: string, number, boolean, object and null. GetValue returns text for
    // all of them.
    Serve(200, R"({"ab_marker": "B", "coins": 5, "vip": true, "prices": {"x": 1}, "unset": null})");
    JsonRemoteConfigBackend backend(server.Url("/config.json"), frames.loop.Web());
    const Engine::Task<void> fetch = backend.FetchAsync();
    ASSERT_TRUE(Finish(fetch));
    ASSERT_TRUE(fetch.IsSucceeded());
    // The fetch has succeeded, but its values stay out of sight until they are activated.
    EXPECT_EQ(backend.GetValue("ab_marker"), "");

    // Result is read without stepping a frame, so activation has to be complete on return. True
    // means that new values became active.
    EXPECT_TRUE(backend.ActivateAsync().Result());
    EXPECT_EQ(backend.GetValue("ab_marker"), "B");
    EXPECT_EQ(backend.GetValue("coins"), "5");
    EXPECT_EQ(backend.GetValue("vip"), "true");
    // An object comes back as compact JSON: the space after the colon in the served text is gone.
    EXPECT_EQ(backend.GetValue("prices"), R"({"x":1})");
    // Null reads the same as a name that isn't in the document, so callers can't tell the two
    // apart.
    EXPECT_EQ(backend.GetValue("unset"), "");
    EXPECT_EQ(backend.GetValue("other"), "");
    // Nothing new fetched: the active values stay.
    EXPECT_FALSE(backend.ActivateAsync().Result());
    EXPECT_EQ(backend.GetValue("ab_marker"), "B");
}

TEST_F(JsonDocumentSource, AnErrorStatusOrABadDocumentIsAFailedFetchAndTheValuesStay) {
    struct Case {
        int status;
        const char* body;
        const char* reason;
    };
    // The 500 answer carries a valid object on purpose: the status alone must fail the fetch, or
    // "error page" would become a value. The last two bodies are valid JSON but have no names to
    // look up.
    const Case cases[] = {
        {404, "missing", "404"},
        {500, R"({"ab_marker": "error page"})", "500"},
        {200, R"({"ab_marker": )", "it is not JSON"},
        {200, R"(["ab_marker", "C"])", "it is not a JSON object"},
        {200, R"("C")", "it is not a JSON object"},
    };
    // All cases share one backend that already holds "B", so a value let in by any of them would
    // show.
    JsonRemoteConfigBackend backend(server.Url("/config.json"), frames.loop.Web());
    Serve(200, R"({"ab_marker": "B"})");
    const Engine::Task<void> first = backend.FetchAsync();
    ASSERT_TRUE(Finish(first));
    ASSERT_TRUE(backend.ActivateAsync().Result());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        Serve(c.status, c.body);
        const Engine::Task<void> fetch = backend.FetchAsync();
        ASSERT_TRUE(Finish(fetch));
        ASSERT_TRUE(fetch.IsFaulted());
        EXPECT_THAT(FailureText(fetch.Exception()), HasSubstr(c.reason));
        // A failed fetch leaves nothing waiting to be activated, not even part of a document.
        EXPECT_FALSE(backend.ActivateAsync().Result());
        EXPECT_EQ(backend.GetValue("ab_marker"), "B");
    }
}

// Values for players in a segment: a held tag's values stand in for the plain ones, the tag
// listed last winning where two give one variable; tags that key nothing change nothing.
TEST_F(JsonDocumentSource, AHeldUserTagsValuesStandInForThePlainOnes) {
    // Painter replaces coins and adds bonus, Regular replaces only coins, and Empty is a known tag
    // without values.
    Serve(200, R"({"coins": 5, "title": "Hi", "userTags": {"Painter": {"coins": 8, "bonus": {"x": 1}},
                                                           "Regular": {"coins": 9}, "Empty": {}}})");
    JsonRemoteConfigBackend backend(server.Url("/config.json"), frames.loop.Web());
    const Engine::Task<void> fetch = backend.FetchAsync();
    ASSERT_TRUE(Finish(fetch));
    ASSERT_TRUE(fetch.IsSucceeded());
    ASSERT_TRUE(backend.ActivateAsync().Result());
    EXPECT_EQ(backend.GetValue("userTags"), "") << "the segments are no variable";

    struct Case {
        std::vector<std::string> tags;
        bool changed;
        const char* coins;
        const char* bonus;
    };
    // Each result is relative to the row before, so the order matters. Regular and Painter
    // together give coins 9, though Painter comes last among the player's tags: that order doesn't
    // decide. Adding Empty changes no value, hence false. Dropping Painter keeps coins at 9 but
    // loses bonus, hence true. With no tags coins returns to 5.
    const Case cases[] = {
        {{"User"}, false, "5", ""},
        {{"User", "Painter"}, true, "8", R"({"x":1})"},
        {{"Regular", "Painter"}, true, "9", R"({"x":1})"},
        {{"Regular", "Painter", "Empty"}, false, "9", R"({"x":1})"},
        {{"Regular"}, true, "9", ""},
        {{}, true, "5", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.tags));
        // Returns whether some value differs from before, not whether the list of tags does.
        EXPECT_EQ(backend.SetUserTags(c.tags), c.changed);
        EXPECT_EQ(backend.GetValue("coins"), c.coins);
        EXPECT_EQ(backend.GetValue("bonus"), c.bonus);
        EXPECT_EQ(backend.GetValue("title"), "Hi");
    }
}

TEST_F(JsonDocumentSource, UserTagValuesThatAreNoObjectsAreAFailedFetch) {
    // The first body has an array where the tags should be keyed by name, the second a number
    // where a tag's values should be an object. Either fails the whole fetch, though no tag is
    // held.
    for (const char* body : {R"({"userTags": ["Painter"]})", R"({"userTags": {"Painter": 3}})"}) {
        SCOPED_TRACE(body);
        Serve(200, body);
        JsonRemoteConfigBackend backend(server.Url("/config.json"), frames.loop.Web());
        const Engine::Task<void> fetch = backend.FetchAsync();
        ASSERT_TRUE(Finish(fetch));
        ASSERT_TRUE(fetch.IsFaulted());
        EXPECT_THAT(FailureText(fetch.Exception()), HasSubstr("user tag"));
    }
}

// Tags that change a value once the values are in tell every follower; tags that change
// nothing, or come while the first cycle runs (its end tells them anyway), raise nothing more.
TEST_F(JsonDocumentSource, TheServiceTellsItsFollowersWhenTheTagsChangeAValue) {
    Serve(200, R"({"coins": 5, "userTags": {"Painter": {"coins": 8}}})");
    auto& manager = frames.Create("RemoteConfig").AddComponent<RemoteConfigManagerFirebase>();
    // Set before Load, so that the first cycle fetches from the test's server and not from the
    // shipped document.
    manager.SetBackend(std::make_unique<JsonRemoteConfigBackend>(server.Url("/config.json"), frames.loop.Web()));
    manager.MarkAsLoadedByLoader();
    ServiceLocator::Bind<IRemoteConfigManager>(&manager);
    ServiceLocator::ResolveServicesInComponent(manager, false);
    int updates = 0;
    manager.ConfigUpdated().Subscribe([&updates] { ++updates; });
    manager.Load();
    // Comes while the first cycle is running. The single update counted below is the one from the
    // end of that cycle.
    manager.SetUserTags({"User"});
    ASSERT_TRUE(StepUntil([&manager] { return manager.IsLoaded(); }));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(manager.GetValue("coins"), "5");

    // Regular isn't in this document, so the new list changes no value and the count stays at 1.
    manager.SetUserTags({"User", "Regular"});
    EXPECT_EQ(updates, 1);
    // Painter turns coins from 5 to 8 without another fetch, which raises the second update.
    manager.SetUserTags({"User", "Painter"});
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(manager.GetValue("coins"), "8");
    EXPECT_TRUE(log.Contains("RemoteConfig: the player's user tags changed remote values"));
}

TEST_F(JsonDocumentSource, AnAssetPathIsReadAsAFileInTheBuiltInAssets) {
    // An address with a scheme is kept as it is; a plain path becomes a file URL under the asset
    // root, so both kinds go through the same web requests.
    EXPECT_EQ(JsonRemoteConfigBackend::ResolveDocumentUrl("https://config.example/a.json"), "https://config.example/a.json");
    EXPECT_EQ(JsonRemoteConfigBackend::ResolveDocumentUrl("RemoteConfig/defaults.json"),
              std::string("file://") + TINTORA_ASSETS_DIR + "/RemoteConfig/defaults.json");

    JsonRemoteConfigBackend shipped("RemoteConfig/defaults.json", frames.loop.Web());
    const Engine::Task<void> fetch = shipped.FetchAsync();
    ASSERT_TRUE(Finish(fetch));
    EXPECT_TRUE(fetch.IsSucceeded());

    // A file that isn't there is a failed fetch, not an empty document.
    JsonRemoteConfigBackend missing("RemoteConfig/missing.json", frames.loop.Web());
    const Engine::Task<void> failed = missing.FetchAsync();
    ASSERT_TRUE(Finish(failed));
    EXPECT_TRUE(failed.IsFaulted());
}

TEST_F(JsonDocumentSource, DestroyingTheSourceCancelsItsRunningFetch) {
    auto backend = std::make_unique<JsonRemoteConfigBackend>(server.Url("/slow.json"), frames.loop.Web());
    // The task is held apart from the backend, so its end can still be seen after the backend is
    // gone.
    const Engine::Task<void> fetch = backend->FetchAsync();
    frames.Step();
    // Destroyed with the request unanswered. The task must still complete, as cancelled, or code
    // waiting for it would wait forever.
    backend.reset();
    ASSERT_TRUE(Finish(fetch));
    EXPECT_TRUE(fetch.IsCancelled());
    // The transfer itself has ended too, so no request runs on for an owner that no longer exists.
    EXPECT_EQ(frames.loop.Web().RunningCount(), 0u);
}

// The service as the start-up scene makes it: its config asset and the shipped document.
TEST_F(JsonDocumentSource, TheServiceLoadsFromTheShippedDocumentByDefault) {
    // No SetBackend here, unlike the test with tags: the manager has to build its source from its
    // own config.
    auto& manager = frames.Create("RemoteConfig").AddComponent<RemoteConfigManagerFirebase>();
    manager.MarkAsLoadedByLoader();
    ServiceLocator::Bind<IRemoteConfigManager>(&manager);
    ServiceLocator::ResolveServicesInComponent(manager, false);
    manager.Load();
    ASSERT_TRUE(StepUntil([&manager] { return manager.IsLoaded(); }));
    EXPECT_EQ(manager.Config().DocumentAddress, "RemoteConfig/defaults.json");
    // A count of 0 shows that the first attempt reached activation without a retry.
    EXPECT_TRUE(log.Contains("LoadingConfigs: stage: Activating reason: Loading try count: 0"));
}

}  // namespace
