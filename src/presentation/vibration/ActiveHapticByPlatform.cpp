/*
 * Compares the screen profile's platform name with the list once, at Start, and touches the
 * haptics switch in only two of the four combinations of listed and activate.
 */
#include "presentation/vibration/ActiveHapticByPlatform.h"

#include <algorithm>

#include "engine/LoopServices.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "platform/haptics/Haptics.h"

namespace Tintora::Presentation {

void ActiveHapticByPlatform::Start() {
    const std::string& current = OwnerLoop().Render().GetScreen().Profile().platform;
    // The match is exact, including case. With activate set and only "Android" listed, Linux is
    // switched on and Android is left alone.
    const bool listed = std::find(platforms.begin(), platforms.end(), current) != platforms.end();
    if (!listed && activate) Core::Platform::CurrentHaptics().SetOn(true);
    if (listed && !activate) Core::Platform::CurrentHaptics().SetOn(false);
}

}  // namespace Tintora::Presentation
