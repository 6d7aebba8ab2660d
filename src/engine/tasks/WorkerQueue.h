#pragma once
// One worker thread that runs posted jobs one at a time, in the order they were posted. For
// work that must leave the main thread (cache writes); results come back to the main thread
// through the MainThreadDispatcher (see Tasks::RunOnWorker in TaskWorker.h).
//
// Destruction finishes every job already posted (and any job those post), then joins the
// thread; it blocks until then. A job that throws is logged and the next one runs.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Engine {

class WorkerQueue final {
public:
    using Job = std::function<void()>;

    WorkerQueue();
    ~WorkerQueue();
    WorkerQueue(const WorkerQueue&) = delete;
    WorkerQueue& operator=(const WorkerQueue&) = delete;

    // Any thread. Returns false (and logs) when the worker has already stopped.
    bool Post(Job job);
    // Blocks until every job posted so far has run; at once when the worker has stopped. Never
    // from one of its own jobs, which would wait for itself.
    void WaitUntilIdle();
    std::thread::id ThreadId() const { return _thread.get_id(); }

private:
    void RunJobs();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _jobs;
    bool _stopping = false;
    bool _stopped = false;
    std::thread _thread;  // last: started once the fields above exist
};

}  // namespace Engine
