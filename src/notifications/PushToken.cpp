/*
 * Passes every token on exactly as received, with no check for an empty or repeated one.
 */
#include "notifications/PushToken.h"

#include "engine/Log.h"
#include "platform/analytics/RunAppsFlyerSdk.h"

namespace Tintora::Notifications {

void HandOnPushToken(const std::string& token) {
    Engine::Log::Info(TokenReceivedLine);
    Core::Platform::RunAppsFlyerSdk()->UpdateServerUninstallToken(token);
}

}  // namespace Tintora::Notifications
