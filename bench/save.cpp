// Saving the game: a forced save of a document of about 100 KB through the save service and the
// device storage (build, escape, write, atomic replace), with the share of that time spent in
// fsync and the same save with fsync left out; and the escaping of object texts against a plain
// copy of the same bytes.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "BenchMain.h"
#include "core/loading/Loader.h"
#include "core/loading/LoaderWait.h"
#include "core/save/SaveService.h"
#include "core/save/SaveStoragePrefabs.h"
#include "core/save/SaveTextEscaping.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/RunContext.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Resources.h"
#include "engine/time/Clock.h"

namespace {

constexpr size_t TargetDocumentBytes = 100 * 1024;

struct PictureSave {
    std::string id;
    std::vector<int> filledCells;
    std::map<std::string, int> counters;
    TINTORA_RECORD(PictureSave, id, filledCells, counters)
};

struct ProgressSave {
    std::string playerName = "Benchmark player";
    std::vector<PictureSave> pictures;
    TINTORA_RECORD(ProgressSave, playerName, pictures)
};

// Record text grows by about half when escaped; the document around it is ~100 KB.
ProgressSave MakeProgress() {
    ProgressSave progress;
    for (int p = 0; Tintora::Core::SaveTextEscaping::Escape(Engine::Records::WriteJsonText(progress)).size() <
                    TargetDocumentBytes;
         ++p) {
        PictureSave picture;
        picture.id = "picture " + std::to_string(p);
        for (int c = 0; c < 40; ++c) picture.filledCells.push_back(p * 100 + c);
        picture.counters = {{"hints", p % 7}, {"fills", p * 3}};
        progress.pictures.push_back(std::move(picture));
    }
    return progress;
}

// Times fsync calls; with skipFsync it leaves them out (what the write costs without them).
class TimedFileOps final : public Engine::PosixFileOps {
public:
    explicit TimedFileOps(bool skipFsync) : _skipFsync(skipFsync) {}
    int Fsync(int fd) override {
        if (_skipFsync) return 0;
        const auto start = std::chrono::steady_clock::now();
        const int result = PosixFileOps::Fsync(fd);
        fsyncSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++fsyncCalls;
        return result;
    }
    double fsyncSeconds = 0.0;
    int64_t fsyncCalls = 0;

private:
    bool _skipFsync;
};

// A run of the game with a loader whose only service is the save service.
class SaveRun {
    // First, so that it is made before and destroyed after everything of the run.
    Engine::RunContext _run;

public:
    SaveRun() {
        Engine::Log::SetStderrEnabled(false);
        Engine::PersistentFolder::Set(_folder);
        Engine::Resources::SetRoot(TINTORA_SOURCE_DIR "/assets");
        Tintora::Core::RegisterSaveStoragePrefabs(_loop.PrefabRegistry());
        Engine::SceneObject& loaderObject = _loop.Scenes().ActiveScene().CreateObject("Loader");
        Engine::SceneObject& serviceObject = loaderObject.CreateChild("SaveService");
        serviceObject.SetActive(false);
        service = &serviceObject.AddComponent<Tintora::Core::SaveService>();
        Engine::SceneObject& wait = loaderObject.CreateChild("Wait");
        wait.SetActive(false);
        wait.AddComponent<Tintora::Loading::LoaderWait>();
        loaderObject.AddComponent<Tintora::Loading::Loader>();
        service->RegisterAndLoad("Progress", progress);
    }
    ~SaveRun() {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    size_t FileBytes() const { return std::filesystem::file_size(_folder / "save.json"); }

    ProgressSave progress = MakeProgress();
    Tintora::Core::SaveService* service = nullptr;

private:
    std::filesystem::path _folder = std::filesystem::temp_directory_path() / "tintora-bench-save";
    Engine::SteppedClock _clock;
    Engine::Loop _loop{_clock};
};

void RunForcedSaves(benchmark::State& state, bool skipFsync) {
    SaveRun run;
    TimedFileOps ops(skipFsync);
    const Engine::ScopedFileOps scoped(ops);
    if (!run.service->IsLoaded()) state.SkipWithError("the save service did not load");
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        ++run.progress.pictures.front().counters["hints"];
        run.service->Save(true);
    }
    const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["document_bytes"] = static_cast<double>(run.FileBytes());
    if (!skipFsync) {
        state.counters["fsync_share"] = total > 0.0 ? ops.fsyncSeconds / total : 0.0;
        state.counters["fsyncs_per_save"] =
            static_cast<double>(ops.fsyncCalls) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * run.FileBytes()));
}

void BM_ForcedSave(benchmark::State& state) { RunForcedSaves(state, false); }
BENCHMARK(BM_ForcedSave)->Unit(benchmark::kMillisecond);

void BM_ForcedSaveWithoutFsync(benchmark::State& state) { RunForcedSaves(state, true); }
BENCHMARK(BM_ForcedSaveWithoutFsync)->Unit(benchmark::kMillisecond);

const std::string& ObjectText() {
    static const std::string text = Engine::Records::WriteJsonText(MakeProgress());
    return text;
}

void BM_Escape(benchmark::State& state) {
    const std::string& text = ObjectText();
    for (auto _ : state) {
        std::string escaped = Tintora::Core::SaveTextEscaping::Escape(text);
        benchmark::DoNotOptimize(escaped);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Escape)->Unit(benchmark::kMicrosecond);

void BM_Unescape(benchmark::State& state) {
    const std::string escaped = Tintora::Core::SaveTextEscaping::Escape(ObjectText());
    for (auto _ : state) {
        std::string text = Tintora::Core::SaveTextEscaping::Unescape(escaped);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * escaped.size()));
}
BENCHMARK(BM_Unescape)->Unit(benchmark::kMicrosecond);

// The same bytes copied as they are: the floor for any pass over the text.
void BM_PlainCopy(benchmark::State& state) {
    const std::string& text = ObjectText();
    for (auto _ : state) {
        std::string copy = text;
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMicrosecond);

}  // namespace

TINTORA_BENCHMARK_MAIN()
