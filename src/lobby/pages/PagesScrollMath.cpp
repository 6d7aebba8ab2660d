/*
 * Turns page counts, drag ends and frame times into scroll positions and target pages, and keeps
 * no state between calls.
 */
#include "lobby/pages/PagesScrollMath.h"

#include <algorithm>
#include <cmath>

namespace Tintora::Lobby::PagesScrollMath {

float PageScrollWidth(int pagesCount) { return pagesCount > 1 ? 1.0f / static_cast<float>(pagesCount - 1) : 0.0f; }

int SwipeTargetPage(float start, float position, float pageScrollWidth) {
    if (!(pageScrollWidth > 0.0f)) return 0;
    const float slide = pageScrollWidth * SlideOfPage;
    if (position < start) return static_cast<int>(std::ceil((position - slide) / pageScrollWidth));
    // With a width of 0.25 and a drag from 0.25, ending at 0.30 gives floor(0.5125 / 0.25) = 2,
    // while ending at 0.28 gives floor(0.4925 / 0.25) = 1.
    return static_cast<int>(std::floor((position + slide) / pageScrollWidth));
}

ElasticStep NextElasticStep(float position, float target, int pagesCount, float elasticSpeed, float deltaTime) {
    if (position == target || pagesCount <= 0) return {target, true};
    const float diff = target - position;
    const float minimum = MinSpeed / static_cast<float>(pagesCount);
    float step = diff > 0.0f ? std::max(diff, minimum) : std::min(diff, -minimum);
    step *= elasticSpeed * deltaTime;
    // Landing within two steps prevents overshoot: at speed 10, a frame over 0.05 s arrives at
    // once.
    if (std::fabs(diff) < std::fabs(2.0f * step)) return {target, true};
    return {position + step, false};
}

}  // namespace Tintora::Lobby::PagesScrollMath
