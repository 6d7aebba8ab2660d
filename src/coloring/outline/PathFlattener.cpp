/*
 * Collects transformed contours while keeping the current point and the contour's start in user
 * units. Lines add one point; quadratics and arcs are rewritten as cubics, so all curves end up in
 * FlattenCubic, which measures the curve and chooses its number of steps. EnsureContour runs
 * before points are added and opens a contour at the current point when none is open. TakeContours
 * hands over the result and leaves the flattener without contours.
 */
#include "coloring/outline/PathFlattener.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tintora::Coloring {
namespace {

constexpr double Pi = std::numbers::pi;
// Arcs are turned into cubic pieces of at most a quarter turn each.
constexpr double MaxArcPieceRadians = Pi / 2.0;

double Length(PointD v) { return std::hypot(v.x, v.y); }

// The unsigned angle between two directions, from 0 to pi. The vectors need no unit length, as
// atan2 depends just on the ratio: (1, 0) and (0, 5) give a quarter turn.
double Angle(PointD from, PointD to) {
    const double cross = from.x * to.y - from.y * to.x;
    const double dot = from.x * to.x + from.y * to.y;
    return std::atan2(std::abs(cross), dot);
}

PointD CubicAt(PointD p0, PointD p1, PointD p2, PointD p3, double t) {
    const double u = 1.0 - t;
    const double b0 = u * u * u, b1 = 3.0 * u * u * t, b2 = 3.0 * u * t * t, b3 = t * t * t;
    return {b0 * p0.x + b1 * p1.x + b2 * p2.x + b3 * p3.x, b0 * p0.y + b1 * p1.y + b2 * p2.y + b3 * p3.y};
}

}  // namespace

// Multiplies the two matrices. A move by (10, 0) after a scale by 2 gives a = d = 2 and e = 10, so
// (1, 1) goes to (12, 2).
Affine Affine::Then(const Affine& inner) const {
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            a * inner.e + c * inner.f + e,
            b * inner.e + d * inner.f + f};
}

// A scale of 2 by 8 has a determinant of 16 and gives 4. The absolute value covers mirroring,
// where the determinant is negative.
double Affine::LengthScale() const { return std::sqrt(std::abs(a * d - b * c)); }

void PathFlattener::MoveTo(PointD p) {
    // Marking the contour as ended makes EnsureContour start a new one; the current point has to
    // be set before that call, as it becomes the first point.
    _open = false;
    _current = _start = p;
    EnsureContour();
}

void PathFlattener::EnsureContour() {
    // After a close, a drawing command without a move gets here with nothing open and starts a new
    // contour where the last one began.
    if (_open) return;
    // A contour that never got past its first point is replaced by the new one.
    if (!_contours.empty() && _contours.back().points.size() == 1 && !_contours.back().closed) _contours.pop_back();
    _contours.push_back({{_transform.Apply(_current)}, false});
    _start = _current;
    _open = true;
}

void PathFlattener::LineTo(PointD p) {
    EnsureContour();
    _contours.back().points.push_back(_transform.Apply(p));
    _current = p;
}

void PathFlattener::QuadTo(PointD control, PointD p) {
    // The same curve as a cubic: control points two thirds of the way to the quadratic's one.
    const PointD c1 = _current + (control - _current) * (2.0 / 3.0);
    const PointD c2 = p + (control - p) * (2.0 / 3.0);
    CubicTo(c1, c2, p);
}

void PathFlattener::CubicTo(PointD control1, PointD control2, PointD p) {
    EnsureContour();
    // An affine map of a Bézier curve is the curve of the mapped points, so it is enough to
    // transform these four and flatten afterwards.
    FlattenCubic(_transform.Apply(_current), _transform.Apply(control1), _transform.Apply(control2),
                 _transform.Apply(p));
    _current = p;
}

// Takes the larger of two needs, bounded by the cap. A length of 10 at a step distance of 4 asks
// for 3 steps, a quarter turn at 25 degrees per step for 4, so the result is 4. A setting of zero
// or less switches its criterion off.
int PathFlattener::StepsFor(double length, double turnRadians) const {
    double steps = 1.0;
    if (_options.stepDistance > 0.0) steps = std::max(steps, std::ceil(length / _options.stepDistance));
    const double maxTurn = _options.maxTangentAngleDegrees * Pi / 180.0;
    if (maxTurn > 0.0) steps = std::max(steps, std::ceil(turnRadians / maxTurn));
    // An infinite count falls back to the cap, because converting it to int would be undefined.
    if (!std::isfinite(steps)) steps = _options.maxStepsPerCurve;
    return static_cast<int>(std::clamp(steps, 1.0, static_cast<double>(std::max(1, _options.maxStepsPerCurve))));
}

