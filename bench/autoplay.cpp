// The whole game playing a picture by itself (--autoplay), headless on the GL device at
// 1080 x 1920 on a 60 Hz stepped clock, from the start-up through the lobby, the colouring and
// the completion to the saved picture, in a fresh data folder:
//   BM_AutoplayBusiestPicture  the bundled picture with the most segments
//   BM_AutoplaySmallPicture    the bundled picture with the fewest
// One iteration is one run. Reported: the frames of the run and of its colouring, the main
// thread's CPU time per frame (worst, 99th percentile and median, over every frame and over the
// colouring frames; worst and 99th percentile over the picture's frames, from the lobby's tap on
// its cell to the end: the opening, the colouring and the completion), heap allocations per
// colouring frame and the share of colouring frames that allocate at all, the process's peak
// resident memory, the saves of the picture and the bytes each wrote into its folder, and the
// size of save.json at the end; on stderr, the slowest frames and the frame at whose end the
// resident memory was highest, with its stage.
//   BM_AutoplayPicturesInARow  the four pictures with the fewest segments, one run each, one
//                              after another in one process and one data folder: the resident
//                              memory after each run
// Each case is best run in a process of its own (--benchmark_filter): the peak resident memory is
// the process's.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "BenchMain.h"
#include "CountingAllocator.h"
#include "app/GameApp.h"
#include "coloring/ColoringController.h"
#include "coloring/Pattern.h"
#include "coloring/format/PatternMetaData.h"
#include "content/IContentLoadService.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/io/Files.h"
#include "engine/time/Clock.h"
#include "ui/screens/IScreenService.h"
#include "ui/screens/Screen.h"

namespace fs = std::filesystem;

namespace {

constexpr double FrameSeconds = 1.0 / 60.0;
constexpr long FrameCap = 200000;
constexpr size_t PicturesInARow = 4;

fs::path Cdn() { return fs::path(TINTORA_BUILD_DIR) / "cdn"; }

double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// The packed pictures, from the fewest segments to the most.
std::vector<std::string> BundledPicturesBySegments() {
    std::vector<std::pair<size_t, std::string>> counted;
    const auto folders = Engine::Files::ListDirectories(Cdn());
    if (!folders) return {};
    for (const fs::path& folder : folders.value) {
        const auto text = Engine::Files::ReadText(folder / "meta");
        Tintora::Coloring::PatternMetaData meta;
        if (!text || !meta.ReadFromText(text.value).ok) continue;
        meta.Init();
        counted.emplace_back(meta.SegmentsFlatList().size(), folder.filename().string());
    }
    std::stable_sort(counted.begin(), counted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> pictures;
    for (auto& [count, picture] : counted) pictures.push_back(std::move(picture));
    return pictures;
}

// The packed picture with the most (or the fewest) segments.
std::optional<std::string> BundledPicture(bool most) {
    const std::vector<std::string> pictures = BundledPicturesBySegments();
    if (pictures.empty()) return std::nullopt;
    return most ? pictures.back() : pictures.front();
}

// The process's resident memory now, in MiB.
double ResidentMegabytes() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Sizes and write times of the files of a folder.
std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> FolderFiles(const fs::path& folder) {
    std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file()) files[entry.path().filename().string()] = {entry.file_size(), entry.last_write_time()};
    }
    return files;
}

struct Percentiles {
    double worst = 0.0, p99 = 0.0, median = 0.0;
};

Percentiles Of(std::vector<double> values) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    auto at = [&](double q) { return values[std::min(values.size() - 1, static_cast<size_t>(q * static_cast<double>(values.size())))]; };
    return {values.back(), at(0.99), at(0.5)};
}

