/*
 * Steps camera-fitting, following and tilt-parallax components through frames of a chosen length
 * and compares the result with values worked out by hand. Objects are built in a stepped loop, a
 * target or a sensor reading is changed, and the next frames must move the component's object by a
 * known amount. The parallax tests replace the accelerometer with one that holds its reading, so
 * the tilt stays constant while the frames run. Expected numbers depend on the step length passed
 * to Step, so changing one means working out the other again.
 */
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "platform/sensors/Accelerometer.h"
#include "presentation/components/MotionComponents.h"
#include "support/SteppedLoop.h"

namespace {

namespace P = Tintora::Presentation;

TEST(ScreenAdjust, ANarrowerScreenKeepsTheTargetWidthAndAWiderOneKeepsTheSize) {
    struct Case {
        float width, height, pixelsPerUnit, size;
    };
    // The sizes follow from a 1920 x 1080 target with size 5.4, which shows 2 x 5.4 x 16/9 = 19.2
    // units across. A 4:3 screen has 0.75 of that aspect, so the size grows to 5.4 / 0.75 = 7.2,
    // again 19.2 units wide, and 100 pixels per unit drop to 75. The wider 2520 x 1080 screen
    // keeps 5.4.
    const Case cases[] = {{1024.0f, 768.0f, 75.0f, 7.2f}, {2520.0f, 1080.0f, 100.0f, 5.4f}, {1920.0f, 1080.0f, 100.0f, 5.4f}};
    for (const Case& c : cases) {
        TestSupport::SteppedLoop frames;
        Engine::SceneObject& object = frames.Create("Camera");
        auto& camera = object.AddComponent<Engine::Camera>();
        auto& adjust = object.AddComponent<P::ScreenAdjust>();
        adjust.Adjust(camera, c.width, c.height);
        EXPECT_NEAR(adjust.PixelsPerUnit, c.pixelsPerUnit, 1e-3f) << c.width << " x " << c.height;
        EXPECT_NEAR(camera.OrthographicSize(), c.size, 1e-4f) << c.width << " x " << c.height;
    }
}

class Motion : public ::testing::Test {
protected:
    TestSupport::SteppedLoop frames;
};

TEST_F(Motion, FollowRotationTurnsOnlyPastItsSnapAngle) {
    Engine::SceneObject& heading = frames.Create("Heading");
    Engine::SceneObject& follower = frames.Create("Follower");
    follower.AddComponent<P::FollowRotationToTarget>().targetRotation = heading;
    heading.GetTransform().rotationZ = 20.0f;
    // The headings are 20 degrees apart, under the snap angle of 30, so half a second must not
    // turn the follower at all.
    frames.Step(5, 0.1);
    EXPECT_EQ(follower.GetTransform().rotationZ, 0.0f);

    heading.GetTransform().rotationZ = 40.0f;
    frames.Step(1, 0.02);
    EXPECT_NEAR(follower.GetTransform().rotationZ, 40.0f * 5.0f * 0.02f, 1e-4f) << "200 degrees a second";
    frames.Step(50, 0.02);
    // A step starts only while the gap is over 30 degrees, and the first one covers 4, so the last
    // can end a little below 30. That is why the tolerance is 4 and the next check allows no gap
    // above 30.
    EXPECT_NEAR(40.0f - follower.GetTransform().rotationZ, 30.0f, 4.0f) << "stops at about the snap angle";
    EXPECT_LE(40.0f - follower.GetTransform().rotationZ, 30.0f);
}

TEST_F(Motion, FollowTargetKeepsItsHeightWithoutFollowY) {
    Engine::SceneObject& target = frames.Create("Target");
    target.GetTransform().position = {3.0f, 7.0f, -2.0f};
    Engine::SceneObject& follower = frames.Create("Follower");
    follower.GetTransform().position = {0.0f, 1.0f, 0.0f};
    auto& follow = follower.AddComponent<P::FollowTarget>();
    follow.target = target;
    follow.FollowY = false;
    frames.Step();
    EXPECT_EQ(follower.GetTransform().position, (Engine::Vector3{3.0f, 1.0f, -2.0f}));

    // A step of 0.1 s is half the lerp time of 0.2 s, so x goes from 3 to 3 + (13 - 3) x 0.5 = 8.
    follow.lerpTime = 0.2f;
    target.GetTransform().position = {13.0f, 7.0f, -2.0f};
    frames.Step(1, 0.1);
    EXPECT_NEAR(follower.GetTransform().position.x, 8.0f, 1e-4f) << "half way at a step of half the lerp time";
}

// Returns the same reading until a test changes it. The default has no x or y part, which the
// parallax treats as no tilt.
class HeldAccelerometer final : public Tintora::Core::Platform::IAccelerometer {
public:
    Engine::Vector3 Acceleration() override { return reading; }
    Engine::Vector3 reading{0.0f, 0.0f, -1.0f};
};

TEST(ParallaxGyroscope, ADeviceLyingStillKeepsItAndATiltDriftsItWithinItsLimit) {
    TestSupport::SteppedLoop frames;
    HeldAccelerometer device;
    // The scope refers to the device, so the device is declared first and is destroyed after it.
    Tintora::Core::Platform::ScopedAccelerometer scope(device);
    Engine::SceneObject& background = frames.Create("Background");
    background.GetTransform().position = {2.0f, 1.0f, 5.0f};
    background.AddComponent<P::ParallaxGyroscope>();
    frames.Step(50, 0.1);
    EXPECT_EQ(background.GetTransform().position, (Engine::Vector3{2.0f, 1.0f, 5.0f}));

    device.reading = {0.05f, -0.08f, -1.0f};
    frames.Step(50, 0.1);
    EXPECT_EQ(background.GetTransform().position, (Engine::Vector3{2.0f, 1.0f, 5.0f})) << "offset below 0.1";

    // A reading of 0.9 would ask for far more than the limit, so the target is held at 0.25 from
    // the start, on the side opposite to the tilt.
    device.reading = {0.9f, 0.0f, -1.0f};
    frames.Step(1, 0.1);
    // Heading for x = 2 - 0.25 (the limit), by half the way a second.
    EXPECT_NEAR(background.GetTransform().position.x, 2.0f - 0.25f * 0.5f * 0.1f, 1e-5f);
    frames.Step(200, 0.1);
    const Engine::Vector3 settled = background.GetTransform().position;
    // The drift may stop up to 0.1 short of 1.75, so the check leaves that much room instead of
    // asking for the exact limit.
    EXPECT_NEAR(settled.x, 1.75f, 0.1f);
    EXPECT_LT(settled.x, 2.0f - 0.1f);
    EXPECT_EQ(settled.y, 1.0f);
    EXPECT_EQ(settled.z, 5.0f);
}

TEST(ParallaxGyroscope, AnElementOfACanvasDriftsByItsAnchoredPosition) {
    TestSupport::SteppedLoop frames;
    HeldAccelerometer device;
    Tintora::Core::Platform::ScopedAccelerometer scope(device);
    Engine::SceneObject& canvas = frames.Create("Canvas");
    canvas.AddComponent<Engine::UI::Canvas>();
    Engine::SceneObject& background = frames.Create("Background", &canvas);
    // The multiplier scales the limited tilt: 0.25 x 100 gives a target of 25, and one 0.1 s step
    // at half the way a second covers 1.25 of it.
    background.AddComponent<P::ParallaxGyroscope>()._multyplierY = 100.0f;
    frames.Step();
    device.reading = {0.0f, -0.5f, -1.0f};
    frames.Step(1, 0.1);
    // Heading for y = 0 + 100 x 0.25.
    EXPECT_NEAR(background.GetRectTransform().anchoredPosition.y, 25.0f * 0.5f * 0.1f, 1e-4f);
    // The drift must go into the anchored position alone; the transform's own position stays
    // untouched.
    EXPECT_EQ(background.GetTransform().position, Engine::Vector3::Zero());
}

}  // namespace
