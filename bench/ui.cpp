// The UI drawn on the headless GL device: 500 visible widgets (row backgrounds, icons, labels,
// buttons with labels) in a scroll view on a 1080 x 1920 screen, their sprites sharing one
// texture. Reported per frame: CPU time of the main thread (on Mesa llvmpipe the GPU work runs on
// its own threads), draw calls, and heap allocations (operator new is counted in this file).
//   BM_UiIdleFrame    nothing changes between frames
//   BM_UiScrollFrame  the list moves every frame (every widget moves; no mesh is rebuilt)
//   ...NullDevice     the same on the null device: the UI's own CPU cost, without the GL driver
//   BM_UiRaycastUnderAFinger  the event system's raycast of the same scene at a button, as every
//       pointer event while a finger is down runs one: time per raycast, and the objects walked
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "BenchMain.h"
#include "CountingAllocator.h"
#include "HeadlessScreen.h"
#include "engine/Loop.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/sdl/Window.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

using namespace Engine;

namespace {

constexpr int ScreenWidth = 1080;
constexpr int ScreenHeight = 1920;
constexpr int Cells = 100;  // five widgets each
constexpr int Columns = 2;
constexpr float CellHeight = 34.0f;
constexpr int WarmUpFrames = 3;

struct UiBench {
    explicit UiBench(bool gl) {
        window = BenchSupport::OpenHeadlessScreen(loop, ScreenWidth, ScreenHeight, gl);
        if (window || !gl) Build();
    }

    void Build() {
        // One texture: a white square for backgrounds and buttons, a smaller part for icons.
        auto texture = std::make_shared<Texture2D>(16, 16);
        texture->SetPixels32(std::vector<Color32>(256, Color32{255, 255, 255, 255}));
        texture->Apply();
        auto panel = std::make_shared<Sprite>(texture, Rect{0, 0, 16, 16}, Vector2{0.5f, 0.5f}, 100.0f,
                                              Vector4{4, 4, 4, 4});
        auto icon = std::make_shared<Sprite>(texture, Rect{0, 0, 8, 8});

        SceneObject& canvas = loop.Scenes().ActiveScene().CreateObject("Canvas");
        canvas.AddComponent<UI::Canvas>();
        SceneObject& viewport = BenchSupport::Place(canvas, "Viewport", {0, 0, float(ScreenWidth), float(ScreenHeight)});
        viewport.AddComponent<UI::RectMask2D>();
        viewport.AddComponent<UI::Image>().SetColor({0.95f, 0.94f, 0.92f, 1.0f});
        content = &viewport.CreateChild("Content");
        RectTransform& rt = content->GetRectTransform();
        rt.anchorMin = {0, 1};
        rt.anchorMax = {1, 1};
        rt.pivot = {0.5f, 1};
        rt.sizeDelta = {0, (Cells / Columns) * (CellHeight + 4) + 8};
        auto& grid = content->AddComponent<UI::GridLayoutGroup>();
        grid.SetCellSize({ScreenWidth / float(Columns) - 12, CellHeight});
        grid.SetSpacing({8, 4});
        grid.SetConstraint(UI::GridLayoutGroup::Constraint::FixedColumnCount);
        grid.SetConstraintCount(Columns);
        for (int i = 0; i < Cells; ++i) {
            SceneObject& cell = content->CreateChild("Cell");
            auto& background = cell.AddComponent<UI::Image>();
            background.SetSprite(panel);
            background.SetType(UI::ImageType::Sliced);
            BenchSupport::Place(cell, "Icon", {4, 4, 26, 26}).AddComponent<UI::Image>().SetSprite(icon);
            auto& label = BenchSupport::Place(cell, "Label", {40, 4, 300, 26}).AddComponent<UI::Text>();
            label.SetText("Picture " + std::to_string(i + 1));
            label.SetFontSize(16);
            label.SetColor({0.15f, 0.27f, 0.33f, 1.0f});
            SceneObject& button = BenchSupport::Place(cell, "Button", {400, 3, 120, 28});
            auto& buttonImage = button.AddComponent<UI::Image>();
            buttonImage.SetSprite(panel);
            buttonImage.SetType(UI::ImageType::Sliced);
            buttonImage.SetColor({0.16f, 0.62f, 0.56f, 1.0f});
            button.AddComponent<UI::Button>();
            auto& buttonLabel = BenchSupport::Place(button, "Label", {0, 0, 120, 28}).AddComponent<UI::Text>();
            buttonLabel.SetText("Paint");
            buttonLabel.SetFontSize(16);
            buttonLabel.SetAlignment(TextAnchor::MiddleCenter);
        }
        viewport.AddComponent<UI::ScrollRect>().SetContent(content);
        for (int i = 0; i < WarmUpFrames; ++i) Frame();
    }

