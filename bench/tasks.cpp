// The task scheduler's frame passes: tasks that wait without being due, and tasks that
// resume and wait again every frame. The "allocations/frame" counter must stay 0: a frame on
// which nothing new is created allocates nothing.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <vector>

#include "BenchMain.h"
#include "CountingAllocator.h"
#include "engine/FramePhases.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/TaskWaits.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace {

using BenchSupport::AllocationCount;
using namespace Engine;

// Drives a task scheduler by hand, without the full loop, on a clock that moves one sixtieth of a
// second per step. Each benchmark passes a coroutine to RunFrames, which starts as many copies as
// the argument says, times the steps and counts allocations made meanwhile.
constexpr double FrameSeconds = 1.0 / 60.0;

struct Frames {
    // The scheduler is hooked into both phases, since one benchmark waits for the next frame and
    // another for the end of the frame.
    Frames() {
        hooks.Add(FramePhase::Resume, &scheduler);
        hooks.Add(FramePhase::EndOfFrame, &scheduler);
    }
    // The clock moves before BeginFrame, so the new frame sees the advanced time when the phases
    // run.
    void Step() {
        clock.AdvanceSeconds(FrameSeconds);
        time.BeginFrame();
        hooks.Run(FramePhase::Resume);
        hooks.Run(FramePhase::EndOfFrame);
    }
    // Declaration order matters: time is built from clock, and scheduler from time.
    SteppedClock clock;
    Time time{clock};
    FramePhaseHooks hooks;
    TaskScheduler scheduler{time};
};

Task<void> WaitEveryFrame(CancellationToken token) {
    for (;;) co_await Tasks::NextFrame(token);
}

Task<void> WaitAtEndOfEveryFrame(CancellationToken token) {
    for (;;) co_await Tasks::EndOfFrame(token);
}

// At 60 steps per game second this delay needs 60 billion steps, so it never falls due during a
// run.
Task<void> WaitLong(CancellationToken token) { co_await Tasks::DelayGameSeconds(1e9, token); }

template <typename Start>
void RunFrames(benchmark::State& state, Start start) {
    Frames frames;
    CancellationTokenSource stop;
    std::vector<Task<void>> tasks;
    for (int64_t i = 0; i < state.range(0); ++i) tasks.push_back(start(stop.Token()));
    frames.Step();  // the wait lists reach their size

    // Read after the tasks are started and the first step is done, so setup allocations stay out
    // of the difference.
    const int64_t before = AllocationCount().load();
    for (auto _ : state) frames.Step();
    const int64_t allocations = AllocationCount().load() - before;
    // A fraction shows occasional allocations: 5 over 1000 frames gives 0.005.
    state.counters["allocations/frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * state.range(0));

    // The endless coroutines have no exit of their own, so they are cancelled and given one more
    // step while the scheduler still exists.
    stop.Cancel();
    frames.Step();
}

void BM_TasksResumedEveryFrame(benchmark::State& state) { RunFrames(state, WaitEveryFrame); }
void BM_TasksResumedAtEndOfEveryFrame(benchmark::State& state) { RunFrames(state, WaitAtEndOfEveryFrame); }
void BM_TasksWaitingOnALongDelay(benchmark::State& state) { RunFrames(state, WaitLong); }

}  // namespace

BENCHMARK(BM_TasksResumedEveryFrame)->Arg(10)->Arg(1000);
BENCHMARK(BM_TasksResumedAtEndOfEveryFrame)->Arg(1000);
BENCHMARK(BM_TasksWaitingOnALongDelay)->Arg(1000);

TINTORA_BENCHMARK_MAIN()
