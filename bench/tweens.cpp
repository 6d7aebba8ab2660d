// Cost of the tween pass: many value tweens advancing at once, and a sequence of transform
// shortcuts on scene objects (what a popup opening does every frame).
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchMain.h"
#include "engine/Loop.h"
#include "engine/Scene.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenShortcuts.h"

using namespace Engine;

// Calls the tween manager's Advance directly with a fixed step of 0.016 seconds, so no other frame
// work is timed. One benchmark animates plain floats through getter and setter lambdas, the other
// runs sequences on scene objects. Everything loops forever, which keeps the load the same however
// many iterations run.
static void BM_TweenPassValueTweens(benchmark::State& state) {
    SteppedClock clock;
    Loop loop(clock);
    TweenManager& tweens = loop.Tweens();
    // Sized once and never grown, because the lambdas hold references to its elements.
    std::vector<float> values(static_cast<size_t>(state.range(0)));
    for (float& value : values) {
        tweens.To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0)
            .SetLoops(Tween::InfiniteLoops, LoopType::Yoyo)
            .SetEase(Ease::InOutQuad);
    }
    for (auto _ : state) {
        tweens.Advance(0.016, 0.016);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenPassValueTweens)->Arg(100)->Arg(1000);

static void BM_TweenPassSequences(benchmark::State& state) {
    SteppedClock clock;
    Loop loop(clock);
    TweenManager& tweens = loop.Tweens();
    Scene& scene = loop.Scenes().ActiveScene();
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject& object = scene.CreateObject("Popup");
        // The move joins the second scale at 0.2 s and outlasts it, ending at 0.5 s; the interval
        // brings one loop to 0.7 s, about 44 steps.
        Sequence sequence = tweens.CreateSequence();
        sequence.Append(Tweens::Scale(object, {1.2f, 1.2f, 1}, 0.2))
            .Append(Tweens::Scale(object, {1, 1, 1}, 0.1))
            .Join(Tweens::AnchorPosition(object, {0, 40}, 0.3))
            .AppendInterval(0.2);
        sequence.SetLoops(Tween::InfiniteLoops);
    }
    for (auto _ : state) tweens.Advance(0.016, 0.016);
    // An item here is one whole sequence, not one of its tweens.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenPassSequences)->Arg(10)->Arg(100);

TINTORA_BENCHMARK_MAIN()
