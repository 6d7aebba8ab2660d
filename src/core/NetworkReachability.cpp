/*
 * Sends one web request at a time and hands its outcome to everyone who asked meanwhile. Probe
 * queues the callback, OnAnswered stores the result and empties the queue, and Abort drops both
 * request and queue.
 */
#include "core/NetworkReachability.h"

#include "engine/Log.h"
#include "engine/Loop.h"

namespace Tintora::Core {

void NetworkReachability::Probe(ProbeDone done) {
    // Queued before the running check, so a caller who joins a running probe is answered too.
    if (done) _waiting.push_back(std::move(done));
    if (IsProbing()) return;
    Engine::Loop* loop = Engine::Loop::Current();
    if (!loop) {
        Engine::Log::Error("NetworkReachability: no loop to send the probe on");
        OnAnswered(Engine::WebResult{Engine::WebResultKind::ConnectionError, 0, {}, "no loop", {}});
        return;
    }
    Engine::WebRequest request = Engine::WebRequest::Get(_probeUrl);
    request.options.timeoutSeconds = _timeoutSeconds;
    _web = &loop->Web();
    _running = _web->Send(std::move(request), [this](const Engine::WebResult& result) {
        // Cleared before the callbacks run, so one that calls Probe again starts a new request.
        _running = {};
        OnAnswered(result);
    });
}

void NetworkReachability::Abort() {
    if (_web && _running.IsValid()) _web->Abort(_running);
    _running = {};
    _waiting.clear();
}

void NetworkReachability::OnAnswered(const Engine::WebResult& result) {
    _reachable = result.IsSuccess();
    // Locals only from here: a callback may destroy this object.
    const bool reachable = _reachable;
    std::vector<ProbeDone> waiting;
    waiting.swap(_waiting);
    for (const ProbeDone& done : waiting) done(reachable);
}

}  // namespace Tintora::Core
