/*
 * Checks what an accelerometer reads on a machine without a sensor, and how another one takes its
 * place for a while. The desktop reader is called directly, and its log lines are counted to show
 * how often it looks for a sensor. The replacement goes in through ScopedAccelerometer and is read
 * back through CurrentAccelerometer.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/RunContext.h"
#include "platform/sensors/Accelerometer.h"

namespace {

namespace Platform = Tintora::Core::Platform;

class StillAccelerometer final : public Platform::IAccelerometer {
public:
    Engine::Vector3 Acceleration() override { return {0.0f, 0.0f, -1.0f}; }
};

TEST(Accelerometer, ADesktopWithoutASensorReadsZeroEveryTime) {
    // The build machines have no accelerometer; SDL's desktop sensor drivers find none.
    Platform::DesktopAccelerometer desktop;
    EXPECT_EQ(desktop.Acceleration(), Engine::Vector3::Zero());
    EXPECT_EQ(desktop.Acceleration(), Engine::Vector3::Zero());
}

TEST(Accelerometer, EachRunLooksForTheSensorOnceAndAnew) {
    Platform::DesktopAccelerometer desktop;
    for (int run = 0; run < 2; ++run) {
        // The desktop object lives through both runs and the RunContext is new in each, so one
        // line per run ties the search to the run and not to the object. The second reading in a
        // run must add no line.
        Engine::RunContext context;
        Engine::LogCapture log;
        desktop.Acceleration();
        desktop.Acceleration();
        EXPECT_EQ(log.Messages().size(), 1u) << "run " << run;
        EXPECT_TRUE(log.Contains("SdlAccelerometer: this machine has no accelerometer; it reads zero")) << "run " << run;
    }
}

TEST(Accelerometer, AScopedReplacementIsReadUntilItEnds) {
    Platform::IAccelerometer* desktop = &Platform::CurrentAccelerometer();
    {
        StillAccelerometer still;
        // The scope is declared after the replacement, so it ends before the object it points the
        // readers to.
        Platform::ScopedAccelerometer scope(still);
        EXPECT_EQ(Platform::CurrentAccelerometer().Acceleration(), (Engine::Vector3{0.0f, 0.0f, -1.0f}));
    }
    // Compares addresses: the very object that was current before the scope is current again.
    EXPECT_EQ(&Platform::CurrentAccelerometer(), desktop);
}

}  // namespace
