/*
 * Cuts filled and stroked contours into indexed triangles, working in double until a vertex is
 * stored. A fill becomes a list of slanted edges, which a sweep walks band by band in growing y,
 * joining neighbouring edges into trapezoids. A stroke is put together from separate quads, joins
 * and caps that share no vertices. Both builders append to a geometry that TessellateScene hands
 * them and charge one budget shared by the whole scene. Once that budget is overdrawn they return
 * false, and the scene yields an error and no geometry.
 */
#include "coloring/outline/Tessellation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/text/Format.h"

namespace Tintora::Coloring {
namespace {

constexpr double Pi = std::numbers::pi;
// Below this, two points are one and a band has no height.
constexpr double Tiny = 1e-9;

// The error is sticky: once it is set, both Spend methods return false whatever is asked next, and
// the first message is the one kept. The limits are held by reference and must outlive the budget.
struct Budget {
    explicit Budget(const TessellationLimits& l) : limits(l) {}

    const TessellationLimits& limits;
    size_t vertices = 0;
    size_t sweepWork = 0;
    std::string error;

    // Called before the vertices are added, so a refused piece adds nothing. Reaching the limit
    // exactly is allowed: with a limit of 8, two quads of 4 pass and a third fails.
    bool Spend(size_t newVertices) {
        vertices += newVertices;
        if (vertices > limits.maxVertices && error.empty()) {
            error = Engine::Format("its outline needs more than {0} vertices", limits.maxVertices);
        }
        return error.empty();
    }
    bool SpendSweep(size_t edges) {
        sweepWork += edges;
        if (sweepWork > limits.maxSweepWork && error.empty()) error = "its fills are too complex to draw";
        return error.empty();
    }
};

// The returned index stays valid because vertices are only ever appended.
uint32_t AddVertex(TessellatedGeometry& geometry, PointD p) {
    geometry.vertices.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
    return static_cast<uint32_t>(geometry.vertices.size() - 1);
}

void AddTriangle(TessellatedGeometry& geometry, uint32_t a, uint32_t b, uint32_t c) {
    geometry.indices.insert(geometry.indices.end(), {a, b, c});
}

// ---- Fills ----

struct Edge {
    // y0 is strictly below y1, since AddContour swaps the ends and drops level edges; XAt relies
    // on this for its division. The swap is remembered in winding: 1 when the contour runs towards
    // larger y, -1 when it runs back.
    double x0, y0, x1, y1;
    int winding;

    // Exact at both ends, so an edge that ends and the next that starts meet at the same x.
    double XAt(double y) const {
        if (y <= y0) return x0;
        if (y >= y1) return x1;
        return x0 + (x1 - x0) * ((y - y0) / (y1 - y0));
    }
};

// Made for one shape and one Run. "Low" and "bottom" mean the smaller y of a band and "high" and
// "top" the larger, which is upside down on screen because y points down.
class FillSweep {
public:
    FillSweep(const VectorShape& shape, TessellatedGeometry& geometry, Budget& budget)
        : _rule(shape.fill.rule), _geometry(geometry), _budget(budget) {
        for (const Contour& contour : shape.contours) AddContour(contour);
    }

