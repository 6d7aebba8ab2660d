#pragma once
// What the event library is told about the device: the raw facts ClientInfo makes its texts
// from. The game reads them from its screen's device profile (FromScreen); tests give their own.

#include <string>

#include "engine/render/Screen.h"

namespace Tintora::TintoraDL {

enum class DeviceKind { Handheld, Console, Desktop, Unknown };

struct DeviceFacts {
    // The engine's runtime platform as DeviceProfile names it ("Android", "Linux", "Windows",
    // "macOS", "iOS", "tvOS", "WebGL", "SamsungTV", "Tizen", ...).
    std::string platform;
    DeviceKind kind = DeviceKind::Unknown;
    std::string model;
    int screenWidth = 0;
    int screenHeight = 0;
    float dpi = 0.0f;
    // As the system describes itself ("Android OS 13 / API-33", "Linux 6.1.0").
    std::string operatingSystem;
    // The system language's English name ("German").
    std::string systemLanguage;
    std::string manufacturer;

    // The screen's size and device profile; the operating system from the running system.
    static DeviceFacts FromScreen(const Engine::Screen& screen);
};

}  // namespace Tintora::TintoraDL
