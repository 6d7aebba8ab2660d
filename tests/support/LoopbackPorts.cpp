/*
 * Obtains loopback ports by binding to port 0 and reading back what the system assigned. One
 * caller keeps that socket open to reserve the port, the other closes it to hand the port on; a
 * separate probe tests a port by connecting.
 */
#include "support/LoopbackPorts.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>

namespace TestSupport {
namespace {

sockaddr_in LoopbackAddress(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A TCP socket bound to a port the system picks; the descriptor, or -1 (port is then 0).
int BindAnyLoopbackPort(int& port) {
    port = 0;
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    sockaddr_in address = LoopbackAddress(0);
    socklen_t length = sizeof(address);
    // The bind call leaves the local structure at port 0; getsockname then overwrites it with the
    // assigned port.
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

}  // namespace

int UnusedLoopbackPort() {
    // The static runs once, so repeated calls return the same port. If it throws, the next call
    // tries again.
    static const int port = [] {
        int bound = 0;
        if (BindAnyLoopbackPort(bound) < 0) throw std::runtime_error("UnusedLoopbackPort: cannot bind 127.0.0.1");
        return bound;  // the descriptor is kept open on purpose
    }();
    return port;
}

int FreeLoopbackPort() {
    int port = 0;
    const int fd = BindAnyLoopbackPort(port);
    // Closed before returning, since a socket still bound here would make the server's own bind
    // fail.
    if (fd >= 0) close(fd);
    return port;
}

bool LoopbackPortAcceptsConnections(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return false;
    const sockaddr_in address = LoopbackAddress(port);
    const bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(fd);
    return connected;
}

}  // namespace TestSupport
