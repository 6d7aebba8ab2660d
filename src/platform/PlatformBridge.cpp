#include "platform/PlatformBridge.h"

#include "platform/DesktopPlatformBridge.h"

namespace Tintora::Core::Platform {

IPlatformBridge*& PlatformBridgeSlot() { return Engine::DefaultedSlot<IPlatformBridge, DesktopPlatformBridge>(); }

}  // namespace Tintora::Core::Platform
