/*
 * Stateless conversions behind the colouring: elapsed time, key channels and fill duration.
 */
#include "coloring/ColoringMath.h"

#include <algorithm>
#include <cmath>

namespace Tintora::Coloring {

int64_t RoundedColoredMinutes(Engine::TimeSpan elapsed) {
    const int64_t ticks = elapsed.Ticks();
    if (ticks <= 0) return 0;
    const int64_t minutes = ticks / Engine::TicksPerMinute;
    const int64_t twiceRest = 2 * (ticks % Engine::TicksPerMinute);
    // Comparing the doubled rest avoids fractions: 2 min 30 s stays 2, 3 min 30 s becomes 4.
    if (twiceRest > Engine::TicksPerMinute || (twiceRest == Engine::TicksPerMinute && minutes % 2 == 1)) {
        return minutes + 1;
    }
    return minutes;
}

uint8_t ChannelByte(float channel) {
    const double scaled = std::clamp(static_cast<double>(channel), 0.0, 1.0) * 255.0;
    double whole = std::floor(scaled);
    const double rest = scaled - whole;
    // Channel 0.5 scales to 127.5; 127 is odd, so the result is 128.
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) == 1.0)) whole += 1.0;
    return static_cast<uint8_t>(whole);
}

float FillTime(int textureWidth, int32_t area, float factor) {
    const double counted = std::max<int32_t>(area, 1);
    // Width 1024, area 4096 and factor 0.2 give 1024 / 64 x 0.2 = 3.2 seconds.
    return static_cast<float>(textureWidth / std::sqrt(counted) * factor);
}

}  // namespace Tintora::Coloring
