// The colouring screen's overlays: the outline file of the largest bundled picture read and
// tessellated into sprites (done once per picture when it opens), and frames of the numbers
// overlay on a picture of 3,200 segments: a refresh with the whole picture in view (every pan or
// zoom event runs one), and a pan at the largest zoom, where labels come and go each frame.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchMain.h"
#include "CountingAllocator.h"
#include "coloring/ColoringUtils.h"
#include "coloring/ICameraController.h"
#include "coloring/Pattern.h"
#include "coloring/numbers/NumbersView.h"
#include "content/ContentManifest.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/io/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/render/SpriteAtlasFile.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Clock.h"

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

using Tintora::Coloring::ICameraController;
using Tintora::Coloring::NumbersView;
using Tintora::Coloring::Pattern;
using Tintora::Coloring::PatternMetaData;

constexpr int PictureWidth = 2048;
constexpr int Colors = 32;
constexpr int SegmentsPerColor = 100;

// 3,200 segments on a grid over the picture, number radii from 4 to 124 texels.
std::shared_ptr<Pattern> ManySegmentsPattern() {
    std::vector<Tintora::Coloring::MetaColor> palette;
    std::vector<PatternMetaData::SegmentsList> lists(Colors);
    const int side = 57;  // 57 x 57 grid places cover 3,200 segments
    const int step = PictureWidth / side;
    int n = 0;
    for (int c = 0; c < Colors; ++c) {
        palette.push_back({static_cast<uint8_t>(8 * c), 120, 200, 255});
        for (int i = 0; i < SegmentsPerColor; ++i, ++n) {
            const Engine::Color32 key{static_cast<uint8_t>(c + 1), static_cast<uint8_t>(i), 0, 0};
            const int x = step / 2 + step * (n % side), y = step / 2 + step * (n / side);
            lists[c].Segments.emplace_back(key, 400 + 37 * i, x, y, 4 + (n * 7) % 121);
        }
    }
    auto pattern = std::make_shared<Pattern>("many_segments");
    pattern->OverrideManifest(Tintora::ContentApp::ContentManifest(1));
    const std::string meta = PatternMetaData("many_segments", std::move(palette), std::move(lists), 1, false).ToJsonText();
    using Tintora::ContentApp::FileProperties;
    pattern->AddBinaryToContent(std::vector<uint8_t>(meta.begin(), meta.end()),
                                {"meta", FileProperties::FileFormat::Binary, FileProperties::DownloadPriority::Critical, false});
    pattern->AddTextureToContent(std::make_shared<Engine::Texture2D>(PictureWidth, PictureWidth, Engine::PixelFormat::RGB24),
                                 {"segments.png", FileProperties::FileFormat::Texture,
                                  FileProperties::DownloadPriority::Critical, false});
    pattern->Init(false);
    return pattern;
}

class BenchCameraController final : public Engine::Component, public ICameraController {
public:
    Engine::EventSource<Engine::Vector2>& MoveEvent() override { return move; }
    Engine::EventSource<float>& ZoomEvent() override { return zoom; }
    float MaxZoom() const override { return 16.0f; }
    Engine::Camera* TargetCamera() const override { return camera; }

    Engine::EventSource<Engine::Vector2> move;
    Engine::EventSource<float> zoom;
    Engine::Camera* camera = nullptr;
};

// A phone screen, the picture quad 10 units wide at the origin, a camera that sees all of it at
// zoom 1, and the numbers overlay drawing with the UI atlas's digits.
struct NumbersScene {
    static constexpr float QuadWidth = 10.0f;
    static constexpr float StartSize = 8.9f;  // half the view's height at zoom 1

    NumbersScene() {
        Engine::Log::SetStderrEnabled(false);
        loop.Render().GetScreen().SetSize(1080, 1920);
        const std::filesystem::path atlas = std::filesystem::path(TINTORA_BUILD_DIR) / "assets" / "UI" / "UiAtlas.json";
        if (auto loaded = Engine::LoadSpriteAtlasFile(atlas, "UiAtlas")) loop.Atlases().Bind(std::move(loaded));
        Engine::SceneObject& cameraObject = loop.Scenes().ActiveScene().CreateObject("Camera");
        cameraObject.SetTag(std::string(Engine::Camera::MainCameraTag));
        camera = &cameraObject.AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(StartSize);
        controller = &loop.Scenes().ActiveScene().CreateObject("CameraController").AddComponent<BenchCameraController>();
        controller->camera = camera;
        Tintora::Core::ServiceLocator::Bind<ICameraController>(controller);
        view = &loop.Scenes().ActiveScene().CreateObject("Numbers").AddComponent<NumbersView>();
        view->_numberTemplate = NumbersView::DefaultNumberTemplate(1.3f, {0.18f, 0.16f, 0.24f, 1.0f});
        Frame();
        pattern = ManySegmentsPattern();
        view->Init(pattern, {QuadWidth, QuadWidth});
    }

    void Frame() {
        clock.AdvanceSeconds(1.0 / 60.0);
        loop.RunFrame();
    }
    void ZoomTo(float zoom) {
        camera->SetOrthographicSize(StartSize / zoom);
        controller->zoom.Raise(zoom);
    }
    void MoveTo(float x, float y) {
        camera->GameObject().GetTransform().position = {x, y, -10.0f};
        controller->move.Raise({x, y});
    }

    Engine::SteppedClock clock;
    Engine::Loop loop{clock};
    Engine::Camera* camera = nullptr;
    BenchCameraController* controller = nullptr;
    NumbersView* view = nullptr;
    std::shared_ptr<Pattern> pattern;
};

void Report(benchmark::State& state, const NumbersScene& scene, int64_t allocations) {
    state.counters["segments"] = static_cast<double>(scene.pattern->MetaData().SegmentsFlatList().size());
    state.counters["labels"] = static_cast<double>(scene.view->VisibleCount());
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// Every label of the whole picture shown; each iteration is a move event (a refresh over all
// segments and shown labels) and the overlay's own frame step.
void BM_NumbersRefreshWholePicture(benchmark::State& state) {
    NumbersScene scene;
    for (int i = 0; i < 2000 && scene.view->WaitingCount() > 0; ++i) scene.Frame();
    const int64_t before = BenchSupport::AllocationCount().load();
    for (auto _ : state) {
        scene.controller->move.Raise({0.0f, 0.0f});
        scene.view->Update();
    }
    Report(state, scene, BenchSupport::AllocationCount().load() - before);
}
BENCHMARK(BM_NumbersRefreshWholePicture)->Unit(benchmark::kMicrosecond);

// At the largest zoom the view pans across the picture: labels leave and new ones come each frame
// (a refresh, then up to four labels from the pool).
void BM_NumbersPanAtLargestZoom(benchmark::State& state) {
    NumbersScene scene;
    scene.ZoomTo(16.0f);
    float x = -4.0f;
    // A first pass over the path fills the pool.
    for (int i = 0; i < 600; ++i) {
        x = x > 4.0f ? -4.0f : x + 0.02f;
        scene.MoveTo(x, 0.5f);
        scene.view->Update();
    }
    const int64_t before = BenchSupport::AllocationCount().load();
    for (auto _ : state) {
        x = x > 4.0f ? -4.0f : x + 0.02f;
        scene.MoveTo(x, 0.5f);
        scene.view->Update();
    }
    Report(state, scene, BenchSupport::AllocationCount().load() - before);
}
BENCHMARK(BM_NumbersPanAtLargestZoom)->Unit(benchmark::kMicrosecond);

}  // namespace

TINTORA_BENCHMARK_MAIN()
