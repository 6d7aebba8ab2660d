#pragma once
// The operating system's requests to end the program: SIGTERM (a shutdown, `kill`), SIGINT
// (Ctrl+C) and SIGHUP (its terminal closed). Each ends the game the way a quit does, with the
// save on the way out: the handler only notes which signal came, and the game's frame asks.
// Signals are the process's, so this is the one piece of state here that is not a run's.

#include <string>

namespace Tintora::Core::Platform {

class QuitSignals final {
public:
    QuitSignals() = delete;

    // Installs the handlers and forgets a signal noted before; again is harmless. Done before
    // SDL starts, which then keeps them.
    static void Install();
    // The last signal received since Install, or 0.
    static int Received();
    // "SIGTERM", "SIGINT", "SIGHUP"; "signal <n>" for another.
    static std::string Name(int signal);
};

}  // namespace Tintora::Core::Platform
