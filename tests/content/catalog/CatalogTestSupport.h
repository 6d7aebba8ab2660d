/*
 * Brings up a catalogue service the way the game does and lets a test control what it meets. The
 * constructor starts a run, AddNeighbours supplies the services around the catalogue, the JSON
 * builders and WriteAsset supply its files, and LoadCatalog writes the configuration, resolves the
 * service and steps frames until it is loaded; calls must come in that order. Restart swaps the
 * run while files, save document and clock time carry over, so neighbours and catalogue have to be
 * made again. The server's handlers run on threads of their own and read the answers a test sets
 * through a map guarded by a mutex.
 */
#pragma once
// Shared by the catalogue tests: each launch of the game is a run of its own (a fresh run
// context and loop) over one temporary asset folder, one persistent folder and one stored save
// document, with a stand-in for the user info (the install date), the real content load service
// over the device copies of pictures that a test makes, and, when asked for, a real files loader
// and a loopback catalogue server. Local time is UTC.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/ContentLoadService.h"
#include "content/catalog/ContentCatalogMonolithService.h"
#include "content/catalog/SdnContentCatalogService.h"
#include "core/files/FilesLoadService.h"
#include "core/services/Service.h"
#include "core/services/ServiceLocator.h"
#include "core/user/IUserInfoService.h"
#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Resources.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "support/FakeSaveService.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestPaths.h"
#include "support/WebSteppedLoop.h"

namespace Tintora::ContentTests {

using ContentApp::ContentCatalogMonolithService;
using ContentApp::ContentInfo;
using ContentApp::ContentInfoList;
using ContentApp::SdnContentCatalogService;

// Fixed answers, except for the install date, which AddNeighbours copies in from the fixture. The
// previous launch date is the install date as well.
class FakeUserInfo final : public Core::Service, public Core::IUserInfoService {
    TINTORA_LOCATOR_CLASS(Tintora::ContentTests::FakeUserInfo)
    TINTORA_SERVICE_BIND(Tintora::Core::IUserInfoService)
public:
    bool IsFirstLaunch() const override { return false; }
    Engine::DateTime InstallDate() override { return installDate; }
    Engine::DateTime PreviousLaunchDate() const override { return installDate; }
    int PlayingDaysCount() const override { return 1; }
    int SessionCount() const override { return 0; }
    const std::string& DeepLink() const override { return _empty; }
    void SetDeepLink(std::string) override {}
    const std::string& PlayerName() const override { return _empty; }
    void SetPlayerName(std::string) override {}
    std::string UserID() override { return "user"; }
    bool IsNewPlayer() override { return false; }

    Engine::DateTime installDate;

private:
    // The getters return references, so they need a string that lives as long as the service.
    std::string _empty;
};

// A picture object of a catalogue file: {"ID":"<id>"<extra>}.
inline std::string Picture(const std::string& id, const std::string& extra = "") {
    // The extra text is pasted in as it is and must start with its own comma: Picture("a",
    // R"(,"BlockedAd":true)") gives {"ID":"a","BlockedAd":true}. The ID isn't escaped either,
    // which lets a test pass JSON escapes or broken input.
    return "{\"ID\":\"" + id + "\"" + extra + "}";
}
inline std::string Joined(const std::vector<std::string>& parts) {
    std::string joined;
    // The comma goes before each part but the first, so an empty list gives an empty text and the
    // brackets around it remain valid JSON.
    for (size_t i = 0; i < parts.size(); ++i) joined += (i ? "," : "") + parts[i];
    return joined;
}
inline std::string CatalogText(int version, const std::vector<std::string>& pictures) {
    // The pictures go in as raw text, so an entry may be something other than an object, such as
    // 17.
    return "{\"Version\":" + std::to_string(version) + ",\"Content\":[" + Joined(pictures) + "]}";
}
// {"ID":"<id>","ContentIDs":[...]}.
inline std::string Chunk(const std::string& id, const std::vector<std::string>& ids) {
    std::vector<std::string> quoted;
    for (const std::string& entry : ids) quoted.push_back("\"" + entry + "\"");
    return "{\"ID\":\"" + id + "\",\"ChunkType\":0,\"ContentIDs\":[" + Joined(quoted) + "]}";
}
inline std::string ChunksText(int version, const std::vector<std::string>& chunks) {
    return "{\"Version\":" + std::to_string(version) + ",\"Chunks\":[" + Joined(chunks) + "]}";
}
// A JSON array of strings.
inline std::string Ids(const std::vector<std::string>& ids) {
    std::vector<std::string> quoted;
    for (const std::string& entry : ids) quoted.push_back("\"" + entry + "\"");
    return "[" + Joined(quoted) + "]";
}

inline std::vector<std::string> IdsOf(const ContentInfoList& list) {
    std::vector<std::string> ids;
    // A null entry shows up as a marker in the comparison instead of crashing the test.
    for (const ContentInfo* entry : list) ids.push_back(entry ? entry->ID : "(empty)");
    return ids;
}
inline std::vector<std::string> IdsOf(const std::optional<ContentInfoList>& list) {
    // Keeps "no list at all" apart from an empty list, which would otherwise look the same in a
    // matcher.
    return list ? IdsOf(*list) : std::vector<std::string>{"(nothing)"};
}

class CatalogTest : public ::testing::Test {
protected:
    CatalogTest() {
        Engine::Files::CreateDirectories(AssetsFolder());
        StartRun();
    }
    ~CatalogTest() override {
        // Stop the server first: the mutex, the answers and the counter its handlers use are
        // declared after it, so they are destroyed before it.
        server.Stop();
        EndRun();
    }

