/*
 * Lays out the reward markers along a bar and turns a progress into a fill. MakeBoxPoints comes
 * first, PlaceBoxPoints then sets the stage positions, and CountSliderValue reads them. Placing
 * again after a width change needs no new points, since the thresholds stay untouched.
 */
#include "economy/progressrewards/ProgressBarPoints.h"

#include <algorithm>
#include <cmath>

namespace Tintora::Economy {
namespace {

constexpr float PosPercentScale = 1000.0f;

void SetPosition(BoxPoint& point, float x, float width) {
    point.PosX = x;
    // Cut, not rounded: x 200 on width 300 gives 0.666. PosX keeps the full value.
    point.PosPercent = width > 0.0f ? std::trunc(x / width * PosPercentScale) / PosPercentScale : 0.0f;
}

}  // namespace

std::vector<BoxPoint> MakeBoxPoints(const std::vector<float>& stagePercents) {
    std::vector<BoxPoint> points;
    for (size_t i = 0; i < stagePercents.size(); ++i) points.push_back({static_cast<int>(i), stagePercents[i], 0.0f, 0.0f});
    points.push_back({static_cast<int>(stagePercents.size()), 1.0f, 1.0f, 0.0f});
    return points;
}

void PlaceBoxPoints(std::vector<BoxPoint>& points, const BarSpacing& spacing) {
    if (points.size() < 2) return;
    const size_t stages = points.size() - 1;
    const float width = spacing.width;
    for (size_t i = 0; i < stages; ++i) {
        BoxPoint& point = points[i];
        const float at = width * point.Percent;
        float x = at;
        if (stages == 1) {
            // The inner max keeps the upper bound from falling below the lower one, which
            // std::clamp requires: width 60 with sideSpace 40 gives 40.
            x = std::clamp(at, spacing.sideSpace, std::max(spacing.sideSpace, width - spacing.sideSpace));
        } else if (i == 0) {
            x = std::max(at, spacing.sideSpace);
        } else if (i + 1 == stages) {
            x = std::min(at, width - spacing.sideSpace);
            // The left neighbour makes room, and the fill follows it there.
            BoxPoint& left = points[i - 1];
            // With width 1000, sideSpace 50, spaceBetweenBox 100 and thresholds 0.9 and 0.98, the
            // last marker goes to 950 and the left one moves from 900 to 850.
            if (x - left.PosX < spacing.spaceBetweenBox) SetPosition(left, x - spacing.spaceBetweenBox, width);
        } else {
            const float afterLeft = points[i - 1].PosX + spacing.spaceBetweenBox;
            if (at < afterLeft) x = afterLeft;
        }
        SetPosition(point, x, width);
    }
}

float CountSliderValue(const std::vector<BoxPoint>& points, float progress) {
    size_t k = 0;
    while (k + 1 < points.size() && progress > points[k].Percent) ++k;
    if (points.empty()) return progress;
    const float fromPosition = k == 0 ? 0.0f : points[k - 1].PosPercent;
    const float fromPercent = k == 0 ? 0.0f : points[k - 1].Percent;
    const float span = points[k].Percent - fromPercent;
    // Thresholds rise strictly (the configuration refuses others); a span of 0 is the end.
    if (span <= 0.0f) return points[k].PosPercent;
    // With a stage at threshold 0.5 placed at 0.4, progress 0.75 gives 0.4 + 0.25 * 0.6 / 0.5 =
    // 0.7.
    return fromPosition + (progress - fromPercent) * (points[k].PosPercent - fromPosition) / span;
}

// Rounding down keeps 0.999 at 99, so 100 waits for the full progress.
int WholePercent(float progress) { return static_cast<int>(std::floor(progress * 100.0f)); }

}  // namespace Tintora::Economy
