#pragma once
// An operation that completes on a later frame (a scene load, a prefab instantiation). Copies
// share one state. Consumers read IsDone / Progress / Succeeded / Error / Result each frame or add
// a Completed callback (called at once when added after completion). Producers report progress
// and complete it exactly once. Main thread only.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace Engine {

struct NoResult {};

template <class T = NoResult>
class AsyncOperation final {
public:
    using Callback = std::function<void(const AsyncOperation&)>;

    // A handle to nothing; IsValid() is false.
    AsyncOperation() = default;
    static AsyncOperation Create() {
        AsyncOperation operation;
        operation._state = std::make_shared<State>();
        return operation;
    }

    bool IsValid() const { return _state != nullptr; }
    bool IsDone() const { return _state && _state->done; }
    // In [0, 1]; 1 once done.
    double Progress() const { return _state ? _state->progress : 0.0; }
    bool Succeeded() const { return _state && _state->done && _state->error.empty(); }
    // Empty unless it failed.
    const std::string& Error() const { return _state ? _state->error : EmptyText(); }
    const T& Result() const { return _state ? _state->result : EmptyResult(); }

    void OnCompleted(Callback callback) const {
        if (!_state || !callback) return;
        if (_state->done) {
            Invoke(callback);
        } else {
            _state->callbacks.push_back(std::move(callback));
        }
    }

    // ---- Producer side ----
    void ReportProgress(double progress) const {
        if (_state && !_state->done) _state->progress = std::clamp(progress, 0.0, 1.0);
    }
    void Succeed(T result = T{}) const {
        if (!_state || _state->done) return;
        _state->result = std::move(result);
        Complete();
    }
    // error must not be empty: it is what tells a failure from a success.
    void Fail(std::string error) const {
        if (!_state || _state->done) return;
        _state->error = error.empty() ? std::string("failed") : std::move(error);
        Complete();
    }

private:
    struct State {
        double progress = 0.0;
        bool done = false;
        std::string error;
        T result{};
        std::vector<Callback> callbacks;
    };

    static const std::string& EmptyText() {
        static const std::string empty;
        return empty;
    }
    static const T& EmptyResult() {
        static const T empty{};
        return empty;
    }

    void Complete() const {
        _state->done = true;
        _state->progress = 1.0;
        auto callbacks = std::move(_state->callbacks);
        _state->callbacks.clear();
        for (auto& callback : callbacks) Invoke(callback);
    }
    void Invoke(const Callback& callback) const {
        try {
            callback(*this);
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }

    std::shared_ptr<State> _state;
};

}  // namespace Engine
