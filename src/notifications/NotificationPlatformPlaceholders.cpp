/*
 * Logs the platform's own MissingSdkWarning from both entry points and does nothing more, so a
 * token request here ends with neither a token nor a retry.
 */
#include "notifications/NotificationPlatformPlaceholders.h"

#include "engine/Log.h"

namespace Tintora::Notifications {

void NotificationPlatformOneSignal::Start() { Engine::Log::Warning(MissingSdkWarning, this); }
void NotificationPlatformOneSignal::AskUserForRemoteToken() { Engine::Log::Warning(MissingSdkWarning, this); }

void NotificationPlatformUWP::Start() { Engine::Log::Warning(MissingSdkWarning, this); }
void NotificationPlatformUWP::AskUserForRemoteToken() { Engine::Log::Warning(MissingSdkWarning, this); }

}  // namespace Tintora::Notifications