    // ---- launches ----

    // A new run of the game: the services of the last one are gone, the files and the save stay.
    void Restart() {
        EndRun();
        StartRun();
    }

    // Because local time is UTC here, the local ticks can be set as UTC ticks without conversion.
    void SetLocalNow(const Engine::DateTime& local) { _world->clock.SetUtcNowTicks(local.Ticks()); }
    Engine::DateTime LocalNow() const { return Engine::DateTime::Now(); }

    // The stand-ins a catalogue service finds in the locator.
    void AddNeighbours(bool withSaveService = true) {
        // Without a save service the pointer stays null, and the binding further down is skipped.
        if (withSaveService) {
            save = &Create("Save").AddComponent<CoreTests::FakeSaveService>();
            // The document has to be attached before Load, so that the save starts from what
            // earlier launches stored.
            save->UseDocument(document);
            save->Load();
        }
        userInfo = &Create("UserInfo").AddComponent<FakeUserInfo>();
        userInfo->installDate = installDate;
        Core::ServiceLocator::BindServicesFromComponent(*userInfo);
        if (save) Core::ServiceLocator::BindServicesFromComponent(*save);
        contentLoad = &Create("ContentLoadService").AddComponent<ContentApp::ContentLoadService>();
        contentLoad->MarkAsLoadedByLoader();
        Core::ServiceLocator::BindServicesFromComponent(*contentLoad);
        contentLoad->Load();
    }

    // ---- device copies: "content/<id>" with a manifest written minutesAgo ----

