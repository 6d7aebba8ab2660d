#include "core/platform/PlatformBridge.h"

#include "core/platform/DesktopPlatformBridge.h"

namespace Tintora::Core::Platform {
namespace {

struct PlatformBridgeState {
    DesktopPlatformBridge desktop;
    IPlatformBridge* current = &desktop;
};

PlatformBridgeState& BridgeState() {
    static PlatformBridgeState state;
    return state;
}

}  // namespace

IPlatformBridge& CurrentPlatformBridge() { return *BridgeState().current; }

ScopedPlatformBridge::ScopedPlatformBridge(IPlatformBridge& bridge) : _previous(BridgeState().current) {
    BridgeState().current = &bridge;
}

ScopedPlatformBridge::~ScopedPlatformBridge() { BridgeState().current = _previous; }

}  // namespace Tintora::Core::Platform
