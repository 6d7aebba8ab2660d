#include <gtest/gtest.h>

#include "engine/Log.h"
#include "platform/haptics/Haptics.h"

namespace {

using Tintora::Core::Platform::DesktopHaptics;
using Tintora::Core::Platform::HapticFeedback;

// The test machine has no joystick: a feedback is a log line, and nothing while switched off.
TEST(DesktopHaptics, WithoutARumbleDeviceAFeedbackIsALogLineAndOffIsSilent) {
    Engine::LogCapture log;
    DesktopHaptics haptics;
    EXPECT_TRUE(haptics.IsOn());
    haptics.Play(HapticFeedback::Light);
    EXPECT_TRUE(log.Contains("DesktopHaptics: no rumble device for Light"));
    log.Clear();
    haptics.SetOn(false);
    haptics.Play(HapticFeedback::Heavy);
    EXPECT_FALSE(log.ContainsSubstring("DesktopHaptics"));
}

}  // namespace
