// Pacing on a stepped clock: the pacer reads "now" from the clock and waits through a sleeper
// that moves the clock, so every figure here is exact.

#include <gtest/gtest.h>

#include "engine/Loop.h"
#include "engine/Scene.h"
#include "engine/time/Clock.h"
#include "engine/time/FramePacer.h"
#include "support/SteppedSleeper.h"

using Engine::FramePacer;
using TestSupport::SteppedSleeper;

namespace {

constexpr double Sixtieth = 1.0 / 60.0;
constexpr double Tolerance = 1e-9;

}  // namespace

// Each frame's work is taken off the interval; a late frame does not wait and is not made up for.
TEST(FramePacer, WaitsOutWhatIsLeftOfEachFrameAndNeverHurriesAfterALateOne) {
    struct Case {
        const char* what;
        double workSeconds;   // how long the frame before took on the clock
        int framesPerSecond;
        double expectedSleep; // 0: no sleep
    };
    const Case cases[] = {
        {"a frame that did nothing waits a whole interval", 0.0, 60, Sixtieth},
        {"a frame of 5 ms waits the rest", 0.005, 60, Sixtieth - 0.005},
        {"a frame longer than the interval does not wait", 0.030, 60, 0.0},
        {"after a late frame the count starts again from it", 0.0, 60, Sixtieth},
        {"a lower target rate waits longer", 0.010, 30, 1.0 / 30.0 - 0.010},
        {"a rate of 0 counts as 1 frame a second", 0.5, 0, 0.5},
    };
    Engine::SteppedClock clock;
    SteppedSleeper sleeper(clock);
    FramePacer pacer(clock, sleeper);
    pacer.WaitForNextFrame(60);
    EXPECT_TRUE(sleeper.sleeps.empty()) << "the first frame is due at once";
    for (const Case& c : cases) {
        sleeper.sleeps.clear();
        clock.AdvanceSeconds(c.workSeconds);
        pacer.WaitForNextFrame(c.framesPerSecond);
        if (c.expectedSleep == 0.0) {
            EXPECT_TRUE(sleeper.sleeps.empty()) << c.what;
        } else {
            ASSERT_EQ(sleeper.sleeps.size(), 1u) << c.what;
            EXPECT_NEAR(sleeper.sleeps[0], c.expectedSleep, Tolerance) << c.what;
        }
    }
}

// A sleep that wakes late is taken off the next one, so the rate holds on average.
TEST(FramePacer, ASleepThatOvershootsShortensTheNextOne) {
    constexpr double Overshoot = 0.002;
    Engine::SteppedClock clock;
    SteppedSleeper sleeper(clock, Overshoot);
    FramePacer pacer(clock, sleeper);
    for (int frame = 0; frame < 4; ++frame) pacer.WaitForNextFrame(60);
    ASSERT_EQ(sleeper.sleeps.size(), 3u);
    EXPECT_NEAR(sleeper.sleeps[0], Sixtieth, Tolerance);
    EXPECT_NEAR(sleeper.sleeps[1], Sixtieth - Overshoot, Tolerance);
    EXPECT_NEAR(sleeper.sleeps[2], Sixtieth - Overshoot, Tolerance);
    EXPECT_NEAR(clock.MonotonicSeconds(), 3 * Sixtieth + Overshoot, Tolerance);
}

// The loop paces only when it is given a pacer, at its target frame rate, and stops on Quit.
TEST(FramePacer, ALoopGivenAPacerKeepsToItsTargetFrameRate) {
    Engine::SteppedClock clock;
    SteppedSleeper sleeper(clock);
    Engine::Loop loop(clock);

    loop.Run(10);
    EXPECT_TRUE(sleeper.sleeps.empty()) << "without a pacer frames run back to back";
    EXPECT_EQ(clock.MonotonicSeconds(), 0.0);

    FramePacer pacer(clock, sleeper);
    loop.FrameTime().SetTargetFrameRate(30);
    loop.Run(10, &pacer);
    ASSERT_EQ(sleeper.sleeps.size(), 9u) << "one wait between each two frames";
    for (double sleep : sleeper.sleeps) EXPECT_NEAR(sleep, 1.0 / 30.0, Tolerance);
    EXPECT_NEAR(clock.MonotonicSeconds(), 9.0 / 30.0, Tolerance);

    loop.Quit();
    sleeper.sleeps.clear();
    loop.Run(10, &pacer);
    EXPECT_TRUE(sleeper.sleeps.empty()) << "a loop that has quit runs no frame and waits for none";
}
