// The colouring core on the headless GL device (1080 x 1920 screen), on the bundled picture with
// the most segments (packed by the build into <build>/cdn) and on a generated 2048 x 2048 key of
// about 3,400 segments:
//   - open: reading and decoding "segments.png" and a half-coloured "progress.png", parsing
//     "meta" and "progressmeta", the controller's Init and the frames until the picture shows
//     (key scan, progress textures, restore, much of it off the main thread: the main thread's
//     CPU time from Init to the show and its worst frame are reported), next to reading and
//     decoding the two PNG files alone in the same run;
//   - the open's reading of the saved "progress.png" against "progressmeta", segment by segment
//     through the key (part of Init);
//   - the key's segment key map made of its pixels (on the texture decoder's worker as it loads);
//   - one frame while a fill animates (main-thread CPU, heap allocations per frame);
//   - a rewind that colours every remaining segment in one frame;
//   - a save after one more segment is coloured, and after twenty-four more (a save's worth of
//     quick colouring): the bake and read-back of SaveCurrentProgress into the progress kept as
//     runs, then the PNG encode and atomic write of "progress.png" (which the content load
//     service does when it writes the picture folder).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "BenchMain.h"
#include "CountingAllocator.h"
#include "HeadlessScreen.h"
#include "coloring/ColoringController.h"
#include "coloring/Pattern.h"
#include "coloring/SavedProgressCheck.h"
#include "content/ContentManifest.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/image/ImageCodecs.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QuadCollider.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Clock.h"

