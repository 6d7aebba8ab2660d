#pragma once
// Whether the device reports some network (mobile data or a local network) as available. This is
// the platform's own report, read when asked: it does not prove that a server answers, and asking
// sends nothing over the network.
//
// The program reads it through CurrentNetworkStatus(), which is the desktop's report
// (DesktopNetworkStatus) unless a test installs another for a scope (ScopedNetworkStatus).
// Everything here runs on the main thread.

#include "engine/ScopedReplacement.h"

namespace Tintora::Core::Platform {

class INetworkStatus {
public:
    virtual ~INetworkStatus() = default;
    virtual bool IsNetworkAvailable() = 0;
};

// The desktop's report: some interface other than loopback is up, running and has an IPv4 or
// IPv6 address. A system that can't list its interfaces logs why and counts as having no network.
class DesktopNetworkStatus final : public INetworkStatus {
public:
    bool IsNetworkAvailable() override;
};

// Whether one entry of the system's interface list (its IFF_ flags and address family) counts as
// a network.
bool InterfaceCountsAsNetwork(unsigned flags, int addressFamily);

// The report in use: the desktop's unless a ScopedNetworkStatus is alive.
INetworkStatus*& NetworkStatusSlot();
inline INetworkStatus& CurrentNetworkStatus() { return *NetworkStatusSlot(); }
using ScopedNetworkStatus = Engine::ScopedReplacement<INetworkStatus, &NetworkStatusSlot>;

}  // namespace Tintora::Core::Platform
