// The catalogue over chunked files with 5,000 pictures in 200 chunks: its whole load (the
// catalogue and chunk files read and parsed, the categories built, every category list cached),
// on a first launch (from the default texts, which are then written as local copies) and on a
// later one (from the local copies); and one category query once it is loaded.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchMain.h"
#include "content/catalog/SdnContentCatalogService.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/RunContext.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Resources.h"
#include "engine/time/Clock.h"

namespace {

using Tintora::ContentApp::SdnContentCatalogService;

constexpr int Pictures = 5000;
constexpr int Chunks = 200;
// The divisions must come out exact, here 5000 / 200 = 25 and, below, 200 / 20 = 10. With a
// remainder the last pictures would fall in no chunk, or the last chunks in no category.
constexpr int PicturesPerChunk = Pictures / Chunks;
constexpr int Categories = 20;
constexpr int ChunksPerCategory = Chunks / Categories;
constexpr int DailyEvery = 50;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string CatalogText() {
    std::string text = "{\"Version\":1,\"Content\":[";
    for (int i = 0; i < Pictures; ++i) {
        if (i) text += ",";
        // The fields vary by index, so the text is the same on each run. ClosedForDay is -1 except
        // for every 50th picture: picture_50 gets 51 and picture_400 gets 1 + 35 = 36. Days
        // repeat, as picture_0 and picture_3650 both get 1. Complexity steps through all
        // hundredths once per 100 pictures, since 37 and 100 share no factor: picture_3 gets 111 %
        // 100 = 11, so 0.11.
        text += "{\"ID\":\"picture_" + std::to_string(i) + "\",\"BlockedAd\":" + (i % 13 == 0 ? "true" : "false") +
                ",\"BlockedPurchase\":false,\"ClosedForDay\":" + std::to_string(i % DailyEvery == 0 ? 1 + i % 365 : -1) +
                ",\"CurrencyCostTypeIndex\":" + std::to_string(i % 17 == 0 ? 1 : 0) +
                ",\"ContentTypeIndex\":0,\"ContentRaretyIndex\":0,\"IsHiddenPattern\":false,\"Complexity\":" +
                std::to_string((i * 37 % 100) / 100.0) + ",\"Tags\":[\"bench\"]}";
    }
    return text + "]}";
}

// Chunk c holds its own 25 pictures; every tenth chunk also refers to the chunk before it.
std::string ChunksText() {
    std::string text = "{\"Version\":1,\"Chunks\":[";
    for (int c = 0; c < Chunks; ++c) {
        if (c) text += ",";
        text += "{\"ID\":\"#chunk_" + std::to_string(c) + "\",\"ChunkType\":0,\"ContentIDs\":[";
        for (int p = 0; p < PicturesPerChunk; ++p) {
            if (p) text += ",";
            text += Quoted("picture_" + std::to_string(c * PicturesPerChunk + p));
        }
        // Chunk 9 refers to chunk 8, chunk 19 to chunk 18. Both lie in the same category, so that
        // category reaches the pictures of chunk 8 by two ways. References only point backwards,
        // so they form no cycle.
        if (c % 10 == 9) {
            text += ",";
            text += Quoted("#chunk_" + std::to_string(c - 1));
        }
        text += "]}";
    }
    return text + "]}";
}

// All, Daily and 20 categories of 10 chunks each, half of them sorted.
std::string ConfigText() {
    std::string categories = R"({"ID":"All","ContentList":["#chunk_0"]},{"ID":"Daily"})";
    for (int k = 0; k < Categories; ++k) {
        // Odd categories get SortingType 1, even ones 0. The first picture is picture_k with k
        // below 20, which lies in chunk 0, so for every category but category_0 it comes from
        // outside the category's own chunks.
        categories += ",{\"ID\":\"category_" + std::to_string(k) + "\",\"SortingType\":" + std::to_string(k % 2) +
                      ",\"FirstContentList\":[\"picture_" + std::to_string(k) + "\"],\"ContentList\":[";
        for (int c = 0; c < ChunksPerCategory; ++c) {
            if (c) categories += ",";
            categories += Quoted("#chunk_" + std::to_string(k * ChunksPerCategory + c));
        }
        categories += "]}";
    }
    return R"({"EnableSdnServiceConfig":true,"CategoriesData":[)" + categories + R"(],
        "CatalogFilesConfig":[{"CatalogPart":"catalog.json","CatalogType":"catalog","FileVersion":1},
                              {"CatalogPart":"chunks.json","CatalogType":"chunks","FileVersion":1}],
        "DefaultCatalogData":["Catalog/catalog","Catalog/chunks"]})";
}

