/*
 * Runs the queued jobs on one thread, with _mutex guarding the queue and both flags. _stopping
 * asks the loop to finish, while the loop itself sets _stopped once the queue is empty, so posts
 * are accepted until then.
 */
#include "engine/tasks/WorkerQueue.h"

#include <future>
#include <memory>

#include "engine/Log.h"

namespace Engine {

WorkerQueue::WorkerQueue() : _thread([this] { RunJobs(); }) {}

WorkerQueue::~WorkerQueue() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    _thread.join();
}

bool WorkerQueue::Post(Job job) {
    if (!job) return false;
    {
        std::lock_guard lock(_mutex);
        if (!_stopped) {
            _jobs.push_back(std::move(job));
            _wake.notify_one();
            return true;
        }
    }
    Log::Error("WorkerQueue: the worker has stopped, a posted job was dropped");
    return false;
}

void WorkerQueue::WaitUntilIdle() {
    // Jobs run in order: once this one has run, every earlier one has.
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    if (!Post([done] { done->set_value(); })) return;
    finished.wait();
}

void WorkerQueue::RunJobs() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            // Empty here means stopping. _stopped is set under the same lock as this check, so
            // Post cannot add a job that would never run.
            if (_jobs.empty()) {
                _stopped = true;
                return;
            }
            // Moved out so that the job runs unlocked and may call Post itself.
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        try {
            job();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

}  // namespace Engine
