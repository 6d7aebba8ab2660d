// The economy's hot path: grants and spends of coins through the ledger, each with its balance
// events, observer calls and save request, as the game makes them (one a frame), with the save
// service debouncing the requests into one write per half game second. Reports the CPU time and
// the heap allocations of one grant or spend (the frames between them are not counted) and the
// save writes the 10,000 operations caused.

#include <benchmark/benchmark.h>

#include <string>

#include "BenchMain.h"
#include "CountingAllocator.h"
#include "LoaderRun.h"
#include "core/save/SaveService.h"
#include "economy/coins/CoinsService.h"
#include "economy/ledger/CurrencyService.h"

namespace {

constexpr double FrameSeconds = BenchSupport::LoaderRun::FrameSeconds;
constexpr int Operations = 10000;

// A run of the game whose loader holds the save service, the ledger and the coins service, with
// the shipped configurations.
class EconomyRun : public BenchSupport::LoaderRun {
public:
    EconomyRun() : LoaderRun("tintora-bench-economy") {
        save = &AddChild<Tintora::Core::SaveService>("SaveService");
        ledger = &AddChild<Tintora::Economy::CurrencyService>("CurrencyService");
        coins = &AddChild<Tintora::Economy::CoinsService>("CoinsService");
        save->OnDebug().Subscribe([this](const std::string& text) {
            if (text.starts_with("SaveService: Save data")) ++writes;
        });
        StartLoading();
    }

    Tintora::Core::SaveService* save = nullptr;
    Tintora::Economy::CurrencyService* ledger = nullptr;
    Tintora::Economy::CoinsService* coins = nullptr;
    int64_t writes = 0;
};

// Even operations grant 5 coins, odd ones spend them again; every operation is followed by a
// frame, outside the measurement.
void BM_GrantsAndSpends(benchmark::State& state) {
    EconomyRun run;
    if (!run.ledger->IsLoaded() || !run.coins->IsLoaded()) state.SkipWithError("the economy did not load");
    int64_t events = 0;
    run.ledger->BalanceChanged().Subscribe([&events](Tintora::CURRENCY, int) { ++events; });
    run.ledger->AddBalanceChangeObserver(Tintora::CURRENCY::Coins, [&events](int) { ++events; });
    const int64_t writesBefore = run.writes;
    int64_t allocations = 0;
    int64_t operation = 0;
    for (auto _ : state) {
        const int64_t before = BenchSupport::AllocationCount().load(std::memory_order_relaxed);
        if (operation++ % 2 == 0) {
            run.ledger->AddCurrency(Tintora::CURRENCY::Coins, 5, Tintora::REASON::Ads, "Coins", Tintora::PLACE::Shop);
        } else {
            run.coins->BuyForCoins(5, Tintora::REASON::Buy, Tintora::PLACE::Shop);
        }
        allocations += BenchSupport::AllocationCount().load(std::memory_order_relaxed) - before;
        state.PauseTiming();
        run.Frame();
        state.ResumeTiming();
    }
    for (int i = 0; i < 60; ++i) run.Frame();  // the last window's write
    const double iterations = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["allocations_per_op"] = static_cast<double>(allocations) / iterations;
    state.counters["events_per_op"] = static_cast<double>(events) / iterations;
    state.counters["save_writes"] = static_cast<double>(run.writes - writesBefore);
    state.counters["game_seconds"] = iterations * FrameSeconds;
    state.counters["writes_per_debounce_window"] = static_cast<double>(run.writes - writesBefore) /
                                                   (iterations * FrameSeconds / Tintora::Core::SaveService::SaveDelaySeconds);
}
BENCHMARK(BM_GrantsAndSpends)->Iterations(Operations)->Unit(benchmark::kMicrosecond);

}  // namespace

TINTORA_BENCHMARK_MAIN()
