/*
 * Runs tweens of a camera's orthographic size and position to their ends, then destroys the
 * camera's object in mid-tween and expects the tween to end with it.
 */
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/render/CameraTweens.h"
#include "support/SteppedLoop.h"

using namespace Engine;

TEST(CameraTweens, ZoomAndMoveReachTheirEndsAndStopWithTheCamera) {
    TestSupport::SteppedLoop frames;
    SceneObject& object = frames.Create("Camera");
    Camera& camera = object.AddComponent<Camera>();
    Tweens::CameraSize(camera, 2.0f, 1.0).SetEase(Ease::Linear);
    Tweens::CameraMove(camera, Vector3{3, 4, 0}, 1.0);
    // Sixty frames have to cover both one-second tweens started above.
    frames.Step(60);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 2.0f);
    EXPECT_EQ(object.GetTransform().position, (Vector3{3, 4, 0}));

    Tweens::CameraSize(camera, 8.0f, 1.0);
    EXPECT_TRUE(frames.loop.Tweens().IsTweeningTarget(camera));
    Destroy(object);
    frames.Step(2);
    EXPECT_EQ(frames.loop.Tweens().ActiveCount(), 0u);
}
