#include "platform/QuitSignals.h"

#include <csignal>
#include <string>

namespace Tintora::Core::Platform {
namespace {

constexpr int HandledSignals[] = {SIGTERM, SIGINT, SIGHUP};

volatile std::sig_atomic_t& ReceivedSignal() {
    static volatile std::sig_atomic_t received = 0;
    return received;
}

void NoteQuitSignal(int signal) { ReceivedSignal() = signal; }

}  // namespace

void QuitSignals::Install() {
    ReceivedSignal() = 0;
    struct sigaction action {};
    action.sa_handler = NoteQuitSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : HandledSignals) sigaction(signal, &action, nullptr);
}

int QuitSignals::Received() { return ReceivedSignal(); }

std::string QuitSignals::Name(int signal) {
    switch (signal) {
        case SIGTERM: return "SIGTERM";
        case SIGINT: return "SIGINT";
        case SIGHUP: return "SIGHUP";
        default: return "signal " + std::to_string(signal);
    }
}

}  // namespace Tintora::Core::Platform
