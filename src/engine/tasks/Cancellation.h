#pragma once
// Cooperative cancellation: a source that cancels, tokens that observe it, and callbacks that
// run once when it is cancelled. Tasks and waits given a token end with
// OperationCanceledException once it is cancelled.
//
// The cancelled flag may be read from any thread. Callbacks run on the thread that calls
// Cancel(); for timed cancellation that is the main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace Engine {

// Thrown by an operation that stopped because it was cancelled. A task that ends with it is
// Cancelled, not Faulted.
class OperationCanceledException : public std::runtime_error {
public:
    static constexpr const char* DefaultMessage = "The operation was canceled.";
    OperationCanceledException() : std::runtime_error(DefaultMessage) {}
    explicit OperationCanceledException(const std::string& message) : std::runtime_error(message) {}
};

namespace Detail {
struct CancellationState;
}

// Unregisters its callback when destroyed (or on Unregister). Move-only.
class [[nodiscard]] CancellationRegistration final {
public:
    CancellationRegistration() = default;
    ~CancellationRegistration();
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;

    // After this the callback no longer runs (unless it is already running).
    void Unregister();

private:
    friend class CancellationToken;
    CancellationRegistration(std::weak_ptr<Detail::CancellationState> state, uint64_t id);

    std::weak_ptr<Detail::CancellationState> _state;
    uint64_t _id = 0;
};

// Observes one source. A default token belongs to no source and is never cancelled.
class CancellationToken final {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return _state != nullptr; }
    // Throws OperationCanceledException when cancellation was requested.
    void ThrowIfCancellationRequested() const;

    // Runs callback once when the source is cancelled; at once when it already is. A callback
    // that throws is logged and the others still run.
    CancellationRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : _state(std::move(state)) {}

    std::shared_ptr<Detail::CancellationState> _state;
};

class CancellationTokenSource final {
public:
    CancellationTokenSource();
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const;
    // Marks the source cancelled and runs the registered callbacks; later calls do nothing.
    void Cancel();

    // Cancels after that many real (unscaled) seconds, measured in frames by the current
    // TaskScheduler. A later call replaces the earlier timer. Tokens outliving the source are
    // still cancelled on time.
    void CancelAfterSeconds(double seconds);
    // The same on game time: scaled, and frozen while the time scale is 0.
    void CancelAfterGameSeconds(double seconds);

private:
    void StartTimer(double seconds, bool gameTime);

    std::shared_ptr<Detail::CancellationState> _state;
};

}  // namespace Engine