// Steps the clock a 60 Hz frame at every frame's end and notes the frame's main-thread CPU
// time, its allocations and whether the picture is being coloured; follows the picture's saves.
// It outlives the run's loop, whose hooks go with it.
class FrameMeter final : public Engine::IFramePhaseHandler {
public:
    FrameMeter(Engine::Loop& loop, Engine::SteppedClock& clock)
        : _loop(loop), _clock(clock), _tapWatch(std::make_shared<TapWatch>(*this)) {
        _loop.Hooks().Add(Engine::FramePhase::Destroy, this);
        Engine::Log::AddSink(_tapWatch);
        _cpu = ThreadCpuMilliseconds();
        _allocations = BenchSupport::AllocationCount().load();
    }
    ~FrameMeter() override { Engine::Log::RemoveSink(_tapWatch); }
    FrameMeter(const FrameMeter&) = delete;
    FrameMeter& operator=(const FrameMeter&) = delete;

    void OnFramePhase(Engine::FramePhase) override {
        const double cpu = ThreadCpuMilliseconds();
        const int64_t allocations = BenchSupport::AllocationCount().load();
        frameMs.push_back(cpu - _cpu);
        stages.push_back(Stage());
        const bool coloring = Coloring();
        if (coloring) {
            coloringMs.push_back(cpu - _cpu);
            coloringAllocations.push_back(allocations - _allocations);
        }
        WatchSaves();
        const double resident = ResidentMegabytes();
        double& stagePeak = stagePeaks[stages.back()];
        stagePeak = std::max(stagePeak, resident);
        if (resident > peakResidentMB) {
            peakResidentMB = resident;
            peakResidentFrame = frameMs.size() - 1;
        }
        _clock.AdvanceSeconds(FrameSeconds);
        _cpu = ThreadCpuMilliseconds();
        _allocations = BenchSupport::AllocationCount().load();
    }

    std::string picture;
    std::vector<std::string> stages;
    std::vector<double> frameMs, coloringMs;
    std::vector<int64_t> coloringAllocations;
    std::vector<uintmax_t> savedBytes;
    // The highest resident memory at a frame's end, and that frame.
    double peakResidentMB = 0.0;
    size_t peakResidentFrame = 0;
    // The highest resident memory at the end of a frame of each stage.
    std::map<std::string, double> stagePeaks;
    // The frame in which the lobby's autoplay tapped the picture's cell.
    std::optional<size_t> tapFrame;

private:
    // Notes the frame of the autoplay's tap on the picture's cell from its log line.
    class TapWatch final : public Engine::ILogSink {
    public:
        explicit TapWatch(FrameMeter& meter) : _meter(meter) {}
        void Write(const Engine::LogRecord& record) override {
            // The tap's line comes from the main thread, which alone writes the frames.
            if (record.message.starts_with(TapLine) && !_meter.tapFrame) _meter.tapFrame = _meter.frameMs.size();
        }

    private:
        static constexpr std::string_view TapLine = "Autoplay: tapping the cell of ";
        FrameMeter& _meter;
    };

    // Where the run stands: the current screen, and for the colouring screen whether its picture
    // is shown and whether it is all coloured.
    static std::string Stage() {
        const auto* screens = Tintora::Core::ServiceLocator::Get<Tintora::UI::IScreenService>(true);
        const Tintora::UI::Screen* screen = screens ? screens->GetCurrentScreen() : nullptr;
        std::string stage = screen ? screen->IdName() : std::string("start-up");
        const auto* controller = Tintora::Core::ServiceLocator::Get<Tintora::Coloring::ColoringController>(true);
        if (stage == "Coloring" && controller) {
            const auto& pattern = controller->CurrentPattern();
            stage += !controller->IsShown() ? " (opening)"
                     : pattern && pattern->ProgressMetaData().IsAllSegmentsColored() ? " (completion)" : "";
        }
        return stage;
    }

    // The picture is open on the colouring screen and not yet all coloured.
    static bool Coloring() {
        const auto* controller = Tintora::Core::ServiceLocator::Get<Tintora::Coloring::ColoringController>(true);
        const auto& pattern = controller ? controller->CurrentPattern() : nullptr;
        return controller && controller->IsShown() && pattern && !pattern->ProgressMetaData().IsAllSegmentsColored();
    }

