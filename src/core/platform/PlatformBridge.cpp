/*
 * Gives access by reference to the platform bridge pointer, with DesktopPlatformBridge as the
 * default.
 */
#include "core/platform/PlatformBridge.h"

#include "core/platform/DesktopPlatformBridge.h"

namespace Tintora::Core::Platform {

IPlatformBridge*& PlatformBridgeSlot() { return Engine::DefaultedSlot<IPlatformBridge, DesktopPlatformBridge>(); }

}  // namespace Tintora::Core::Platform