    std::filesystem::path DeviceFolder(const std::string& id) const { return DataFolder() / "content" / id; }
    // Makes a copy that is started but not completed: a manifest with an empty file list and no
    // completed marker.
    void StartPicture(const std::string& id, int minutesAgo = 60) {
        ASSERT_TRUE(Engine::Files::CreateDirectories(DeviceFolder(id)));
        const std::filesystem::path manifest = DeviceFolder(id) / "manifest";
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(manifest, R"({"_version":1,"_filesList":[]})"));
        // Must follow the write, which sets the file's time to now.
        PlayAgo(id, minutesAgo);
    }
    // Marks the picture as last played minutesAgo (its manifest's write time).
    void PlayAgo(const std::string& id, int minutesAgo) {
        // Uses the file system's own clock, as last_write_time takes its time points. The manifest
        // has to exist already, because this overload throws if it doesn't.
        const auto at = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(minutesAgo);
        std::filesystem::last_write_time(DeviceFolder(id) / "manifest", at);
    }
    void FinishPicture(const std::string& id, int minutesAgo = 60) {
        StartPicture(id, minutesAgo);
        // The marker is a separate file, so writing it leaves the manifest's play time as
        // StartPicture set it.
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(DeviceFolder(id) / "completed", "done"));
    }
    // Not part of AddNeighbours, so a test that skips this call runs without a files loader. Call
    // it before LoadCatalog, which resolves the catalogue's services.
    void AddFilesLoader() {
        filesLoader = &Create("FilesLoader").AddComponent<Core::Files::FilesLoadService>();
        filesLoader->MarkAsLoadedByLoader();
        Core::ServiceLocator::BindServicesFromComponent(*filesLoader);
        filesLoader->Load();
    }

    // The service bound, resolved and loaded as the loader does; waits until it reports loaded.
    template <class TService>
    TService& LoadCatalog(const std::string& configJson, const std::string& objectName = "Catalog") {
        // The file is named after the service's class, for example
        // ServiceConfigs/SdnContentCatalogService.json, and is written before the service is
        // created.
        WriteAsset("ServiceConfigs/" + ServiceClassName<TService>() + ".json", configJson);
        auto& service = Create(objectName).template AddComponent<TService>();
        service.MarkAsLoadedByLoader();
        Core::ServiceLocator::BindServicesFromComponent(service);
        Core::ServiceLocator::ResolveServicesInComponent(service, false);
        // The last point at which a fixture can change the service: its dependencies are resolved,
        // but Load hasn't run. The argument's type picks the overload.
        BeforeLoad(service);
        service.Load();
        // Loading may take several frames, so the loop is stepped until it ends. This is an
        // expectation because an ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(RunUntil([&] { return service.IsLoaded(); })) << "the catalogue did not report loaded";
        return service;
    }
    SdnContentCatalogService& LoadSdn(const std::string& configJson) {
        return LoadCatalog<SdnContentCatalogService>(configJson);
    }
    ContentCatalogMonolithService& LoadMonolith(const std::string& configJson) {
        return LoadCatalog<ContentCatalogMonolithService>(configJson);
    }

    // ---- files ----

    std::filesystem::path AssetsFolder() const { return temp.Path() / "assets"; }
    std::filesystem::path DataFolder() const { return temp.Path() / "data"; }
    std::filesystem::path LocalCopy(const std::string& part) const { return DataFolder() / "Catalog" / part; }
    void WriteAsset(const std::string& relativePath, const std::string& text) {
        const std::filesystem::path path = AssetsFolder() / relativePath;
        // Parts such as "Catalog/catalog.json" lie in subfolders that may not exist yet.
        Engine::Files::CreateDirectories(path.parent_path());
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(path, text));
        Engine::Resources::SetRoot(AssetsFolder());  // drops what an earlier read kept
    }
    void WriteLocalCopy(const std::string& part, const std::string& text) {
        Engine::Files::CreateDirectories(LocalCopy(part).parent_path());
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(LocalCopy(part), text));
    }
    std::string ReadLocalCopy(const std::string& part) const {
        const auto read = Engine::Files::ReadText(LocalCopy(part));
        // A failed read gives a marker, so a missing copy differs from an empty one.
        return read ? read.value : "(no file)";
    }

    // ---- the loopback catalogue server: "/catalog/<name>" ----

    enum class Answer { Body, Missing, ServerError, Truncated, Slow };
    // How the server answers one name. A default one is a successful answer with an empty body; a
    // name that was never served gets Missing.
    struct Served {
        Answer answer = Answer::Body;
        std::string body;
    };
    // May be called while the server is running; the next request for that name gets the new
    // answer.
    void Serve(const std::string& name, Served served) {
        std::lock_guard lock(_mutex);
        _served[name] = std::move(served);
    }
    void StartServer() {
        server.Http().Get(R"(/catalog/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            // Counted before the answer is chosen, so requests that end in an error or a cut
            // connection count too.
            _requests.Count(request.matches[1]);
            Served served;
            {
                // The answer is copied under the lock and sent after it is released, so a slow
                // answer holds up neither Serve nor other requests.
                std::lock_guard lock(_mutex);
                const auto found = _served.find(request.matches[1]);
                if (found != _served.end()) served = found->second;
                else served.answer = Answer::Missing;
            }
            switch (served.answer) {
                case Answer::Body:
                    response.set_content(served.body, "application/json");
                    break;
                case Answer::Missing:
                    response.status = 404;
                    response.set_content("no such file", "text/plain");
                    break;
                case Answer::ServerError:
                    response.status = 500;
                    // Errors carry a body as well, so a client that ignored the status would take
                    // this text for a file.
                    response.set_content("server error page", "text/plain");
                    break;
                case Answer::Truncated: {
                    const std::string body = served.body;
                    // Announces the full length but sends only half, say 50 of 100 bytes. The
                    // provider runs after the handler has returned, so it captures its own copy of
                    // the body.
                    response.set_content_provider(body.size(), "application/json",
                                                  [body](size_t, size_t, httplib::DataSink& sink) {
                                                      sink.write(body.data(), body.size() / 2);
                                                      return false;  // closes before the announced length
                                                  });
                    break;
                }
                case Answer::Slow:
                    server.SleepUnlessStopping(SlowAnswerSeconds);
                    response.set_content(served.body, "application/json");
                    break;
            }
        });
        server.Start();
    }
    // Matches the route in StartServer; a file's address is this, a slash and the name given to
    // Serve.
    std::string StorageUrl() const { return server.Url("/catalog"); }
    int Requests(const std::string& name) { return _requests.Requests(name); }

    // ---- frames ----

    void StepFrame() { _world->StepFrame(); }
    template <class Condition>
    bool RunUntil(Condition condition) {
        return _world->RunUntil(condition);
    }
    template <class T>
    bool RunUntilDone(const Engine::Task<T>& task) {
        return _world->RunUntilDone(task);
    }

    Engine::SceneObject& Create(const std::string& name) { return _world->Create(name); }
    Engine::Loop& Loop() { return _world->loop; }

    static constexpr double SlowAnswerSeconds = 0.3;

    // Declared first and so destroyed last, once everything that may still use its files is gone.
    TestSupport::TempDir temp;
    TestSupport::LoopbackHttpServer server;
    // Belongs to the fixture and not to a run, which is how saved data outlives Restart.
    CoreTests::FakeSaveDocument document;
    // Every launch's install date.
    Engine::DateTime installDate{2025, 1, 20, 15, 0, 0};
    Engine::LogCapture log;

    // These point to components of the current run and are not owned here. StartRun sets them back
    // to null, so after a restart they stay null until the matching Add call.
    CoreTests::FakeSaveService* save = nullptr;
    FakeUserInfo* userInfo = nullptr;
    ContentApp::ContentLoadService* contentLoad = nullptr;
    Core::Files::FilesLoadService* filesLoader = nullptr;

