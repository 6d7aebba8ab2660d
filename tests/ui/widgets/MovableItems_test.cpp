/*
 * Drives a draggable object, and a frame that scales, turns and fades with its picture, using
 * hand-built pointer events. The fixture places a sticker at the screen's centre, and drags go
 * through the PointerEventRelay on its handle. The pointer's distance from the centre sets the
 * scale and its angle sets the rotation, for picture and frame alike. The fade is timed by the
 * frames stepped after a drag has ended.
 */
#include <gtest/gtest.h>

#include "engine/Loop.h"
#include "engine/ui/CanvasGroup.h"
#include "support/SteppedLoop.h"
#include "ui/UiBuild.h"
#include "ui/layout/RectPositions.h"
#include "ui/widgets/MovableItems.h"
#include "ui/widgets/PointerEventRelay.h"

using namespace Tintora::UI;

namespace {

// Half of the 1080 x 1920 screen, where Sticker puts its root; drag distances and angles are
// measured from here.
constexpr Engine::Vector2 Centre{540.0f, 960.0f};

class MovableItemsTest : public ::testing::Test {
protected:
    MovableItemsTest() {
        frames.loop.Ui().SetScreen({{1080.0f, 1920.0f}});
        canvas = &frames.Create("Canvas");
        Build::RootCanvas(*canvas, 0);
        frames.Step();
    }

    static Engine::UI::PointerEventData At(Engine::Vector2 position) {
        Engine::UI::PointerEventData data;
        data.position = position;
        return data;
    }
    static Engine::Vector2 Flat(Engine::Vector3 v) { return {v.x, v.y}; }

    // A sticker at the centre with a frame 200 x 100 around it and one handle on the frame's
    // right edge, 100 from the centre.
    UIRotateScaleScript& Sticker(float minScale, float maxScale) {
        Engine::SceneObject& root = Build::Placed(*canvas, "Sticker", {0.5f, 0.5f}, {}, {0.0f, 0.0f});
        root.SetActive(false);
        target = &Build::Placed(root, "Picture", {0.5f, 0.5f}, {}, {150.0f, 80.0f});
        border = &Build::Placed(root, "Frame", {0.5f, 0.5f}, {}, {200.0f, 100.0f});
        handle = &Build::Placed(*border, "Handle", {1.0f, 0.5f}, {}, {20.0f, 20.0f});
        auto& script = root.AddComponent<UIRotateScaleScript>();
        script.TargteObject = *target;
        script._border = *border;
        script._canvas = border->AddComponent<Engine::UI::CanvasGroup>();
        // The fixture adds no PointerEventRelay to the handle, yet DragHandle dereferences one:
        // the script supplies it, so the handles are listed before the root is activated.
        script.TriggerObjects = {*handle};
        script.MinScale = minScale;
        script.MaxScale = maxScale;
        script.CanRotate = script.CanScale = true;
        root.SetActive(true);
        // Fixes the reference distance: the handle sits 200 / 2 = 100 from the centre, which
        // stands for scale 1.
        script.SetBorderSize({200.0f, 100.0f});
        return script;
    }
    // Begins at the first point, sends a drag for each point including the first, and ends at the
    // last, so the path must not be empty. The events are given a position but no delta.
    void DragHandle(std::initializer_list<Engine::Vector2> path) {
        PointerEventRelay& relay = *handle->GetComponent<PointerEventRelay>();
        Engine::UI::PointerEventData start = At(*path.begin());
        relay.OnBeginDrag(start);
        for (Engine::Vector2 point : path) {
            Engine::UI::PointerEventData step = At(point);
            relay.OnDrag(step);
        }
        Engine::UI::PointerEventData end = At(*(path.end() - 1));
        relay.OnEndDrag(end);
    }

    TestSupport::SteppedLoop frames;
    Engine::SceneObject* canvas = nullptr;
    Engine::SceneObject* target = nullptr;
    Engine::SceneObject* border = nullptr;
    Engine::SceneObject* handle = nullptr;
};

}  // namespace

TEST_F(MovableItemsTest, ADraggedObjectKeepsThePointWhereItWasGrabbed) {
    Engine::SceneObject& object = Build::Placed(*canvas, "Sticker", {0.0f, 0.0f}, {300.0f, 400.0f}, {100.0f, 100.0f});
    object.GetRectTransform().pivot = {0.5f, 0.5f};
    auto& script = object.AddComponent<UIDragDropScript>();
    int begins = 0;
    int ends = 0;
    script.OnBeginDragEvent.Subscribe([&](UIDragDropScript&, Engine::UI::PointerEventData&) { ++begins; });
    script.OnEndDragEvent.Subscribe([&](UIDragDropScript&, Engine::UI::PointerEventData&) { ++ends; });
    PointerEventRelay& relay = *object.GetComponent<PointerEventRelay>();

    // The grab is (10, 20) away from the object's centre at (300, 400). With the pointer at (510,
    // 470), the same offset puts the centre at (500, 450).
    Engine::UI::PointerEventData press = At({310.0f, 420.0f});
    relay.OnPointerDown(press);
    relay.OnBeginDrag(press);
    Engine::UI::PointerEventData moved = At({510.0f, 470.0f});
    relay.OnDrag(moved);
    relay.OnEndDrag(moved);
    const Engine::Vector3 at = RectWorldPosition(object);
    EXPECT_NEAR(at.x, 500.0f, 1e-3f);
    EXPECT_NEAR(at.y, 450.0f, 1e-3f);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(script.InZone({450.0f, 400.0f}, {100.0f, 100.0f}));
    EXPECT_FALSE(script.InZone({0.0f, 0.0f}, {100.0f, 100.0f}));
}

