/*
 * Checks the meshes of two UI graphics, a number written with digit sprites and an SVG piece
 * stretched over a rect. Both tests size an element, give the graphic its content, call
 * PrepareMesh by hand and read vertex positions, so no canvas has to draw. Positions are relative
 * to the element's centre.
 */
#include <gtest/gtest.h>

#include "coloring/ColoringUtils.h"
#include "coloring/numbers/NumberText.h"
#include "coloring/outline/SvgImage.h"
#include "coloring/palette/DigitsImage.h"
#include "support/SteppedLoop.h"

using namespace Tintora::Coloring;

namespace {

Engine::SceneObject& Element(TestSupport::SteppedLoop& frames, Engine::Vector2 size) {
    Engine::SceneObject& object = frames.Create("Element");
    Engine::RectTransform& rect = object.GetRectTransform();
    // The centred pivot puts the origin in the middle, so a 40 wide rect runs from x = -20 to 20.
    rect.pivot = {0.5f, 0.5f};
    rect.sizeDelta = size;
    return object;
}

// A 40 x 20 rect: "17" of two 10-wide, 20-high digits (their sprites 5 x 10), the first
// advancing 0.82 of its width, centred.
TEST(DigitsImage, WritesTheNumberAsHighAsItsRectAndCentred) {
    TestSupport::SteppedLoop frames;
    // Ten 5 x 10 sprites side by side, so digit d starts at u = 5d / 50. The 7 therefore begins at
    // 0.7, which identifies the second quad's sprite below.
    auto texture = std::make_shared<Engine::Texture2D>(50, 10);
    auto digits = std::make_shared<DigitSprites>();
    for (int d = 0; d < 10; ++d) {
        digits->digits[static_cast<size_t>(d)] =
            std::make_shared<Engine::Sprite>(texture, Engine::Rect{5.0f * d, 0.0f, 5.0f, 10.0f});
    }
    auto& image = Element(frames, {40.0f, 20.0f}).AddComponent<DigitsImage>();
    image.SetDigits(digits);
    image.SetNumber(17);
    image.PrepareMesh();
    const Engine::UI::GraphicMesh& mesh = image.Mesh();
    ASSERT_EQ(mesh.QuadCount(), 2u);
    // The last digit counts with its full width, not its advance: 8.2 + 10 = 18.2. The number
    // starts at -9.1 and its second digit at -0.9.
    const float total = 10.0f * NumberText::DigitAdvance + 10.0f;
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.x, -total / 2.0f);
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.y, -10.0f);
    EXPECT_FLOAT_EQ(mesh.vertices[1].position.y, 10.0f);
    // A quad has four vertices, so index 4 is the first vertex of the second digit.
    EXPECT_FLOAT_EQ(mesh.vertices[4].position.x, -total / 2.0f + 10.0f * NumberText::DigitAdvance);
    EXPECT_FLOAT_EQ(mesh.vertices[4].uv.x, 0.7f);
    // A negative number writes nothing, and the two quads of 17 must go from the mesh.
    image.SetNumber(-1);
    image.PrepareMesh();
    EXPECT_EQ(image.Mesh().QuadCount(), 0u);
}

// The outline piece's frame fills the rect: a rectangle over the left half of the file's view
// box covers the left half of the rect, one triangle a quad.
TEST(SvgImage, StretchesThePieceOverItsRect) {
    TestSupport::SteppedLoop frames;
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 50'><rect width='50' height='50' fill='#fff'/></svg>";
    const std::optional<OutlineSprites> sprites =
        ColoringUtils::BytesToSvgSprites(std::vector<uint8_t>(svg.begin(), svg.end()));
    ASSERT_TRUE(sprites);
    auto& image = Element(frames, {200.0f, 100.0f}).AddComponent<SvgImage>();
    image.SetSprite(sprites->front());
    image.PrepareMesh();
    const Engine::UI::GraphicMesh& mesh = image.Mesh();
    EXPECT_EQ(mesh.QuadCount(), sprites->front()->GetMesh()->Triangles().size() / 3);
    // Starting beyond any expected position makes the first vertex replace all four bounds.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const Engine::Vertex& v : mesh.vertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    EXPECT_FLOAT_EQ(minX, -100.0f);
    // The view box is 100 wide and the rect 200, so the shape's right edge at 50 lands on the
    // centre. Were the shape's own bounds stretched instead, this would be 100.
    EXPECT_FLOAT_EQ(maxX, 0.0f);
    EXPECT_FLOAT_EQ(minY, -50.0f);
    EXPECT_FLOAT_EQ(maxY, 50.0f);
}

}  // namespace
