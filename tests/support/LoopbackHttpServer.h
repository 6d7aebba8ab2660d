#pragma once
// An HTTP server on 127.0.0.1 for tests, on a free port, served from its own thread.
// Register handlers on Http() first, then Start(); the destructor stops and joins it.
// Slow handlers should wait with SleepUnlessStopping so that stopping never hangs.
// Given a certificate and its key it serves https instead (see MakeLoopbackCertificate).

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace TestSupport {

// A self-signed certificate for 127.0.0.1 and its key, as PEM files; the certificate is also
// the authority a client trusts to reach the server.
struct LoopbackCertificate {
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;
};

// Made with the openssl command in the folder; throws std::runtime_error when that fails.
LoopbackCertificate MakeLoopbackCertificate(const std::filesystem::path& folder);

class LoopbackHttpServer final {
public:
    LoopbackHttpServer();
    explicit LoopbackHttpServer(const LoopbackCertificate& tls);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    httplib::Server& Http() { return *_server; }
    // Binds a free port and serves; throws std::runtime_error when it cannot.
    void Start();
    void Stop();

    int Port() const { return _port; }
    // "http://127.0.0.1:<port><path>" ("https://" with TLS); path starts with "/".
    std::string Url(std::string_view path) const;

    // For handlers: sleeps up to seconds, or less once the server is stopping.
    // True when the whole time passed.
    bool SleepUnlessStopping(double seconds);

private:
    std::unique_ptr<httplib::Server> _server;
    bool _tls = false;
    std::thread _thread;
    int _port = 0;
    std::mutex _mutex;
    std::condition_variable _stopping;
    bool _stopRequested = false;
};

}  // namespace TestSupport