void PathFlattener::FlattenCubic(PointD p0, PointD p1, PointD p2, PointD p3) {
    // Length and turning measured along samples of the curve.
    const int samples = std::max(2, _options.samplingSteps);
    double length = 0.0;
    double turn = 0.0;
    PointD previous = p0;
    PointD previousDirection{};
    bool hasDirection = false;
    for (int i = 1; i <= samples; ++i) {
        const PointD point = CubicAt(p0, p1, p2, p3, static_cast<double>(i) / samples);
        const PointD direction = point - previous;
        const double stepLength = Length(direction);
        // A step without length has no direction; skipping it keeps the last real direction for
        // the next comparison.
        if (stepLength > 0.0) {
            if (hasDirection) turn += Angle(previousDirection, direction);
            previousDirection = direction;
            hasDirection = true;
        }
        length += stepLength;
        previous = point;
    }
    const int steps = StepsFor(length, turn);
    std::vector<PointD>& points = _contours.back().points;
    // Starts at 1 because the contour already ends in p0. The end is added as given rather than
    // computed, so the next segment joins without rounding error.
    for (int i = 1; i < steps; ++i) points.push_back(CubicAt(p0, p1, p2, p3, static_cast<double>(i) / steps));
    points.push_back(p3);
}

void PathFlattener::ArcTo(double rx, double ry, double rotationDegrees, bool largeArc, bool sweep, PointD p) {
    const PointD from = _current;
    rx = std::abs(rx);
    ry = std::abs(ry);
    if (from == p) return;  // the SVG rules: an arc to its own start draws nothing
    if (rx == 0.0 || ry == 0.0) {
        LineTo(p);
        return;
    }
    // Centre parameterisation (SVG implementation notes, endpoint to centre conversion).
    const double phi = rotationDegrees * Pi / 180.0;
    const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    const double dx2 = (from.x - p.x) / 2.0, dy2 = (from.y - p.y) / 2.0;
    const double x1 = cosPhi * dx2 + sinPhi * dy2;
    const double y1 = -sinPhi * dx2 + cosPhi * dy2;
    // Radii too small for the two points grow until they just reach.
    const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    if (lambda > 1.0) {
        // For points 10 apart and radii of 1, lambda is 25, so the radii grow by 5 to 5 and the
        // arc becomes a half circle.
        const double grow = std::sqrt(lambda);
        rx *= grow;
        ry *= grow;
    }
    const double numerator = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double denominator = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // Rounding can take the numerator just below zero when the radii barely reach; the clamp keeps
    // the root real and puts the centre midway.
    double factor = denominator > 0.0 ? std::sqrt(std::max(0.0, numerator / denominator)) : 0.0;
    if (largeArc == sweep) factor = -factor;
    const double cx1 = factor * rx * y1 / ry;
    const double cy1 = -factor * ry * x1 / rx;
    const double cx = cosPhi * cx1 - sinPhi * cy1 + (from.x + p.x) / 2.0;
    const double cy = sinPhi * cx1 + cosPhi * cy1 + (from.y + p.y) / 2.0;
    auto angleOf = [](double ux, double uy) { return std::atan2(uy, ux); };
    const double theta1 = angleOf((x1 - cx1) / rx, (y1 - cy1) / ry);
    double delta = angleOf((-x1 - cx1) / rx, (-y1 - cy1) / ry) - theta1;
    // atan2 gives angles from -pi to pi, so the difference may run the wrong way round. A sweep
    // that comes out as -90 degrees becomes 270.
    if (sweep && delta < 0.0) delta += 2.0 * Pi;
    if (!sweep && delta > 0.0) delta -= 2.0 * Pi;

    // The small slack keeps rounding from adding a piece: an exact quarter turn stays one piece
    // even when its ratio comes out slightly over 1.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(delta) / MaxArcPieceRadians - 1e-9)));
    const double pieceAngle = delta / pieces;
    // Control arm of a cubic that follows a unit circle over the piece's angle.
    const double arm = 4.0 / 3.0 * std::tan(pieceAngle / 4.0);
    auto onEllipse = [&](double angle, double along) {
        // The point at angle, moved `along` times the tangent (unit circle, then the ellipse).
        const double ux = std::cos(angle) - along * std::sin(angle);
        const double uy = std::sin(angle) + along * std::cos(angle);
        const double ex = rx * ux, ey = ry * uy;
        return PointD{cosPhi * ex - sinPhi * ey + cx, sinPhi * ex + cosPhi * ey + cy};
    };
    double angle = theta1;
    for (int i = 0; i < pieces; ++i) {
        const double next = angle + pieceAngle;
        const PointD c1 = onEllipse(angle, arm);
        const PointD c2 = onEllipse(next, -arm);
        // The last piece ends on the given point itself, so rounding in the angles doesn't shift
        // the current point.
        const PointD end = i + 1 == pieces ? p : onEllipse(next, 0.0);
        CubicTo(c1, c2, end);
        angle = next;
    }
}

void PathFlattener::Close() {
    if (!_open) return;
    Contour& contour = _contours.back();
    contour.closed = true;
    _open = false;
    // Relative commands after a close count from the contour's start. The closing edge is recorded
    // by the flag alone, with no repeated point.
    _current = _start;
}

std::vector<Contour> PathFlattener::TakeContours() {
    // A last move without a line after it draws nothing.
    if (!_contours.empty() && _contours.back().points.size() == 1 && !_contours.back().closed) _contours.pop_back();
    // The contours are moved out, so a later command must open a new one instead of adding to the
    // last.
    _open = false;
    return std::move(_contours);
}

}  // namespace Tintora::Coloring
