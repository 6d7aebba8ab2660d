// Minutes of a colouring session, key channels as bytes, and fill times.

#include <gtest/gtest.h>

#include "coloring/ColoringMath.h"

namespace ColoringTests {
namespace {

using Engine::TimeSpan;
using Tintora::Coloring::ChannelByte;
using Tintora::Coloring::FillTime;
using Tintora::Coloring::RoundedColoredMinutes;

// Halves go to the even minute: 30 s is 0.5 and gives 0, 90 s is 1.5 and gives 2, 150 s is 2.5 and
// also gives 2. A negative span gives 0.
TEST(ColoringMath, MinutesRoundToTheNearestWithHalvesToEven) {
    const struct {
        double seconds;
        int64_t minutes;
    } cases[] = {{20, 0}, {29.999, 0}, {30, 0}, {30.001, 1}, {90, 2}, {150, 2}, {210, 4}, {89, 1}, {0, 0}, {-600, 0}};
    for (const auto& c : cases) EXPECT_EQ(RoundedColoredMinutes(TimeSpan::FromSeconds(c.seconds)), c.minutes) << c.seconds;
}

TEST(ColoringMath, AChannelRoundsToItsByteWithHalvesToEven) {
    // The channel is scaled by 255 before rounding: 0.5 becomes 127.5 and goes to the even 128.
    // Values outside 0 to 1 end at 0 or 255.
    const struct {
        float channel;
        int byte;
    } cases[] = {{0.0f, 0}, {1.0f, 255}, {3.0f / 255, 3}, {254.0f / 255, 254}, {0.5f, 128}, {2.6f / 255, 3},
                 {2.4f / 255, 2}, {-1.0f, 0}, {2.0f, 255}};
    for (const auto& c : cases) EXPECT_EQ(ChannelByte(c.channel), c.byte) << c.channel;
}

TEST(ColoringMath, SmallerSegmentsFillLongerAndAreaZeroCountsAsOne) {
    const struct {
        int width;
        int32_t area;
        // Time follows 0.2 * width / sqrt(area): 409.6 / 100 = 4.096 for 10000 texels. Zero and
        // negative areas act as 1, leaving 409.6.
        float seconds;
    } cases[] = {{2048, 10000, 4.096f}, {2048, 40000, 2.048f}, {2048, 100, 40.96f}, {1024, 10000, 2.048f},
                 {1024, 100, 20.48f}, {2048, 0, 409.6f}, {2048, -7, 409.6f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(FillTime(c.width, c.area, 0.2f), c.seconds) << c.width << " " << c.area;
}

}  // namespace
}  // namespace ColoringTests