    bool Run() {
        if (_edges.empty()) return true;
        // Must happen before the sweep starts: _active holds positions in _edges, and nextEdge
        // relies on edges coming in order of y0.
        std::sort(_edges.begin(), _edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
        std::vector<double> ys;
        ys.reserve(_edges.size() * 2);
        for (const Edge& edge : _edges) {
            ys.push_back(edge.y0);
            ys.push_back(edge.y1);
        }
        std::sort(ys.begin(), ys.end());
        // Every edge end is a band limit, so no edge starts or stops inside a band and each active
        // edge spans it from low to high.
        ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
        // At most this many splits at crossings for the whole shape; past it, crossings inside a
        // band are left as they are (a slightly wrong fill rather than endless work).
        size_t splitsLeft = _edges.size() * 4 + 1024;
        size_t nextEdge = 0;
        for (size_t k = 0; k + 1 < ys.size(); ++k) {
            const double bandLow = ys[k], bandHigh = ys[k + 1];
            // Edges ending at bandLow leave before those starting there enter; otherwise both
            // would count at a shared vertex and upset the winding sum.
            std::erase_if(_active, [&](size_t index) { return _edges[index].y1 <= bandLow; });
            while (nextEdge < _edges.size() && _edges[nextEdge].y0 <= bandLow) _active.push_back(nextEdge++);
            double low = bandLow;
            while (low < bandHigh) {
                // Charged for each piece of a band, so splits at crossings use up the budget too.
                if (!_budget.SpendSweep(_active.size())) return false;
                double high = bandHigh;
                // Fills _order, _low and _high, which FirstCrossing and EmitBand read, so it has
                // to run first.
                Order(low, high);
                if (splitsLeft > 0) {
                    const double crossing = FirstCrossing(low, high);
                    if (crossing < high) {
                        high = crossing;
                        --splitsLeft;
                        // The cut moved the upper limit, so the x values there are computed again.
                        // With a crossing at y 3 in the band 0 to 10, this piece is 0 to 3 and the
                        // next turn of the loop takes 3 to 10 with the two edges swapped.
                        Order(low, high);
                    }
                }
                if (!EmitBand(low, high)) return false;
                low = high;
            }
        }
        return true;
    }

private:
    void AddContour(const Contour& contour) {
        const std::vector<PointD>& points = contour.points;
        // Fewer than three points enclose no area. The closed flag is not looked at: a fill joins
        // the last point to the first either way.
        if (points.size() < 3) return;
        for (size_t i = 0; i < points.size(); ++i) {
            const PointD a = points[i];
            const PointD b = points[(i + 1) % points.size()];
            // A level edge has no height and bounds no trapezoid at its side; the edges it
            // connects already supply its y as a band limit.
            if (a.y == b.y) continue;
            if (a.y < b.y) {
                _edges.push_back({a.x, a.y, b.x, b.y, 1});
            } else {
                _edges.push_back({b.x, b.y, a.x, a.y, -1});
            }
        }
    }

    // The active edges ordered left to right over the band [low, high].
    void Order(double low, double high) {
        // _order holds positions in _active, not in _edges, and _low and _high are indexed by the
        // same positions.
        _order.resize(_active.size());
        _low.resize(_active.size());
        _high.resize(_active.size());
        for (size_t i = 0; i < _active.size(); ++i) {
            const Edge& edge = _edges[_active[i]];
            _order[i] = i;
            _low[i] = edge.XAt(low);
            _high[i] = edge.XAt(high);
        }
        std::sort(_order.begin(), _order.end(), [&](size_t a, size_t b) {
            // Edges leaving one vertex tie at the low end, so the high end decides which is on the
            // left.
            if (_low[a] != _low[b]) return _low[a] < _low[b];
            return _high[a] < _high[b];
        });
    }

    // The lowest y inside (low, high) where two neighbouring edges cross; high when none do.
    // The first crossing is always between edges that are neighbours at the band's bottom.
    double FirstCrossing(double low, double high) const {
        double first = high;
        // A cut must lie clearly above low, or the loop in Run would make slivers or stop
        // advancing. The margin grows with y, as the spacing of doubles does: about 1e-6 at y
        // 1000.
        const double minHeight = Tiny * (1.0 + std::abs(low));
        for (size_t i = 0; i + 1 < _order.size(); ++i) {
            const size_t a = _order[i], b = _order[i + 1];
            const double gapLow = _low[b] - _low[a];
            const double gapHigh = _high[b] - _high[a];
            // Edges that only meet at the top, or pass each other by no more than rounding, are
            // not crossing.
            if (gapHigh >= -Tiny * (1.0 + std::abs(_high[a]))) continue;
            // The gap shrinks linearly from gapLow, which the ordering keeps at zero or more, to a
            // negative gapHigh, so the divisor is positive. Gaps of 4 and -2 give t = 4 / 6, which
            // is y 6 in a band from 0 to 9.
            const double t = gapLow / (gapLow - gapHigh);
            const double y = low + (high - low) * t;
            if (y > low + minHeight && y < first) first = y;
        }
        return first;
    }

    bool Inside(int winding) const { return _rule == FillRule::EvenOdd ? (winding & 1) != 0 : winding != 0; }

    bool EmitBand(double low, double high) {
        // Vertices can be shared only when this band starts exactly where the last one ended.
        const bool shareBottom = _topRowY == low;
        _bottomRow.clear();
        _nextTopRow.clear();
        int winding = 0;
        for (size_t i = 0; i + 1 < _order.size(); ++i) {
            // The running sum is the winding of the span between this edge and the next. Two
            // nested squares drawn the same way give 1, 2, 1 from left to right: non-zero fills
            // all three spans, even-odd leaves the middle one empty.
            winding += _edges[_active[_order[i]]].winding;
            if (!Inside(winding)) continue;
            const size_t left = _order[i], right = _order[i + 1];
            const double lowWidth = _low[right] - _low[left];
            const double highWidth = _high[right] - _high[left];
            if (lowWidth <= Tiny && highWidth <= Tiny) continue;
            // Charges all four corners although some may be reused, so the count is an upper
            // bound.
            if (!_budget.Spend(4)) return false;
            const uint32_t bottomLeft = RowVertex(_low[left], low, shareBottom);
            const uint32_t bottomRight = RowVertex(_low[right], low, shareBottom);
            const uint32_t topLeft = NewTopVertex(_high[left], high);
            const uint32_t topRight = NewTopVertex(_high[right], high);
            // Where the two edges meet in a point, that side has no width and its triangle is left
            // out, so the tip of a shape gets one triangle instead of two.
            if (lowWidth > Tiny) AddTriangle(_geometry, bottomLeft, bottomRight, topRight);
            if (highWidth > Tiny) AddTriangle(_geometry, bottomLeft, topRight, topLeft);
        }
        _topRow.swap(_nextTopRow);
        _topRowY = high;
        return true;
    }

    // A vertex on the band's bottom: the previous band's top vertex at that x when there is one.
    uint32_t RowVertex(double x, double y, bool shareBottom) {
        if (shareBottom) {
            const auto found = std::lower_bound(_topRow.begin(), _topRow.end(), x,
                                                [](const RowPoint& point, double value) { return point.x < value; });
            // Exact comparison works because the same edge at the same y gives the same x in both
            // bands. A miss merely adds a second vertex at that place.
            if (found != _topRow.end() && found->x == x) return found->index;
        }
        // Catches corners shared by neighbouring spans of this band.
        for (const RowPoint& point : _bottomRow) {
            if (point.x == x) return point.index;
        }
        const uint32_t index = AddVertex(_geometry, {x, y});
        _bottomRow.push_back({x, index});
        return index;
    }

    uint32_t NewTopVertex(double x, double y) {
        // Spans are emitted from left to right, so a shared corner can only be the vertex added
        // last.
        if (!_nextTopRow.empty() && _nextTopRow.back().x == x) return _nextTopRow.back().index;
        const uint32_t index = AddVertex(_geometry, {x, y});
        _nextTopRow.push_back({x, index});
        return index;
    }

    // Keeps x in double, since the stored vertex is rounded to float and could not be matched
    // exactly.
    struct RowPoint {
        double x;
        uint32_t index;
    };

    FillRule _rule;
    TessellatedGeometry& _geometry;
    Budget& _budget;
    std::vector<Edge> _edges;
    std::vector<size_t> _active;
    std::vector<size_t> _order;
    std::vector<double> _low;
    std::vector<double> _high;
    // The top vertices of the band drawn last, left to right, and their y.
    std::vector<RowPoint> _topRow;
    std::vector<RowPoint> _nextTopRow;
    std::vector<RowPoint> _bottomRow;
    // NaN equals nothing, so the first band never tries to share.
    double _topRowY = std::nan("");
};

// ---- Strokes ----

PointD Normalised(PointD v) {
    const double length = std::hypot(v.x, v.y);
    // A zero vector stays zero instead of turning into NaN.
    return length > 0.0 ? v * (1.0 / length) : PointD{};
}

// The direction turned a quarter to the left (in a y-up view).
PointD LeftOf(PointD direction) { return {-direction.y, direction.x}; }

// Positive when b lies on the LeftOf side of a: (1, 0) and (0, 1) give 1. Join reads the side of
// the turn from this sign.
double Cross(PointD a, PointD b) { return a.x * b.y - a.y * b.x; }
double Dot(PointD a, PointD b) { return a.x * b.x + a.y * b.y; }

PointD Rotated(PointD v, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Serves all contours of one shape in turn; Clean replaces _points and _closed for each of them.
class StrokeBuilder {
public:
    StrokeBuilder(const StrokeStyle& style, const TessellationOptions& options, TessellatedGeometry& geometry,
                  Budget& budget)
        : _style(style), _halfWidth(style.width / 2.0), _geometry(geometry), _budget(budget) {
        // The floor of one degree keeps the step count of a fan bounded even when the option is
        // zero or negative.
        _maxTurn = std::max(options.maxTangentAngleDegrees, 1.0) * Pi / 180.0;
    }

    bool Add(const Contour& contour) {
        Clean(contour);
        if (_points.empty()) return true;
        if (_points.size() == 1) return DotAt(_points[0]);
        const size_t n = _points.size();
        // Four points make four segments when closed and three when open.
        const size_t segments = _closed ? n : n - 1;
        for (size_t i = 0; i < segments; ++i) {
            if (!Segment(_points[i], _points[(i + 1) % n])) return false;
        }
        // A closed contour has a join at every point, an open one only between its ends. Adding n
        // before subtracting 1 keeps the unsigned index from wrapping at point 0.
        for (size_t i = _closed ? 0 : 1; i < (_closed ? n : n - 1); ++i) {
            const PointD previous = _points[(i + n - 1) % n];
            const PointD next = _points[(i + 1) % n];
            if (!Join(_points[i], Normalised(_points[i] - previous), Normalised(next - _points[i]))) return false;
        }
        if (!_closed) {
            // Both directions point outwards, away from the contour, as Cap expects.
            if (!Cap(_points[0], Normalised(_points[0] - _points[1]))) return false;
            if (!Cap(_points[n - 1], Normalised(_points[n - 1] - _points[n - 2]))) return false;
        }
        return true;
    }

private:
    // The contour without repeated points; a closed one without its last point when it is the first.
    void Clean(const Contour& contour) {
        _points.clear();
        _closed = contour.closed;
        for (const PointD& p : contour.points) {
            // Compares with the last point kept, so a run of minute steps still yields a point
            // once it has moved far enough. Segment and Join can then count on a real direction
            // between neighbours.
            if (_points.empty() || std::hypot(p.x - _points.back().x, p.y - _points.back().y) > Tiny) _points.push_back(p);
        }
        if (_closed && _points.size() > 1 &&
            std::hypot(_points.front().x - _points.back().x, _points.front().y - _points.back().y) <= Tiny) {
            _points.pop_back();
        }
        // Closing two points would draw the same segment twice with a full reversal at each end;
        // as an open line it gets caps.
        if (_points.size() == 2) _closed = false;
    }

    bool Segment(PointD a, PointD b) {
        if (!_budget.Spend(4)) return false;
        // From (0, 0) to (10, 0) with width 2 the offset is (0, 1), and the corners are (0, 1),
        // (0, -1), (10, -1) and (10, 1).
        const PointD offset = LeftOf(Normalised(b - a)) * _halfWidth;
        const uint32_t i0 = AddVertex(_geometry, a + offset);
        const uint32_t i1 = AddVertex(_geometry, a - offset);
        const uint32_t i2 = AddVertex(_geometry, b - offset);
        const uint32_t i3 = AddVertex(_geometry, b + offset);
        AddTriangle(_geometry, i0, i1, i2);
        AddTriangle(_geometry, i0, i2, i3);
        return true;
    }

    // Fills the gap on the outer side of the turn from direction `in` to direction `out` at p.
    bool Join(PointD p, PointD in, PointD out) {
        const double cross = Cross(in, out);
        // Between 0 for straight on and pi for a reversal; the side is taken from the sign of
        // cross.
        const double turn = std::atan2(std::abs(cross), Dot(in, out));
        if (turn <= Tiny) return true;
        // The outer side is to the right of a left turn and to the left of a right turn.
        const double side = cross > 0.0 ? -1.0 : 1.0;
        const PointD from = LeftOf(in) * (side * _halfWidth);
        const PointD to = LeftOf(out) * (side * _halfWidth);
        switch (_style.join) {
            case LineJoin::Round:
                // The outer offset turns the same way as the direction does. An exact reversal has
                // cross 0 and takes the negative turn, which leads round the front of the point.
                return Fan(p, from, cross > 0.0 ? turn : -turn);
            case LineJoin::Miter: {
                // The miter is 1 / sin(half the inner angle) widths long; the inner angle is pi - turn.
                const double ratio = 1.0 / std::sin((Pi - turn) / 2.0);
                // A right angle gives about 1.41 and passes a limit of 4; inner angles below
                // roughly 29 degrees exceed it and are bevelled. Near a reversal the ratio grows
                // without bound, so the limit also keeps the tip from flying off.
                if (ratio <= _style.miterLimit) {
                    if (!_budget.Spend(4)) return false;
                    // Both offsets have the same length, so their sum points along the middle of
                    // the outer gap.
                    const PointD tip = p + Normalised(from + to) * (_halfWidth * ratio);
                    const uint32_t centre = AddVertex(_geometry, p);
                    const uint32_t a = AddVertex(_geometry, p + from);
                    const uint32_t m = AddVertex(_geometry, tip);
                    const uint32_t b = AddVertex(_geometry, p + to);
                    AddTriangle(_geometry, centre, a, m);
                    AddTriangle(_geometry, centre, m, b);
                    return true;
                }
                [[fallthrough]];
            }
            case LineJoin::Bevel: {
                if (!_budget.Spend(3)) return false;
                const uint32_t centre = AddVertex(_geometry, p);
                AddTriangle(_geometry, centre, AddVertex(_geometry, p + from), AddVertex(_geometry, p + to));
                return true;
            }
        }
        return true;
    }

    // Triangles around p from the offset `from`, turned by `angle` (its sign is the direction).
    bool Fan(PointD p, PointD from, double angle) {
        // A turn of 12 degrees with steps of at most 5 gives 3 steps, hence 5 vertices with the
        // centre and the starting point.
        const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(angle) / _maxTurn)));
        if (!_budget.Spend(static_cast<size_t>(steps) + 2)) return false;
        const uint32_t centre = AddVertex(_geometry, p);
        uint32_t previous = AddVertex(_geometry, p + from);
        for (int i = 1; i <= steps; ++i) {
            // Each point is turned from the original offset, so rounding does not build up along
            // the arc.
            const uint32_t next = AddVertex(_geometry, p + Rotated(from, angle * i / steps));
            AddTriangle(_geometry, centre, previous, next);
            previous = next;
        }
        return true;
    }

