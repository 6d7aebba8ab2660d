#pragma once
// A files loader on a stepped loop, with a temporary persistent folder and a loopback HTTP
// server that counts the requests of each path. Configs come from the test asset
// tests/core/data/ServiceConfigs/FilesLoadService.json, overwritten by the JSON a test gives.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "core/files/FilesLoadService.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Resources.h"
#include "engine/tasks/Task.h"
#include "support/FakeRemoteConfigManager.h"
#include "support/LoopbackHttpServer.h"
#include "support/SteppedLoop.h"
#include "support/TestPaths.h"
#include "support/WebSteppedLoop.h"

namespace FilesLoaderTests {

using Tintora::Core::Files::FileBytes;
using Tintora::Core::Files::FilesLoadService;

// Real-time bound on waiting for the loopback server; only reached when something is wrong.
constexpr double MaxRealWaitSeconds = 20.0;
constexpr double FrameSeconds = 0.05;
constexpr size_t SmallDownloadLimit = 1000;
constexpr const char* RemoteVariable = "files_loader_tests";

inline FileBytes Bytes(std::string_view text) { return {text.begin(), text.end()}; }
inline std::string Text(const FileBytes& bytes) { return {bytes.begin(), bytes.end()}; }

// Counts the renames onto a file name (the last step of every atomic write) and can make
// writes fail as on a full disk. Used from the cache worker's thread too.
class RecordingFileOps final : public Engine::PosixFileOps {
public:
    std::atomic<int> databaseWrites = 0;
    std::atomic<int> failNextWrites = 0;

    ssize_t Write(int fd, const void* data, size_t size) override {
        if (failNextWrites.load() > 0) {
            --failNextWrites;
            errno = ENOSPC;
            return -1;
        }
        return PosixFileOps::Write(fd, data, size);
    }
    int Rename(const char* from, const char* to) override {
        if (std::string_view(to).ends_with("/Cache/database")) ++databaseWrites;
        return PosixFileOps::Rename(from, to);
    }
};

class FilesLoaderTest : public ::testing::Test {
protected:
    FilesLoaderTest() {
        Engine::PersistentFolder::Set(temp.Path() / "data");
        Engine::Resources::SetRoot(TINTORA_SOURCE_DIR "/tests/core/data");
        ServeTestFiles();
        server.Start();
        remote = &frames.Create("Remote").AddComponent<Tintora::Core::FakeRemoteConfigManager>();
        remote->Load();
        Tintora::Core::ServiceLocator::Bind<Tintora::Core::IRemoteConfigManager>(remote);
    }
    ~FilesLoaderTest() override {
        server.Stop();
        Engine::Resources::SetRoot(TINTORA_ASSETS_DIR);
    }

    // Bodies served at "/files/<name>", counted per path. "/missing" 404, "/broken" 500,
    // "/dropped" cuts the body short, "/big" is over SmallDownloadLimit, "/slow" answers late.
    void ServeTestFiles() {
        auto& http = server.Http();
        http.Get(R"(/files/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            Count(request.path);
            const std::string name = request.matches[1];
            auto served = ServedBody(name);
            response.set_content(served, "application/octet-stream");
        });
        http.Get("/missing.*", [this](const httplib::Request& request, httplib::Response& response) {
            Count(request.path);
            response.status = 404;
            response.set_content("no such file", "text/plain");
        });
        http.Get("/broken", [this](const httplib::Request& request, httplib::Response& response) {
            Count(request.path);
            response.status = 500;
            response.set_content("server error page", "text/plain");
        });
        http.Get("/dropped", [this](const httplib::Request& request, httplib::Response& response) {
            Count(request.path);
            response.set_content_provider(
                SmallDownloadLimit / 2, "application/octet-stream", [](size_t, size_t, httplib::DataSink& sink) {
                    sink.write("partial", 7);
                    return false;  // closes the connection before the announced length
                });
        });
        http.Get("/big", [this](const httplib::Request& request, httplib::Response& response) {
            Count(request.path);
            response.set_content(std::string(SmallDownloadLimit + 1, 'b'), "application/octet-stream");
        });
        http.Get("/slow", [this](const httplib::Request& request, httplib::Response& response) {
            Count(request.path);
            server.SleepUnlessStopping(MaxRealWaitSeconds);
            response.set_content("late", "text/plain");
        });
    }

    // The body of "/files/<name>": set by the test, else "content of <name>".
    std::string ServedBody(const std::string& name) {
        std::lock_guard lock(_mutex);
        auto found = _bodies.find(name);
        return found == _bodies.end() ? "content of " + name : found->second;
    }
    void SetBody(const std::string& name, std::string body) {
        std::lock_guard lock(_mutex);
        _bodies[name] = std::move(body);
    }
    void Count(const std::string& path) { _requests.Count(path); }
    int Requests(const std::string& path) { return _requests.Requests(path); }
    int AllRequests() { return _requests.AllRequests(); }

    // A loaded service; configJson overwrites the test asset's fields.
    FilesLoadService& LoadService(const std::string& configJson = "{}") {
        remote->SetValue(RemoteVariable, configJson);
        auto& service = frames.Create("FilesLoader").AddComponent<FilesLoadService>();
        service.MarkAsLoadedByLoader();
        Tintora::Core::ServiceLocator::ResolveServicesInComponent(service, false);
        service.Load();
        return service;
    }

    void StepFrame(double seconds = FrameSeconds) { frames.StepFrame(seconds); }
    template <class T>
    bool RunUntilDone(const Engine::Task<T>& task) {
        return frames.RunUntilDone(task);
    }
    void RunFor(double seconds) { frames.RunFor(seconds); }
    template <class Condition>
    bool RunUntil(Condition condition) {
        return frames.RunUntil(condition);
    }
    double Now() const { return frames.Now(); }
    std::chrono::steady_clock::time_point RealDeadline() const { return frames.RealDeadline(); }

    std::string Url(const std::string& path) const { return server.Url(path); }
    std::filesystem::path CacheFolder() const { return temp.Path() / "data" / "Cache"; }
    std::filesystem::path DatabasePath() const { return CacheFolder() / "database"; }
    std::string DatabaseText() const {
        auto read = Engine::Files::ReadText(DatabasePath());
        return read ? read.value : "(no database)";
    }

    TestSupport::TempDir temp;
    TestSupport::LoopbackHttpServer server;
    TestSupport::WebSteppedLoop frames{FrameSeconds, MaxRealWaitSeconds};
    Engine::LogCapture log;
    Tintora::Core::FakeRemoteConfigManager* remote = nullptr;

private:
    std::mutex _mutex;
    TestSupport::RequestCounter _requests;
    std::map<std::string, std::string> _bodies;
};

// Records what a fetch called back.
template <class T>
struct Callbacks {
    int successes = 0;
    int failures = 0;
    T lastObject{};
    std::function<void(const T&)> Success() {
        return [this](const T& object) {
            ++successes;
            lastObject = object;
        };
    }
    std::function<void()> Failed() {
        return [this] { ++failures; };
    }
};

}  // namespace FilesLoaderTests
