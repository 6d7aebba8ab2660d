/*
 * Holds the preset device profiles, of which a new Screen starts with Phone().
 */
#include "engine/render/Screen.h"

namespace Engine {
namespace {

constexpr float PhoneDpi = 401.0f;
constexpr float TabletDpi = 264.0f;
constexpr float AndroidPhoneDpi = 420.0f;
constexpr int AndroidPhoneSdkLevel = 33;

}  // namespace

DeviceProfile DeviceProfile::Phone() { return {"Desktop Phone", "Linux", false, PhoneDpi, 0}; }

DeviceProfile DeviceProfile::Tablet() { return {"Desktop Tablet", "Linux", true, TabletDpi, 0}; }

// The only preset for which IsAndroid() holds, since that compares the platform text; the others
// keep SDK level 0.
DeviceProfile DeviceProfile::AndroidPhone() {
    return {"Android Phone", "Android", false, AndroidPhoneDpi, AndroidPhoneSdkLevel};
}

}  // namespace Engine