    void WatchSaves() {
        auto* contents = Tintora::Core::ServiceLocator::Get<Tintora::ContentApp::IContentLoadService>(true);
        if (!contents || _subscribed) return;
        _subscribed = true;
        const auto folder = contents->GetLocalContentPath(picture);
        if (!folder) return;
        contents->ContentSaveStartedEvent().Subscribe([this, folder = *folder](const auto&) { _before = FolderFiles(folder); });
        contents->ContentSaveCompletedEvent().Subscribe([this, folder = *folder](const std::string&, bool) {
            uintmax_t bytes = 0;
            for (const auto& [name, file] : FolderFiles(folder)) {
                const auto before = _before.find(name);
                if (before == _before.end() || before->second != file) bytes += file.first;
            }
            savedBytes.push_back(bytes);
        });
    }

    Engine::Loop& _loop;
    Engine::SteppedClock& _clock;
    double _cpu = 0.0;
    int64_t _allocations = 0;
    bool _subscribed = false;
    std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> _before;
    std::shared_ptr<TapWatch> _tapWatch;
};

// A headless autoplay run of the picture in the data folder.
Tintora::App::AppOptions AutoplayOptions(const std::string& picture, const fs::path& data) {
    Tintora::App::AppOptions options;
    options.headless = true;
    options.autoplay = true;
    options.autoplayPicture = picture;
    options.frames = FrameCap;
    options.dataDir = data.string();
    options.assetsDir = TINTORA_SOURCE_DIR "/assets";
    options.generatedAssetsDir = TINTORA_BUILD_DIR "/assets";
    options.cdnDir = Cdn().string();
    return options;
}

void Autoplay(benchmark::State& state, bool busiest) {
    Engine::Log::SetStderrEnabled(false);
    const std::optional<std::string> picture = BundledPicture(busiest);
    if (!picture) return state.SkipWithError("no packed pictures: build the bundled pictures first (scripts/bench builds them)");
    const fs::path data = fs::temp_directory_path() / ("tintora-bench-autoplay-" + *picture);
    const Tintora::App::AppOptions options = AutoplayOptions(*picture, data);
    std::unique_ptr<FrameMeter> meter;
    int exitCode = -1;
    for (auto _ : state) {
        fs::remove_all(data);
        Engine::SteppedClock clock;
        exitCode = Tintora::App::RunGame(options, clock, [&](Engine::Loop& loop) {
            meter = std::make_unique<FrameMeter>(loop, clock);
            meter->picture = *picture;
        });
    }
    if (exitCode != 0) state.SkipWithError("the autoplay did not complete its picture");
    const auto saveJson = Engine::Files::ReadText(data / "save.json");
    fs::remove_all(data);
    if (!meter) return;
    const Percentiles all = Of(meter->frameMs), coloring = Of(meter->coloringMs);
    const size_t tap = std::min(meter->tapFrame.value_or(0), meter->frameMs.size());
    const Percentiles pictureFrames = Of({meter->frameMs.begin() + static_cast<std::ptrdiff_t>(tap), meter->frameMs.end()});
    // The slowest frames, for whoever looks into them.
    std::vector<size_t> order(meter->frameMs.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return meter->frameMs[a] > meter->frameMs[b]; });
    size_t shown = 0, shownColoring = 0;
    for (const size_t frame : order) {
        const bool coloringFrame = meter->stages[frame] == "Coloring";
        if (shown >= 8 && (!coloringFrame || shownColoring >= 8)) continue;
        ++shown;
        shownColoring += coloringFrame ? 1 : 0;
        std::fprintf(stderr, "slow frame %zu: %.2f ms, %s\n", frame, meter->frameMs[frame], meter->stages[frame].c_str());
    }
    if (!meter->stages.empty()) {
        std::fprintf(stderr, "peak resident memory at a frame's end: %.1f MiB, frame %zu, %s\n", meter->peakResidentMB,
                     meter->peakResidentFrame, meter->stages[meter->peakResidentFrame].c_str());
        for (const auto& [stage, peak] : meter->stagePeaks) std::fprintf(stderr, "  %s: %.1f MiB\n", stage.c_str(), peak);
    }
    int64_t allocations = 0, allocatingFrames = 0;
    for (const int64_t count : meter->coloringAllocations) {
        allocations += count;
        allocatingFrames += count > 0 ? 1 : 0;
    }
    const double coloringFrames = static_cast<double>(std::max<size_t>(meter->coloringAllocations.size(), 1));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    uintmax_t savedTotal = 0;
    for (const uintmax_t bytes : meter->savedBytes) savedTotal += bytes;
    state.SetLabel(*picture);
    state.counters["frames"] = static_cast<double>(meter->frameMs.size());
    state.counters["coloringFrames"] = static_cast<double>(meter->coloringMs.size());
    state.counters["worstMs"] = all.worst;
    state.counters["p99Ms"] = all.p99;
    state.counters["medianMs"] = all.median;
    state.counters["pictureWorstMs"] = pictureFrames.worst;
    state.counters["pictureP99Ms"] = pictureFrames.p99;
    state.counters["coloringWorstMs"] = coloring.worst;
    state.counters["coloringP99Ms"] = coloring.p99;
    state.counters["coloringMedianMs"] = coloring.median;
    state.counters["allocsPerColoringFrame"] = static_cast<double>(allocations) / coloringFrames;
    state.counters["allocatingFramesShare"] = static_cast<double>(allocatingFrames) / coloringFrames;
    state.counters["peakRssMB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["saves"] = static_cast<double>(meter->savedBytes.size());
    state.counters["bytesPerSave"] =
        meter->savedBytes.empty() ? 0.0 : static_cast<double>(savedTotal) / static_cast<double>(meter->savedBytes.size());
    state.counters["saveJsonBytes"] = saveJson ? static_cast<double>(saveJson.value.size()) : 0.0;
}