namespace {

using Engine::Color32;
using Tintora::Coloring::ColoringController;
using Tintora::Coloring::ColoringFieldSetup;
using Tintora::Coloring::MetaColor;
using Tintora::Coloring::Pattern;
using Tintora::Coloring::PatternMetaData;
using Tintora::Coloring::SegmentKeyMap;
using Tintora::Coloring::SegmentModel;
using Tintora::ContentApp::FileBytes;
using Tintora::ContentApp::FileProperties;

constexpr int ScreenWidth = 1080;
constexpr int ScreenHeight = 1920;
constexpr double FrameSeconds = 1.0 / 60.0;
constexpr int Side = 2048;
constexpr int OpeningFrameCap = 600;

double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// The files of one picture as they come from its folder: bytes by file name.
struct PictureFiles {
    std::string id;
    std::map<std::string, FileBytes> files;
    size_t segments = 0;
};

FileBytes Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// ---- the pictures ----

std::filesystem::path Cdn() { return std::filesystem::path(TINTORA_BUILD_DIR) / "cdn"; }

size_t SegmentCount(const FileBytes& metaBytes) {
    PatternMetaData meta;
    if (!meta.ReadFromText({reinterpret_cast<const char*>(metaBytes.data()), metaBytes.size()}).ok) return 0;
    meta.Init();
    return meta.SegmentsFlatList().size();
}

// The bundled picture with the most segments.
std::optional<PictureFiles> BusiestBundledPicture() {
    std::optional<PictureFiles> best;
    const auto folders = Engine::Files::ListDirectories(Cdn());
    if (!folders) return best;
    for (const std::filesystem::path& folder : folders.value) {
        const auto meta = Engine::Files::ReadBytes(folder / "meta");
        const auto key = Engine::Files::ReadBytes(folder / "segments.png");
        if (!meta || !key) continue;
        const size_t segments = SegmentCount(meta.value);
        if (best && best->segments >= segments) continue;
        best = PictureFiles{folder.filename().string(), {{"meta", meta.value}, {"segments.png", key.value}}, segments};
    }
    return best;
}

// Rings and sectors of a mandala with three-texel outlines, 24 colours, keyed directly.
PictureFiles GeneratedPicture() {
    constexpr int Colors = 24;
    constexpr double RingWidth = 32.0;
    Engine::Image keys(Side, Side, Engine::PixelFormat::RGB24);
    std::map<std::pair<int, int>, Color32> keyOfRegion;
    std::vector<int> segmentsOfColor(Colors, 0);
    const double centre = Side / 2.0;
    for (int y = 0; y < Side; ++y) {
        uint8_t* row = keys.Row(y);
        for (int x = 0; x < Side; ++x) {
            const double dx = x - centre, dy = y - centre;
            const double radius = std::sqrt(dx * dx + dy * dy);
            const double angle = std::atan2(dy, dx) + M_PI;
            const int ring = static_cast<int>(radius / RingWidth);
            const int sectors = 8 + 6 * ring;
            const double sector = angle / (2 * M_PI) * sectors;
            const double ringEdge = std::fmod(radius, RingWidth);
            const double sectorEdge = (sector - std::floor(sector)) * radius * 2 * M_PI / sectors;
            uint8_t* texel = row + 3 * x;
            if (ringEdge < 3.0 || sectorEdge < 3.0 || radius >= centre - 2) {
                texel[0] = 0, texel[1] = 0, texel[2] = 255;
                continue;
            }
            const auto region = std::make_pair(ring, static_cast<int>(sector));
            auto found = keyOfRegion.find(region);
            if (found == keyOfRegion.end()) {
                const int color = (ring * 7 + region.second) % Colors;
                const Color32 key{static_cast<uint8_t>(color + 1), static_cast<uint8_t>(segmentsOfColor[color]++), 0, 255};
                found = keyOfRegion.emplace(region, key).first;
            }
            texel[0] = found->second.r, texel[1] = found->second.g, texel[2] = 0;
        }
    }
    std::vector<MetaColor> palette;
    std::vector<PatternMetaData::SegmentsList> lists(Colors);
    for (int c = 0; c < Colors; ++c) {
        palette.push_back({static_cast<uint8_t>(40 + 9 * c), static_cast<uint8_t>(200 - 7 * c), static_cast<uint8_t>(30 * (c % 8)), 255});
        lists[static_cast<size_t>(c)].Segments.resize(static_cast<size_t>(segmentsOfColor[static_cast<size_t>(c)]));
    }
    std::map<std::pair<int, int>, int> areas;
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const uint8_t* texel = keys.Row(y) + 3 * x;
            if (texel[0] > 0) ++areas[{texel[0] - 1, texel[1]}];
        }
    }
    size_t segments = 0;
    for (const auto& [id, area] : areas) {
        const Color32 key{static_cast<uint8_t>(id.first + 1), static_cast<uint8_t>(id.second), 0, 0};
        lists[static_cast<size_t>(id.first)].Segments[static_cast<size_t>(id.second)] = SegmentModel(key, area, 0, 0, 1);
        ++segments;
    }
    const PatternMetaData meta("generated", std::move(palette), std::move(lists), 1, false);
    return {"generated", {{"meta", Bytes(meta.ToJsonText())}, {"segments.png", Engine::EncodePng(keys).bytes}}, segments};
}

// ---- the scene ----

struct Field {
    Engine::SteppedClock clock;
    Engine::Loop loop{clock};
    std::unique_ptr<Engine::Window> window;
    ColoringController* controller = nullptr;
    Engine::SceneObject* quadObject = nullptr;

    Field() {
        Engine::Log::SetStderrEnabled(false);
        window = BenchSupport::OpenHeadlessScreen(loop, ScreenWidth, ScreenHeight, true);
        if (!window) return;
        Engine::SceneObject& cameraObject = loop.Scenes().ActiveScene().CreateObject("Camera");
        cameraObject.SetTag(std::string(Engine::Camera::MainCameraTag));
        cameraObject.GetTransform().position = {0, 0, -10};
        cameraObject.AddComponent<Engine::Camera>().SetOrthographicSize(ScreenHeight * 0.5f);
    }
    ~Field() { CloseController(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock.AdvanceSeconds(FrameSeconds);
            loop.RunFrame();
        }
    }
    // The frames until the controller shows its picture (its opening waits on worker threads);
    // the main thread's CPU time of the slowest one, in milliseconds.
    double StepUntilShown() {
        double slowest = 0.0;
        for (int frame = 0; frame < OpeningFrameCap && controller && !controller->IsShown(); ++frame) {
            const double start = ThreadCpuMilliseconds();
            Step();
            slowest = std::max(slowest, ThreadCpuMilliseconds() - start);
        }
        return slowest;
    }

