/*
 * Picks the texel for a segment's number in two stages: a ring search for a starting texel, then
 * walks left and right, down and up, that recentre it. The pixels are only read; the result goes
 * into centerPixel and centerRadius, which are set even when the search gives up.
 */
#include "tools/packager/NumberPlaces.h"

#include "tools/packager/PackagerConstants.h"

namespace Tintora::Tools::Packager {
namespace {

bool IsGoodStart(const TexturePixelsData& pixels, TexelIndex texel, SegmentLabel label) {
    return pixels.Segment(texel) == label && pixels.GetNeighborPixelsSameSegmentCount(texel) >= 2;
}

// From `start`, one texel at a time by (dx, dy) while the texel exists and belongs to the start's
// segment: the first texel that does not belong, or the start itself when the walk leaves the image.
TexelIndex WalkToSegmentEnd(const TexturePixelsData& pixels, TexelIndex start, int dx, int dy) {
    // The walk follows the label found at the start, not a requested one, so it also works from a
    // texel outside the wanted segment.
    const SegmentLabel owner = pixels.Segment(start);
    int x = pixels.GetCoordinateX(start) + dx;
    int y = pixels.GetCoordinateY(start) + dy;
    while (pixels.Contains(x, y)) {
        const TexelIndex texel = pixels.GetPos(x, y);
        if (pixels.Segment(texel) != owner) return texel;
        x += dx;
        y += dy;
    }
    return start;
}

}  // namespace

NumberPlaceSearch FindNumberPlace(const TexturePixelsData& pixels, RawSegmentData& segment, SegmentLabel label) {
    NumberPlaceSearch search = NumberPlaceSearch::Found;
    TexelIndex place = pixels.GetPos(segment.xMin + (segment.xMax - segment.xMin) / 2,
                                     segment.yMin + (segment.yMax - segment.yMin) / 2);
    for (int radius = 1;; ++radius) {
        if (IsGoodStart(pixels, place, label)) break;
        // This limit reports GaveUp, while a radius that reaches the image width ends the search
        // with the result left at Found.
        if (radius >= CenterSearchRadiusLimit) {
            search = NumberPlaceSearch::GaveUp;
            break;
        }
        if (radius >= pixels.Width()) break;
        const TexelIndex found =
            pixels.FindInRing(place, radius, [&](TexelIndex texel) { return pixels.Segment(texel) == label; });
        // The next, larger ring is centred on the texel found here, not on the centre of the box.
        if (found != NoTexel) place = found;
    }

    int width = 0;
    int height = 0;
    for (int pass = 0; pass < CenterRefinePasses; ++pass) {
        const TexelIndex left = WalkToSegmentEnd(pixels, place, -1, 0);
        const TexelIndex right = WalkToSegmentEnd(pixels, place, 1, 0);
        const int leftX = pixels.GetCoordinateX(left);
        // The ends normally lie just outside the segment: a row covering x 4 to 8 has ends 3 and
        // 9, so width is 6 and the centre is 3 + 3 = 6.
        width = pixels.GetCoordinateX(right) - leftX;
        place = pixels.GetPos(leftX + width / 2, pixels.GetCoordinateY(place));

        const TexelIndex down = WalkToSegmentEnd(pixels, place, 0, -1);
        const TexelIndex up = WalkToSegmentEnd(pixels, place, 0, 1);
        const int downY = pixels.GetCoordinateY(down);
        height = pixels.GetCoordinateY(up) - downY;
        place = pixels.GetPos(pixels.GetCoordinateX(place), downY + height / 2);
    }
    segment.centerPixel = place;
    // Holds the smaller full span of the last pass: width 6 and height 4 give 4.
    segment.centerRadius = width < height ? width : height;
    return search;
}

}  // namespace Tintora::Tools::Packager
