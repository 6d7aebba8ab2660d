#include "platform/NetworkStatus.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/Log.h"

namespace Tintora::Core::Platform {

bool InterfaceCountsAsNetwork(unsigned flags, int addressFamily) {
    const bool usable = (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 && (flags & IFF_LOOPBACK) == 0;
    return usable && (addressFamily == AF_INET || addressFamily == AF_INET6);
}

bool DesktopNetworkStatus::IsNetworkAvailable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        std::string message = "NetworkStatus: can't list the network interfaces: ";
        message.append(std::strerror(errno));
        Engine::Log::Error(message);
        return false;
    }
    bool available = false;
    for (const ifaddrs* entry = interfaces; entry && !available; entry = entry->ifa_next) {
        if (!entry->ifa_addr) continue;
        available = InterfaceCountsAsNetwork(entry->ifa_flags, entry->ifa_addr->sa_family);
    }
    freeifaddrs(interfaces);
    return available;
}

INetworkStatus*& NetworkStatusSlot() { return Engine::DefaultedSlot<INetworkStatus, DesktopNetworkStatus>(); }

}  // namespace Tintora::Core::Platform
