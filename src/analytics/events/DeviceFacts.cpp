/*
 * Derives the device facts from a screen and its profile, asking the running system for its name
 * only when the profile is not Android.
 */
#include "analytics/events/DeviceFacts.h"

#include <sys/utsname.h>

namespace Tintora::TintoraDL {
namespace {

constexpr const char* AndroidPlatform = "Android";
constexpr const char* DefaultLanguage = "English";

std::string AndroidDescription(int sdkLevel) { return "Android OS API-" + std::to_string(sdkLevel); }

std::string SystemDescription() {
    struct utsname names {};
    // A failed call gives an empty description, which ClientInfo reports as UNKNOWN with an empty
    // version.
    if (::uname(&names) != 0) return {};
    return std::string(names.sysname) + " " + names.release;
}

}  // namespace

DeviceFacts DeviceFacts::FromScreen(const Engine::Screen& screen) {
    const Engine::DeviceProfile& profile = screen.Profile();
    DeviceFacts facts;
    facts.platform = profile.platform;
    // Only Handheld and Desktop come from here; manufacturer is not set below and stays empty.
    facts.kind = profile.platform == AndroidPlatform ? DeviceKind::Handheld : DeviceKind::Desktop;
    facts.model = profile.model;
    facts.screenWidth = screen.Width();
    facts.screenHeight = screen.Height();
    facts.dpi = profile.dpi;
    // SDK level 33 gives "Android OS API-33", from which ClientInfo reads version "33".
    facts.operatingSystem = profile.IsAndroid() ? AndroidDescription(profile.androidSdkLevel) : SystemDescription();
    facts.systemLanguage = DefaultLanguage;
    return facts;
}

}  // namespace Tintora::TintoraDL