void BM_AutoplayBusiestPicture(benchmark::State& state) { Autoplay(state, true); }
void BM_AutoplaySmallPicture(benchmark::State& state) { Autoplay(state, false); }

// The pictures with the fewest segments, each coloured by a run of its own, one after another in
// one process and one data folder, as a player goes from picture to picture: the resident memory
// after each run shows whether anything a picture held stays behind.
void BM_AutoplayPicturesInARow(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    std::vector<std::string> pictures = BundledPicturesBySegments();
    if (pictures.size() < PicturesInARow) return state.SkipWithError("fewer packed pictures than the row needs");
    pictures.resize(PicturesInARow);
    const fs::path data = fs::temp_directory_path() / "tintora-bench-autoplay-in-a-row";
    std::vector<double> residentAfter;
    for (auto _ : state) {
        fs::remove_all(data);
        residentAfter.clear();
        for (const std::string& picture : pictures) {
            Engine::SteppedClock clock;
            std::unique_ptr<FrameMeter> meter;
            const int exitCode = Tintora::App::RunGame(AutoplayOptions(picture, data), clock, [&](Engine::Loop& loop) {
                meter = std::make_unique<FrameMeter>(loop, clock);
                meter->picture = picture;
            });
            if (exitCode != 0) return state.SkipWithError(("the autoplay did not complete " + picture).c_str());
            residentAfter.push_back(ResidentMegabytes());
        }
    }
    fs::remove_all(data);
    for (size_t i = 0; i < residentAfter.size(); ++i) {
        state.counters["rssAfterPicture" + std::to_string(i + 1) + "MB"] = residentAfter[i];
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakRssMB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

BENCHMARK(BM_AutoplayBusiestPicture)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_AutoplaySmallPicture)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_AutoplayPicturesInARow)->Unit(benchmark::kSecond)->Iterations(1);
TINTORA_BENCHMARK_MAIN()
