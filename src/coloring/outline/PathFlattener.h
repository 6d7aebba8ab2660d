#pragma once
// Builds the contours of one shape from path commands in user units: each point goes through
// the shape's transform, and curves (cubic and quadratic Béziers, elliptical arcs) are cut into
// straight steps in the transformed space, so the step length holds for the drawn size.

#include <vector>

#include "coloring/outline/VectorScene.h"

namespace Tintora::Coloring {

// x' = a x + c y + e, y' = b x + d y + f (the SVG matrix(a b c d e f)).
struct Affine {
    double a = 1.0, b = 0.0, c = 0.0, d = 1.0, e = 0.0, f = 0.0;

    PointD Apply(PointD p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    // This transform after `inner`: Apply(inner.Apply(p)).
    Affine Then(const Affine& inner) const;
    // The factor by which lengths grow on average (the root of the area factor).
    double LengthScale() const;
};

class PathFlattener {
public:
    PathFlattener(const Affine& transform, const TessellationOptions& options)
        : _transform(transform), _options(options) {}

    void MoveTo(PointD p);
    void LineTo(PointD p);
    void QuadTo(PointD control, PointD p);
    void CubicTo(PointD control1, PointD control2, PointD p);
    // The SVG arc from the current point: radii, x-axis rotation in degrees, the two flags.
    void ArcTo(double rx, double ry, double rotationDegrees, bool largeArc, bool sweep, PointD p);
    void Close();

    // The current point in user units (the end of the last command).
    PointD CurrentPoint() const { return _current; }
    // The start of the current contour in user units.
    PointD ContourStart() const { return _start; }

    // The contours built; contours of a single point are kept (a stroke's round cap draws them).
    std::vector<Contour> TakeContours();

private:
    void EnsureContour();
    void FlattenCubic(PointD p0, PointD p1, PointD p2, PointD p3);
    int StepsFor(double length, double turnRadians) const;

    Affine _transform;
    TessellationOptions _options;
    std::vector<Contour> _contours;
    bool _open = false;
    PointD _current;
    PointD _start;
};

}  // namespace Tintora::Coloring