    // The end of an open contour at p, where the stroke leaves in `direction`.
    bool Cap(PointD p, PointD direction) {
        const PointD side = LeftOf(direction) * _halfWidth;
        switch (_style.cap) {
            case LineCap::Butt:
                return true;
            case LineCap::Round:
                // With direction (1, 0) the side is (0, 1), and a quarter turn by a negative angle
                // leads to (1, 0), so the half circle bulges ahead of the end.
                return Fan(p, side, -Pi);
            case LineCap::Square: {
                if (!_budget.Spend(4)) return false;
                const PointD ahead = direction * _halfWidth;
                const uint32_t i0 = AddVertex(_geometry, p + side);
                const uint32_t i1 = AddVertex(_geometry, p + side + ahead);
                const uint32_t i2 = AddVertex(_geometry, p - side + ahead);
                const uint32_t i3 = AddVertex(_geometry, p - side);
                AddTriangle(_geometry, i0, i1, i2);
                AddTriangle(_geometry, i0, i2, i3);
                return true;
            }
        }
        return true;
    }

    // A contour of a single point: a dot for round and square caps, nothing for butt caps.
    bool DotAt(PointD p) {
        if (_style.cap == LineCap::Round) return Fan(p, {_halfWidth, 0.0}, 2.0 * Pi);
        // A single point has no direction, so the square is aligned with the axes.
        if (_style.cap == LineCap::Square) {
            if (!_budget.Spend(4)) return false;
            const uint32_t i0 = AddVertex(_geometry, p + PointD{-_halfWidth, -_halfWidth});
            const uint32_t i1 = AddVertex(_geometry, p + PointD{_halfWidth, -_halfWidth});
            const uint32_t i2 = AddVertex(_geometry, p + PointD{_halfWidth, _halfWidth});
            const uint32_t i3 = AddVertex(_geometry, p + PointD{-_halfWidth, _halfWidth});
            AddTriangle(_geometry, i0, i1, i2);
            AddTriangle(_geometry, i0, i2, i3);
        }
        return true;
    }

