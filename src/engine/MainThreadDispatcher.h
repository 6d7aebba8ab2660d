#pragma once
// A queue of callbacks that any thread may post and the main thread runs. The TaskScheduler
// owns the one the game uses and drains it at the start of its Resume phase, so posted work
// runs before the frame's task waits are resumed. A callback that throws is logged and the
// drain goes on with the next one.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class MainThreadDispatcher final {
public:
    using Callback = std::function<void()>;

    // A copyable way to post from another thread that stays safe after the dispatcher is
    // gone: posts to a destroyed dispatcher are dropped with a warning.
    class Sender final {
    public:
        Sender() = default;
        // Returns false when the callback was dropped (no dispatcher, or it was destroyed).
        bool Post(Callback callback) const;

    private:
        friend class MainThreadDispatcher;
        struct Core;
        explicit Sender(std::shared_ptr<Core> core) : _core(std::move(core)) {}
        std::shared_ptr<Core> _core;
    };

    MainThreadDispatcher();
    // Callbacks not yet drained are dropped; later posts through a Sender are refused.
    ~MainThreadDispatcher();
    MainThreadDispatcher(const MainThreadDispatcher&) = delete;
    MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

    // Any thread.
    bool Post(Callback callback) const;
    Sender GetSender() const { return Sender(_core); }
    std::size_t PendingCount() const;

    // Main thread only. Runs the callbacks posted before the drain began, in posting order;
    // callbacks they post run on the next drain. A nested call does nothing.
    void Drain();

private:
    std::shared_ptr<Sender::Core> _core;
    std::vector<Callback> _running;  // reused from drain to drain
    bool _draining = false;
};

}  // namespace Engine