TEST_F(MovableItemsTest, AHandleScalesWithinTheRangeAndIgnoresDistancesOutsideIt) {
    UIRotateScaleScript& script = Sticker(0.5f, 3.0f);
    EXPECT_NEAR(script.BorderRange(), 100.0f, 1e-3f);
    script.CanRotate = false;
    // The pointer ends 740 - 540 = 200 from the centre, twice the reference, so the picture takes
    // scale 2 and the frame's width goes from 200 to 400.
    DragHandle({{640.0f, 960.0f}, {740.0f, 960.0f}});
    EXPECT_NEAR(target->GetTransform().scale.x, 2.0f, 1e-4f);
    EXPECT_NEAR(border->GetRectTransform().sizeDelta.x, 400.0f, 1e-3f);
    // This asks for scale 4.6. A distance outside the range is ignored and not clamped, which
    // would have given 3.
    DragHandle({{740.0f, 960.0f}, {1000.0f, 960.0f}});  // 460 away: beyond 3 x 100
    EXPECT_NEAR(target->GetTransform().scale.x, 2.0f, 1e-4f) << "left at its last allowed size";
    script.ResetObject();
    EXPECT_NEAR(target->GetTransform().scale.x, 1.0f, 1e-4f);
}

TEST_F(MovableItemsTest, WithAMinimumAboveOneResetDoesNotChangeTheSize) {
    UIRotateScaleScript& script = Sticker(1.5f, 3.0f);
    script.CanRotate = false;
    DragHandle({{640.0f, 960.0f}, {740.0f, 960.0f}});
    // Reset asks for scale 1, which the minimum of 1.5 turns away like a drag that is too short,
    // so 2 remains.
    script.ResetObject();
    EXPECT_NEAR(target->GetTransform().scale.x, 2.0f, 1e-4f);
}

TEST_F(MovableItemsTest, AQuarterTurnClockwiseLowersTheAngleByNinety) {
    // Angles run clockwise from straight up: right is 90, down 180, left 270.
    EXPECT_FLOAT_EQ(UIRotateScaleScript::AngleAround({1.0f, 0.0f}, {}), 90.0f);
    EXPECT_FLOAT_EQ(UIRotateScaleScript::AngleAround({0.0f, -1.0f}, {}), 180.0f);
    EXPECT_FLOAT_EQ(UIRotateScaleScript::AngleAround({-1.0f, 0.0f}, {}), 270.0f);
    EXPECT_FLOAT_EQ(UIRotateScaleScript::AngleAround({0.0f, 1.0f}, {}), 0.0f);

    UIRotateScaleScript& script = Sticker(0.5f, 3.0f);
    script.CanScale = false;
    // The pointer goes from 90 to 135 to 180; 70.7 is 100 x cos 45 and keeps it on the circle.
    // rotationZ counts the other way, so 90 clockwise is -90 there.
    DragHandle({{640.0f, 960.0f}, {Centre.x + 70.7f, Centre.y - 70.7f}, {Centre.x, Centre.y - 100.0f}});
    EXPECT_NEAR(target->GetTransform().rotationZ, -90.0f, 1e-2f);
    EXPECT_NEAR(border->GetTransform().rotationZ, -90.0f, 1e-2f);
}

TEST_F(MovableItemsTest, TheFrameFadesAfterItsDelayOnceLeftAlone) {
    UIRotateScaleScript& script = Sticker(0.5f, 3.0f);
    script.AutoHide = true;
    script.HideDelayTime = 2.0f;
    script.HideAnimTime = 0.5f;
    frames.Step(10);
    EXPECT_TRUE(script.PointerVisible()) << "no fade before a drag has ended";
    DragHandle({{640.0f, 960.0f}, {650.0f, 960.0f}});
    Engine::UI::CanvasGroup& group = *script._canvas;
    // 99 frames are 1.98 s, just short of the 2 s delay. 14 more make 2.26 s, about halfway
    // through the 0.5 s fade, and the last 20 pass its end at 2.5 s.
    frames.Step(99);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    frames.Step(14);
    EXPECT_GT(group.Alpha(), 0.0f);
    EXPECT_LT(group.Alpha(), 1.0f);
    frames.Step(20);
    EXPECT_FALSE(script.PointerVisible());
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    EXPECT_FALSE(handle->ActiveSelf());
    script.HideWithDelay(0.0f, 0.1f);
    frames.Step(10);
    EXPECT_FALSE(script.PointerVisible()) << "a hidden frame stays hidden";
    script.SetPointerVisible(true);
    EXPECT_TRUE(handle->ActiveSelf());
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
}

TEST_F(MovableItemsTest, AFrameWithoutHandlesHasNoReferenceSizeAndKeepsItsScale) {
    UIRotateScaleScript& script = Sticker(0.0f, 3.0f);
    script.TriggerObjects.clear();
    // Without handles there is no distance to measure, so the reference becomes 0. A minimum of 0
    // allows a distance of 0, so the range is not what keeps the scale at one below.
    script.SetBorderSize({200.0f, 100.0f});
    EXPECT_FLOAT_EQ(script.BorderRange(), 0.0f);
    script.ResetObject();
    script.ChangeSize(0.0f);
    EXPECT_EQ(target->GetTransform().scale, Engine::Vector3::One()) << "no division by a zero reference";
}
