/*
 * Posts append to a queue guarded by a mutex in a shared core, and Drain swaps that queue out and
 * runs it without the lock. A Sender shares ownership of the core, so the core can outlive the
 * dispatcher, whose destructor marks it closed.
 */
#include "engine/MainThreadDispatcher.h"

#include <mutex>

#include "engine/Log.h"

namespace Engine {

struct MainThreadDispatcher::Sender::Core {
    std::mutex mutex;
    std::vector<Callback> queue;
    bool closed = false;
};

bool MainThreadDispatcher::Sender::Post(Callback callback) const {
    if (!callback) return false;
    if (_core) {
        std::lock_guard lock(_core->mutex);
        if (!_core->closed) {
            _core->queue.push_back(std::move(callback));
            return true;
        }
    }
    Log::Warning("MainThreadDispatcher: the dispatcher is gone, a posted callback was dropped");
    return false;
}

MainThreadDispatcher::MainThreadDispatcher() : _core(std::make_shared<Sender::Core>()) {}

MainThreadDispatcher::~MainThreadDispatcher() {
    std::vector<Callback> dropped;
    {
        // Closing and emptying happen under one lock, so no post can slip into the queue after it
        // was emptied.
        std::lock_guard lock(_core->mutex);
        _core->closed = true;
        dropped.swap(_core->queue);
    }
    // Destroyed outside the lock: a callback's captures may post again.
}

bool MainThreadDispatcher::Post(Callback callback) const { return GetSender().Post(std::move(callback)); }

std::size_t MainThreadDispatcher::PendingCount() const {
    std::lock_guard lock(_core->mutex);
    return _core->queue.size();
}

void MainThreadDispatcher::Drain() {
    if (_draining) return;
    {
        std::lock_guard lock(_core->mutex);
        if (_core->queue.empty()) return;
        // Only the swap is locked, so a callback can post without deadlock: its post lands in the
        // queue just emptied.
        _running.swap(_core->queue);
    }
    _draining = true;
    for (auto& callback : _running) {
        try {
            callback();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
    _running.clear();
    _draining = false;
}

}  // namespace Engine
