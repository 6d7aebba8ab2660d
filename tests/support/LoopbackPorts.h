#pragma once
// Ports on 127.0.0.1 for tests that start servers or need a connection to be refused.

namespace TestSupport {

// A port that nothing listens on, so connecting to it is refused. It stays bound (without
// listening) for the life of the process, so no server started later can take it.
int UnusedLoopbackPort();

// A port that was free a moment ago, for a server in a child process to bind; 0 when none.
// Another process may take it meanwhile, so callers retry with a new one when binding fails.
int FreeLoopbackPort();

bool LoopbackPortAcceptsConnections(int port);

}  // namespace TestSupport
