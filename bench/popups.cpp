// Opening and closing the message popup, the way the game does it: by address through the
// popups manager, with its show animation, the overlay's fade and its hide animation, on a
// 1080 x 1920 headless GL screen, and on the null device (the UI's own cost without the driver), frames of 1/60 s on a
// stepped clock. One iteration is one open and close, until the popup's object is gone.
// Reported: frames until the popup is shown (its show animation ended) and until it is gone,
// heap allocations per open (operator new is counted in this file), and after the 100 opens the
// growth of live engine objects and of heap bytes in use (glibc's mallinfo2), which must be zero.
// Also idle frames with the popup shown and nothing happening: heap bytes gained per frame (zero).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <memory>

#include "BenchMain.h"
#include "CountingAllocator.h"
#include "core/services/ServiceLocator.h"
#include "core/standins/FakeLocalisationManager.h"
#include "engine/Loop.h"
#include "engine/RunContext.h"
#include "engine/io/Resources.h"
#include "engine/render/SpriteAtlasFile.h"
#include "engine/sdl/Window.h"
#include "engine/time/Clock.h"
#include "ui/UiBuild.h"
#include "ui/popups/GenericPopups.h"
#include "ui/popups/PopupsLayer.h"
#include "ui/popups/PopupsManager.h"

using namespace Tintora;

namespace {

constexpr double FrameSeconds = 1.0 / 60.0;
constexpr int Opens = 100;
constexpr int IdleFrames = 3000;
constexpr int MaxFramesPerStep = 120;

struct PopupsBench {
    // First, so that it is made before and destroyed after everything of the run.
    Engine::RunContext run;

    explicit PopupsBench(bool gl) {
        Engine::Resources::SetRoot(std::filesystem::path(TINTORA_SOURCE_DIR) / "assets");
        const std::filesystem::path assets = TINTORA_BUILD_ASSETS_DIR;
        loop.Fonts().RegisterStandardFonts(assets / "Fonts");
        Engine::WindowOptions options;
        options.windowWidth = options.screenWidth = 1080;
        options.windowHeight = options.screenHeight = 1920;
        options.headless = true;
        if (gl) window = Engine::OpenWindow(loop, options);
        loop.Ui().SetScreen({{1080.0f, 1920.0f}});
        if (auto atlas = Engine::LoadSpriteAtlasFile(assets / "UI" / "UiAtlas.json", UI::UiAtlasName)) {
            loop.Atlases().Bind(atlas);
        }
        UI::RegisterGenericPopupPrefabs(loop.PrefabRegistry());
        auto& localisation = loop.Scenes().ActiveScene().CreateObject("Localisation")
                                 .AddComponent<Localisation::FakeLocalisationManager>();
        localisation.SetTranslation("title", "Picture complete!");
        localisation.SetTranslation("body", "Every colour is in place.");
        manager = &UI::BuildPopupsLayer(loop.Scenes().ActiveScene().CreateObject("PopupsLayer"));
        Step();
    }

    void Step() {
        clock.AdvanceSeconds(FrameSeconds);
        loop.RunFrame();
    }

    // Frames until the condition holds (at most MaxFramesPerStep).
    template <class Condition>
    int StepUntil(Condition condition) {
        int frames = 0;
        while (!condition() && frames < MaxFramesPerStep) {
            Step();
            ++frames;
        }
        return frames;
    }

    // Opens the popup and steps until its show animation has ended; the frames that took.
    int OpenAndWaitUntilShown() {
        std::function<void(UI::MessagePopup&)> init = [](UI::MessagePopup& popup) { popup.Init("title", "body"); };
        manager->ShowPopupAsync<UI::MessagePopup>(POPUP::Message, UI::PopupShow::STACK, init).Forget();
        return StepUntil([&] {
            const Engine::Ref<UI::Popup> popup = manager->GetCurrentPopup();
            return popup && popup->GetAnimator()->CurrentStateName() == "Shown";
        });
    }

    // One open and close; the frames it took to show and to go.
    std::pair<int, int> OpenAndClose() {
        const int shown = OpenAndWaitUntilShown();
        const Engine::Ref<UI::Popup> popup = manager->GetCurrentPopup();
        manager->CloseCurrentPopup();
        const int gone = StepUntil([&] { return !popup; });
        return {shown, gone};
    }

    Engine::SteppedClock clock;
    Engine::Loop loop{clock};
    std::unique_ptr<Engine::Window> window;
    UI::PopupsManager* manager = nullptr;
};

void OpenAndCloseMessagePopup(benchmark::State& state, bool gl) {
    PopupsBench bench(gl);
    bench.OpenAndClose();  // warm-up: glyphs, pools and caches filled once
    const size_t objectsBefore = Engine::ObjectRegistry::LiveCount();
    const size_t heapBefore = mallinfo2().uordblks;
    int64_t shownFrames = 0;
    int64_t goneFrames = 0;
    const int64_t allocationsBefore = BenchSupport::AllocationCount().load();
    for (auto _ : state) {
        const auto [shown, gone] = bench.OpenAndClose();
        shownFrames += shown;
        goneFrames += gone;
    }
    const int64_t allocations = BenchSupport::AllocationCount().load() - allocationsBefore;
    bench.Step();
    const double opens = static_cast<double>(state.iterations());
    state.counters["frames_to_shown"] = static_cast<double>(shownFrames) / opens;
    state.counters["frames_to_gone"] = static_cast<double>(goneFrames) / opens;
    state.counters["allocs_per_open"] = static_cast<double>(allocations) / opens;
    state.counters["live_objects_growth"] =
        static_cast<double>(Engine::ObjectRegistry::LiveCount()) - static_cast<double>(objectsBefore);
    state.counters["heap_bytes_growth"] =
        static_cast<double>(mallinfo2().uordblks) - static_cast<double>(heapBefore);
    state.counters["gl"] = bench.window ? 1 : 0;
}

void IdleFramesWithAPopupShown(benchmark::State& state, bool gl) {
    PopupsBench bench(gl);
    bench.OpenAndWaitUntilShown();
    bench.Step();
    const size_t heapBefore = mallinfo2().uordblks;
    for (auto _ : state) bench.Step();
    state.counters["heap_bytes_per_frame"] =
        (static_cast<double>(mallinfo2().uordblks) - static_cast<double>(heapBefore)) /
        static_cast<double>(state.iterations());
    state.counters["gl"] = bench.window ? 1 : 0;
}

void BM_OpenAndCloseMessagePopup(benchmark::State& state) { OpenAndCloseMessagePopup(state, true); }
void BM_OpenAndCloseMessagePopupNullDevice(benchmark::State& state) { OpenAndCloseMessagePopup(state, false); }
BENCHMARK(BM_OpenAndCloseMessagePopup)->Iterations(Opens)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAndCloseMessagePopupNullDevice)->Iterations(Opens)->Unit(benchmark::kMillisecond);
void BM_IdleFramesWithAPopupShown(benchmark::State& state) { IdleFramesWithAPopupShown(state, true); }
void BM_IdleFramesWithAPopupShownNullDevice(benchmark::State& state) { IdleFramesWithAPopupShown(state, false); }
BENCHMARK(BM_IdleFramesWithAPopupShown)->Iterations(IdleFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleFramesWithAPopupShownNullDevice)->Iterations(IdleFrames)->Unit(benchmark::kMillisecond);

}  // namespace

TINTORA_BENCHMARK_MAIN()
