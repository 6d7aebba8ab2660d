/*
 * Tests how outline sprites are put on screen as child objects, and how a spinner recolours its
 * images in turn. SpritesOf makes real sprites from SVG text, Outline::Init turns them into pieces
 * through whichever template is set, and the tests inspect those pieces. A template is a function
 * that creates a child under the given parent and returns it, so it has to be set before Init. The
 * spinner test drives a component of its own by stepping frames of a fixed length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OutlineTestSupport.h"
#include "coloring/ColoringUtils.h"
#include "coloring/outline/Outline.h"
#include "coloring/outline/SvgImage.h"
#include "engine/Log.h"
#include "engine/render/MeshRenderer.h"
#include "support/SteppedLoop.h"

using namespace OutlineTests;
using namespace Tintora::Coloring;

namespace {

// The check here is non-fatal because a function that returns a value can't use gtest's ASSERT
// macros. An empty list is returned instead, and the caller's own checks then fail without reading
// a missing value.
OutlineSprites SpritesOf(const std::string& body, const std::string& viewBox) {
    const std::string text = Svg(body, viewBox);
    std::optional<OutlineSprites> sprites =
        ColoringUtils::BytesToSvgSprites(std::vector<uint8_t>(text.begin(), text.end()));
    EXPECT_TRUE(sprites.has_value());
    return sprites.value_or(OutlineSprites{});
}

Engine::SceneObject& MeshPiece(Engine::SceneObject& parent) {
    Engine::SceneObject& piece = parent.CreateChild("OutlinePiece");
    piece.AddComponent<Engine::MeshRenderer>();
    return piece;
}

// Members are built in this order for a reason: the object is created from the loop, and the
// outline is added to the object.
class OutlineTest : public ::testing::Test {
protected:
    TestSupport::SteppedLoop frames;
    Engine::SceneObject& object = frames.Create("Outline");
    Outline& outline = object.AddComponent<Outline>();
};

TEST_F(OutlineTest, ShowsEachSpriteOneUnitWideAndReplacesThemAtTheNextInit) {
    outline._spriteRendererTemplate = MeshPiece;
    // Each stroke has 4 x 15999 = 63996 vertices, so the two can't share a chunk and become two
    // sprites.
    const OutlineSprites two = SpritesOf(StraightStroke(16000) + StraightStroke(16000, 1), "0 0 400 200");
    ASSERT_EQ(two.size(), 2u);
    outline.Init(two);
    ASSERT_EQ(outline.Pieces().size(), 2u);
    for (size_t i = 0; i < two.size(); ++i) {
        Engine::SceneObject* piece = outline.Pieces()[i].Get();
        ASSERT_TRUE(piece);
        EXPECT_TRUE(piece->ActiveSelf());
        EXPECT_EQ(piece->Parent(), &object);
        // 400 file pixels are 4 units: half a unit over half of that makes it one unit wide.
        EXPECT_FLOAT_EQ(piece->GetTransform().scale.x, 0.25f);
        EXPECT_EQ(piece->GetComponent<Engine::MeshRenderer>()->GetMesh(), two[i]->GetMesh());
    }
    // A Ref tests false once its object is destroyed, so it can be asked about the old piece after
    // the second Init. The frame step comes before that check.
    const Engine::Ref<Engine::SceneObject> first = outline.Pieces()[0];
    outline.Init(SpritesOf("<rect width='5' height='5'/>", "0 0 100 100"));
    frames.Step();
    EXPECT_FALSE(first);
    ASSERT_EQ(outline.Pieces().size(), 1u);
    // 100 file pixels are one unit already, so the scale is 0.5 / 0.5 = 1.
    EXPECT_FLOAT_EQ(outline.Pieces()[0]->GetTransform().scale.x, 1.0f);
}

// The sprite renderer template stays unset here, which leaves the vector image one to be used.
TEST_F(OutlineTest, UsesTheVectorImageTemplateWithoutASpriteRendererOne) {
    outline._svgImageTemplate = [](Engine::SceneObject& parent) -> Engine::SceneObject& {
        Engine::SceneObject& piece = parent.CreateChild("OutlineImage");
        piece.AddComponent<SvgImage>();
        return piece;
    };
    const OutlineSprites sprites = SpritesOf("<rect width='5' height='5'/>", "0 0 100 100");
    outline.Init(sprites);
    ASSERT_EQ(outline.Pieces().size(), 1u);
    EXPECT_EQ(outline.Pieces()[0]->GetComponent<SvgImage>()->GetSprite(), sprites[0]);
}

// With neither template set, Init must not crash: it logs a single error and creates no pieces.
TEST_F(OutlineTest, WithoutATemplateLogsAnErrorAndShowsNothing) {
    Engine::LogCapture log;
    outline.Init(SpritesOf("<rect width='5' height='5'/>", "0 0 100 100"));
    EXPECT_TRUE(outline.Pieces().empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.ContainsSubstring("Outline: no template for sprites"));
}

}  // namespace

#include "coloring/outline/SpinnerColorAnimation.h"
#include "engine/ui/Image.h"

namespace {

TEST(SpinnerColorAnimation, RecoloursTheNextImageInTurnEveryTenthOfASecond) {
    TestSupport::SteppedLoop frames;
    Engine::SceneObject& holder = frames.Create("Spinner");
    // The holder stays inactive while the component is added and its image list filled, so the
    // spinner becomes active only with all three images in place.
    holder.SetActive(false);
    auto& spinner = holder.AddComponent<SpinnerColorAnimation>();
    std::vector<Engine::UI::Image*> images;
    for (int i = 0; i < 3; ++i) {
        images.push_back(&holder.CreateChild("Dot" + std::to_string(i)).AddComponent<Engine::UI::Image>());
        images.back()->SetColor(Engine::Color::Black());
        spinner._images.emplace_back(images.back());
    }
    holder.SetActive(true);
    std::vector<int> recoloured;
    for (int step = 0; step < 4; ++step) {
        frames.Step(1, 0.1);
        for (size_t i = 0; i < images.size(); ++i) {
            const Engine::Color c = images[i]->GetColor();
            // Black marks an image as untouched. Recoloured channels lie between 0.4 and 0.9, so a
            // new colour can't be mistaken for it, and painting the image black again below lets
            // the next step detect a fresh change.
            if (c == Engine::Color::Black()) continue;
            for (const float channel : {c.r, c.g, c.b}) {
                EXPECT_GE(channel, 0.4f);
                EXPECT_LE(channel, 0.9f);
            }
            EXPECT_EQ(c.a, 1.0f);
            images[i]->SetColor(Engine::Color::Black());
            recoloured.push_back(static_cast<int>(i));
        }
    }
    // Four steps of 0.1 s over three images also show the turn wrapping round from the last image
    // to the first.
    EXPECT_EQ(recoloured, (std::vector<int>{0, 1, 2, 0}));
}

}  // namespace
