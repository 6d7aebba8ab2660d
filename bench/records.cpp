// Record JSON throughput: writing a save-sized document (about 100 KB) to text and reading it
// back by overlay.

#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "engine/records/Record.h"

namespace {

// Builds one save-like document in memory, then times two directions of record JSON separately:
// turning the document into text, and overlaying that text onto a fresh document. The nested
// structs give the serialiser a mix of fields to handle: an enum, vectors, maps, an optional and
// records inside records. MakeDocument supplies the same content to both benchmarks, so their byte
// rates can be compared.
enum class PictureState : uint8_t { Locked, Open, Completed };

struct Region {
    int colourIndex = 0;
    std::vector<int> cells;
    float progress = 0.0f;
    TINTORA_RECORD(Region, colourIndex, cells, progress)
};

struct PictureProgress {
    std::string id;
    PictureState state = PictureState::Locked;
    std::vector<Region> regions;
    std::map<std::string, int> counters;
    std::optional<std::string> note;
    TINTORA_RECORD(PictureProgress, id, state, regions, counters, note)
};

struct SaveDocument {
    int version = 1;
    std::string playerName;
    std::vector<PictureProgress> pictures;
    std::map<std::string, double> stats;
    TINTORA_RECORD(SaveDocument, version, playerName, pictures, stats)
};

constexpr size_t TargetBytes = 100 * 1024;

SaveDocument MakeDocument() {
    SaveDocument document;
    document.playerName = "Benchmark player";
    for (int s = 0; s < 20; ++s) document.stats["stat_" + std::to_string(s)] = s * 1.25;
    // The whole document is serialised again before each picture is added, which is slow but
    // happens outside the timed loops. The loop stops at the first size of 102400 bytes or more,
    // so the text overshoots by less than one picture.
    for (int p = 0; Engine::Records::WriteJsonText(document).size() < TargetBytes; ++p) {
        PictureProgress picture;
        picture.id = "picture_" + std::to_string(p);
        picture.state = static_cast<PictureState>(p % 3);
        // Only even pictures get a note, so both the filled and the empty optional are covered.
        if (p % 2 == 0) picture.note = "painted on the train";
        picture.counters = {{"hints", p % 7}, {"fills", p * 3}, {"sessions", p % 5}};
        for (int r = 0; r < 8; ++r) {
            Region region;
            region.colourIndex = r;
            region.progress = static_cast<float>(r) / 7.0f;
            // Picture 2, region 1 starts at 2 * 1000 + 1 * 12 = 2012. Offsets within a picture
            // stay below 96, so cell numbers never repeat across pictures.
            for (int c = 0; c < 12; ++c) region.cells.push_back(p * 1000 + r * 12 + c);
            picture.regions.push_back(std::move(region));
        }
        document.pictures.push_back(std::move(picture));
    }
    return document;
}

void BM_WriteJsonText(benchmark::State& state) {
    const SaveDocument document = MakeDocument();
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = Engine::Records::WriteJsonText(document);
        bytes += text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_WriteJsonText);

void BM_OverlayFromText(benchmark::State& state) {
    const std::string text = Engine::Records::WriteJsonText(MakeDocument());
    for (auto _ : state) {
        // A new document each time means the overlay starts from default values, not from the
        // previous result; its construction and destruction are part of the measured time.
        SaveDocument document;
        auto result = Engine::Records::OverlayFromText(document, text);
        if (!result.ok) state.SkipWithError(result.error.c_str());
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["document_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_OverlayFromText);

}  // namespace

TINTORA_BENCHMARK_MAIN()
