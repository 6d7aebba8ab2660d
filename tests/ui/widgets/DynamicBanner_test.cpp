/*
 * Checks that a banner's images drift sideways in rows and, past an edge, reappear at the opposite
 * one. The fixture builds an inactive 1000 x 300 banner in the middle of a canvas, places images
 * in it by their x and reads the x back after a move. One test calls the moving method directly;
 * the other fills in the rows, activates the banner and lets the stepped loop drive it.
 */
#include <gtest/gtest.h>

#include "engine/Loop.h"
#include "engine/ui/RectMath.h"
#include "support/SteppedLoop.h"
#include "ui/UiBuild.h"
#include "ui/widgets/DynamicBanner.h"

using namespace Tintora::UI;

namespace {

class DynamicBannerTest : public ::testing::Test {
protected:
    DynamicBannerTest() {
        frames.loop.Ui().SetScreen({{1080.0f, 1920.0f}});
        Engine::SceneObject& canvas = frames.Create("Canvas");
        Build::RootCanvas(canvas, 0);
        bannerObject = &Build::Placed(canvas, "Banner", {0.5f, 0.5f}, {}, {1000.0f, 300.0f});
        bannerObject->SetActive(false);
        banner = &bannerObject->AddComponent<DynamicBanner>();
        banner->_parentListImages = *bannerObject;
    }

    Engine::Ref<Engine::SceneObject> Image(float x) {
        Engine::SceneObject& image = Build::Placed(*bannerObject, "Image", {0.5f, 0.5f}, {x, 0.0f}, {100.0f, 100.0f});
        return image;
    }
    static float X(const Engine::Ref<Engine::SceneObject>& image) { return Engine::UI::LocalPosition(*image).x; }

    TestSupport::SteppedLoop frames;
    Engine::SceneObject* bannerObject = nullptr;
    DynamicBanner* banner = nullptr;
};

}  // namespace

TEST_F(DynamicBannerTest, AnImagePastAnEdgeBySpacingComesBackOnTheOtherEdge) {
    struct Case {
        int direction;
        float from;
        float to;
    };
    // With a step of 2, 527 becomes 529 and stands, while 529 would reach 531 and is put at -500
    // instead, half the 1000 width on the other side. Direction -1 mirrors this.
    const Case cases[] = {{1, 529.0f, -500.0f}, {1, 527.0f, 529.0f}, {-1, -529.0f, 500.0f}, {-1, -527.0f, -529.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direction << " from " << c.from);
        const Engine::Ref<Engine::SceneObject> image = Image(c.from);
        banner->MoveListImages({image}, c.direction, 2.0f);
        EXPECT_FLOAT_EQ(X(image), c.to);
    }
    // The bound follows the banner's current width.
    bannerObject->GetRectTransform().sizeDelta.x = 800.0f;
    const Engine::Ref<Engine::SceneObject> image = Image(429.0f);
    banner->MoveListImages({image}, 1, 2.0f);
    EXPECT_FLOAT_EQ(X(image), -400.0f);
}

TEST_F(DynamicBannerTest, RowsStartShiftedAndOnlyMovingRowsDriftEachFixedStep) {
    const Engine::Ref<Engine::SceneObject> moving = Image(0.0f);
    const Engine::Ref<Engine::SceneObject> resting = Image(100.0f);
    // The third row moves but is empty, so a list without images has to pass through the shift and
    // the drift.
    banner->_rows = {{1, {moving}, true}, {-1, {resting}, false}, {1, {}, true}};
    banner->_movementSpeed = 3.0f;
    banner->_startingOffset = 2.5f;
    bannerObject->SetActive(true);
    frames.Step();  // the start: three unit steps (2.5 rounded up)
    // Still 3 and not 6: the first frame brings the shift without a drift on top.
    EXPECT_FLOAT_EQ(X(moving), 3.0f);
    EXPECT_FLOAT_EQ(X(resting), 97.0f);
    frames.Step(4);  // one fixed step each
    EXPECT_FLOAT_EQ(X(moving), 3.0f + 12.0f);
    EXPECT_FLOAT_EQ(X(resting), 97.0f);
}
