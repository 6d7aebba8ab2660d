// The colouring screen's overlays: the outline file of the largest bundled picture read and
// tessellated into sprites (done once per picture when it opens).

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchMain.h"
#include "CountingAllocator.h"
#include "coloring/ColoringUtils.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace {

// The largest SVG of the bundled source pictures (the drawing the outline files are made from).
std::vector<uint8_t> LargestBundledSvg(std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(TINTORA_SOURCE_DIR) / "content-src";
    std::vector<uint8_t> largest;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::filesystem::path svg = entry.path() / "source.svg";
        if (!std::filesystem::exists(svg)) continue;
        Engine::FileRead<std::vector<uint8_t>> bytes = Engine::Files::ReadBytes(svg);
        if (bytes && bytes.value.size() > largest.size()) {
            largest = std::move(bytes.value);
            name = entry.path().filename().string();
        }
    }
    return largest;
}

void BM_OutlineParseAndTessellate(benchmark::State& state) {
    std::string name;
    const std::vector<uint8_t> svg = LargestBundledSvg(name);
    if (svg.empty()) {
        state.SkipWithError("no bundled source.svg found");
        return;
    }
    size_t vertices = 0, sprites = 0;
    for (auto _ : state) {
        std::optional<Tintora::Coloring::OutlineSprites> result = Tintora::Coloring::ColoringUtils::BytesToSvgSprites(
            svg, [&](size_t count) { vertices = count; });
        sprites = result ? result->size() : 0;
        benchmark::DoNotOptimize(result);
    }
    state.SetLabel(name);
    state.counters["bytes"] = static_cast<double>(svg.size());
    state.counters["vertices"] = static_cast<double>(vertices);
    state.counters["sprites"] = static_cast<double>(sprites);
}
BENCHMARK(BM_OutlineParseAndTessellate)->Unit(benchmark::kMillisecond);

}  // namespace

TINTORA_BENCHMARK_MAIN()
