#pragma once
// The main function of a benchmark program: the program is a run of its own (see
// engine/RunContext.h); a benchmark that measures whole runs makes a run for each.

#include <benchmark/benchmark.h>

#include "engine/RunContext.h"

namespace BenchSupport {

inline int RunBenchmarks(int argc, char** argv) {
    Engine::RunContext run;
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}

}  // namespace BenchSupport

#define TINTORA_BENCHMARK_MAIN() \
    int main(int argc, char** argv) { return BenchSupport::RunBenchmarks(argc, argv); }
