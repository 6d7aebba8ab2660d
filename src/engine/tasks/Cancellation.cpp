/*
 * Lets one source tell its tokens that work should stop, through one shared state that holds the
 * flag, the callback list and the timer counter. Cancelling sets the flag under the mutex, then
 * runs the registered callbacks one by one with the mutex released. A timed cancel is a forgotten
 * task that waits and then takes the same route. Registrations hold the state weakly, so one may
 * outlive it.
 */
#include "engine/tasks/Cancellation.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/Log.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskWaits.h"

namespace Engine {

namespace Detail {

struct CancellationState {
    struct Entry {
        uint64_t id = 0;
        std::function<void()> callback;
    };

    std::atomic<bool> cancelled{false};
    std::mutex mutex;
    std::vector<Entry> callbacks;
    // Starts at 1 because id 0 marks an empty registration and an entry already taken or removed.
    uint64_t nextId = 1;
    // Raised by every CancelAfter call; a timer cancels only when it is still the latest.
    uint64_t timerGeneration = 0;
};

}  // namespace Detail

using Detail::CancellationState;

namespace {

void RunCallback(const std::function<void()>& callback) {
    try {
        callback();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

void CancelState(CancellationState& state) {
    {
        std::lock_guard lock(state.mutex);
        // Register tests the flag under this same lock, so a callback is either in the list before
        // the walk starts or run at once by Register, never lost between the two. The exchange
        // lets only the first caller walk the list.
        if (state.cancelled.exchange(true)) return;
    }
    // One entry at a time, taken under the lock: a callback may unregister one that has not
    // run yet, and that one must then not run.
    for (std::size_t i = 0;; ++i) {
        std::function<void()> callback;
        {
            std::lock_guard lock(state.mutex);
            if (i >= state.callbacks.size()) {
                state.callbacks.clear();
                return;
            }
            callback = std::move(state.callbacks[i].callback);
            state.callbacks[i].id = 0;
        }
        // Called with the mutex released, since a callback may itself register or unregister and
        // the mutex is not recursive. Entries unregistered during the walk are empty here and
        // skipped.
        if (callback) RunCallback(callback);
    }
}

// Holds the state weakly, so a pending timer does not keep it alive; a surviving token does, and
// is then still cancelled.
Task<void> CancelWhenTimerEnds(std::weak_ptr<CancellationState> weakState, uint64_t generation, double seconds,
                               bool gameTime) {
    if (gameTime) {
        co_await Tasks::DelayGameSeconds(seconds);
    } else {
        co_await Tasks::DelayRealSeconds(seconds);
    }
    auto state = weakState.lock();
    if (!state) co_return;
    {
        std::lock_guard lock(state->mutex);
        // Two timer calls get generations 1 and 2; the first timer wakes with 1, finds 2 and ends
        // without cancelling.
        if (state->timerGeneration != generation) co_return;
    }
    CancelState(*state);
}

}  // namespace

// ---- CancellationRegistration ----

CancellationRegistration::CancellationRegistration(std::weak_ptr<CancellationState> state, uint64_t id)
    : _state(std::move(state)), _id(id) {}

CancellationRegistration::~CancellationRegistration() { Unregister(); }

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : _state(std::move(other._state)), _id(std::exchange(other._id, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        Unregister();
        _state = std::move(other._state);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void CancellationRegistration::Unregister() {
    const uint64_t id = std::exchange(_id, 0);
    auto state = _state.lock();
    _state.reset();
    if (!state || id == 0) return;
    std::function<void()> removed;  // destroyed outside the lock
    std::lock_guard lock(state->mutex);
    for (auto& entry : state->callbacks) {
        if (entry.id != id) continue;
        entry.id = 0;
        removed = std::move(entry.callback);
        entry.callback = nullptr;
    }
    // While cancelling, the list is walked by index; it is cleared when the walk ends.
    if (!state->cancelled) std::erase_if(state->callbacks, [](const auto& entry) { return entry.id == 0; });
}

// ---- CancellationToken ----

bool CancellationToken::IsCancellationRequested() const { return _state && _state->cancelled.load(); }

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state || !callback) return {};
    {
        std::lock_guard lock(_state->mutex);
        if (!_state->cancelled) {
            const uint64_t id = _state->nextId++;
            _state->callbacks.push_back({id, std::move(callback)});
            return CancellationRegistration(_state, id);
        }
    }
    // Reached only when already cancelled, so the callback was not moved from; it runs on the
    // calling thread, after the lock is released.
    RunCallback(callback);
    return {};
}

// ---- CancellationTokenSource ----

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<CancellationState>()) {}

bool CancellationTokenSource::IsCancellationRequested() const { return _state->cancelled.load(); }

void CancellationTokenSource::Cancel() { CancelState(*_state); }

void CancellationTokenSource::CancelAfterSeconds(double seconds) { StartTimer(seconds, false); }

void CancellationTokenSource::CancelAfterGameSeconds(double seconds) { StartTimer(seconds, true); }

void CancellationTokenSource::StartTimer(double seconds, bool gameTime) {
    if (IsCancellationRequested()) return;
    uint64_t generation = 0;
    {
        std::lock_guard lock(_state->mutex);
        generation = ++_state->timerGeneration;
    }
    CancelWhenTimerEnds(_state, generation, seconds, gameTime).Forget();
}

}  // namespace Engine