    StrokeStyle _style;
    double _halfWidth;
    double _maxTurn;
    TessellatedGeometry& _geometry;
    Budget& _budget;
    std::vector<PointD> _points;
    bool _closed = false;
};

}  // namespace

// All or nothing: either ok is set and the geometries are complete, or the error is set and there
// are none.
TessellationResult TessellateScene(const VectorScene& scene, const TessellationOptions& options,
                                   const TessellationLimits& limits) {
    TessellationResult result;
    Budget budget(limits);
    for (const VectorShape& shape : scene.shapes) {
        if (shape.hasFill) {
            TessellatedGeometry fill;
            fill.color = shape.fill.color;
            // The builders return false only after the budget has set its error, so leaving the
            // loop always ends in the error branch below.
            if (!FillSweep(shape, fill, budget).Run()) break;
            // A fill without area, such as one with only level edges, leaves no geometry behind.
            if (!fill.indices.empty()) result.geometries.push_back(std::move(fill));
        }
        if (shape.hasStroke) {
            TessellatedGeometry stroke;
            stroke.color = shape.stroke.color;
            StrokeBuilder builder(shape.stroke, options, stroke, budget);
            bool built = true;
            for (const Contour& contour : shape.contours) {
                if (!builder.Add(contour)) {
                    built = false;
                    break;
                }
            }
            if (!built) break;
            if (!stroke.indices.empty()) result.geometries.push_back(std::move(stroke));
        }
    }
    if (!budget.error.empty()) {
        result.geometries.clear();
        result.error = budget.error;
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace Tintora::Coloring
