#pragma once
// A stepped loop for tests that wait on web requests to a loopback server. A frame is zero
// seconds long while a request is in flight (stepped time passes only in waits, never while the
// server answers), so tests can count retries and delays exactly; every wait is bounded in real
// time, so a test that goes wrong fails instead of hanging. RequestCounter counts a server's
// requests per path from its threads.

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/tasks/Task.h"
#include "support/SteppedLoop.h"

namespace TestSupport {

class WebSteppedLoop : public SteppedLoop {
public:
    explicit WebSteppedLoop(double frameSeconds = 0.05, double maxRealWaitSeconds = 20.0)
        : _frameSeconds(frameSeconds), _maxRealWaitSeconds(maxRealWaitSeconds) {}

    double StepSeconds() const { return _frameSeconds; }

    // One frame of `seconds`, or of none while a request is in flight.
    void StepFrame(double seconds) {
        const bool requestInFlight = loop.Web().RunningCount() > 0;
        Step(1, requestInFlight ? 0.0 : seconds);
        if (requestInFlight) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    void StepFrame() { StepFrame(_frameSeconds); }

    template <class T>
    bool RunUntilDone(const Engine::Task<T>& task) {
        return RunUntil([&] { return task.IsCompleted(); });
    }
    template <class Condition>
    bool RunUntil(Condition condition) {
        const auto deadline = RealDeadline();
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            StepFrame();
        }
        return true;
    }
    // Steps until `seconds` of unscaled time have passed.
    void RunFor(double seconds) {
        const double end = Now() + seconds;
        const auto deadline = RealDeadline();
        while (Now() < end - 1e-9 && std::chrono::steady_clock::now() < deadline) {
            StepFrame(std::min(_frameSeconds, end - Now()));
        }
    }
    double Now() const { return loop.FrameTime().UnscaledTime(); }
    std::chrono::steady_clock::time_point RealDeadline() const {
        return std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                      std::chrono::duration<double>(_maxRealWaitSeconds));
    }

private:
    double _frameSeconds;
    double _maxRealWaitSeconds;
};

class RequestCounter {
public:
    void Count(const std::string& path) {
        std::lock_guard lock(_mutex);
        ++_requests[path];
    }
    int Requests(const std::string& path) {
        std::lock_guard lock(_mutex);
        return _requests[path];
    }
    int AllRequests() {
        std::lock_guard lock(_mutex);
        int total = 0;
        for (const auto& [path, count] : _requests) total += count;
        return total;
    }

private:
    std::mutex _mutex;
    std::map<std::string, int> _requests;
};

}  // namespace TestSupport