    ColoringController& NewController() {
        CloseController();
        quadObject = &loop.Scenes().ActiveScene().CreateObject("Picture");
        quadObject->GetTransform().scale = {ScreenWidth, ScreenWidth, 1};
        auto mesh = std::make_shared<Engine::Mesh>("quad");
        mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
        mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        auto& renderer = quadObject->AddComponent<Engine::MeshRenderer>();
        renderer.SetMesh(mesh);
        quadObject->AddComponent<Engine::QuadCollider>();
        ColoringFieldSetup setup;
        setup.coloringObject = &renderer;
        controller = &loop.Scenes().ActiveScene().CreateObject("Controller").AddComponent<ColoringController>(setup);
        return *controller;
    }
    void CloseController() {
        if (controller) Engine::DestroyImmediate(controller->GameObject());
        if (quadObject) Engine::DestroyImmediate(*quadObject);
        controller = nullptr;
        quadObject = nullptr;
    }
};

// A picture of the files: the key and a saved progress decoded, meta and progress as bytes.
std::shared_ptr<Pattern> MakePattern(const PictureFiles& files) {
    auto pattern = std::make_shared<Pattern>(files.id);
    pattern->OverrideManifest(Tintora::ContentApp::ContentManifest(1));
    for (const auto& [name, bytes] : files.files) {
        if (name.ends_with(".png")) {
            const bool progress = name == "progress.png";
            auto texture = Engine::Texture2D::FromImageBytes(bytes, name);
            // As the content loader brings it: its CPU copy kept as runs.
            if (progress && texture) texture->KeepRuns(Engine::RunImage::FromImage(texture->Pixels()));
            pattern->AddTextureToContent(std::move(texture),
                                         {name, FileProperties::FileFormat::Texture, FileProperties::DownloadPriority::Critical,
                                          progress});
        } else {
            pattern->AddBinaryToContent(bytes, {name, FileProperties::FileFormat::Binary,
                                                FileProperties::DownloadPriority::Critical, name == "progressmeta"});
        }
    }
    return pattern;
}

// The files with a saved progress where every second segment is coloured.
PictureFiles HalfColoured(Field& field, PictureFiles files) {
    ColoringController& controller = field.NewController();
    auto pattern = MakePattern(files);
    controller.Init(pattern);
    field.StepUntilShown();
    std::vector<const SegmentModel*> half;
    const auto flat = pattern->MetaData().SegmentsFlatList();
    for (size_t i = 0; i < flat.size(); i += 2) half.push_back(flat[i]);
    controller.ColorSegmentsAtOnce(half);
    controller.SaveCurrentProgress();
    files.files["progressmeta"] = *pattern->GetBinary("progressmeta");
    files.files["progress.png"] = pattern->TextureSavedProgress()->EncodeToPNG();
    field.CloseController();
    return files;
}

const PictureFiles* Picture(benchmark::State& state) {
    static const std::optional<PictureFiles> bundled = BusiestBundledPicture();
    static const PictureFiles generated = GeneratedPicture();
    if (state.range(0) == 1) return &generated;
    if (!bundled) state.SkipWithError("no packed pictures: build the bundled pictures first (scripts/bench builds them)");
    return bundled ? &*bundled : nullptr;
}

void Label(benchmark::State& state, const PictureFiles& files) {
    state.SetLabel(files.id);
    state.counters["segments"] = static_cast<double>(files.segments);
}

// ---- the benchmarks ----

