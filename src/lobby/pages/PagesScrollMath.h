#pragma once
// The arithmetic of a pages list, in normalised horizontal positions of its scroll view (0 shows
// the left end of the content, 1 the right end): page k is in view at k x the scroll width.

namespace Tintora::Lobby::PagesScrollMath {

// A swipe flips to a neighbour once it has moved more than 1 - SlideOfPage of a page width.
inline constexpr float SlideOfPage = 0.85f;
// The slowest elastic step, divided by the page count, in normalised units per second and speed.
inline constexpr float MinSpeed = 0.2f;

// 1 / (pages - 1): the distance between neighbouring pages; 0 when there is no scroll range.
float PageScrollWidth(int pagesCount);

// The page a drag that began at `start` and ended at `position` settles on (not yet clamped):
// towards the start the ceiling rule, otherwise the floor rule. 0 without a scroll range.
int SwipeTargetPage(float start, float position, float pageScrollWidth);

// One frame of the elastic approach to `target`: the next position, and whether it arrived.
struct ElasticStep {
    float position = 0.0f;
    bool arrived = false;
};
ElasticStep NextElasticStep(float position, float target, int pagesCount, float elasticSpeed, float deltaTime);

}  // namespace Tintora::Lobby::PagesScrollMath
