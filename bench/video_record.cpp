// The main thread's part of recording a video: one recorded frame of a 1024 x 1024 camera target
// on the headless GL device, read back into a free frame of the encoder's pool and handed to the
// encoder thread (CameraVideoInput::RecordFrame), as the video maker does once a slot of the
// 30 fps grid comes due. The encoding itself runs on its own thread and is not timed: before each
// iteration the benchmark waits, untimed, until the encoder has a free frame again, so no frame
// is dropped. Wall-clock time, since llvmpipe reads back on its own threads.
//   BM_RecordedFrame  one readback and hand-off; counters: frames queued and dropped.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "BenchMain.h"
#include "engine/Loop.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/sdl/Window.h"
#include "engine/time/Clock.h"
#include "engine/video/BackgroundVideoEncoder.h"
#include "engine/video/CameraVideoInput.h"

using namespace Engine;

namespace {

constexpr int Side = 1024;
constexpr double SlotSeconds = 1.0 / VideoSettings::DefaultFrameRate;

// Waits until the encoder has caught up enough to take another frame.
void WaitForFreeFrame(BackgroundVideoEncoder& encoder) {
    while (true) {
        if (Image* frame = encoder.TakeFrame()) {
            encoder.Release(frame);
            return;
        }
        std::this_thread::yield();
    }
}

void BM_RecordedFrame(benchmark::State& state) {
    SteppedClock clock;
    Loop loop{clock};
    WindowOptions options;
    options.windowWidth = options.windowHeight = options.screenWidth = options.screenHeight = 64;
    options.headless = true;
    const std::unique_ptr<Window> window = OpenWindow(loop, options);
    if (!window) {
        state.SkipWithError("no GL context");
        return;
    }
    Camera& camera = loop.Scenes().ActiveScene().CreateObject("RecordingCamera").AddComponent<Camera>();
    camera.SetBackgroundColor(Color{0.3f, 0.5f, 0.8f, 1.0f});
    camera.SetTargetTexture(std::make_shared<RenderTexture>(Side, Side, "Recording"));
    loop.RunFrame();
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "tintora-bench-video.mp4";
    std::string error;
    std::unique_ptr<BackgroundVideoEncoder> encoder = BackgroundVideoEncoder::Start(path, {}, error);
    if (!encoder) {
        state.SkipWithError(error.c_str());
        return;
    }
    {
        CameraVideoInput input(loop, camera, *encoder, clock);
        for (auto _ : state) {
            state.PauseTiming();
            WaitForFreeFrame(*encoder);
            clock.AdvanceSeconds(SlotSeconds);
            state.ResumeTiming();
            benchmark::DoNotOptimize(input.RecordFrame());
        }
        state.counters["queued"] = static_cast<double>(input.QueuedFrames());
        state.counters["dropped"] = static_cast<double>(input.DroppedFrames());
    }
    encoder.reset();  // abandoned: the file is not kept
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RecordedFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

TINTORA_BENCHMARK_MAIN()