void BM_DecodeKeyAndProgressPngsAlone(benchmark::State& state) {
    const PictureFiles* source = Picture(state);
    if (!source) return;
    Field field;
    if (!field.window) return state.SkipWithError("no GL context");
    const PictureFiles files = HalfColoured(field, *source);
    for (auto _ : state) {
        for (const char* name : {"segments.png", "progress.png"}) {
            auto texture = Engine::Texture2D::FromImageBytes(files.files.at(name), name);
            benchmark::DoNotOptimize(texture);
        }
    }
    Label(state, files);
}
BENCHMARK(BM_DecodeKeyAndProgressPngsAlone)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CheckSavedProgress(benchmark::State& state) {
    const PictureFiles* source = Picture(state);
    if (!source) return;
    Field field;
    if (!field.window) return state.SkipWithError("no GL context");
    const PictureFiles files = HalfColoured(field, *source);
    const std::shared_ptr<Pattern> pattern = MakePattern(files);
    pattern->Init(false);
    const std::shared_ptr<const SegmentKeyMap> keys = pattern->EnsureSegmentKeys();
    const Engine::Image& saved = pattern->TextureSavedProgress()->Pixels();
    for (auto _ : state) {
        const Tintora::Coloring::SavedProgressCheck check =
            Tintora::Coloring::CheckSavedProgress(*keys, saved, pattern->MetaData(), pattern->ProgressMetaData());
        if (!check.Agrees()) state.SkipWithError("the files of one save disagree");
        benchmark::DoNotOptimize(check);
    }
    Label(state, files);
}
BENCHMARK(BM_CheckSavedProgress)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The segment key map made of the decoded key, as the texture decoder's worker makes it while the
// key loads; reported with the map's size against the pixels'.
void BM_SegmentKeyMapOfTheKey(benchmark::State& state) {
    const PictureFiles* source = Picture(state);
    if (!source) return;
    const Engine::ImageDecodeResult key = Engine::DecodePng(source->files.at("segments.png"));
    if (!key) return state.SkipWithError("the key does not decode");
    size_t bytes = 0;
    for (auto _ : state) {
        const SegmentKeyMap keys = SegmentKeyMap::FromImage(key.image);
        bytes = keys.SizeBytes();
        benchmark::DoNotOptimize(keys);
    }
    Label(state, *source);
    state.counters["mapKB"] = static_cast<double>(bytes) / 1024.0;
    state.counters["pixelsKB"] = static_cast<double>(key.image.SizeBytes()) / 1024.0;
}
BENCHMARK(BM_SegmentKeyMapOfTheKey)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_OpenPicture(benchmark::State& state) {
    const PictureFiles* source = Picture(state);
    if (!source) return;
    Field field;
    if (!field.window) return state.SkipWithError("no GL context");
    const PictureFiles files = HalfColoured(field, *source);
    double mainThread = 0.0, worstFrame = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        ColoringController& controller = field.NewController();
        state.ResumeTiming();
        auto pattern = MakePattern(files);
        // The decode is the texture decoder's, on its worker thread, in the game.
        const double start = ThreadCpuMilliseconds();
        if (!controller.Init(pattern)) state.SkipWithError("the picture did not open");
        const double initEnd = ThreadCpuMilliseconds();
        worstFrame = std::max({worstFrame, field.StepUntilShown(), initEnd - start});
        mainThread += ThreadCpuMilliseconds() - start;
        if (!controller.IsShown()) state.SkipWithError("the picture did not show");
    }
    state.counters["mainThreadMs"] = benchmark::Counter(mainThread, benchmark::Counter::kAvgIterations);
    state.counters["worstFrameMs"] = worstFrame;
    Label(state, files);
}
BENCHMARK(BM_OpenPicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FrameWhileAFillAnimates(benchmark::State& state) {
    const PictureFiles* source = Picture(state);
    if (!source) return;
    Field field;
    if (!field.window) return state.SkipWithError("no GL context");
    ColoringController& controller = field.NewController();
    auto pattern = MakePattern(*source);
    controller.Init(pattern);
    field.StepUntilShown();
    controller.SetActiveColorKey(0);
    const auto flat = pattern->MetaData().SegmentsFlatList();
    const SegmentModel& biggest = **std::max_element(flat.begin(), flat.end(), [](auto* a, auto* b) {
        return a->GetArea() < b->GetArea();
    });
    controller.ColorSegment({0.5f, 0.5f}, 1e6f, Engine::Color::Red(), biggest, true);
    field.Step(10);
    const int64_t allocationsBefore = BenchSupport::AllocationCount().load();
    for (auto _ : state) field.Step();
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(BenchSupport::AllocationCount().load() - allocationsBefore), benchmark::Counter::kAvgIterations);
    Label(state, *source);
}
BENCHMARK(BM_FrameWhileAFillAnimates)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RewindEveryRemainingSegment(benchmark::State& state) {
    const PictureFiles* source = Picture(state);
    if (!source) return;
    Field field;
    if (!field.window) return state.SkipWithError("no GL context");
    ColoringController& controller = field.NewController();
    auto pattern = MakePattern(*source);
    controller.Init(pattern);
    field.StepUntilShown();
    const auto flat = pattern->MetaData().SegmentsFlatList();
    const std::vector<const SegmentModel*> all(flat.begin(), flat.end());
    for (auto _ : state) {
        state.PauseTiming();
        pattern->ProgressMetaData().Reset();
        pattern->ProgressMetaData().Init(pattern->MetaData());
        state.ResumeTiming();
        controller.ColorSegmentsAtOnce(all);
        field.Step();  // the frame it happens in, drawn
    }
    Label(state, *source);
}
BENCHMARK(BM_RewindEveryRemainingSegment)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Save(benchmark::State& state) {
    const PictureFiles* source = Picture(state);
    if (!source) return;
    Field field;
    if (!field.window) return state.SkipWithError("no GL context");
    const PictureFiles files = HalfColoured(field, *source);
    ColoringController& controller = field.NewController();
    auto pattern = MakePattern(files);
    controller.Init(pattern);
    field.StepUntilShown();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tintora-bench-coloring-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    double mainThread = 0, encodeAndWrite = 0;
    const auto flat = pattern->MetaData().SegmentsFlatList();
    const auto perSave = static_cast<size_t>(state.range(1));
    size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Spread over the picture: each from another part of the flat list.
        for (size_t i = 0; i < perSave; ++i) {
            next = (next + flat.size() / perSave + 1) % flat.size();
            while (pattern->ProgressMetaData().IsSegmentColored(*flat[next]) && next + 1 < flat.size()) ++next;
            const SegmentModel& segment = *flat[next];
            const Engine::Color color = Engine::Color::FromColor32(pattern->MetaData().GetColorByIndex(segment.ColorIndex()));
            controller.ColorSegment({0.5f, 0.5f}, 0.0f, color, segment, true);
        }
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        controller.SaveCurrentProgress();
        const auto saved = std::chrono::steady_clock::now();
        const std::vector<uint8_t> png = pattern->TextureSavedProgress()->EncodeToPNG();
        Engine::Files::WriteBytesAtomic(folder / "progress.png", png);
        const auto written = std::chrono::steady_clock::now();
        mainThread += std::chrono::duration<double, std::milli>(saved - start).count();
        encodeAndWrite += std::chrono::duration<double, std::milli>(written - saved).count();
    }
    std::filesystem::remove_all(folder);
    state.counters["bake+readback_ms"] = benchmark::Counter(mainThread, benchmark::Counter::kAvgIterations);
    state.counters["encode+write_ms"] = benchmark::Counter(encodeAndWrite, benchmark::Counter::kAvgIterations);
    Label(state, files);
}
BENCHMARK(BM_Save)->Args({0, 1})->Args({1, 1})->Args({0, 24})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

TINTORA_BENCHMARK_MAIN();