// The root has a fixed name and is wiped on construction and destruction, so only one instance may
// be alive at a time. The members depend on their order: assets and data are built from root.
struct Folders {
    std::filesystem::path root = std::filesystem::temp_directory_path() / "tintora-bench-catalog";
    std::filesystem::path assets = root / "assets";
    std::filesystem::path data = root / "data";

    // Clears what an interrupted run may have left. The data folder is not created here, so a
    // benchmark starts without local copies.
    Folders() {
        std::filesystem::remove_all(root);
        Engine::Files::CreateDirectories(assets / "Catalog");
        Engine::Files::CreateDirectories(assets / "ServiceConfigs");
        // DefaultCatalogData in the config names this file and the next without their extension;
        // the names must be changed together.
        Engine::Files::WriteTextAtomic(assets / "Catalog/catalog.json", CatalogText());
        Engine::Files::WriteTextAtomic(assets / "Catalog/chunks.json", ChunksText());
        Engine::Files::WriteTextAtomic(assets / "ServiceConfigs/SdnContentCatalogService.json", ConfigText());
    }
    ~Folders() { std::filesystem::remove_all(root); }
};

// One launch: a run with its loop, the catalogue loaded as the start-up loader loads it.
class Launch {
public:
    // Both folders are set before the catalogue component exists, and its services are resolved
    // before Load may be called.
    explicit Launch(const Folders& folders) {
        Engine::PersistentFolder::Set(folders.data);
        Engine::Resources::SetRoot(folders.assets);
        catalog = &_loop.Scenes().ActiveScene().CreateObject("Catalog").AddComponent<SdnContentCatalogService>();
        catalog->MarkAsLoadedByLoader();
        Tintora::Core::ServiceLocator::ResolveServicesInComponent(*catalog, true);
    }
    // A partial load counts as a failure: the catalogue must hold exactly 5,000 pictures.
    bool Load() {
        catalog->Load();
        return catalog->IsLoaded() && catalog->ContentCatalog().size() == Pictures;
    }

    // Not owned: the object lives in the loop's scene, so the pointer is valid only as long as
    // this Launch.
    SdnContentCatalogService* catalog = nullptr;

private:
    Engine::RunContext _run;
    Engine::SteppedClock _clock;
    // Declared last because it uses the clock, and so destroyed first, while the clock and the run
    // still exist.
    Engine::Loop _loop{_clock};
};

void LoadCatalogue(benchmark::State& state, bool firstLaunch) {
    Engine::Log::SetStderrEnabled(false);
    const Folders folders;
    for (auto _ : state) {
        state.PauseTiming();
        // Without this removal the local copies stay, and those written by one iteration serve the
        // next.
        if (firstLaunch) std::filesystem::remove_all(folders.data);
        auto launch = std::make_unique<Launch>(folders);
        state.ResumeTiming();
        if (!launch->Load()) state.SkipWithError("the catalogue did not load");
        state.PauseTiming();
        // Held by pointer so that the teardown happens here, with the timer paused; a plain local
        // would be destroyed after timing resumes.
        launch.reset();
        state.ResumeTiming();
    }
}

void BM_CatalogueLoadFirstLaunch(benchmark::State& state) { LoadCatalogue(state, true); }
void BM_CatalogueLoadLaterLaunch(benchmark::State& state) { LoadCatalogue(state, false); }

void QueryCategory(benchmark::State& state, const char* category) {
    Engine::Log::SetStderrEnabled(false);
    const Folders folders;
    Launch launch(folders);
    // An error set before the loop makes it run no iterations, so entries then stays 0.
    if (!launch.Load()) state.SkipWithError("the catalogue did not load");
    size_t entries = 0;
    for (auto _ : state) {
        const auto list = launch.catalog->GetCategoryContent(category);
        // A missing list is reported as 0 entries.
        entries = list ? list->size() : 0;
        benchmark::DoNotOptimize(list);
    }
    state.counters["entries"] = static_cast<double>(entries);
}

// An odd category, so one with SortingType 1: chunks 70 to 79, which hold picture_1750 to
// picture_1999, with picture_7 as its first content.
void BM_CategoryQuery(benchmark::State& state) { QueryCategory(state, "category_7"); }
void BM_CategoryQueryAll(benchmark::State& state) { QueryCategory(state, "All"); }

}  // namespace

BENCHMARK(BM_CatalogueLoadFirstLaunch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatalogueLoadLaterLaunch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CategoryQuery)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CategoryQueryAll)->Unit(benchmark::kMicrosecond);
TINTORA_BENCHMARK_MAIN()
