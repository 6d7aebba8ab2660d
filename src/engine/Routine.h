#pragma once
// Routines: C++20 coroutines owned by a component (see Component::StartRoutine).
//
//   Routine Blink() {
//       while (true) {
//           Toggle();
//           co_await WaitForGameSeconds{0.5};
//       }
//   }
//
// A routine runs synchronously up to its first co_await. It can wait for: the next frame, the end
// of the frame, game seconds (scaled: frozen at time scale 0), real seconds (unscaled), a
// predicate to become true (WaitUntil) or false (WaitWhile), the next fixed step, a nested routine
// (co_await Child()) or a running routine (co_await handle). It stops, its frame destroyed, when
// its owner is disabled, deactivated or destroyed, or when stopped. An exception that leaves the
// routine is logged whole and ends it.
//
// As with tasks (see Task.h), g++ 12 frees a by-value-capturing lambda built inside a co_await
// operand twice: name the predicate in a local before awaiting WaitUntil / WaitWhile on it.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

namespace Engine {

class RoutineScheduler;
class Routine;

class RoutinePromise final {
public:
    Routine get_return_object() noexcept;
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { _exception = std::current_exception(); }

    // Routine frames live in the kernel's object pool (see ObjectPool.h).
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size);

    RoutineScheduler& Scheduler() const { return *_scheduler; }
    uint32_t Slot() const { return _slot; }
    const std::exception_ptr& Exception() const { return _exception; }

private:
    friend class RoutineScheduler;
    friend class CatchingAwaiter;
    RoutineScheduler* _scheduler = nullptr;
    uint32_t _slot = 0;
    std::exception_ptr _exception;
    // Set while this routine awaits a child through CatchFailure: the child's failure lands
    // here instead of in the log.
    bool _catchesNestedFailure = false;
    std::exception_ptr _nestedFailure;
};

using RoutineCoroutine = std::coroutine_handle<RoutinePromise>;

// Identifies one started routine; stale once it ends. co_await a handle to wait until it ends
// (no wait when it has ended already).
struct RoutineHandle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0: never started

    bool IsValid() const { return generation != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

struct RoutineHandleAwaiter {
    RoutineHandle target;
    bool await_ready() const noexcept { return !target.IsValid(); }
    bool await_suspend(RoutineCoroutine waiter) const;
    void await_resume() const noexcept {}
};
inline RoutineHandleAwaiter operator co_await(RoutineHandle handle) noexcept { return {handle}; }

// The coroutine type of a routine. Not started until given to StartRoutine or awaited by a
// running routine.
class [[nodiscard]] Routine final {
public:
    using promise_type = RoutinePromise;

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (_coroutine) _coroutine.destroy();
            _coroutine = std::exchange(other._coroutine, {});
        }
        return *this;
    }
    ~Routine() {
        if (_coroutine) _coroutine.destroy();
    }

    RoutineCoroutine Release() noexcept { return std::exchange(_coroutine, {}); }

    // Awaiting a routine runs it nested: the awaiting routine resumes when it ends.
    struct NestedAwaiter {
        Routine& routine;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(RoutineCoroutine parent) const;
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() && noexcept { return {*this}; }

private:
    friend class RoutinePromise;
    explicit Routine(RoutineCoroutine coroutine) : _coroutine(coroutine) {}
    RoutineCoroutine _coroutine;
};

inline Routine RoutinePromise::get_return_object() noexcept { return Routine(RoutineCoroutine::from_promise(*this)); }

// Runs a routine nested, as co_await Child() does, and tells how it ended: null when it ended
// normally (or was stopped), else the exception that ended it, which is then not logged.
//
//   CatchingAwaiter child = CatchFailure(Step());
//   std::exception_ptr failure = co_await child;
//
// Name the awaiter in a local first (g++ 12 destroys a temporary awaiter twice).
class [[nodiscard]] CatchingAwaiter final {
public:
    explicit CatchingAwaiter(Routine routine) : _routine(std::move(routine)) {}
    bool await_ready() const noexcept { return false; }
    bool await_suspend(RoutineCoroutine parent);
    std::exception_ptr await_resume() noexcept;

private:
    Routine _routine;
    RoutinePromise* _parent = nullptr;
};

inline CatchingAwaiter CatchFailure(Routine routine) { return CatchingAwaiter(std::move(routine)); }

// ---- Waits ----

struct WaitForNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineCoroutine routine) const;
    void await_resume() const noexcept {}
};

// Resumes after the frame is rendered, in the same frame.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineCoroutine routine) const;
    void await_resume() const noexcept {}
};

// Resumes after the FixedUpdate calls of the next fixed step.
struct WaitForFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineCoroutine routine) const;
    void await_resume() const noexcept {}
};

// Game seconds: scaled by the time scale; never ends while the time scale is 0.
struct WaitForGameSeconds {
    double seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineCoroutine routine) const;
    void await_resume() const noexcept {}
};

// Real seconds: unscaled frame time.
struct WaitForRealSeconds {
    double seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineCoroutine routine) const;
    void await_resume() const noexcept {}
};

namespace RoutineDetail {
using PredicateThunk = bool (*)(void* state);
void SuspendOnPredicate(RoutineCoroutine routine, PredicateThunk thunk, void* state, bool resumeWhen);
}  // namespace RoutineDetail

// Checked once when awaited (no wait if it already holds), then once per frame in the Resume
// phase. The predicate lives in the routine's frame; waiting allocates nothing.
template <class Predicate>
class WaitUntil final {
public:
    explicit WaitUntil(Predicate predicate) : _predicate(std::move(predicate)) {}
    bool await_ready() { return static_cast<bool>(_predicate()); }
    void await_suspend(RoutineCoroutine routine) { RoutineDetail::SuspendOnPredicate(routine, &Check, this, true); }
    void await_resume() const noexcept {}

private:
    static bool Check(void* self) { return static_cast<bool>(static_cast<WaitUntil*>(self)->_predicate()); }
    Predicate _predicate;
};

template <class Predicate>
class WaitWhile final {
public:
    explicit WaitWhile(Predicate predicate) : _predicate(std::move(predicate)) {}
    bool await_ready() { return !static_cast<bool>(_predicate()); }
    void await_suspend(RoutineCoroutine routine) { RoutineDetail::SuspendOnPredicate(routine, &Check, this, false); }
    void await_resume() const noexcept {}

private:
    static bool Check(void* self) { return static_cast<bool>(static_cast<WaitWhile*>(self)->_predicate()); }
    Predicate _predicate;
};

}  // namespace Engine
