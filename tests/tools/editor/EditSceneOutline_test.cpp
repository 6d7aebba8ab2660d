// The edit scene's vector outline: the prepared "outline.svg" becomes outline pieces whose
// vertices make the scene's vertex figure; they are drawn over the key texture only without the
// pixel outline; a picture without outline bytes has none and counts 0.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "coloring/outline/Outline.h"
#include "coloring/outline/SvgImage.h"
#include "support/SteppedLoop.h"
#include "tools/editor/EditSceneOutline.h"

namespace Tintora::Tools::Editor {
namespace {

// A stroke through three points one unit apart: two quads of four vertices.
constexpr size_t StrokeVertices = 8;

Core::Files::FileBytes SmallOutline() {
    const std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 200 200\">"
        "<polyline fill='none' stroke='black' points='0,0 1,0 2,0'/></svg>";
    // Copies just the characters of the text, with no terminating zero.
    return {svg.begin(), svg.end()};
}

TEST(EditSceneOutline, ASmallOutlineCountsTheVerticesOfItsMesh) {
    std::vector<std::string> errors;
    const PreparedOutline outline =
        ConvertPreparedOutline(SmallOutline(), [&errors](const std::string& error) { errors.push_back(error); });
    ASSERT_TRUE(outline.sprites);
    // Stops the test before the first sprite is read below.
    ASSERT_EQ(outline.sprites->size(), 1u);
    EXPECT_EQ(outline.vertexCount, StrokeVertices);
    EXPECT_EQ((*outline.sprites)[0]->VertexCount(), StrokeVertices);
    EXPECT_TRUE(errors.empty());
}

TEST(EditSceneOutline, APartTooLargeForOneMeshReportsItsErrorAndDrawsNothing) {
    // One stroke of 16251 points: 16250 quads, 65000 vertices in one geometry.
    std::string points;
    // The points lie on one line from x = 0 to x = 16250, inside the frame of 20000, and form a
    // single part that cannot be spread over several meshes.
    for (int i = 0; i < 16251; ++i) points += std::to_string(i) + ",0 ";
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 20000 20000\">"
                            "<polyline fill='none' stroke='black' points='" + points + "'/></svg>";
    std::vector<std::string> errors;
    const PreparedOutline outline = ConvertPreparedOutline(
        Core::Files::FileBytes(svg.begin(), svg.end()), [&errors](const std::string& error) { errors.push_back(error); });
    EXPECT_EQ(errors, std::vector<std::string>{"Outline error. Need split geometry"});
    // The count is reported even though no sprites come back, so the vertex figure still has a
    // number to show. 65000 lies below the 65536 at which that figure is expected to turn red, so
    // the error callback is what tells of this failure.
    EXPECT_EQ(outline.vertexCount, 65000u);
    EXPECT_FALSE(outline.sprites);
    // Asked for with the pixel outline off, the case in which a vector outline would be drawn, and
    // still empty.
    EXPECT_TRUE(OutlineToDraw(outline, false).empty());
}

TEST(EditSceneOutline, WithoutOutlineBytesThereIsNoOutlineAndNoError) {
    bool failed = false;
    // A missing outline is a normal state: the handler must not be called, unlike for a part that
    // is too large.
    const PreparedOutline outline = ConvertPreparedOutline(std::nullopt, [&failed](const std::string&) { failed = true; });
    EXPECT_FALSE(outline.sprites);
    EXPECT_EQ(outline.vertexCount, 0u);
    EXPECT_FALSE(failed);
    EXPECT_TRUE(OutlineToDraw(outline, false).empty());
}

TEST(EditSceneOutline, TheVectorOutlineIsDrawnOnlyWithoutThePixelOutlineInItsClearColour) {
    // An empty error handler is enough here, since this drawing converts without an error.
    const PreparedOutline outline = ConvertPreparedOutline(SmallOutline(), {});
    EXPECT_TRUE(OutlineToDraw(outline, true).empty());
    const Coloring::OutlineSprites drawn = OutlineToDraw(outline, false);
    ASSERT_EQ(drawn.size(), 1u);
    const std::vector<Engine::Color>& colors = drawn[0]->GetMesh()->Colors();
    // Compared before the loop, which would pass without checking anything if the colour list were
    // empty.
    ASSERT_EQ(colors.size(), StrokeVertices);
    for (const Engine::Color& color : colors) EXPECT_EQ(color, OutlineColor);
}

TEST(EditSceneOutline, TheOutlineViewDrawsOnePieceAPartOverTheImageView) {
    TestSupport::SteppedLoop frames;
    Engine::SceneObject& view = frames.Create("Image View");
    Coloring::Outline& outline = AddOutlineView(view);
    outline.Init(OutlineToDraw(ConvertPreparedOutline(SmallOutline(), {}), false));
    ASSERT_EQ(outline.Pieces().size(), 1u);
    Engine::SceneObject& piece = *outline.Pieces()[0];
    EXPECT_TRUE(piece.ActiveInHierarchy());
    auto* image = piece.GetComponent<Coloring::SvgImage>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetSprite()->VertexCount(), StrokeVertices);
    // The piece lies over the image view, so as a raycast target it could catch pointer input
    // meant for what is beneath it.
    EXPECT_FALSE(image->RaycastTarget());
    outline.Init({});
    // The pieces are checked after one more frame, which leaves room for a removal that is not
    // immediate.
    frames.Step();
    EXPECT_TRUE(outline.Pieces().empty());
}

// The pieces stretch with the view (their anchors fill it), and the drawing spans the view's
// width as it spans the drawing's frame.
TEST(EditSceneOutline, ThePiecesFillTheImageViewAsItIsLaidOut) {
    TestSupport::SteppedLoop frames;
    Engine::SceneObject& view = frames.Create("Image View");
    // Twice the width of the drawing's frame of 200, so a piece that ignored the view's size would
    // end up at half the expected span.
    view.GetRectTransform().sizeDelta = {400.0f, 400.0f};
    Coloring::Outline& outline = AddOutlineView(view);
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 200 200\">"
                            "<polyline fill='none' stroke='black' points='0,100 200,100'/></svg>";
    outline.Init(OutlineToDraw(ConvertPreparedOutline(Core::Files::FileBytes(svg.begin(), svg.end()), {}), false));
    ASSERT_EQ(outline.Pieces().size(), 1u);
    auto* image = outline.Pieces()[0]->GetComponent<Coloring::SvgImage>();
    // Fills the mesh directly, as no frame is stepped in this test.
    image->Rebuild();
    const auto& vertices = image->Mesh().vertices;
    // The search for the left and right ends starts from the first vertex, so there has to be one.
    ASSERT_FALSE(vertices.empty());
    float left = vertices[0].position.x;
    float right = left;
    for (const auto& vertex : vertices) {
        left = std::min(left, vertex.position.x);
        right = std::max(right, vertex.position.x);
    }
    // The stroke runs over the whole frame, from x = 0 to x = 200. On a view 400 wide the scale is
    // 400 / 200 = 2, and positions count from the middle, so the ends land at 0 * 2 - 200 = -200
    // and 200 * 2 - 200 = 200. The tolerance of 1 allows for small deviations at the ends.
    EXPECT_NEAR(left, -200.0f, 1.0f);
    EXPECT_NEAR(right, 200.0f, 1.0f);
}

}  // namespace
}  // namespace Tintora::Tools::Editor
