// Start-up of the game to its main scene, headless, with the whole start-up table: the time
// and the number of frames from building the loop to the main scene being active.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "BenchMain.h"
#include "app/GameApp.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/RunContext.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Resources.h"
#include "engine/time/Clock.h"

namespace {

constexpr int64_t MaxFrames = 600;

void BM_StartupToMainScene(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    const auto dataDir = std::filesystem::temp_directory_path() / "tintora-bench-startup";
    Engine::SystemClock clock;
    int64_t frames = 0;
    for (auto _ : state) {
        // Each start-up is a run of its own, as a launch of the game is.
        Engine::RunContext run;
        Engine::PersistentFolder::Set(dataDir);
        Engine::Resources::SetRoot(TINTORA_SOURCE_DIR "/assets");
        Engine::Loop loop(clock);
        Tintora::App::StartGame(loop, Tintora::App::AppOptions{});
        frames = Tintora::App::RunUntilMainScene(loop, MaxFrames);
        if (frames >= MaxFrames) state.SkipWithError("the main scene was not reached");
    }
    state.counters["frames"] = static_cast<double>(frames);
    std::filesystem::remove_all(dataDir);
}

}  // namespace

BENCHMARK(BM_StartupToMainScene)->Unit(benchmark::kMillisecond);
TINTORA_BENCHMARK_MAIN()
