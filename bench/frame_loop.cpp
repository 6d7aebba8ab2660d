// Cost of one steady frame: 10,000 active components with an Update override plus 1,000 routines
// waiting on the next frame, against a plain loop of virtual calls over as many objects. Heap
// allocations are counted during every measured frame; a steady frame must make none.
// And an idle frame kept to the target frame rate: its real time is the rate held, its CPU time
// what waiting for the next frame costs.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "BenchMain.h"
#include "CountingAllocator.h"
#include "engine/Loop.h"
#include "engine/Scene.h"
#include "engine/time/Clock.h"
#include "engine/time/FramePacer.h"

namespace {

constexpr int ComponentCount = 10'000;
constexpr int RoutineCount = 1'000;
constexpr int WarmUpFrames = 3;
constexpr double FrameSeconds = 1.0 / 60.0;

class Spinner final : public Engine::Component {
public:
    void Update() override { ++turns; }

    Engine::Routine Tick() {
        while (true) {
            ++ticks;
            co_await Engine::WaitForNextFrame{};
        }
    }

    int64_t turns = 0;
    int64_t ticks = 0;
};


}  // namespace

// The baseline: a real virtual call per object. The types have external linkage and are not
// final, so the compiler can't prove every object is a PlainSpinner and turn the calls into
// inline increments (which it does for a closed, final hierarchy).
struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};

struct PlainSpinner : PlainBase {
    void Update() override { ++turns; }
    int64_t turns = 0;
};

// A second overrider keeps the compiler from guessing PlainSpinner at the call and inlining it.
struct PlainIdler : PlainBase {
    void Update() override;
};
void PlainIdler::Update() {}

namespace {

void BM_FrameLoop(benchmark::State& state) {
    Engine::SteppedClock clock;
    Engine::Loop loop(clock);
    Engine::Scene& scene = loop.Scenes().ActiveScene();
    for (int i = 0; i < ComponentCount; ++i) {
        auto& spinner = scene.CreateObject("Spinner").AddComponent<Spinner>();
        if (i < RoutineCount) spinner.StartRoutine(spinner.Tick());
    }
    for (int i = 0; i < WarmUpFrames; ++i) {
        clock.AdvanceSeconds(FrameSeconds);
        loop.RunFrame();
    }

    int64_t allocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        clock.AdvanceSeconds(FrameSeconds);
        const int64_t before = BenchSupport::AllocationCount().load(std::memory_order_relaxed);
        loop.RunFrame();
        allocations += BenchSupport::AllocationCount().load(std::memory_order_relaxed) - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    state.counters["routines"] = static_cast<double>(loop.Routines().RunningCount());
    if (allocations > 0) state.SkipWithError("a steady frame allocated on the heap");
    if (loop.Routines().RunningCount() != RoutineCount) state.SkipWithError("routines stopped running");
}
BENCHMARK(BM_FrameLoop)->Unit(benchmark::kMicrosecond);

void BM_PlainVirtualCalls(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> objects;
    objects.reserve(ComponentCount);
    for (int i = 0; i < ComponentCount; ++i) objects.push_back(std::make_unique<PlainSpinner>());

    for (auto _ : state) {
        for (const auto& object : objects) object->Update();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainVirtualCalls)->Unit(benchmark::kMicrosecond);

// An empty scene on the null device, paced on the system clock by sleeping the thread, one frame
// an iteration: about 16.7 ms of real time and next to no CPU time per frame.
void BM_PacedIdleFrame(benchmark::State& state) {
    Engine::SystemClock clock;
    Engine::ThreadSleeper sleeper;
    Engine::FramePacer pacer(clock, sleeper);
    Engine::Loop loop(clock);
    for (auto _ : state) loop.Run(1, &pacer);
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PacedIdleFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

}  // namespace

TINTORA_BENCHMARK_MAIN()
