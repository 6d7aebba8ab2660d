// Opening a bundled 2048 x 2048 picture (packed by the build into <build>/cdn) through the content
// load service: from the device folder ("content/<id>" in the persistent folder, read as
// file://) and from a loopback HTTP CDN, each timed from the load's start to the content being
// registered, next to reading and decoding the picture's PNG files alone in the same run.
// Frames are stepped as fast as they run; "frames" counts the frames a load took.

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "BenchMain.h"
#include "content/ContentLoadService.h"
#include "core/files/FilesLoadService.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/RunContext.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Clock.h"
#include "support/FakeRemoteConfigManager.h"

namespace {

using Tintora::ContentApp::Content;
using Tintora::ContentApp::ContentLoadService;
using Tintora::ContentApp::ContentManifest;
using Tintora::ContentApp::FileProperties;
using Tintora::Core::Files::FilesLoadService;

constexpr const char* PictureId = "animal_cat";
constexpr double FrameSeconds = 1.0 / 60.0;

std::filesystem::path PackedPicture() { return std::filesystem::path(TINTORA_BUILD_DIR) / "cdn" / PictureId; }

class Picture final : public Content {
public:
    using Content::Content;
    float GetProgress() const override { return 0.0f; }
};

// The packed CDN folder served over loopback HTTP at "/cdn/<id>/<file>".
class CdnServer {
public:
    explicit CdnServer(std::filesystem::path cdn) : _cdn(std::move(cdn)) {
        _server.Get(R"(/cdn/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            const auto body = Engine::Files::ReadBytes(_cdn / std::string(request.matches[1]));
            if (!body) {
                response.status = 404;
                return;
            }
            response.set_content(std::string(body.value.begin(), body.value.end()), "application/octet-stream");
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        if (_port <= 0) throw std::runtime_error("no loopback port");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~CdnServer() {
        _server.stop();
        _thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

private:
    std::filesystem::path _cdn;
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
};

// A run with the files loader and the content load service on a fresh persistent folder.
struct ContentWorld {
    // First, so that it is made before and destroyed after everything of the run.
    Engine::RunContext run;

    ContentWorld() {
        Engine::Log::SetStderrEnabled(false);
        Engine::Resources::SetRoot(TINTORA_SOURCE_DIR "/assets");
        folder = std::filesystem::temp_directory_path() / ("tintora-bench-content-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        Engine::PersistentFolder::Set(folder);
        Engine::Scene& scene = loop.Scenes().ActiveScene();
        auto& remote = scene.CreateObject("Remote").AddComponent<Tintora::Core::FakeRemoteConfigManager>();
        remote.Load();
        Tintora::Core::ServiceLocator::Bind<Tintora::Core::IRemoteConfigManager>(&remote);
        files = &scene.CreateObject("FilesLoader").AddComponent<FilesLoadService>();
        Start(*files);
        contents = &scene.CreateObject("ContentLoadService").AddComponent<ContentLoadService>();
        Start(*contents);
    }
    ~ContentWorld() { std::filesystem::remove_all(folder); }

    template <class Service>
    static void Start(Service& service) {
        service.MarkAsLoadedByLoader();
        Tintora::Core::ServiceLocator::BindServicesFromComponent(service);
        Tintora::Core::ServiceLocator::ResolveServicesInComponent(service, true);
        service.Load();
    }

    // Loads the picture, stepping frames until the load ends; the seconds it took.
    double OpenPicture(benchmark::State& state, const std::string& base) {
        const auto start = std::chrono::steady_clock::now();
        Engine::Task<std::shared_ptr<Picture>> load = contents->LoadContentAsync<Picture>(PictureId, nullptr, base);
        while (!load.IsCompleted()) {
            clock.AdvanceSeconds(FrameSeconds);
            loop.RunFrame();
            ++frames;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const std::shared_ptr<Picture> picture = load.Result();
        if (!picture || !picture->GetTexture("segments.png")) {
            state.SkipWithError("the picture did not load");
            return seconds;
        }
        contents->UnloadContent(picture.get());
        return seconds;
    }

    std::filesystem::path folder;
    Engine::SteppedClock clock;
    Engine::Loop loop{clock};
    FilesLoadService* files = nullptr;
    ContentLoadService* contents = nullptr;
    int64_t frames = 0;
};

bool HavePicture(benchmark::State& state) {
    if (Engine::Files::Exists(PackedPicture() / "manifest")) return true;
    state.SkipWithError("no packed picture: build the bundled pictures first (scripts/bench builds them)");
    return false;
}

void ReportFrames(benchmark::State& state, const ContentWorld& world) {
    state.counters["frames"] = benchmark::Counter(static_cast<double>(world.frames), benchmark::Counter::kAvgIterations);
}

// Reading and decoding the picture's PNG files (its Texture entries), nothing else.
void BM_DecodePictureFilesAlone(benchmark::State& state) {
    if (!HavePicture(state)) return;
    Engine::RunContext run;
    const auto manifest =
        ContentManifest::FromText(Engine::Files::ReadText(PackedPicture() / "manifest").value, 0);
    if (!manifest) {
        state.SkipWithError("the packed manifest does not read");
        return;
    }
    std::vector<std::string> pngs;
    for (const FileProperties& file : manifest.manifest->FilesList()) {
        if (file.Format == FileProperties::FileFormat::Texture) pngs.push_back(file.FileName);
    }
    for (auto _ : state) {
        for (const std::string& name : pngs) {
            const auto bytes = Engine::Files::ReadBytes(PackedPicture() / name);
            auto texture = Engine::Texture2D::FromImageBytes(bytes.value, name);
            if (!texture) state.SkipWithError("a PNG does not decode");
            benchmark::DoNotOptimize(texture);
        }
    }
    state.counters["pngs"] = static_cast<double>(pngs.size());
}
BENCHMARK(BM_DecodePictureFilesAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

// The picture's device copy, read as file:// by the files loader.
void BM_OpenPictureFromDeviceFolder(benchmark::State& state) {
    if (!HavePicture(state)) return;
    ContentWorld world;
    const std::filesystem::path device = world.folder / "content" / PictureId;
    std::filesystem::create_directories(device.parent_path());
    std::filesystem::copy(PackedPicture(), device, std::filesystem::copy_options::recursive);
    for (auto _ : state) state.SetIterationTime(world.OpenPicture(state, ""));
    ReportFrames(state, world);
}
BENCHMARK(BM_OpenPictureFromDeviceFolder)->Unit(benchmark::kMillisecond)->UseManualTime();

// The picture from a loopback HTTP CDN; content files bypass the download cache.
void BM_OpenPictureFromLoopbackCdn(benchmark::State& state) {
    if (!HavePicture(state)) return;
    CdnServer server(PackedPicture().parent_path());
    ContentWorld world;
    const std::string base = server.Url("/cdn");
    for (auto _ : state) state.SetIterationTime(world.OpenPicture(state, base));
    ReportFrames(state, world);
}
BENCHMARK(BM_OpenPictureFromLoopbackCdn)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

TINTORA_BENCHMARK_MAIN();
