/*
 * Checks how a cancellation source, its tokens and the registered callbacks behave together, first
 * by calling them directly and then with timers driven by stepped frames. A source hands out
 * tokens that share its cancelled state; cancelling it runs the callbacks whose registrations are
 * still alive, in the order they were registered. The timer tests need the running scheduler and
 * clock of their fixture, where one step lasts 0.1 seconds.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "../TaskFrames.h"
#include "engine/Log.h"
#include "engine/tasks/Cancellation.h"

using namespace Engine;

TEST(CancellationToken, ADefaultTokenIsNeverCancelled) {
    CancellationToken token = CancellationToken::None();
    EXPECT_FALSE(token.CanBeCanceled());
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_NO_THROW(token.ThrowIfCancellationRequested());
    bool called = false;
    auto registration = token.Register([&] { called = true; });
    EXPECT_FALSE(called);
}

TEST(CancellationToken, ObservesItsSourceEvenAfterTheSourceIsGone) {
    CancellationToken token;
    {
        CancellationTokenSource source;
        token = source.Token();
        EXPECT_FALSE(token.IsCancellationRequested());
        source.Cancel();
        EXPECT_TRUE(source.IsCancellationRequested());
    }
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);
}

TEST(CancellationToken, CallbacksRunOnceInOrderUnlessUnregistered) {
    CancellationTokenSource source;
    auto token = source.Token();
    std::vector<std::string> calls;
    auto first = token.Register([&] { calls.push_back("first"); });
    auto dropped = token.Register([&] { calls.push_back("dropped"); });
    // Declared ahead of the second callback, which captures it, but filled after that callback is
    // registered, so that the third stands behind the second in the running order.
    std::optional<CancellationRegistration> third;
    // The second callback unregisters the third before its turn: the third must not run.
    auto second = token.Register([&] {
        calls.push_back("second");
        third.reset();
    });
    third.emplace(token.Register([&] { calls.push_back("third"); }));
    auto last = token.Register([&] { calls.push_back("last"); });
    dropped.Unregister();

    source.Cancel();
    // The repeated call must find nothing to run; otherwise the names would appear twice in calls.
    source.Cancel();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "last"}));

    auto late = token.Register([&] { calls.push_back("late"); });
    EXPECT_EQ(calls.back(), "late");  // registered after cancellation: runs at once
}

TEST(CancellationToken, ADestroyedRegistrationNeverRuns) {
    CancellationTokenSource source;
    bool called = false;
    { auto registration = source.Token().Register([&] { called = true; }); }
    auto moved = source.Token().Register([&] { called = true; });
    // The registration moves to target, and assigning an empty one over target then ends it.
    // Neither the moved-from object nor the overwritten one may leave the callback behind.
    CancellationRegistration target = std::move(moved);
    target = CancellationRegistration();
    source.Cancel();
    EXPECT_FALSE(called);
}

TEST(CancellationToken, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    LogCapture log;
    CancellationTokenSource source;
    bool after = false;
    // Registered first, so the exception is thrown while the other callback is still waiting for
    // its turn.
    auto throwing = source.Token().Register([] { throw std::runtime_error("callback failed"); });
    auto next = source.Token().Register([&] { after = true; });
    source.Cancel();
    EXPECT_TRUE(after);
    EXPECT_TRUE(log.Contains("std::runtime_error: callback failed"));
}

namespace {
class CancelAfterTest : public ::testing::Test, public TestSupport::TaskFrames {};
}  // namespace

TEST_F(CancelAfterTest, RealSecondsRunAtTimeScaleZeroAndGameSecondsDoNot) {
    CancellationTokenSource real;
    CancellationTokenSource game;
    time.SetTimeScale(0.0);
    real.CancelAfterSeconds(0.25);
    game.CancelAfterGameSeconds(0.25);
    // Two steps make 0.2 real seconds, short of 0.25; the third makes 0.3 and fires the real
    // timer. The game timer gains nothing while the scale is 0.
    Steps(2);
    EXPECT_FALSE(real.IsCancellationRequested());
    Step();
    EXPECT_TRUE(real.IsCancellationRequested());
    Steps(5);
    EXPECT_FALSE(game.IsCancellationRequested());
    time.SetTimeScale(1.0);
    // None of the frozen steps counted, so the game timer needs its own three steps at full scale
    // to pass 0.25.
    Steps(3);
    EXPECT_TRUE(game.IsCancellationRequested());
}

TEST_F(CancelAfterTest, ALaterCallReplacesTheTimer) {
    CancellationTokenSource source;
    // Left in place, this timer would fire on the second step. The replacement is due on the
    // fifth, at 0.5 seconds.
    source.CancelAfterSeconds(0.15);
    source.CancelAfterSeconds(0.45);
    Steps(4);
    EXPECT_FALSE(source.IsCancellationRequested());
    Step();
    EXPECT_TRUE(source.IsCancellationRequested());
}

TEST(CancelAfter, WithoutASchedulerTheFailureIsLogged) {
    LogCapture log;
    CancellationTokenSource source;
    // The call does not throw when it cannot wait: the error goes to the log and the source stays
    // uncancelled.
    source.CancelAfterSeconds(1.0);
    EXPECT_FALSE(source.IsCancellationRequested());
    EXPECT_TRUE(log.Contains("std::logic_error: Tasks: no TaskScheduler is running to resume the wait"));
}
