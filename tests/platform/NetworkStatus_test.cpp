#include <gtest/gtest.h>
#include <net/if.h>
#include <sys/socket.h>

#include "platform/NetworkStatus.h"

using namespace Tintora;

// The desktop's report: only an interface that is up, running, not loopback and has an IP
// address counts.
TEST(DesktopNetworkStatus, OnlyARunningNonLoopbackInterfaceWithAnIpAddressCounts) {
    using Core::Platform::InterfaceCountsAsNetwork;
    constexpr unsigned Running = IFF_UP | IFF_RUNNING;
    struct Case {
        unsigned flags;
        int family;
        bool counts;
    };
    const Case cases[] = {
        {Running, AF_INET, true},
        {Running, AF_INET6, true},
        {Running | IFF_LOOPBACK, AF_INET, false},
        {IFF_UP, AF_INET, false},       // cable out, Wi-Fi not joined
        {IFF_RUNNING, AF_INET, false},  // switched off
        {Running, AF_PACKET, false},    // the link-layer entry alone has no address
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InterfaceCountsAsNetwork(c.flags, c.family), c.counts) << c.flags << " " << c.family;
    }
}
