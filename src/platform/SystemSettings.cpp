#include "platform/SystemSettings.h"

namespace Tintora::Core::Platform {

DesktopSystemSettings::DesktopSystemSettings() { SetInt(AutoRotationSetting, AutoRotationOn); }

SystemSettingRead DesktopSystemSettings::ReadInt(std::string_view name) const {
    if (!_failure.empty()) return {false, 0, _failure};
    const auto found = _values.find(name);
    if (found == _values.end()) return {false, 0, "no system setting " + std::string(name)};
    return {true, found->second, {}};
}

void DesktopSystemSettings::SetInt(std::string_view name, int value) { _values.insert_or_assign(std::string(name), value); }

void DesktopSystemSettings::FailReads(std::string error) { _failure = std::move(error); }

ISystemSettings*& SystemSettingsSlot() { return Engine::DefaultedSlot<ISystemSettings, DesktopSystemSettings>(); }

}  // namespace Tintora::Core::Platform
