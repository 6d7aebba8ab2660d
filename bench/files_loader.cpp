// The files loader against a loopback HTTP server: a cache hit (existence check, then the
// cached file read back through the same request path as downloads) next to a miss (the same
// 200 KB fetched from the server), and 100 concurrent 100 KB downloads while the main thread
// keeps stepping frames ("frames" counts the frames stepped until all of them finished).

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

#include "BenchMain.h"
#include "core/files/FilesLoadService.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/RunContext.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/io/PersistentFolder.h"
#include "engine/time/Clock.h"

namespace {

using Tintora::Core::Files::FileBytes;
using Tintora::Core::Files::FilesLoadService;

constexpr size_t LargeFileBytes = 200 * 1024;
constexpr size_t SmallFileBytes = 100 * 1024;
constexpr int ConcurrentFetches = 100;
constexpr size_t ServerThreads = ConcurrentFetches + 8;
constexpr int ListenBacklog = 256;
constexpr double FrameSeconds = 1.0 / 60.0;
constexpr const char* CacheGroup = "bench";

class LoopbackServer {
public:
    LoopbackServer() {
        // One server thread per concurrent download: the default pool holds each kept-alive
        // connection for seconds, which would measure the server's queue instead of the loader.
        _server.new_task_queue = [] { return new httplib::ThreadPool(ServerThreads); };
        _server.Get(R"(/large/(\d+))", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(LargeFileBytes, 'L'), "application/octet-stream");
        });
        _server.Get(R"(/small/(\d+))", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(SmallFileBytes, 's'), "application/octet-stream");
        });
        // The library listens with a backlog of 5, so a burst of connections would wait for
        // SYN retries; listening again on the same socket raises the backlog (Linux).
        _server.set_socket_options([this](socket_t socket) {
            int yes = 1;
            ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
            _socket = socket;
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        if (_port <= 0 || ::listen(_socket, ListenBacklog) != 0) throw std::runtime_error("no loopback port");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        _server.stop();
        _thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    socket_t _socket = -1;
};

// A loop with a loaded files loader on a fresh persistent folder.
struct LoaderWorld {
    // First, so that it is made before and destroyed after everything of the run.
    Engine::RunContext run;

    LoaderWorld() {
        Engine::Log::SetStderrEnabled(false);
        folder = std::filesystem::temp_directory_path() / ("tintora-bench-files-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        Engine::PersistentFolder::Set(folder);
        loader = &loop.Scenes().ActiveScene().CreateObject("FilesLoader").AddComponent<FilesLoadService>();
        loader->MarkAsLoadedByLoader();
        loader->Load();
    }
    ~LoaderWorld() {
        Engine::Destroy(loader->GameObject());
        Step();
        std::filesystem::remove_all(folder);
    }
    void Step() {
        clock.AdvanceSeconds(FrameSeconds);
        loop.RunFrame();
        ++frames;
    }
    template <class T>
    void StepUntilDone(const std::vector<Engine::Task<T>>& tasks) {
        for (const auto& task : tasks) {
            while (!task.IsCompleted()) Step();
        }
    }

    std::filesystem::path folder;
    Engine::SteppedClock clock;
    Engine::Loop loop{clock};
    FilesLoadService* loader = nullptr;
    int64_t frames = 0;
};

void CheckFetched(benchmark::State& state, const std::optional<FileBytes>& bytes, size_t size) {
    if (!bytes || bytes->size() != size) state.SkipWithError("a fetch failed");
}

// One fetch of a 200 KB file per iteration, stepping frames until it is done.
template <class NextUrl>
void FetchLargeFileEachIteration(benchmark::State& state, LoaderWorld& world, NextUrl nextUrl) {
    world.frames = 0;
    for (auto _ : state) {
        std::vector<Engine::Task<std::optional<FileBytes>>> fetch{
            world.loader->GetFileFromUrl(nextUrl(), CacheGroup, nullptr, nullptr, nullptr)};
        world.StepUntilDone(fetch);
        CheckFetched(state, fetch[0].Result(), LargeFileBytes);
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(world.frames), benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * LargeFileBytes));
}

void BM_CacheHit(benchmark::State& state) {
    LoopbackServer server;
    LoaderWorld world;
    const std::string url = server.Url("/large/1");
    world.loader->WriteToCache(url, CacheGroup, FileBytes(LargeFileBytes, 'L'));
    world.loader->WaitForCacheTasks();
    FetchLargeFileEachIteration(state, world, [&] { return url; });
}
BENCHMARK(BM_CacheHit)->Unit(benchmark::kMicrosecond);

void BM_CacheMiss(benchmark::State& state) {
    LoopbackServer server;
    LoaderWorld world;
    int64_t next = 0;
    // A new address each time, so every fetch misses and downloads (and is then cached).
    FetchLargeFileEachIteration(state, world, [&] { return server.Url("/large/" + std::to_string(next++)); });
    world.loader->WaitForCacheTasks();
}
BENCHMARK(BM_CacheMiss)->Unit(benchmark::kMicrosecond);

void BM_ConcurrentDownloads(benchmark::State& state) {
    LoopbackServer server;
    LoaderWorld world;
    int64_t next = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        const int64_t framesBefore = world.frames;
        std::vector<Engine::Task<std::optional<FileBytes>>> fetches;
        for (int i = 0; i < ConcurrentFetches; ++i) {
            fetches.push_back(world.loader->GetFileFromUrl(server.Url("/small/" + std::to_string(next++)), "",
                                                           nullptr, nullptr, nullptr));
        }
        world.StepUntilDone(fetches);
        frames += world.frames - framesBefore;
        for (const auto& fetch : fetches) CheckFetched(state, fetch.Result(), SmallFileBytes);
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * ConcurrentFetches * SmallFileBytes));
}
BENCHMARK(BM_ConcurrentDownloads)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

TINTORA_BENCHMARK_MAIN()
