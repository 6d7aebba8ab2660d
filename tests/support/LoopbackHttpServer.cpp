/*
 * Runs an httplib server, plain or TLS, on a thread of its own for as long as a test needs it.
 * Start binds the port before the thread begins, so the URL is settled by the time it returns, and
 * it returns only once the accept loop runs. Stop and SleepUnlessStopping share a flag guarded by
 * a mutex: raising it wakes waiting handlers, which lets the server thread finish and be joined.
 */
#include "support/LoopbackHttpServer.h"

#include <chrono>
#include <stdexcept>

#include "support/ShellCommand.h"

namespace TestSupport {
namespace {

constexpr const char* LoopbackHost = "127.0.0.1";
constexpr auto StartTimeout = std::chrono::seconds(10);
constexpr auto StartPollInterval = std::chrono::milliseconds(1);
// Idle keep-alive connections hold a server thread; keep that short so stopping is quick.
constexpr time_t KeepAliveSeconds = 1;

}  // namespace

// The address goes into subjectAltName because TLS clients match an IP host against that entry.
// With -nodes the key is written unencrypted, so the server can load it without a passphrase.
LoopbackCertificate MakeLoopbackCertificate(const std::filesystem::path& folder) {
    LoopbackCertificate made{folder / "loopback-cert.pem", folder / "loopback-key.pem"};
    const CommandResult result = RunShellCommand(
        ShellWords({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                    std::string("/CN=") + LoopbackHost, "-addext", std::string("subjectAltName=IP:") + LoopbackHost,
                    "-keyout", made.keyFile.string(), "-out", made.certificateFile.string()}));
    if (result.exitCode != 0) throw std::runtime_error("MakeLoopbackCertificate: openssl failed: " + result.output);
    return made;
}

LoopbackHttpServer::LoopbackHttpServer() : _server(std::make_unique<httplib::Server>()) {
    _server->set_keep_alive_timeout(KeepAliveSeconds);
}

LoopbackHttpServer::LoopbackHttpServer(const LoopbackCertificate& tls)
    : _server(std::make_unique<httplib::SSLServer>(tls.certificateFile.c_str(), tls.keyFile.c_str())), _tls(true) {
    // The httplib constructor reports a bad certificate or key only through is_valid, so it is
    // checked before anything uses the server.
    if (!_server->is_valid()) throw std::runtime_error("LoopbackHttpServer: the certificate or key is not usable");
    _server->set_keep_alive_timeout(KeepAliveSeconds);
}

LoopbackHttpServer::~LoopbackHttpServer() { Stop(); }

void LoopbackHttpServer::Start() {
    _port = _server->bind_to_any_port(LoopbackHost);
    if (_port <= 0) throw std::runtime_error("LoopbackHttpServer: cannot bind a port on 127.0.0.1");
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // The socket already accepts connections; wait for the accept loop so that Stop can end it.
    const auto deadline = std::chrono::steady_clock::now() + StartTimeout;
    while (!_server->is_running()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("LoopbackHttpServer: the server did not start");
        }
        std::this_thread::sleep_for(StartPollInterval);
    }
}

// The flag is raised before joining; otherwise the join would last until sleeping handlers ran out
// their time. A repeated call finds no joinable thread and does nothing more. The flag is not
// lowered again.
void LoopbackHttpServer::Stop() {
    {
        std::lock_guard lock(_mutex);
        _stopRequested = true;
    }
    _stopping.notify_all();
    if (_thread.joinable()) {
        _server->stop();
        _thread.join();
    }
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
    return (_tls ? "https://" : "http://") + std::string(LoopbackHost) + ":" + std::to_string(_port) + std::string(path);
}

bool LoopbackHttpServer::SleepUnlessStopping(double seconds) {
    std::unique_lock lock(_mutex);
    // The wait yields the predicate's value, so the negation is true only after a full sleep. With
    // seconds at 0.5 and a stop after 0.1, it returns false at about 0.1. A stop requested before
    // the call returns false at once.
    return !_stopping.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return _stopRequested; });
}

}  // namespace TestSupport
