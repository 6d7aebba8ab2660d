/*
 * Checks SVG tessellation from markup to triangles: a snippet is wrapped in an svg element,
 * imported as a scene and tessellated, and the resulting geometries are measured. Summed triangle
 * area is the main measure, because it shows gaps and double cover without fixing how the shape is
 * cut into triangles. The stroke joins add point probes, and other tests check colours, paint
 * order and the vertex limit. The expected areas come from plain geometry, with wider tolerances
 * where curves are flattened.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "OutlineTestSupport.h"
#include "coloring/outline/SvgImport.h"

using namespace OutlineTests;
using namespace Tintora::Coloring;

namespace {

// An import failure is recorded with EXPECT because ASSERT can't be used in a function that
// returns a value. Tessellation then still runs on the scene it got, so callers assert the
// result's ok before they index its geometries.
TessellationResult Tessellate(const std::string& body) {
    const SvgImportResult imported = ImportSvg(Svg(body), TessellationOptions{});
    EXPECT_TRUE(imported.ok) << imported.error;
    return TessellateScene(imported.scene, TessellationOptions{});
}

struct FillCase {
    // Becomes the suffix of the generated test's name, so it must be unique in the suite and made
    // of letters, digits or underscores.
    const char* name;
    std::string body;
    double area;
    // An absolute difference in square units, not a fraction: the circle's 0.005 is multiplied by
    // its area first, giving about 39.
    double tolerance;
};

class FillArea : public ::testing::TestWithParam<FillCase> {};

// The triangles of a fill cover the filled region once: their areas add up to its area.
TEST_P(FillArea, TrianglesAddUpToTheFilledArea) {
    const TessellationResult result = Tessellate(GetParam().body);
    ASSERT_TRUE(result.ok) << result.error;
    // A shape with a fill and no stroke gives one geometry. The check must stop the test, since
    // the next line indexes the list.
    ASSERT_EQ(result.geometries.size(), 1u);
    EXPECT_NEAR(Area(result.geometries[0]), GetParam().area, GetParam().tolerance);
}

const double CircleArea = std::numbers::pi * 50.0 * 50.0;

// The winding cases differ in the inner square of 36: drawn the same way its winding is 2 and it
// stays filled (100), reversed it is 0 and becomes a hole (64). The bowtie is two triangles of 25
// that meet at (5,5). The overlapping squares share 25, so 200 - 25 = 175. A quadratic arch fills
// two thirds of its control triangle, 5000 * 2 / 3, and the smooth one adds a mirrored arch below
// the axis.
INSTANTIATE_TEST_SUITE_P(
    Shapes, FillArea,
    ::testing::Values(
        FillCase{"Rect", "<rect x='5' y='5' width='10' height='20'/>", 200.0, 1e-6},
        FillCase{"ScaledRect", "<rect width='10' height='20' transform='translate(3 4) scale(2)'/>", 800.0, 1e-6},
        FillCase{"HoleEvenOdd", "<path fill-rule='evenodd' d='M0 0H10V10H0Z M2 2H8V8H2Z'/>", 64.0, 1e-6},
        FillCase{"HoleNonZeroSameWay", "<path d='M0 0H10V10H0Z M2 2H8V8H2Z'/>", 100.0, 1e-6},
        FillCase{"HoleNonZeroReversed", "<path d='M0 0H10V10H0Z M2 2V8H8V2Z'/>", 64.0, 1e-6},
        FillCase{"SelfCrossingBowtie", "<polygon points='0,0 10,10 10,0 0,10'/>", 50.0, 1e-6},
        FillCase{"OverlappingSquares", "<path d='M0 0h10v10h-10z m5 5h10v10h-10z'/>", 175.0, 1e-6},
        FillCase{"Circle", "<circle cx='100' cy='100' r='50'/>", CircleArea, CircleArea * 0.005},
        FillCase{"RelativeLines", "<path d='m10 10 h20 v10 h-20 z'/>", 200.0, 1e-6},
        FillCase{"HalfDiscArc", "<path d='M0 50 A50 50 0 0 1 100 50 Z'/>", CircleArea / 2.0, CircleArea * 0.005},
        FillCase{"QuadraticBezier", "<path d='M0 0 Q50 100 100 0 Z'/>", 10000.0 / 3.0, 5.0},
        FillCase{"SmoothQuadraticMirrors", "<path d='M0 0 Q50 100 100 0 T200 0 Z'/>", 20000.0 / 3.0, 10.0},
        FillCase{"RoundedRect", "<rect width='40' height='20' rx='5'/>", 800.0 - (4.0 - std::numbers::pi) * 25.0,
                 1.0}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return info.param.name; });

// One join style for the same polyline. The area and the two probes together tell the four
// outcomes apart, since miter and round differ by about 5 square units.
struct StrokeCase {
    const char* name;
    std::string attributes;
    double area;
    // A point just outside the corner's bend, one further out, and whether each is covered.
    bool coversNearCorner;
    bool coversFarCorner;
};

class StrokeJoin : public ::testing::TestWithParam<StrokeCase> {};

// A right-angle turn of a 10 wide stroke: two 100 x 10 quads and the join on the outer side.
TEST_P(StrokeJoin, FillsTheOuterSideOfTheTurnByItsJoin) {
    // With fill='none' the open polyline yields its stroke alone, so the single geometry below is
    // the stroke.
    const TessellationResult result = Tessellate("<polyline fill='none' stroke='black' stroke-width='10' " +
                                                 GetParam().attributes + " points='0,0 100,0 100,100'/>");
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(result.geometries.size(), 1u);
    const TessellatedGeometry& stroke = result.geometries[0];
    // The quads overlap in a 5 x 5 square inside the turn, and summing triangles counts it twice,
    // so the base is 2000, not 1975. The join adds 25 for a miter, 12.5 for a bevel or a quarter
    // disc of radius 5, about 19.6. A right angle has a miter ratio of about 1.41, over the limit
    // of 1.2, hence the bevel there.
    EXPECT_NEAR(Area(stroke), GetParam().area, 0.2);
    // The bevel edge runs from (100,-5) to (105,0), and this point lies just beyond it. It is 4.24
    // from the corner (100,0), so the round join of radius 5 still reaches it.
    EXPECT_EQ(Covers(stroke, {103.0f, -3.0f}), GetParam().coversNearCorner);
    // 6.36 from the corner, out of the round join's reach but inside the miter, whose tip is at
    // (105,-5).
    EXPECT_EQ(Covers(stroke, {104.5f, -4.5f}), GetParam().coversFarCorner);
    // The first leg spans y from -5 to 5, so a point at 6 shows that the stroke is not too wide.
    EXPECT_FALSE(Covers(stroke, {50.0f, 6.0f}));
}

INSTANTIATE_TEST_SUITE_P(
    Joins, StrokeJoin,
    ::testing::Values(StrokeCase{"Miter", "stroke-linejoin='miter'", 2025.0, true, true},
                      StrokeCase{"MiterOverItsLimitBevels", "stroke-linejoin='miter' stroke-miterlimit='1.2'", 2012.5,
                                 false, false},
                      StrokeCase{"Bevel", "stroke-linejoin='bevel'", 2012.5, false, false},
                      StrokeCase{"Round", "stroke-linejoin='round'", 2000.0 + std::numbers::pi * 25.0 / 4.0, true,
                                 false}),
    [](const ::testing::TestParamInfo<StrokeCase>& info) { return info.param.name; });

TEST(StrokeCaps, ExtendAStraightLineByTheirShape) {
    struct Case {
        const char* cap;
        double area;
    };
    // The square cap adds 5 x 10 at both ends, 100 in all; the round one adds two half discs of
    // radius 5, about 78.5. The 0.3% tolerance, some 3 units, is far below the gaps between them.
    for (const Case& c : {Case{"butt", 1000.0}, Case{"square", 1100.0},
                          Case{"round", 1000.0 + std::numbers::pi * 25.0}}) {
        const TessellationResult result = Tessellate(std::string("<line x1='0' y1='0' x2='100' y2='0' stroke='red' "
                                                                 "stroke-width='10' stroke-linecap='") +
                                                     c.cap + "'/>");
        ASSERT_TRUE(result.ok) << result.error;
        ASSERT_EQ(result.geometries.size(), 1u) << c.cap;
        EXPECT_NEAR(Area(result.geometries[0]), c.area, c.area * 0.003) << c.cap;
        EXPECT_EQ(result.geometries[0].color, (Engine::Color{1.0f, 0.0f, 0.0f, 1.0f})) << c.cap;
    }
}

// Fill then stroke, each in its colour with the opacities of the element and its groups.
TEST(ShapeGeometries, AreTheFillThenTheStrokeInTheirColours) {
    const TessellationResult result =
        Tessellate("<g opacity='0.5'><rect width='10' height='10' fill='#00ff00' fill-opacity='0.5' "
                   "style='stroke:#0000ff;stroke-width:2'/></g>");
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(result.geometries.size(), 2u);
    // The group's 0.5 times the fill's own 0.5 gives 0.25. The stroke takes the group's opacity
    // but not fill-opacity, so it stays at 0.5. Both are exact in binary, so equality is fine.
    EXPECT_EQ(result.geometries[0].color, (Engine::Color{0.0f, 1.0f, 0.0f, 0.25f}));
    EXPECT_EQ(result.geometries[1].color, (Engine::Color{0.0f, 0.0f, 1.0f, 0.5f}));
}

TEST(TessellationLimits, ADrawingOverTheVertexLimitIsRefused) {
    const SvgImportResult imported = ImportSvg(Svg("<rect width='10' height='10'/><rect width='5' height='5'/>"),
                                               TessellationOptions{});
    ASSERT_TRUE(imported.ok);
    // The 6 is the vertex limit that the error names. Either rectangle has four corners and would
    // fit, but together they have eight, so the limit counts the whole drawing.
    const TessellationResult result = TessellateScene(imported.scene, TessellationOptions{}, {6, 1000});
    EXPECT_FALSE(result.ok);
    // A refused drawing returns no partial geometry, not even the first rectangle.
    EXPECT_TRUE(result.geometries.empty());
    EXPECT_EQ(result.error, "its outline needs more than 6 vertices");
}

}  // namespace
