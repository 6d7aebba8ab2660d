/*
 * Holds the slot that CurrentAppVersion() reads and ScopedAppVersion replaces.
 */
#include "platform/AppVersion.h"

namespace Tintora::Core::Platform {

IAppVersion*& AppVersionSlot() { return Engine::DefaultedSlot<IAppVersion, DesktopAppVersion>(); }

}  // namespace Tintora::Core::Platform
