// GPU paths of the colouring screen at picture size, on the headless GL device: a 2048 x 2048
// blit through a material (a full-picture shader pass) and reading a 2048 x 2048 target back to
// the CPU (saving progress pictures, screenshots). On Mesa llvmpipe the GPU is the CPU, so these
// measure its rasteriser and copies. Each blit iteration ends with glFinish so that the work is
// timed, not just queued; times and rates are wall-clock, since llvmpipe rasterises on its own
// threads.
//   BM_NewPreviewTexture/<side>/<bytes per pixel>  a catalogue preview made into a new texture and
//       uploaded, as a cell's preview arrives: 2048 (the stored preview) and 512 (decoded for a
//       phone's cell), RGB24 (3, as JPEGs decode) and RGBA32 (4); CPU time of the main thread.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "BenchMain.h"
#include "engine/Loop.h"
#include "engine/image/Image.h"
#include "engine/io/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/sdl/Window.h"
#include "engine/time/Clock.h"

using namespace Engine;

namespace {

constexpr int Side = 2048;
constexpr double MegapixelsPerPass = double(Side) * Side / 1e6;

struct GlBench {
    GlBench() {
        Resources::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path() / "assets");
        WindowOptions options;
        options.windowWidth = options.windowHeight = 64;
        options.screenWidth = options.screenHeight = 64;
        options.headless = true;
        window = OpenWindow(loop, options);
    }
    SteppedClock clock;
    Loop loop{clock};
    std::unique_ptr<Window> window;
};

std::shared_ptr<Texture2D> PatternTexture() {
    auto texture = std::make_shared<Texture2D>(Side, Side, PixelFormat::RGBA32, false, "pattern");
    std::vector<Color32> pixels;
    pixels.reserve(size_t(Side) * Side);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) pixels.push_back({uint8_t(x), uint8_t(y), uint8_t(x ^ y), 255});
    }
    texture->SetPixels32(pixels);
    texture->Apply(false);
    return texture;
}

void ReportRate(benchmark::State& state) {
    state.counters["Mpixels"] =
        benchmark::Counter(MegapixelsPerPass * double(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

static void BM_Blit2048WithMaterial(benchmark::State& state) {
    GlBench gl;
    if (!gl.window) {
        state.SkipWithError("no OpenGL ES 3 context");
        return;
    }
    auto source = PatternTexture();
    auto target = std::make_shared<RenderTexture>(Side, Side, "target");
    Material material(Shader::Find("Shaders/Unlit"));
    material.SetColor("_Color", Color(1.0f, 0.5f, 0.25f, 1.0f));
    material.SetBlend(BlendMode::Opaque);
    Graphics::Blit(*source, target, material);
    glFinish();
    for (auto _ : state) {
        Graphics::Blit(*source, target, material);
        glFinish();
    }
    ReportRate(state);
}
BENCHMARK(BM_Blit2048WithMaterial)->Unit(benchmark::kMillisecond)->UseRealTime();

// Arg: bytes per pixel of the texture read into (4: RGBA32, read straight in; 3: RGB24, through
// a scratch buffer).
static void BM_ReadPixels2048(benchmark::State& state) {
    GlBench gl;
    if (!gl.window) {
        state.SkipWithError("no OpenGL ES 3 context");
        return;
    }
    auto target = std::make_shared<RenderTexture>(Side, Side, "target");
    Graphics::Blit(*PatternTexture(), target);
    const PixelFormat format = state.range(0) == 3 ? PixelFormat::RGB24 : PixelFormat::RGBA32;
    Texture2D into(Side, Side, format, false, "read");
    for (auto _ : state) {
        benchmark::DoNotOptimize(into.ReadPixels({0, 0, Side, Side}, 0, 0));
    }
    ReportRate(state);
}
BENCHMARK(BM_ReadPixels2048)->Arg(4)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_NewPreviewTexture(benchmark::State& state) {
    GlBench gl;
    if (!gl.window) {
        state.SkipWithError("no OpenGL ES 3 context");
        return;
    }
    const int side = static_cast<int>(state.range(0));
    const PixelFormat format = state.range(1) == 3 ? PixelFormat::RGB24 : PixelFormat::RGBA32;
    Image pixels(side, side, format);
    pixels.Fill({200, 120, 40, 255});
    for (auto _ : state) {
        std::shared_ptr<Texture2D> texture = Texture2D::FromImage(pixels, "preview", false);
        benchmark::DoNotOptimize(texture.get());
        state.PauseTiming();
        texture.reset();
        glFinish();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NewPreviewTexture)->Args({2048, 3})->Args({512, 3})->Args({512, 4})->Unit(benchmark::kMillisecond);
TINTORA_BENCHMARK_MAIN()
