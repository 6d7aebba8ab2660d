#pragma once
// The desktop's report of whether some network is reachable. A probe is one GET of a small
// address (by default the connectivity check phones use); a network counts as reachable while
// the last probe got a success answer. Until a probe has answered, it counts as reachable, so
// a game that has not asked yet never claims to be offline.
//
// Probes go through the current loop's web client and answer on a later frame. One probe runs
// at a time: a probe asked for while one runs shares its answer. Destroying the object aborts
// the running probe; its callbacks are then never called.

#include <functional>
#include <string>
#include <vector>

#include "engine/WebService.h"

namespace Tintora::Core {

class NetworkReachability final {
public:
    using ProbeDone = std::function<void(bool reachable)>;

    static constexpr const char* DefaultProbeUrl = "http://connectivitycheck.gstatic.com/generate_204";
    static constexpr double DefaultTimeoutSeconds = 5.0;

    explicit NetworkReachability(std::string probeUrl = DefaultProbeUrl) : _probeUrl(std::move(probeUrl)) {}
    ~NetworkReachability() { Abort(); }
    NetworkReachability(const NetworkReachability&) = delete;
    NetworkReachability& operator=(const NetworkReachability&) = delete;

    bool IsReachable() const { return _reachable; }
    bool IsProbing() const { return _running.IsValid(); }
    const std::string& ProbeUrl() const { return _probeUrl; }
    void SetProbeUrl(std::string url) { _probeUrl = std::move(url); }
    void SetTimeoutSeconds(double seconds) { _timeoutSeconds = seconds; }

    // Starts a probe unless one runs; done (when given) gets the outcome once it is known.
    void Probe(ProbeDone done = {});
    // Stops the running probe without an answer.
    void Abort();

private:
    void OnAnswered(const Engine::WebResult& result);

    std::string _probeUrl;
    double _timeoutSeconds = DefaultTimeoutSeconds;
    bool _reachable = true;
    Engine::WebService* _web = nullptr;
    Engine::WebRequestHandle _running;
    std::vector<ProbeDone> _waiting;
};

}  // namespace Tintora::Core
