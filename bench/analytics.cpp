// Analytics under load: 100,000 custom events through the analytics service to the four desktop
// SDK stand-ins of the attribution, Firebase, Facebook and ByteBrew adapters, a frame every 100
// events so the platforms' queues drain as they do in the game. Reports the events per second,
// the heap allocations per event (service, platforms and the JSON lines of all four together)
// and the bytes of event lines written per event.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchMain.h"
#include "CountingAllocator.h"
#include "LoaderRun.h"
#include "analytics/AnalyticsService.h"
#include "analytics/platforms/AppsFlyerAnalyticServicePlatform.h"
#include "analytics/platforms/ByteBrewAnalyticsPlatform.h"
#include "analytics/platforms/FacebookAnalyticServicePlatform.h"
#include "analytics/platforms/FirebaseAnalyticServicePlatform.h"
#include "core/user/UserInfoServiceLocal.h"
#include "engine/io/Files.h"
#include "platform/analytics/DesktopAnalyticsSdks.h"
#include "platform/analytics/DesktopAppsFlyerSdk.h"

namespace {

constexpr int Events = 100000;
constexpr int EventsPerFrame = 100;
constexpr int StartFrames = 120;  // the attribution adapter starts once the player's info is there

namespace Platform = Tintora::Core::Platform;

// A run whose loader holds the player's info and the analytics service, with a configuration
// naming four adapters, each over a desktop SDK stand-in the benchmark keeps to read its bytes.
class AnalyticsRun : public BenchSupport::LoaderRun {
public:
    AnalyticsRun() : LoaderRun("tintora-bench-analytics") {
        WriteConfig();
        RegisterPlatform<Tintora::Analytics::AppsFlyerAnalyticServicePlatform>("Bench/AppsFlyer", appsFlyer,
                                                                              [](auto& platform) {
                                                                                  platform.AppsflyerDevKey = "bench";
                                                                              });
        RegisterPlatform<Tintora::Analytics::FirebaseAnalyticServicePlatform>("Bench/Firebase", firebase);
        RegisterPlatform<Tintora::Analytics::FacebookAnalyticServicePlatform>("Bench/Facebook", facebook);
        RegisterPlatform<Tintora::Analytics::ByteBrewAnalyticsPlatform>("Bench/ByteBrew", byteBrew);
        AddChild<Tintora::Core::UserInfoServiceLocal>("UserInfoServiceLocal");
        service = &AddChild<Tintora::Analytics::AnalyticsService>("AnalyticsManager");
        StartLoading();
        for (int frame = 0; frame < StartFrames; ++frame) Frame();
    }

    uintmax_t BytesWritten() const {
        return appsFlyer->BytesWritten() + firebase->BytesWritten() + facebook->BytesWritten() + byteBrew->BytesWritten();
    }
    bool AllStarted() const {
        for (const auto* platform : service->Platforms()) {
            if (!platform->IsInited()) return false;
        }
        return service->Platforms().size() == 4;
    }

    Tintora::Analytics::AnalyticsService* service = nullptr;
    std::shared_ptr<Platform::DesktopAppsFlyerSdk> appsFlyer = std::make_shared<Platform::DesktopAppsFlyerSdk>();
    std::shared_ptr<Platform::DesktopFirebaseAnalyticsSdk> firebase = std::make_shared<Platform::DesktopFirebaseAnalyticsSdk>();
    std::shared_ptr<Platform::DesktopFacebookSdk> facebook = std::make_shared<Platform::DesktopFacebookSdk>();
    std::shared_ptr<Platform::DesktopByteBrewSdk> byteBrew = std::make_shared<Platform::DesktopByteBrewSdk>();

private:
    void WriteConfig() {
        const auto assets = Engine::PersistentFolder::Root() / "bench-assets";
        Engine::Files::CreateDirectories(assets / "ServiceConfigs");
        Engine::Files::WriteTextAtomic(assets / "ServiceConfigs" / "AnalyticsService.json",
                                       R"({"Stores":[{"Store":3,"AnalyticsPlatformConfigTemplates":)"
                                       R"(["Bench/AppsFlyer","Bench/Firebase","Bench/Facebook","Bench/ByteBrew"]}]})");
        Engine::Resources::SetRoot(assets);
    }
    template <class TPlatform, class TSdk, class TSetUp = void (*)(TPlatform&)>
    void RegisterPlatform(const char* address, std::shared_ptr<TSdk> sdk, TSetUp setUp = [](TPlatform&) {}) {
        GameLoop().PrefabRegistry().Register(address, [address, sdk, setUp](Engine::SceneObject& parent) -> Engine::SceneObject& {
            Engine::SceneObject& object = parent.CreateChild(address);
            TPlatform& platform = object.AddComponent<TPlatform>();
            platform.UseSdk(sdk);
            setUp(platform);
            return object;
        });
    }
};

void BM_CustomEventsToFourDesktopAdapters(benchmark::State& state) {
    AnalyticsRun run;
    if (!run.service->IsLoaded() || !run.AllStarted()) {
        state.SkipWithError("the analytics service or its four adapters did not start");
        return;
    }
    const Tintora::Analytics::AnalyticsParameters parameters{{"pr_content_id", std::string("animal_cat")},
                                                             {"pr_placement", std::string("Lobby")}};
    const uintmax_t bytesBefore = run.BytesWritten();
    const int64_t allocationsBefore = BenchSupport::AllocationCount().load(std::memory_order_relaxed);
    int64_t sent = 0;
    for (auto _ : state) {
        run.service->CustomEvent("tn_btn_click", static_cast<int>(sent % 7), parameters);
        if (++sent % EventsPerFrame == 0) run.Frame();
    }
    run.Frame();
    const double events = static_cast<double>(std::max<int64_t>(sent, 1));
    state.counters["events_per_second"] = benchmark::Counter(static_cast<double>(sent), benchmark::Counter::kIsRate);
    state.counters["allocations_per_event"] =
        static_cast<double>(BenchSupport::AllocationCount().load(std::memory_order_relaxed) - allocationsBefore) / events;
    state.counters["bytes_written_per_event"] = static_cast<double>(run.BytesWritten() - bytesBefore) / events;
    state.counters["megabytes_written"] = static_cast<double>(run.BytesWritten() - bytesBefore) / (1024.0 * 1024.0);
}
BENCHMARK(BM_CustomEventsToFourDesktopAdapters)->Iterations(Events)->Unit(benchmark::kMicrosecond);

}  // namespace

TINTORA_BENCHMARK_MAIN()
