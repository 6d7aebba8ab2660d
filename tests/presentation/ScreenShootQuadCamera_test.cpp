// The screenshot camera on the null device: object state, targets and the kept picture.

#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "presentation/ScreenShootQuadCamera.h"
#include "support/SteppedLoop.h"

namespace {

using Tintora::Presentation::ScreenShootQuadCamera;

class ScreenShootQuadCameraTest : public ::testing::Test {
protected:
    // Camera and shooter sit on one object, so switching that object off reaches both. The
    // object's active state is not touched here, because the first test checks what adding the
    // shooter did to it.
    void SetUp() override {
        Engine::SceneObject& object = frames.Create("ShotCamera");
        object.AddComponent<Engine::Camera>();
        shooter = &object.AddComponent<ScreenShootQuadCamera>();
    }
    TestSupport::SteppedLoop frames;
    ScreenShootQuadCamera* shooter = nullptr;
};

TEST_F(ScreenShootQuadCameraTest, AShotLeavesTheCameraOffWithoutATargetAndKeepsOnePicture) {
    EXPECT_FALSE(shooter->GameObject().ActiveSelf()) << "switched off when made";
    const auto first = shooter->TakeScreenShoot(16);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Width(), 16);
    EXPECT_EQ(first->Format(), Engine::PixelFormat::RGB24);
    EXPECT_FALSE(shooter->GameObject().ActiveSelf());
    EXPECT_EQ(shooter->PreviewRenderTexture(), nullptr);
    EXPECT_EQ(shooter->Camera()->TargetTexture(), nullptr);
    // Compares pointers, not pixels: a second shot of the same size hands back the object that
    // first already refers to, so the two results are one picture.
    EXPECT_EQ(shooter->TakeScreenShoot(16), first) << "the same picture object again";
}

TEST_F(ScreenShootQuadCameraTest, AfterAResetOrADestroyedPictureTheNextShotMakesANewOne) {
    const auto first = shooter->TakeScreenShoot(16);
    shooter->ResetPreviewTexture();
    // The sizes differ from shot to shot, 16, 24 and 8, so the width shows that a picture was made
    // for this shot and is not the one kept before.
    const auto second = shooter->TakeScreenShoot(24);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->Width(), 24);

    // Destroyed from outside, without a call to ResetPreviewTexture, so the shooter has to notice
    // by itself that the picture it keeps is gone.
    second->Destroy();
    const auto third = shooter->TakeScreenShoot(8);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->Width(), 8);
}

TEST_F(ScreenShootQuadCameraTest, SwitchingTheObjectOffReleasesARecordingTarget) {
    // The object is off when made, so it is switched on first; otherwise the SetActive(false)
    // below would change nothing and release nothing.
    shooter->GameObject().SetActive(true);
    shooter->CreateRenderTexture(32);
    EXPECT_EQ(shooter->Camera()->TargetTexture(), shooter->PreviewRenderTexture());
    shooter->GameObject().SetActive(false);
    EXPECT_EQ(shooter->PreviewRenderTexture(), nullptr);
    EXPECT_EQ(shooter->Camera()->TargetTexture(), nullptr);
}

TEST_F(ScreenShootQuadCameraTest, ADisabledComponentHoldsNoTargetWhileItsObjectStaysOn) {
    shooter->GameObject().SetActive(true);
    shooter->CreateRenderTexture(32);
    // Disables the component alone. The target must go although the object, and with it the
    // camera, stays on.
    shooter->SetEnabled(false);
    EXPECT_TRUE(shooter->GameObject().ActiveSelf());
    EXPECT_EQ(shooter->PreviewRenderTexture(), nullptr);
    EXPECT_EQ(shooter->Camera()->TargetTexture(), nullptr);
}

TEST_F(ScreenShootQuadCameraTest, ARefusedSizeGivesNoPicture) {
    // A size of 0 gives null, so a caller has to check the result before using it. The object must
    // be off after this path too.
    EXPECT_EQ(shooter->TakeScreenShoot(0), nullptr);
    EXPECT_FALSE(shooter->GameObject().ActiveSelf());
}

}  // namespace
