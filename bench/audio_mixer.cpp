// Costs of the audio mixer: scaling one voice's buffer by its group's gain, as the audio callback
// does for every voice it mixes, and the main thread's per-frame step of the mixer, idle and
// while it moves to a snapshot; the step must make no heap allocation.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "BenchMain.h"
#include "CountingAllocator.h"
#include "engine/audio/AudioMixer.h"

using namespace Engine;

namespace {

// One callback's buffer: 1024 frames of 16-bit stereo.
constexpr size_t BufferSamples = 1024 * 2;
constexpr double FrameSeconds = 1.0 / 60.0;

AudioMixerSettings BenchMixer() {
    AudioMixerSettings settings;
    settings.groups = {{"Master", "", 1.0f}, {"Effects", "Master", 1.0f}, {"UI", "Effects", 1.0f}, {"Music", "Master", 1.0f}};
    settings.snapshots = {{"Normal", {}}, {"Ducked", {{"Music", 0.25f}, {"UI", 0.5f}}}};
    return settings;
}

}  // namespace

static void BM_ApplyGroupGainToOneBuffer(benchmark::State& state) {
    AudioMixer mixer;
    mixer.Configure(BenchMixer());
    mixer.TransitionTo("Ducked", 0.0);
    const int group = mixer.FindGroup("UI").index;
    std::vector<int16_t> samples(BufferSamples, 12345);
    for (auto _ : state) {
        mixer.Bus()->ApplyGain(group, samples);
        benchmark::DoNotOptimize(samples.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(BufferSamples));
}
BENCHMARK(BM_ApplyGroupGainToOneBuffer);

static void StepFrames(benchmark::State& state, bool moving) {
    AudioMixer mixer;
    mixer.Configure(BenchMixer());
    int64_t allocations = 0;
    bool ducked = false;
    for (auto _ : state) {
        if (moving && !mixer.IsMoving()) {
            state.PauseTiming();
            ducked = !ducked;
            mixer.TransitionTo(ducked ? "Ducked" : "Normal", 0.5);
            state.ResumeTiming();
        }
        const int64_t before = BenchSupport::AllocationCount().load(std::memory_order_relaxed);
        mixer.Step(FrameSeconds);
        benchmark::DoNotOptimize(mixer.TakeChanged());
        allocations += BenchSupport::AllocationCount().load(std::memory_order_relaxed) - before;
    }
    state.counters["allocs_per_step"] =
        state.iterations() > 0 ? static_cast<double>(allocations) / static_cast<double>(state.iterations()) : 0.0;
    if (allocations > 0) state.SkipWithError("a mixer step allocated on the heap");
}

static void BM_MixerStepIdle(benchmark::State& state) { StepFrames(state, false); }
BENCHMARK(BM_MixerStepIdle);

static void BM_MixerStepMoving(benchmark::State& state) { StepFrames(state, true); }
BENCHMARK(BM_MixerStepMoving);

TINTORA_BENCHMARK_MAIN();
