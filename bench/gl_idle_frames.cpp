// Idle frames on the headless GL device (1080 x 1920 screen), scene by scene: nothing but the
// loop's clear, a camera over sprites, UI images only, UI text only, and UI images with text.
// Nothing changes between frames, so after the warm-up the device leaves each frame out (no
// draw call, nothing presented): BM_Idle... time what an idle game costs per frame. The
// BM_Redrawn... runs draw every frame all the same (as a scene that moves all the time does), to
// tell what the driver keeps per drawn frame: each should leave the heap and the device's GL
// objects as they were.
// Reported per scene: heap bytes in use gained per frame (glibc's mallinfo2, which sees the
// driver's C allocations too), the growth of the device's live GL objects over the run, draw
// calls per frame, and the share of frames presented.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>

#include "BenchMain.h"
#include "HeadlessScreen.h"
#include "engine/Loop.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/sdl/Window.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {

constexpr int ScreenWidth = 1080;
constexpr int ScreenHeight = 1920;
constexpr int WarmUpFrames = 30;
constexpr int MeasuredFrames = 600;
constexpr int Widgets = 12;

enum class Scene { ClearOnly, Sprites, UiImages, UiText, UiImagesAndText };

std::shared_ptr<Texture2D> WhiteTexture() {
    auto texture = std::make_shared<Texture2D>(16, 16);
    texture->SetPixels32(std::vector<Color32>(256, Color32{255, 255, 255, 255}));
    texture->Apply();
    return texture;
}

struct IdleFrames {
    // Warmed up as it is measured: what the driver settles into for drawn frames is not counted.
    IdleFrames(Scene scene, bool redraw) {
        window = BenchSupport::OpenHeadlessScreen(loop, ScreenWidth, ScreenHeight, true);
        if (!window) return;
        Build(scene);
        for (int i = 0; i < WarmUpFrames; ++i) Frame(redraw);
    }

    void Build(Scene scene) {
        auto sprite = Sprite::FromTexture(WhiteTexture(), 16.0f / 64.0f);
        if (scene == Scene::Sprites) {
            SceneObject& cameraObject = loop.Scenes().ActiveScene().CreateObject("Camera");
            cameraObject.GetTransform().position = {0, 0, -10};
            cameraObject.AddComponent<Camera>().SetOrthographicSize(ScreenHeight * 0.5f);
            for (int i = 0; i < Widgets; ++i) {
                SceneObject& object = loop.Scenes().ActiveScene().CreateObject("Sprite");
                object.GetTransform().position = {float(i * 60 - 360), float(i * 100 - 600), 0};
                object.AddComponent<SpriteRenderer>().SetSprite(sprite);
            }
            return;
        }
        if (scene == Scene::ClearOnly) return;
        SceneObject& canvas = loop.Scenes().ActiveScene().CreateObject("Canvas");
        canvas.AddComponent<UI::Canvas>();
        const bool images = scene != Scene::UiText;
        const bool text = scene != Scene::UiImages;
        for (int i = 0; i < Widgets; ++i) {
            SceneObject& widget = BenchSupport::Place(canvas, "Widget", {40, 100 + i * 140.0f, 1000, 120});
            if (images) widget.AddComponent<UI::Image>().SetSprite(sprite);
            if (text) {
                auto& label = BenchSupport::Place(widget, "Label", {20, 20, 900, 80}).AddComponent<UI::Text>();
                label.SetText("Every colour is in place " + std::to_string(i));
                label.SetFontSize(48);
                label.SetColor({0.15f, 0.27f, 0.33f, 1.0f});
            }
        }
    }

    void Frame(bool redraw) {
        if (redraw) window->Device()->RedrawNextFrame();
        clock.AdvanceSeconds(1.0 / 60.0);
        loop.RunFrame();
    }

    SteppedClock clock;
    Loop loop{clock};
    std::unique_ptr<Window> window;
};

void RunIdleFrames(benchmark::State& state, Scene scene, bool redraw) {
    IdleFrames frames(scene, redraw);
    if (!frames.window) {
        state.SkipWithError("no OpenGL ES 3 context");
        return;
    }
    const GlRenderDevice& device = *frames.window->Device();
    const int64_t objectsBefore = device.LiveObjects().Total();
    const uint64_t drawsBefore = device.DrawCount();
    const uint64_t presentedBefore = device.PresentedFrames();
    const size_t heapBefore = mallinfo2().uordblks;
    for (auto _ : state) frames.Frame(redraw);
    const double count = static_cast<double>(state.iterations());
    state.counters["heap_bytes_per_frame"] =
        (static_cast<double>(mallinfo2().uordblks) - static_cast<double>(heapBefore)) / count;
    state.counters["gl_objects_growth"] = static_cast<double>(device.LiveObjects().Total() - objectsBefore);
    state.counters["draws_per_frame"] = static_cast<double>(device.DrawCount() - drawsBefore) / count;
    state.counters["presented_share"] = static_cast<double>(device.PresentedFrames() - presentedBefore) / count;
}

void BM_IdleClearOnly(benchmark::State& state) { RunIdleFrames(state, Scene::ClearOnly, false); }
void BM_IdleSprites(benchmark::State& state) { RunIdleFrames(state, Scene::Sprites, false); }
void BM_IdleUiImages(benchmark::State& state) { RunIdleFrames(state, Scene::UiImages, false); }
void BM_IdleUiText(benchmark::State& state) { RunIdleFrames(state, Scene::UiText, false); }
void BM_IdleUiImagesAndText(benchmark::State& state) { RunIdleFrames(state, Scene::UiImagesAndText, false); }
void BM_RedrawnClearOnly(benchmark::State& state) { RunIdleFrames(state, Scene::ClearOnly, true); }
void BM_RedrawnSprites(benchmark::State& state) { RunIdleFrames(state, Scene::Sprites, true); }
void BM_RedrawnUiImages(benchmark::State& state) { RunIdleFrames(state, Scene::UiImages, true); }
void BM_RedrawnUiText(benchmark::State& state) { RunIdleFrames(state, Scene::UiText, true); }
void BM_RedrawnUiImagesAndText(benchmark::State& state) { RunIdleFrames(state, Scene::UiImagesAndText, true); }
BENCHMARK(BM_IdleClearOnly)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleSprites)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleUiImages)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleUiText)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleUiImagesAndText)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawnClearOnly)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawnSprites)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawnUiImages)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawnUiText)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawnUiImagesAndText)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);

}  // namespace

TINTORA_BENCHMARK_MAIN()
