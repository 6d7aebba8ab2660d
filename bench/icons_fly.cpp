// Fifty reward icons in the air at once, the way the game flies them: through the icons fly
// service, each icon in its own container in the icon layer, moved by its tweens and waits, on
// the null device at 1080 x 1920, frames of 1/60 s on a stepped clock. The service starts one
// flight per frame, so one iteration queues the flights, steps (untimed) until every one has
// started and its icon exists, then times Window frames in which all of them fly, and finally
// (untimed) lets the run end. Reported: the time per frame of that window and the heap
// allocations per frame in it (operator new is counted in this file); the start, which creates
// the containers and icons, is left out.
//   - currency flights: 50 CurrencyFlyIcon flights to a counter at the top of the screen (1.35 s
//     each, so all fifty overlap although they start a frame apart);
//   - counter flights: 5 FlyToCounter flights of 10 icons, timed once every icon has left.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "BenchMain.h"
#include "CountingAllocator.h"
#include "engine/Loop.h"
#include "engine/RunContext.h"
#include "engine/io/Resources.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "ui/UiBuild.h"
#include "ui/iconsfly/CurrencyFlyIcon.h"
#include "ui/iconsfly/FlyToCounter.h"
#include "ui/iconsfly/IconsFlyService.h"

using namespace Tintora;

namespace {

constexpr double FrameSeconds = 1.0 / 60.0;
constexpr int Flights = 50;
constexpr int CounterFlights = 5;
constexpr int IconsPerCounterFlight = 10;
// Frames timed per iteration: all icons are in the air for at least this long.
constexpr int Window = 20;
constexpr int MaxFrames = 600;
constexpr int Iterations = 30;

struct FlightsBench {
    // First, so that it is made before and destroyed after everything of the run.
    Engine::RunContext run;

    FlightsBench() {
        Engine::Resources::SetRoot(std::filesystem::path(TINTORA_SOURCE_DIR) / "assets");
        loop.Ui().SetScreen({{1080.0f, 1920.0f}});
        loop.PrefabRegistry().Register("Icons/Coin", [](Engine::SceneObject& parent) -> Engine::SceneObject& {
            Engine::SceneObject& icon = UI::Build::Filling(parent, "Coin");
            icon.AddComponent<Engine::UI::Image>();
            return icon;
        });
        Engine::Scene& scene = loop.Scenes().ActiveScene();
        Engine::SceneObject& layer = scene.CreateObject("IconsFly");
        layer.SetActive(false);
        service = &UI::BuildIconsFlyLayer(layer);
        layer.SetActive(true);
        Engine::SceneObject& screen = scene.CreateObject("Screen");
        UI::Build::RootCanvas(screen, 0);
        counter = &UI::Build::Placed(screen, "Counter", {0.0f, 0.0f}, {960.0f, 1840.0f}, {60.0f, 60.0f});
        price = &UI::Build::Placed(screen, "Price", {0.0f, 0.0f}, {540.0f, 700.0f}, {90.0f, 90.0f});
        Step();
    }

    void Step() {
        clock.AdvanceSeconds(FrameSeconds);
        loop.RunFrame();
    }
    template <class Condition>
    void StepUntil(Condition condition) {
        for (int frames = 0; !condition() && frames < MaxFrames; ++frames) Step();
    }

    // Queues the flights and steps until all have started and their icons exist; the flights.
    std::vector<std::shared_ptr<UI::FlightControllerBase>> StartCurrencyFlights(int& started) {
        std::vector<std::shared_ptr<UI::FlightControllerBase>> flights;
        for (int i = 0; i < Flights; ++i) {
            const Engine::Vector2 from{100.0f + 18.0f * static_cast<float>(i), 300.0f + 10.0f * static_cast<float>(i)};
            auto flight = std::make_shared<UI::CurrencyFlyIcon>("Icons/Coin", from, true,
                                                                Engine::Vector2{960.0f, 1840.0f}, *counter,
                                                                [&started] { ++started; });
            flights.push_back(flight);
            service->FlyIcon(flight);
        }
        // One more frame: the last icon exists once its flight has started.
        StepUntil([&] { return started == Flights; });
        Step();
        return flights;
    }
    std::vector<std::shared_ptr<UI::FlightControllerBase>> StartCounterFlights(int& started) {
        std::vector<std::shared_ptr<UI::FlightControllerBase>> flights;
        for (int i = 0; i < CounterFlights; ++i) {
            auto flight = std::make_shared<UI::FlyToCounter>(nullptr, 0.0f, "Icons/Coin", IconsPerCounterFlight, *price,
                                                             *counter, [&started] { ++started; });
            flights.push_back(flight);
            service->FlyIcon(flight);
        }
        // Every icon of the last flight has left once its 0.1 s departures are over.
        StepUntil([&] { return started == CounterFlights; });
        for (int i = 0; i < 60; ++i) Step();
        return flights;
    }
    void FinishRun() {
        StepUntil([&] { return !service->IsRunning(); });
    }

    Engine::SteppedClock clock;
    Engine::Loop loop{clock};
    UI::IconsFlyService* service = nullptr;
    Engine::SceneObject* counter = nullptr;
    Engine::SceneObject* price = nullptr;
};

using Starter = std::vector<std::shared_ptr<UI::FlightControllerBase>> (FlightsBench::*)(int&);

void FlyingFrames(benchmark::State& state, Starter start) {
    FlightsBench bench;
    int64_t allocations = 0;
    int64_t frames = 0;
    int64_t incomplete = 0;
    for (auto _ : state) {
        state.PauseTiming();
        int started = 0;
        const auto flights = (bench.*start)(started);
        const int64_t allocationsBefore = BenchSupport::AllocationCount().load();
        state.ResumeTiming();
        for (int i = 0; i < Window; ++i) bench.Step();
        state.PauseTiming();
        allocations += BenchSupport::AllocationCount().load() - allocationsBefore;
        frames += Window;
        for (const auto& flight : flights) incomplete += flight->IsComplete() ? 0 : 1;
        bench.FinishRun();
        state.ResumeTiming();
    }
    state.counters["frame_time"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate |
                                                                                    benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    // Flights still in the air when the window ended (all of them: none ended inside it).
    state.counters["flights_in_air"] = static_cast<double>(incomplete) / static_cast<double>(state.iterations());
}

void BM_FiftyCurrencyFlights(benchmark::State& state) { FlyingFrames(state, &FlightsBench::StartCurrencyFlights); }
void BM_FiveCounterFlightsOfTen(benchmark::State& state) { FlyingFrames(state, &FlightsBench::StartCounterFlights); }
BENCHMARK(BM_FiftyCurrencyFlights)->Iterations(Iterations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiveCounterFlightsOfTen)->Iterations(Iterations)->Unit(benchmark::kMillisecond);

}  // namespace

TINTORA_BENCHMARK_MAIN()
