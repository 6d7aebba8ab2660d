#pragma once
// The drawing of an SVG file once it is read: shapes in the file's user units (y down, as SVG
// draws), each a set of flattened contours with an optional fill and an optional stroke, and the
// rectangle of the file's view box. Curves are already flattened into points, transforms applied.

#include <vector>

#include "engine/Color.h"
#include "engine/Rect.h"

namespace Tintora::Coloring {

struct PointD {
    double x = 0.0;
    double y = 0.0;

    friend constexpr PointD operator+(PointD a, PointD b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr PointD operator-(PointD a, PointD b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr PointD operator*(PointD a, double s) { return {a.x * s, a.y * s}; }
    friend constexpr bool operator==(PointD a, PointD b) = default;
};

enum class FillRule { NonZero, EvenOdd };
enum class LineJoin { Miter, Round, Bevel };
enum class LineCap { Butt, Round, Square };

struct Contour {
    std::vector<PointD> points;
    bool closed = false;
};

struct FillStyle {
    Engine::Color color;
    FillRule rule = FillRule::NonZero;
};

struct StrokeStyle {
    Engine::Color color;
    double width = 1.0;
    LineJoin join = LineJoin::Miter;
    LineCap cap = LineCap::Butt;
    double miterLimit = 4.0;
};

struct VectorShape {
    std::vector<Contour> contours;
    bool hasFill = false;
    FillStyle fill;
    bool hasStroke = false;
    StrokeStyle stroke;
};

struct VectorScene {
    // In user units, y down: x and y are the view box's left and top.
    Engine::Rect viewport;
    std::vector<VectorShape> shapes;
};

// How curves are cut into straight steps: no step longer than StepDistance user units and no
// turn of the tangent of more than MaxTangentAngleDegrees between two steps, each curve measured
// at SamplingSteps points, and never more than MaxStepsPerCurve steps for one curve.
struct TessellationOptions {
    double stepDistance = 5.0;
    double maxTangentAngleDegrees = 5.0;
    int samplingSteps = 100;
    int maxStepsPerCurve = 1024;
};

}  // namespace Tintora::Coloring
