// The auto-rotation detector on a scripted system setting: applied one second after start and
// on regaining focus, off when the setting is not 1, on when the read fails or detection is off.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/screen/AndroidDetectAutoRotation.h"
#include "core/screen/ScreenUtility.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "platform/SystemSettings.h"
#include "support/SteppedLoop.h"

using Engine::LogCapture;
using Tintora::Core::AndroidDetectAutoRotation;
using Tintora::Core::Platform::DesktopSystemSettings;
using Tintora::Core::ScreenUtility;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class DetectAutoRotation : public ::testing::Test {
protected:
    DetectAutoRotation() {
        // The detector hands its result to this component, and the tests read it back there, so it
        // has to be started first.
        world.Create("ScreenUtility").AddComponent<ScreenUtility>();
        world.Step();
    }
    AndroidDetectAutoRotation& StartDetector(bool detectDisabled = false) {
        auto& detector = world.Create("Detect").AddComponent<AndroidDetectAutoRotation>();
        // Set between adding the component and the first frame, so the flag is in place when the
        // detector starts.
        detector.detectDisabled = detectDisabled;
        world.Step();
        return detector;
    }
    void SetSystemSetting(int value) { settings.SetInt(DesktopSystemSettings::AutoRotationSetting, value); }

    // The order of these members matters. They are destroyed in reverse: the loop with its
    // components goes first, then the scope that installs the settings, and last the settings it
    // refers to.
    DesktopSystemSettings settings;
    Tintora::Core::Platform::ScopedSystemSettings scopedSettings{settings};
    TestSupport::SteppedLoop world;
    LogCapture log;
};

TEST_F(DetectAutoRotation, AppliedOneSecondAfterStartAndOnRegainingFocus) {
    SetSystemSetting(0);
    StartDetector();
    world.Step(45);  // 0.9 s
    EXPECT_TRUE(ScreenUtility::AllowScreenAutoRotation());
    // Ten more frames bring the time to about 1.1 s, past the wait of one second.
    world.Step(10);
    EXPECT_FALSE(ScreenUtility::AllowScreenAutoRotation());
    // Compares the whole log, so one extra read of the setting would fail here.
    EXPECT_THAT(log.Messages(), ElementsAre("AndroidDetectAutoRotation: isAutoRotateEnabled False",
                                            "AndroidDetectAutoRotation: Setup AutoRotation on Start: False"));

    SetSystemSetting(1);
    world.loop.NotifyFocus(false);
    // Losing focus applies nothing, although the setting is already 1; the new value is taken over
    // when focus comes back.
    EXPECT_FALSE(ScreenUtility::AllowScreenAutoRotation());
    world.loop.NotifyFocus(true);
    EXPECT_TRUE(ScreenUtility::AllowScreenAutoRotation());
    EXPECT_TRUE(log.Contains("AndroidDetectAutoRotation: Update AutoRotation on Pause: True"));
    // Two messages from the start and two more from the focus changes.
    EXPECT_EQ(log.Messages().size(), 4u);
}

// Only a value that was read and is not 1 turns rotation off. A failed read or disabled detection
// leaves it on, so a device that can't answer keeps rotating.
TEST_F(DetectAutoRotation, TheSystemCheckOnlyAnswersOffForASettingOtherThanOne) {
    struct Case {
        const char* what;
        int setting;
        bool failRead, detectDisabled;
        bool enabled;
    };
    const Case cases[] = {
        {"setting 1", 1, false, false, true},
        {"setting 0", 0, false, false, false},
        {"setting 2", 2, false, false, false},
        {"read fails", 0, true, false, true},
        {"detection disabled", 0, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetSystemSetting(c.setting);
        settings.FailReads(c.failRead ? "bridge unavailable" : "");
        // No frame is stepped: the static check already uses the component once it is added.
        auto& detector = world.Create("Detect").AddComponent<AndroidDetectAutoRotation>();
        detector.detectDisabled = c.detectDisabled;
        EXPECT_EQ(AndroidDetectAutoRotation::IsAutoRotateEnabled(), c.enabled);
        // Removed at once, so that the next row's detector is the only one.
        Engine::DestroyImmediate(detector.GameObject());
    }
    // A single error for all five rows: a value of 0 or 2 is a valid answer, and only the failed
    // read is reported.
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error),
                ElementsAre("AndroidDetectAutoRotation: can't read accelerometer_rotation: bridge unavailable"));
}

TEST_F(DetectAutoRotation, DisabledDetectionLeavesTheScreenUtilityAlone) {
    SetSystemSetting(0);
    StartDetector(true);
    // Two seconds, twice the wait after start. With detection on, the setting 0 would have
    // switched rotation off by now.
    world.Step(100);
    world.loop.NotifyFocus(true);
    EXPECT_TRUE(ScreenUtility::AllowScreenAutoRotation());
    EXPECT_THAT(log.Messages(), IsEmpty());
}

}  // namespace
