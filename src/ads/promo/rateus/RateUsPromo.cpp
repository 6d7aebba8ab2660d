/*
 * Keeps the answered version in Preferences and compares it only for equality, so any difference
 * counts as unanswered: with 1.3 stored, a running 1.2 may ask again just as 1.4 may.
 */
#include "ads/promo/rateus/RateUsPromo.h"

#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "platform/AppVersion.h"

namespace Tintora::Ads {

bool RateUsPromo::VersionNotAnswered() {
    if (!Engine::Preferences::HasKey(LAST_VERSION)) return true;
    return Engine::Preferences::GetString(LAST_VERSION) != Core::Platform::CurrentAppVersion();
}

void RateUsPromo::RecordVersion() {
    Engine::Preferences::SetString(LAST_VERSION, Core::Platform::CurrentAppVersion());
    if (const Engine::FileResult written = Engine::Preferences::Save(); !written) {
        Engine::Log::Error("RateUsPromo: the answered version could not be written: " + written.error);
    }
}

}  // namespace Tintora::Ads