    void Frame() {
        clock.AdvanceSeconds(1.0 / 60.0);
        loop.RunFrame();
    }

    SteppedClock clock;
    Loop loop{clock};
    std::unique_ptr<Window> window;
    SceneObject* content = nullptr;
};

void RunFrames(benchmark::State& state, bool scroll, bool gl) {
    UiBench bench(gl);
    if (gl && !bench.window) {
        state.SkipWithError("no OpenGL ES 3 context");
        return;
    }
    float offset = 0.0f;
    const int64_t allocationsBefore = BenchSupport::AllocationCount().load();
    for (auto _ : state) {
        if (scroll) {
            offset = offset > 20.0f ? 0.0f : offset + 1.0f;
            bench.content->GetRectTransform().anchoredPosition = {0, offset};
        }
        bench.Frame();
    }
    const int64_t allocations = BenchSupport::AllocationCount().load() - allocationsBefore;
    state.counters["drawCalls"] = bench.loop.UiRendering().LastDrawCalls();
    state.counters["vertices"] = double(bench.loop.UiRendering().LastVertexCount());
    state.counters["allocsPerFrame"] = double(allocations) / double(std::max<int64_t>(state.iterations(), 1));
}

void CountObjects(const SceneObject& object, int& count) {
    ++count;
    for (size_t i = 0; i < object.ChildCount(); ++i) CountObjects(*object.Child(i), count);
}

}  // namespace

static void BM_UiRaycastUnderAFinger(benchmark::State& state) {
    UiBench bench(false);
    SceneObject& canvas = *bench.content->Parent()->Parent();
    canvas.AddComponent<UI::GraphicRaycaster>();
    // The button of the first cell of the second row, whatever the grid's placement.
    const SceneObject& button = *bench.content->Child(Columns)->Child(2);
    const Rect rect = UI::WorldRect(button);
    const Vector2 at{rect.x + rect.width / 2, rect.y + rect.height / 2};
    const UI::EventSystem& events = bench.loop.Ui().Events();
    if (events.RaycastTopmost(at).object.Get() != button.Child(0) &&
        events.RaycastTopmost(at).object.Get() != &button) {
        const SceneObject* hit = events.RaycastTopmost(at).object.Get();
        state.SkipWithError(("the raycast finds " + (hit ? hit->Name() : std::string("nothing")) + ", not the button")
                                .c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(events.RaycastTopmost(at));
    int objects = 0;
    CountObjects(canvas, objects);
    state.counters["objects"] = objects;
}
BENCHMARK(BM_UiRaycastUnderAFinger)->Unit(benchmark::kMicrosecond);

static void BM_UiIdleFrame(benchmark::State& state) { RunFrames(state, false, true); }
BENCHMARK(BM_UiIdleFrame)->Unit(benchmark::kMicrosecond);

static void BM_UiScrollFrame(benchmark::State& state) { RunFrames(state, true, true); }
BENCHMARK(BM_UiScrollFrame)->Unit(benchmark::kMicrosecond);

static void BM_UiIdleFrameNullDevice(benchmark::State& state) { RunFrames(state, false, false); }
BENCHMARK(BM_UiIdleFrameNullDevice)->Unit(benchmark::kMicrosecond);

static void BM_UiScrollFrameNullDevice(benchmark::State& state) { RunFrames(state, true, false); }
BENCHMARK(BM_UiScrollFrameNullDevice)->Unit(benchmark::kMicrosecond);
TINTORA_BENCHMARK_MAIN()
