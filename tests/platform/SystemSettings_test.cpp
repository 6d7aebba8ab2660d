// The desktop's system settings: the values of a desktop, and reads of settings it does not know.

#include <gtest/gtest.h>

#include "platform/SystemSettings.h"

using Tintora::Core::Platform::DesktopSystemSettings;

namespace {

TEST(DesktopSystemSettingsTest, AutoRotationIsOnByDefaultAndUnknownSettingsFail) {
    const DesktopSystemSettings desktop;
    const auto rotation = desktop.ReadInt(DesktopSystemSettings::AutoRotationSetting);
    EXPECT_TRUE(rotation.succeeded);
    EXPECT_EQ(rotation.value, 1);
    const auto unknown = desktop.ReadInt("screen_brightness");
    EXPECT_FALSE(unknown.succeeded);
    EXPECT_EQ(unknown.error, "no system setting screen_brightness");
}

}  // namespace