private:
    template <class TService>
    static std::string ServiceClassName() {
        // Any type other than the first gets the monolith's name, so a third service needs a
        // branch of its own.
        if constexpr (std::is_same_v<TService, SdnContentCatalogService>) {
            return "SdnContentCatalogService";
        } else {
            return "ContentCatalogMonolithService";
        }
    }
    // A hook for the fixtures that set a service up before its load.
    virtual void BeforeLoad(SdnContentCatalogService&) {}
    // Private but still overridable: a derived fixture replaces it, while only LoadCatalog calls
    // it.
    virtual void BeforeLoad(ContentCatalogMonolithService&) {}

    void StartRun() {
        _run.emplace();
        Engine::PersistentFolder::Set(DataFolder());
        Engine::Resources::SetRoot(AssetsFolder());
        _world = std::make_unique<TestSupport::WebSteppedLoop>();
        // Makes the new world's clock the current one, the one DateTime::Now reads.
        _clockScope.emplace(_world->clock);
        // The first launch starts at 16:00, an hour after the default install date; a later one
        // goes on from the time at which the last run ended.
        const Engine::DateTime now = _lastNow.value_or(Engine::DateTime(2025, 1, 20, 16, 0, 0));
        _world->clock.SetUtcNowTicks(now.Ticks());
        save = nullptr;
        userInfo = nullptr;
        contentLoad = nullptr;
        filesLoader = nullptr;
    }
    void EndRun() {
        // Read before the world goes, because the clock belongs to it.
        if (_world) _lastNow = Engine::DateTime::Now();
        _world.reset();
        _clockScope.reset();
        // The temporary folder disappears with the fixture, so the root goes back to the real
        // assets for whatever test runs next in this process.
        Engine::Resources::SetRoot(TINTORA_ASSETS_DIR);
        _run.reset();
    }

    std::optional<Engine::RunContext> _run;
    std::unique_ptr<TestSupport::WebSteppedLoop> _world;
    std::optional<Engine::ScopedCurrentClock> _clockScope;
    std::optional<Engine::DateTime> _lastNow;
    // Guards _served, which the test writes and the server's threads read.
    std::mutex _mutex;
    std::map<std::string, Served> _served;
    TestSupport::RequestCounter _requests;
};

}  // namespace Tintora::ContentTests
