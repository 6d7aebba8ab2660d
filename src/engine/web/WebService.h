#pragma once
// Runs web requests on libcurl's multi interface, on the main thread. The loop calls it in the
// WebCompletions phase of every frame: it lets libcurl move the running transfers for a small
// time budget without ever blocking, then calls the completions of the finished ones right
// there. An idle frame (no request running) returns at once and allocates nothing.
//
// Every failed request logs one warning naming the method, the URL (without its password)
// and the error; what else to do is up to the completion.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/FramePhases.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebResult.h"

namespace Engine {

// Called with the result, which the completion may take (its body, without a copy).
using WebCompletion = std::function<void(WebResult&& result)>;

// Names one sent request. A default handle names none.
struct WebRequestHandle {
    uint64_t id = 0;
    bool IsValid() const { return id != 0; }
    friend bool operator==(WebRequestHandle, WebRequestHandle) = default;
};

class WebService final : public IFramePhaseHandler {
public:
    static constexpr double DefaultFrameBudgetSeconds = 0.002;

    WebService();
    // Aborts every running request; none of their completions is called.
    ~WebService() override;
    WebService(const WebService&) = delete;
    WebService& operator=(const WebService&) = delete;

    // Starts the request. The completion is called exactly once, on a later pump, unless the
    // request is aborted first. Never calls the completion from inside Send. A completion may
    // send and abort requests, but must not destroy the service.
    WebRequestHandle Send(WebRequest request, WebCompletion onComplete);
    // Stops the transfer at once; its completion is never called. False when the handle names
    // no running request (unknown, already completed or already aborted).
    bool Abort(WebRequestHandle handle);
    bool IsRunning(WebRequestHandle handle) const;
    size_t RunningCount() const;

    // Pumps in FramePhase::WebCompletions; other phases are ignored.
    void OnFramePhase(FramePhase phase) override;
    // Time the frame pump may spend moving transfers (real seconds).
    void SetFrameBudgetSeconds(double seconds);
    double FrameBudgetSeconds() const;

    // For tests: waits up to waitSeconds (real time) for socket activity, then pumps once and
    // delivers what finished.
    void PumpForTests(double waitSeconds = 0.01);
    // For tests: pumps until no request is running or maxRealSeconds have passed.
    // True when idle at the end.
    bool PumpUntilIdle(double maxRealSeconds);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Engine
