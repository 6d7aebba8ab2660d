// Costs of the text paths the UI and the logs hit every frame: the number rule, composite
// items with numeric formats, and date patterns.
#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "engine/text/Format.h"
#include "engine/text/NumberText.h"
#include "engine/time/Culture.h"
#include "engine/time/DateTime.h"

using namespace Engine;

// The value moves on by 0.001 each pass, so successive conversions get different digits instead of
// repeating one number; the addition is timed too.
static void BM_NumberTextDouble(benchmark::State& state) {
    double value = 1234.5678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NumberText::FromDouble(value));
        value += 0.001;
    }
}
BENCHMARK(BM_NumberTextDouble);

// Minutes are not wrapped at 60: a count of 125 passes 2 and 5, and 3600 passes 60 and 0.
static void BM_FormatIntegers(benchmark::State& state) {
    int seconds = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Format("{0:00}:{1:00}", seconds / 60, seconds % 60));
        ++seconds;
    }
}
BENCHMARK(BM_FormatIntegers);

static void BM_FormatFixedDouble(benchmark::State& state) {
    double value = 0.125;
    for (auto _ : state) {
        // One call covers three numeric formats at different magnitudes: the first pass hands over
        // 0.125, 125000 and 0.0125.
        benchmark::DoNotOptimize(Format("{0:F2} / {1:N0} / {2:P0}", value, value * 1e6, value / 10));
        value += 0.001;
    }
}
BENCHMARK(BM_FormatFixedDouble);

static void BM_DateTimePattern(benchmark::State& state) {
    // The constructor takes year, month, day, while the pattern puts the day first, so this is 4
    // March 2025.
    const DateTime value(2025, 3, 4, 14, 5, 6);
    for (auto _ : state) benchmark::DoNotOptimize(value.ToString("dd/MM/yyyy HH:mm:ss", CultureInfo::Invariant()));
}
BENCHMARK(BM_DateTimePattern);

static void BM_DateTimeParseExact(benchmark::State& state) {
    // Declared outside the loop, so its construction is not timed.
    DateTime parsed;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            DateTime::TryParseExact("04/03/2025 14:05:06", "dd/MM/yyyy HH:mm:ss", CultureInfo::Invariant(), parsed));
    }
}
BENCHMARK(BM_DateTimeParseExact);
TINTORA_BENCHMARK_MAIN()
