// The upload of stored events against a loopback collect endpoint: one POST per batch with the
// batch document, retries on the stepped clock, what each answer does to the out-file, and the
// guards around it.

#include "analytics/events/EventUpload.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/events/CollectAddress.h"
#include "analytics/events/CollectorDoubles.h"
#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/web/WebService.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestPaths.h"
#include "support/WebSteppedLoop.h"

namespace Tintora::AnalyticsTests {
namespace {

using namespace TintoraDL;

constexpr const char* EnvironmentKey = "key-live";
// The address used when the endpoint has no secret: the environment key travels in the query. With
// a secret the target has another form, checked further down in the signed address test.
constexpr const char* PlainTarget = "/collect?app_name=key-live&bulk";
// These are whole lines as RecordingLibraryLog keeps them, with the level in front, so a change of
// level breaks the tests just as a change of wording does.
constexpr const char* Failed = "warning: Event upload failed - try again later.";
constexpr const char* Delivered = "debug: Event upload successful.";
constexpr const char* Rejected = "debug: Collect rejected events, possible corruption.";

// The attempts value is the total number of requests, not the number of repeats after the first: 1
// gives one POST and 2 gives two. The timeout defaults to the one in a default-built
// CollectRequestSettings, so callers that pass one argument change the attempts alone.
CollectRequestSettings WithAttempts(int attempts, int timeoutSeconds = CollectRequestSettings{}.HttpRequestCollectTimeoutSeconds) {
    CollectRequestSettings settings;
    settings.HttpRequestMaxRetries = attempts;
    settings.HttpRequestCollectTimeoutSeconds = timeoutSeconds;
    return settings;
}

// Members are destroyed in reverse order, so upload goes first, while the loop, collector and
// server it works with still exist. The collector is built on the server and therefore has to be
// declared after it.
class EventUploadTest : public ::testing::Test {
protected:
    EventUploadTest() {
        // MakeUpload asks the server for its address, so the server has to be running before the
        // first upload object is made.
        server.Start();
        upload = MakeUpload({});
    }
    std::unique_ptr<EventUpload> MakeUpload(CollectRequestSettings settings,
                                            std::optional<std::string> secret = std::nullopt) {
        // The start guard is a callback that reads the fixture's started field at the time of the
        // call, so a test can flip the field after the upload object was made. Every upload made
        // here shares the same store and log, which lets a replacement pick up a batch its
        // predecessor left.
        return std::make_unique<EventUpload>(store, CollectEndpoint{server.Url("/collect"), EnvironmentKey, secret},
                                             settings, log, [this] { return started; });
    }
    // Runs one upload to its end; false when it did not end in (generous) real time.
    bool UploadNow(EventUpload& running) { return world.RunUntilDone(running.Upload()); }
    bool UploadNow() { return UploadNow(*upload); }

