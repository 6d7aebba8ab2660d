#pragma once
// The device's system settings, read by name (on a phone through the platform bridge). The
// program reads them through CurrentSystemSettings(); the desktop stand-in answers from a
// table of its own that tests may change, and a test may install another reader for a scope.

#include <map>
#include <string>
#include <string_view>

#include "engine/ScopedReplacement.h"

namespace Tintora::Core::Platform {

struct SystemSettingRead {
    bool succeeded = false;
    int value = 0;
    // Why the read failed.
    std::string error;
};

class ISystemSettings {
public:
    virtual ~ISystemSettings() = default;
    virtual SystemSettingRead ReadInt(std::string_view name) const = 0;
};

// Knows the settings the game reads, at the values of a desktop (auto-rotation on). A setting
// it does not know, or every setting once FailReads was called, fails to read.
class DesktopSystemSettings final : public ISystemSettings {
public:
    static constexpr std::string_view AutoRotationSetting = "accelerometer_rotation";
    static constexpr int AutoRotationOn = 1;

    DesktopSystemSettings();
    SystemSettingRead ReadInt(std::string_view name) const override;

    void SetInt(std::string_view name, int value);
    // Every later read fails with this error; an empty text makes reads succeed again.
    void FailReads(std::string error);

private:
    std::map<std::string, int, std::less<>> _values;
    std::string _failure;
};

// The reader in use: the process's desktop stand-in unless a ScopedSystemSettings is alive.
ISystemSettings*& SystemSettingsSlot();
inline ISystemSettings& CurrentSystemSettings() { return *SystemSettingsSlot(); }
using ScopedSystemSettings = Engine::ScopedReplacement<ISystemSettings, &SystemSettingsSlot>;

}  // namespace Tintora::Core::Platform
