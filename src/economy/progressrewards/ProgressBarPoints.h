#pragma once
// The geometry of the progress-reward bar: where each stage's marker sits along the bar, and
// how far the fill goes for a progress. Markers sit at their thresholds but keep a distance from
// the bar's ends and from each other, so they may be pushed off their proportional places; the
// fill is mapped piecewise between neighbouring points so that it still reaches each gift exactly
// at that gift's threshold.

#include <vector>

namespace Tintora::Economy {

struct BoxPoint {
    // The stage number; the closing point has the stage count.
    int Index = 0;
    // The stage threshold, 0 to 1.
    float Percent = 0.0f;
    // The marker's place along the bar, 0 to 1, to three decimals.
    float PosPercent = 0.0f;
    // The marker's distance from the bar's start.
    float PosX = 0.0f;
};

struct BarSpacing {
    // From the bar's start to its end.
    float width = 0.0f;
    // The smallest distance of a marker from either end.
    float sideSpace = 0.0f;
    // The smallest distance between neighbouring markers.
    float spaceBetweenBox = 0.0f;
};

// The points of the stages, in order, each at its threshold, and the closing point at the end.
std::vector<BoxPoint> MakeBoxPoints(const std::vector<float>& stagePercents);

// Places every point but the closing one, in stage order.
void PlaceBoxPoints(std::vector<BoxPoint>& points, const BarSpacing& spacing);

// The fill for the progress, 0 to 1, over the placed points (the closing point last).
float CountSliderValue(const std::vector<BoxPoint>& points, float progress);

// The whole percent of the progress, rounded down.
int WholePercent(float progress);

}  // namespace Tintora::Economy