    Engine::RunContext run;
    TestSupport::LoopbackHttpServer server;
    LoopbackCollector collector{server.Http(), &server};
    TestSupport::WebSteppedLoop world;
    Engine::LogCapture engineLog;
    std::shared_ptr<MemoryBatchStore> store = std::make_shared<MemoryBatchStore>();
    std::shared_ptr<RecordingLibraryLog> log = std::make_shared<RecordingLibraryLog>();
    bool started = true;
    std::unique_ptr<EventUpload> upload;
};

TEST_F(EventUploadTest, TheWholeBatchIsPostedOnceAsOneJsonDocumentAndNotAgainOnceAccepted) {
    store->Push(R"({"eventName":"gameStarted","eventNumber":1})");
    store->Push(R"({"eventName":"clientDevice","eventNumber":2})");
    ASSERT_TRUE(UploadNow());
    const std::vector<ArrivedPost> arrived = collector.Arrived();
    ASSERT_EQ(arrived.size(), 1u);
    const std::string document =
        R"({"eventList":[{"eventName":"gameStarted","eventNumber":1},{"eventName":"clientDevice","eventNumber":2}]})";
    // The JSON strings pushed to the store are joined inside one eventList array, in the order
    // they were pushed and without being reformatted, so the body can be compared as text.
    EXPECT_EQ(arrived[0].target, PlainTarget);
    EXPECT_EQ(arrived[0].body, document);
    EXPECT_EQ(arrived[0].contentType, "application/json");
    // The length must be the byte count of the exact document, and the body must not be chunked,
    // because a chunked request carries no such length.
    EXPECT_EQ(arrived[0].contentLength, std::to_string(document.size()));
    EXPECT_FALSE(arrived[0].chunked);
    EXPECT_TRUE(store->out.empty());
    EXPECT_EQ(log->CountOf("debug: Starting event upload."), 1u);
    EXPECT_EQ(log->CountOf(Delivered), 1u);
    EXPECT_FALSE(upload->IsUploading());

    // The out-file was emptied by the accepted answer and nothing new was pushed, so both further
    // uploads must end without a request.
    ASSERT_TRUE(UploadNow());
    ASSERT_TRUE(UploadNow());
    EXPECT_EQ(collector.Count(), 1u) << "an accepted batch is never sent again";
}

// One row of the answer table: the status the endpoint gives, the number of POSTs one upload then
// makes, whether the batch is gone afterwards, and the single closing log line.
struct AnswerCase {
    int status;
    size_t requests;
    bool outFileEmptied;
    const char* line;
};

// Any of the three 2xx answers ends the upload after one request. A 400 is still tried five times,
// but then the batch is dropped, since keeping it would put a refused batch in front of all later
// events. After five 404 or 500 answers the batch stays.
TEST_F(EventUploadTest, DeliveredOrRejectedBatchesEmptyTheOutFileAndOtherAnswersKeepIt) {
    const std::vector<AnswerCase> cases = {
        {200, 1, true, Delivered}, {204, 1, true, Delivered}, {201, 1, true, Delivered},
        {400, 5, true, Rejected},  {404, 5, false, Failed},   {500, 5, false, Failed},
    };
    for (const AnswerCase& c : cases) {
        collector.status = c.status;
        // The 404 row leaves its batch in the out-file, and a kept batch goes ahead of new events,
        // so without this clearing the 500 row would start with the event of the row before it.
        store->in.clear();
        store->out.clear();
        log->lines.clear();
        store->Push(R"({"eventName":"levelOpened"})");
        // The collector counts across all rows, so each row looks at the difference: the three 2xx
        // rows bring the count to 3, the 400 row to 8, and 8 - 3 gives its five requests.
        const size_t before = collector.Count();
        ASSERT_TRUE(UploadNow()) << c.status;
        EXPECT_EQ(collector.Count() - before, c.requests) << c.status;
        EXPECT_EQ(store->out.empty(), c.outFileEmptied) << c.status;
        EXPECT_EQ(log->CountOf(c.line), 1u) << c.status;
        EXPECT_FALSE(upload->IsUploading()) << c.status;
    }
}

TEST_F(EventUploadTest, AFailedBatchIsTriedFiveTimesTwoSecondsApartThenGoesFirstWithTheNextUpload) {
    collector.status = 500;
    store->Push(R"({"eventName":"first"})");
    // The task is held instead of being run to its end, so that the test can push an event and
    // step the clock between two attempts.
    Engine::Task<void> running = upload->Upload();
    // Waiting for the arrival alone is not enough: the pause before the second attempt can only be
    // measured once the first request has also finished on the client side.
    ASSERT_TRUE(world.RunUntil([&] { return collector.Count() == 1 && world.loop.Web().RunningCount() == 0; }));
    // This event arrives while a batch is being retried. It must stay in the in-file and not slip
    // into the batch, which would change the body between attempts.
    store->Push(R"({"eventName":"recordedMeanwhile"})");
    world.RunFor(1.9);
    EXPECT_EQ(collector.Count(), 1u) << "no second attempt before 2 s";
    // 1.9 s and 0.15 s make 2.05 s, just past the two second pause, so the second attempt is now
    // due.
    world.RunFor(0.15);
    ASSERT_TRUE(world.RunUntil([&] { return collector.Count() == 2; }));
    ASSERT_TRUE(world.RunUntilDone(running));
    EXPECT_EQ(collector.Count(), 5u);
    EXPECT_EQ(log->CountOf(Failed), 1u);
    size_t errorLines = 0;
    // rfind with position 0 only matches at the start of the line, so this adds 1 for each line
    // with that prefix, one per failed attempt.
    for (const std::string& line : log->lines) errorLines += line.rfind("debug: Error posting events: ", 0) == 0;
    EXPECT_EQ(errorLines, 5u);

    collector.status = 200;
    // The first upload finds a batch still in the out-file and sends that alone; only the second
    // one takes the event recorded meanwhile. With the five failures this makes 5 + 1 + 1 = 7
    // posts.
    ASSERT_TRUE(UploadNow());
    ASSERT_TRUE(UploadNow());
    const std::vector<ArrivedPost> arrived = collector.Arrived();
    ASSERT_EQ(arrived.size(), 7u);
    EXPECT_EQ(arrived[5].body, arrived[0].body) << "the kept batch goes again, unchanged";
    EXPECT_EQ(arrived[5].body, R"({"eventList":[{"eventName":"first"}]})");
    EXPECT_EQ(arrived[6].body, R"({"eventList":[{"eventName":"recordedMeanwhile"}]})");
    EXPECT_TRUE(store->in.empty());
    EXPECT_TRUE(store->out.empty());
}

TEST_F(EventUploadTest, NothingIsSentWithoutStoredEventsOrWhenTheBatchCannotBeRead) {
    ASSERT_TRUE(UploadNow());
    store->Push(R"({"eventName":"unreadable"})");
    // The failure strikes after the event has been moved to the out-file, which is why one entry
    // is found there although no request was made.
    store->readFails = true;
    ASSERT_TRUE(UploadNow());
    EXPECT_EQ(collector.Count(), 0u);
    EXPECT_FALSE(upload->IsUploading());
    EXPECT_EQ(store->out.size(), 1u) << "the store decides what a failed read leaves";
}

TEST_F(EventUploadTest, AnUploadIsRefusedBeforeTheStartAndWhileAnotherRuns) {
    store->Push(R"({"eventName":"a"})");
    started = false;
    ASSERT_TRUE(UploadNow());
    EXPECT_EQ(log->CountOf("error: You must first start the SDK via the StartSDK method."), 1u);
    // No swap means the refusal comes before the store is touched, so events recorded before the
    // start stay where they are.
    EXPECT_EQ(store->swaps, 0);

    started = true;
    Engine::Task<void> first = upload->Upload();
    // The upload marks itself as running within the call, before the loop has made a step. The
    // second call depends on this: it ends at once with a warning while the first keeps going and
    // sends the only request.
    EXPECT_TRUE(upload->IsUploading());
    ASSERT_TRUE(UploadNow());
    EXPECT_EQ(log->CountOf("warning: Event upload already in progress, try again later."), 1u);
    ASSERT_TRUE(world.RunUntilDone(first));
    EXPECT_EQ(collector.Count(), 1u);
    EXPECT_TRUE(store->out.empty());
}

TEST_F(EventUploadTest, AnAnswerThatNeverComesOrAnEndpointThatIsGoneKeepsTheBatch) {
    // One attempt with a one second limit keeps the test short, because the slow collector lets
    // every attempt run into its timeout.
    upload = MakeUpload(WithAttempts(1, 1));
    collector.slow = true;
    store->Push(R"({"eventName":"slow"})");
    ASSERT_TRUE(UploadNow());
    EXPECT_EQ(collector.Count(), 1u);
    EXPECT_EQ(store->out.size(), 1u);
    EXPECT_EQ(log->CountOf(Failed), 1u);

    // Nothing is pushed for this second half: the upload works on the batch that the timeout left
    // behind. The log is cleared so that the failure line counted below belongs to this half.
    server.Stop();
    log->lines.clear();
    ASSERT_TRUE(UploadNow());
    EXPECT_EQ(store->out.size(), 1u);
    EXPECT_EQ(log->CountOf(Failed), 1u);
}

TEST_F(EventUploadTest, WithASecretTheBatchGoesToItsSignedAddressAndTheSecretIsNeverLogged) {
    const std::string secret = "s3cret-Value";
    upload = MakeUpload(WithAttempts(2), secret);
    // A failing answer is needed here because failed requests are written to the engine's log, the
    // place where a secret inside an address or message could show up.
    collector.status = 500;
    store->Push(R"({"eventName":"signed"})");
    ASSERT_TRUE(UploadNow());
    const std::vector<ArrivedPost> arrived = collector.Arrived();
    ASSERT_EQ(arrived.size(), 2u);
    // The expected hash is computed from the body that arrived, so it must have been made over
    // exactly the bytes that were sent.
    EXPECT_EQ(arrived[0].target, "/collect/key-live/bulk/hash/" + GenerateHash(arrived[0].body, secret));
    EXPECT_FALSE(log->Mentions(secret));
    EXPECT_FALSE(engineLog.ContainsSubstring(secret));
    // This keeps the two checks above from passing on an empty log: the address was written, and
    // still the secret is not in it.
    EXPECT_TRUE(engineLog.ContainsSubstring("/collect/key-live/bulk/hash/")) << "failed requests are logged";
}

TEST_F(EventUploadTest, AnUploadInFlightWhenItsOwnerGoesLeavesTheBatchForTheNextRun) {
    collector.slow = true;
    store->Push(R"({"eventName":"interrupted"})");
    Engine::Task<void> running = upload->Upload();
    ASSERT_TRUE(world.RunUntil([&] { return collector.Count() == 1; }));
    // Destroying the owner cancels the request that is waiting for its answer. The few steps after
    // it let the task notice the cancellation; it then ends without a failure line and without
    // touching the out-file.
    upload.reset();
    world.Step(3);
    EXPECT_TRUE(running.IsCancelled());
    EXPECT_EQ(world.loop.Web().RunningCount(), 0u);
    EXPECT_EQ(store->out.size(), 1u);
    EXPECT_EQ(log->CountOf(Failed), 0u);
}

// The fixture is not used because this server needs a certificate when it is built. The temporary
// folder is declared before the server and both uploads, so the certificate file exists for as
// long as they do.
TEST(EventUploadTlsTest, ABatchGoesOverHttpsOnlyToAnEndpointWhoseCertificateIsTrusted) {
    Engine::RunContext run;
    TestSupport::TempDir folder;
    const TestSupport::LoopbackCertificate certificate = TestSupport::MakeLoopbackCertificate(folder.Path());
    TestSupport::LoopbackHttpServer server(certificate);
    LoopbackCollector collector{server.Http(), &server};
    server.Start();
    TestSupport::WebSteppedLoop world;
    Engine::LogCapture engineLog;
    auto store = std::make_shared<MemoryBatchStore>();
    auto log = std::make_shared<RecordingLibraryLog>();
    const CollectEndpoint endpoint{server.Url("/collect"), EnvironmentKey, std::nullopt};
    ASSERT_EQ(endpoint.collectURL.rfind("https://", 0), 0u);

    // With a single attempt the refused connection is not repeated. The batch stays in the
    // out-file of the shared store.
    EventUpload untrusted(store, endpoint, WithAttempts(1), log, [] { return true; });
    store->Push(R"({"eventName":"overTls"})");
    ASSERT_TRUE(world.RunUntilDone(untrusted.Upload()));
    EXPECT_EQ(collector.Count(), 0u) << "an unknown certificate is refused before anything is sent";
    EXPECT_EQ(store->out.size(), 1u);
    EXPECT_EQ(log->CountOf(Failed), 1u);

    CollectRequestSettings trusting;
    trusting.trustedCertificateFile = certificate.certificateFile.string();
    // Nothing new is pushed: this upload delivers the batch that the untrusting one had to keep,
    // so the only difference between failure and success is the certificate file in the settings.
    EventUpload trusted(store, endpoint, trusting, log, [] { return true; });
    ASSERT_TRUE(world.RunUntilDone(trusted.Upload()));
    const std::vector<ArrivedPost> arrived = collector.Arrived();
    ASSERT_EQ(arrived.size(), 1u);
    EXPECT_EQ(arrived[0].target, PlainTarget);
    EXPECT_EQ(arrived[0].body, R"({"eventList":[{"eventName":"overTls"}]})");
    EXPECT_TRUE(store->out.empty());
    EXPECT_EQ(log->CountOf(Delivered), 1u);
}

}  // namespace
}  // namespace Tintora::AnalyticsTests
