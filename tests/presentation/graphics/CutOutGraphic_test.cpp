// The cut-out overlay on a canvas: its mesh around the mask and the touches it lets through.

#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMath.h"
#include "presentation/graphics/CutOutGraphic.h"
#include "support/SteppedLoop.h"

namespace {

using Tintora::Presentation::CutOutGraphic;

class CutOutGraphicTest : public ::testing::Test {
protected:
    CutOutGraphicTest() {
        Engine::SceneObject& root = frames.Create("Canvas");
        root.AddComponent<Engine::UI::Canvas>();
        Engine::SceneObject& parent = root.CreateChild("Panel");
        parent.GetRectTransform().sizeDelta = {400.0f, 200.0f};
        Engine::SceneObject& object = parent.CreateChild("CutOut");
        // The object is kept inactive while it is put together, so the mask child is already there
        // under its expected name when the component becomes active.
        object.SetActive(false);
        mask = &object.CreateChild(CutOutGraphic::MaskName);
        mask->GetRectTransform().sizeDelta = {100.0f, 50.0f};
        cutOut = &object.AddComponent<CutOutGraphic>();
        object.SetActive(true);
        frames.Step();
    }

    TestSupport::SteppedLoop frames;
    // Both pointers refer to objects owned by the loop's scene and are valid only while it lives.
    Engine::SceneObject* mask = nullptr;
    CutOutGraphic* cutOut = nullptr;
};

TEST_F(CutOutGraphicTest, TheMeshCoversTheRectangleAroundTheMask) {
    cutOut->Rebuild();
    const auto& v = cutOut->LastVertices();
    // Vertices 0 to 7 belong to the outer outline and 8 to 11 are the mask's corners. The outline
    // is 400 x 200, the size of the parent panel, although the cut-out was given no size of its
    // own.
    ASSERT_EQ(v.size(), 12u);
    EXPECT_EQ(v[0], (Engine::Vector2{-200.0f, -100.0f}));
    EXPECT_EQ(v[4], (Engine::Vector2{200.0f, 100.0f}));
    EXPECT_EQ(v[8], (Engine::Vector2{-50.0f, -25.0f}));
    EXPECT_EQ(v[10], (Engine::Vector2{50.0f, 25.0f}));
    // A triangle is stored as one quad here, so the eight triangles count as eight quads, not
    // four.
    EXPECT_EQ(cutOut->Mesh().QuadCount(), 8u) << "eight triangles";
}

TEST_F(CutOutGraphicTest, ATouchInsideTheMaskPassesAndOneJustOutsideIsTaken) {
    const Engine::Rect hole = Engine::UI::WorldRect(*mask);
    const Engine::Vector2 centre{hole.x + hole.width / 2.0f, hole.y + hole.height / 2.0f};
    EXPECT_FALSE(cutOut->RaycastFilter(centre));
    // The hole's own corner counts as inside, so the touch passes through; half a unit further
    // left it is taken.
    EXPECT_FALSE(cutOut->RaycastFilter({hole.x, hole.y}));
    EXPECT_TRUE(cutOut->RaycastFilter({hole.x - 0.5f, centre.y}));
}

TEST_F(CutOutGraphicTest, AMaskOfSizeZeroLeavesNoHoleAndAMovedMaskMovesItNextFrame) {
    mask->GetRectTransform().sizeDelta = {0.0f, 0.0f};
    frames.Step();
    EXPECT_EQ(cutOut->lastSize, (Engine::Vector3{0.0f, 0.0f, 0.0f}));
    const Engine::Rect hole = Engine::UI::WorldRect(*mask);
    // With a size of zero the hole is a single point, and the edge rule would still let that point
    // through. The filter has to take it, so an empty mask must be handled on its own.
    EXPECT_TRUE(cutOut->RaycastFilter({hole.x, hole.y}));

    mask->GetRectTransform().anchoredPosition = {30.0f, 10.0f};
    frames.Step();
    EXPECT_EQ(cutOut->lastPos, (Engine::Vector3{30.0f, 10.0f, 0.0f}));
    cutOut->Rebuild();
    // The mask still has no size, so its four corners fall together at its position, and vertex 8
    // equals the anchored position.
    EXPECT_EQ(cutOut->LastVertices()[8], (Engine::Vector2{30.0f, 10.0f}));
}

}  // namespace
