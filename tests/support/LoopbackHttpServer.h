#pragma once
// An HTTP server on 127.0.0.1 for tests, on a free port, served from its own thread.
// Register handlers on Http() first, then Start(); the destructor stops and joins it.
// Slow handlers should wait with SleepUnlessStopping so that stopping never hangs.

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace TestSupport {

class LoopbackHttpServer final {
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    httplib::Server& Http() { return _server; }
    // Binds a free port and serves; throws std::runtime_error when it cannot.
    void Start();
    void Stop();

    int Port() const { return _port; }
    // "http://127.0.0.1:<port><path>"; path starts with "/".
    std::string Url(std::string_view path) const;

    // For handlers: sleeps up to seconds, or less once the server is stopping.
    // True when the whole time passed.
    bool SleepUnlessStopping(double seconds);

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    std::mutex _mutex;
    std::condition_variable _stopping;
    bool _stopRequested = false;
};

}  // namespace TestSupport
