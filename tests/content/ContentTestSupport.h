/*
 * Sets up a content load service end to end in one process, so a test can publish a picture, load
 * it and then check files, requests, events and log. PackedPicture writes a picture into the CDN
 * folder, the fixture's HTTP handler serves it from there in the mode chosen for its path, and the
 * service puts its copies under the separate data folder. The fixture's constructor prepares the
 * folders, server and neighbouring services; a test then calls LoadService, which must come before
 * any load. Frames advance only when a test steps them, while the server answers on its own
 * threads, so the serving modes they share sit behind a mutex.
 */
#pragma once
// The content load service on a stepped loop with a temporary persistent folder, the real files
// loader, and a loopback HTTP server that serves a CDN folder of packed pictures at "/cdn/...".
// Each served file can be made missing (404), broken (500), cut short, slow or not JSON. The
// popups manager and the screen service are recorders: tests check what was asked of them.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "content/ContentLoadService.h"
#include "core/files/FilesLoadService.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/image/Image.h"
#include "engine/image/ImageCodecs.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Resources.h"
#include "support/FakeRemoteConfigManager.h"
#include "support/LoopbackHttpServer.h"
#include "support/RecordingPopups.h"
#include "support/TestPaths.h"
#include "support/WebSteppedLoop.h"
#include "ui/popups/IPopupsManager.h"
#include "support/RecordingScreens.h"
#include "ui/screens/IScreenService.h"

namespace ContentTests {

using Tintora::ContentApp::Content;
using Tintora::ContentApp::ContentLoadService;
using Tintora::ContentApp::ContentManifest;
using Tintora::ContentApp::ContentPtr;
using Tintora::ContentApp::FileBytes;
using Tintora::ContentApp::FileProperties;
using Tintora::ContentApp::TexturePtr;
using Format = FileProperties::FileFormat;
using Priority = FileProperties::DownloadPriority;

// Real-time bound on waiting for the loopback server; only reached when something is wrong.
constexpr double MaxRealWaitSeconds = 30.0;
constexpr double FrameSeconds = 0.05;
// The remote config key under which LoadService stores the service's JSON before the service
// loads.
constexpr const char* RemoteVariable = "content_load_tests";
constexpr const char* PictureId = "animal_test";
// The default side of the packed images. Tests pass another side when the size has to show which
// copy was loaded.
constexpr int PictureSide = 8;

inline FileBytes Bytes(std::string_view text) { return {text.begin(), text.end()}; }
inline std::string Text(const FileBytes& bytes) { return {bytes.begin(), bytes.end()}; }

// The colour-by-number picture of these tests: a content with the category the handler sets,
// the two progress files the colouring saves, and a "meta" that must be a JSON object.
class TestPicture : public Content {
public:
    using Content::Content;
    float GetProgress() const override { return 0.25f; }
    // Both are critical and flagged as progress files. PackedPicture's manifest doesn't list them,
    // since they come from the player's colouring and not from the CDN.
    std::vector<FileProperties> ProgressFiles() const override {
        return {{"progressmeta", FileProperties::FileFormat::Binary, FileProperties::DownloadPriority::Critical, true},
                {"progress.png", FileProperties::FileFormat::Texture, FileProperties::DownloadPriority::Critical, true}};
    }
    // An empty answer accepts the file and any other text is the reason for refusing it. Only
    // "meta" is looked at. Parsing runs with exceptions off, so broken JSON gives a discarded
    // value that is no object: "{oops" and the valid "[1]" are refused with the same text.
    std::string CheckFileBytes(std::string_view fileName, const FileBytes& bytes) const override {
        if (fileName != "meta") return {};
        const nlohmann::json parsed = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
        return parsed.is_object() ? std::string() : "not a JSON object";
    }
    // The base runs first. The count and the last flag let tests check how often a picture was
    // initialised and whether the latest call was a reinit.
    void Init(bool reinit) override {
        Content::Init(reinit);
        ++initCalls;
        lastReinit = reinit;
    }
    std::string Category;
    int initCalls = 0;
    bool lastReinit = false;
};

using TestSupport::RecordingPopups;

using TestSupport::RecordingScreens;

// A packed picture as the packager writes it: keys, details, outline, meta, preview, manifest.
struct PackedPicture {
    // Each flag governs both the file on disk and its manifest entry, so the two always agree for
    // a freshly written folder.
    bool details = true;
    bool outline = true;

    static FileBytes Png(Engine::Color32 color, int side = PictureSide) {
        Engine::Image image(side, side, Engine::PixelFormat::RGBA32);
        image.Fill(color);
        return Engine::EncodePng(image).bytes;
    }
    // JPEG holds no alpha, hence the RGB24 image: the fourth component of the colour is lost here,
    // while Png keeps it.
    static FileBytes Jpeg(Engine::Color32 color, int side = PictureSide) {
        Engine::Image image(side, side, Engine::PixelFormat::RGB24);
        image.Fill(color);
        return Engine::EncodeJpeg(image).bytes;
    }
    // Only the details are in the background; the other entries are critical, so a load can't
    // succeed without them. The preview is left out of the list because it is loaded on its own,
    // by id.
    ContentManifest Manifest() const {
        ContentManifest manifest(1);
        manifest.AddFileToList({"segments.png", Format::Texture, Priority::Critical, false});
        if (details) manifest.AddFileToList({"details.jpg", Format::Texture, Priority::Background, false});
        if (outline) manifest.AddFileToList({"outline.svg", Format::Binary, Priority::Critical, false});
        manifest.AddFileToList({"meta", Format::Binary, Priority::Critical, false});
        return manifest;
    }
    // Returns void because the ASSERT macros leave with a bare return. A failed write therefore
    // ends this method but not the test that called it. Existing files are overwritten and none
    // are deleted, so writing again with outline off leaves an old outline.svg in the folder,
    // though the new manifest no longer names it.
    void WriteTo(const std::filesystem::path& folder, const std::string& id) const {
        ASSERT_TRUE(Engine::Files::CreateDirectories(folder));
        ASSERT_TRUE(Engine::Files::WriteBytesAtomic(folder / "segments.png", Png({1, 0, 255, 255})));
        if (details) {
            ASSERT_TRUE(Engine::Files::WriteBytesAtomic(folder / "details.jpg", Jpeg({90, 90, 90, 255})));
        }
        if (outline) {
            ASSERT_TRUE(Engine::Files::WriteTextAtomic(folder / "outline.svg", "<svg/>"));
        }
        // The id goes in as it stands: "animal_test" gives {"_id":"animal_test"}. An id with a
        // quote or backslash would make the JSON invalid.
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(folder / "meta", R"({"_id":")" + id + R"("})"));
        ASSERT_TRUE(Engine::Files::WriteBytesAtomic(folder / "preview.jpg", Jpeg({200, 10, 10, 255})));
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(folder / "manifest", Manifest().ToText()));
    }
};

// Records the file names that atomic writes put in place (their final rename), in order, and can
// make the write of one name fail as on a full disk.
class RecordingFileOps final : public Engine::PosixFileOps {
public:
    std::vector<std::string> placed;
    // Compared with the final file name only, whatever its folder. Empty means that no write is
    // made to fail.
    std::string failName;

    // Atomic writes end in a rename, so failing here leaves the target as it was. The failure is
    // reported the POSIX way, with -1 and errno, and isn't recorded in the list. A name that
    // passes is recorded before the real rename runs, so the list shows the order of attempts that
    // weren't blocked.
    int Rename(const char* from, const char* to) override {
        const std::string name = std::filesystem::path(to).filename().string();
        if (!failName.empty() && name == failName) {
            errno = ENOSPC;
            return -1;
        }
        placed.push_back(name);
        return PosixFileOps::Rename(from, to);
    }
};

// How the server answers for one file of the CDN.
enum class Serve { Normal, Missing, Broken, CutShort, Slow };

class ContentLoadTest : public ::testing::Test {
protected:
    // How long a Slow answer is held back, in real seconds on the server's thread, not in stepped
    // frames.
    static constexpr double SlowSeconds = 0.3;

    // The order matters. Folders are set before anything reads them, the route is registered
    // before the server starts, and the config, popups and screens are bound before the files
    // loader resolves its services. The files loader in turn must be loaded before LoadService
    // creates the service that relies on it.
    ContentLoadTest() {
        Engine::PersistentFolder::Set(DataFolder());
        Engine::Resources::SetRoot(TINTORA_SOURCE_DIR "/tests/content/data");
        ServeCdn();
        server.Start();
        remote = &frames.Create("Remote").AddComponent<Tintora::Core::FakeRemoteConfigManager>();
        remote->Load();
        Tintora::Core::ServiceLocator::Bind<Tintora::Core::IRemoteConfigManager>(remote);
        popups = &frames.Create("Popups").AddComponent<RecordingPopups>();
        Tintora::Core::ServiceLocator::Bind<Tintora::UI::IPopupsManager>(popups);
        screens = &frames.Create("Screens").AddComponent<RecordingScreens>();
        Tintora::Core::ServiceLocator::Bind<Tintora::UI::IScreenService>(screens);
        files = &frames.Create("FilesLoader").AddComponent<Tintora::Core::Files::FilesLoadService>();
        files->MarkAsLoadedByLoader();
        Tintora::Core::ServiceLocator::BindServicesFromComponent(*files);
        Tintora::Core::ServiceLocator::ResolveServicesInComponent(*files, false);
        files->Load();
    }
    ~ContentLoadTest() override {
        // Handlers use the request counter, the mutex and the serving map, which are declared
        // after the server and so are destroyed before it. Stopping it here ends their work while
        // those members still exist.
        server.Stop();
        // The resource root is global to the process, so the usual assets folder is put back for
        // the tests that follow.
        Engine::Resources::SetRoot(TINTORA_ASSETS_DIR);
    }

    // A loaded service whose CDN is the loopback server; configJson overwrites config fields.
    ContentLoadService& LoadService(const std::string& configJson = "{}", int minimumContentVersion = 0) {
        nlohmann::json config = nlohmann::json::parse(configJson);
        // Filled in only when the test gave no address, so a test can point the service at some
        // other storage.
        if (!config.contains("ContentStorageURL")) config["ContentStorageURL"] = server.Url("/cdn");
        // Has to be stored before Load so that the service finds it. Each call writes the same
        // key, so the value last set is the one in force.
        remote->SetValue(RemoteVariable, config.dump());
        auto& service = frames.Create("ContentLoadService").AddComponent<ContentLoadService>(minimumContentVersion);
        service.MarkAsLoadedByLoader();
        Tintora::Core::ServiceLocator::BindServicesFromComponent(service);
        Tintora::Core::ServiceLocator::ResolveServicesInComponent(service, false);
        service.Load();
        // Subscribed after Load, so events raised during Load itself aren't recorded. Two services
        // made in one test add to the same lists and the same failure count.
        service.ContentLoadStartedEvent().Subscribe([this](const std::string& id) { started.push_back(id); });
        service.ContentLoadCompletedEvent().Subscribe([this](const ContentPtr& content) { completed.push_back(content); });
        service.ContentLoadFailedEvent().Subscribe([this] { ++failed; });
        return service;
    }

    // ---- the CDN ----
    void ServeCdn() {
        server.Http().Get(R"(/cdn/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            // The part after "/cdn/" is the key used everywhere: a request for
            // "/cdn/animal_test/meta" is counted, and its mode looked up, as "animal_test/meta".
            const std::string path = request.matches[1];
            // Counted before any answer is chosen, so requests that end in 404 or 500 count as
            // well.
            const Serve serve = Count(path);
            // Only delays: the request then goes on like a normal one, with a 404 if the file
            // doesn't exist.
            if (serve == Serve::Slow) server.SleepUnlessStopping(SlowSeconds);
            // Checked ahead of Broken, so a path set to Broken still answers 404 until its file is
            // published.
            if (serve == Serve::Missing || !Engine::Files::Exists(CdnFolder() / path)) {
                response.status = 404;
                response.set_content("no such file", "text/plain");
                return;
            }
            if (serve == Serve::Broken) {
                response.status = 500;
                response.set_content("server error page", "text/plain");
                return;
            }
            const auto body = Engine::Files::ReadBytes(CdnFolder() / path);
            if (serve == Serve::CutShort) {
                // Announces more than is ever sent. A file of 200 bytes is announced as 300, gets
                // 100 bytes out and then breaks off, so the client can tell the body is incomplete
                // from the length alone.
                const size_t announced = body.value.size() + 100;
                // The provider runs after this handler has returned, so it holds its own copy of
                // the bytes. Returning false aborts the response.
                response.set_content_provider(announced, "application/octet-stream",
                                              [body = body.value](size_t, size_t, httplib::DataSink& sink) {
                                                  sink.write(reinterpret_cast<const char*>(body.data()), body.size() / 2);
                                                  return false;
                                              });
                return;
            }
            response.set_content(std::string(body.value.begin(), body.value.end()), "application/octet-stream");
        });
    }
    // Counts the request and returns the mode for its path in one step. Called on server threads
    // while the test may be in SetServe, hence the lock. A path that was never set is served
    // normally.
    Serve Count(const std::string& path) {
        _requests.Count(path);
        std::lock_guard lock(_mutex);
        auto found = _serving.find(path);
        return found == _serving.end() ? Serve::Normal : found->second;
    }
    // Takes effect from the next request for the path; one already past Count keeps the mode it
    // got. The mode stays until set again, so Normal must be set to end it. The path has no
    // leading slash.
    void SetServe(const std::string& path, Serve serve) {
        std::lock_guard lock(_mutex);
        _serving[path] = serve;
    }
    int Requests(const std::string& path) { return _requests.Requests(path); }
    int AllRequests() { return _requests.AllRequests(); }
    void PublishPicture(const std::string& id = PictureId, PackedPicture picture = {}) {
        picture.WriteTo(CdnFolder() / id, id);
    }

    // ---- frames ----
    void StepFrame() { frames.StepFrame(); }
    template <class T>
    bool RunUntilDone(const Engine::Task<T>& task) {
        return frames.RunUntilDone(task);
    }
    template <class Condition>
    bool RunUntil(Condition condition) {
        return frames.RunUntil(condition);
    }
    // Steps until the web has nothing in flight and `extraFrames` more frames ran.
    void Settle(int extraFrames = 3) {
        // An idle web isn't enough: what the service does with the last answer may need frames of
        // its own, which the extra steps give it.
        RunUntil([this] { return frames.loop.Web().RunningCount() == 0; });
        for (int i = 0; i < extraFrames; ++i) StepFrame();
    }

    // A picture loaded to its end; null when the load gave nothing.
    std::shared_ptr<TestPicture> Load(ContentLoadService& service, const std::string& id = PictureId,
                                      const std::string& path = {}) {
        Engine::Task<std::shared_ptr<TestPicture>> task = service.LoadContentAsync<TestPicture>(id, nullptr, path);
        EXPECT_TRUE(RunUntilDone(task));
        return task.IsSucceeded() ? task.Result() : nullptr;
    }

    // ---- folders ----
    std::filesystem::path DataFolder() const { return temp.Path() / "data"; }
    // A sibling of the data folder, so what the server hands out and what the service stores can't
    // mix.
    std::filesystem::path CdnFolder() const { return temp.Path() / "cdn"; }
    std::filesystem::path DeviceFolder(const std::string& id = PictureId) const { return DataFolder() / "content" / id; }
    std::vector<std::string> DeviceFiles(const std::string& id = PictureId) const {
        std::vector<std::string> names;
        for (const auto& path : Engine::Files::ListFiles(DeviceFolder(id)).value) names.push_back(path.filename().string());
        return names;
    }
    // A content without a manifest gives an empty list, the same as one whose manifest lists
    // nothing.
    static std::vector<std::string> ManifestNamesOf(const Content& content) {
        std::vector<std::string> names;
        if (content.Manifest()) {
            for (const FileProperties& file : content.Manifest()->FilesList()) names.push_back(file.FileName);
        }
        return names;
    }
    // An unreadable manifest gives a single entry holding the parser's error, so a comparison with
    // the expected names fails and shows why.
    std::vector<std::string> ManifestNames(const std::filesystem::path& manifestFile) const {
        std::vector<std::string> names;
        const auto read = ContentManifest::FromText(Engine::Files::ReadText(manifestFile).value, 0);
        if (!read) return {"(unreadable manifest: " + read.error + ")"};
        for (const FileProperties& file : read.manifest->FilesList()) names.push_back(file.FileName);
        return names;
    }

    // Declared first and so destroyed last: the folder outlives the server and the components that
    // use files in it.
    TestSupport::TempDir temp;
    TestSupport::LoopbackHttpServer server;
    TestSupport::WebSteppedLoop frames{FrameSeconds, MaxRealWaitSeconds};
    Engine::LogCapture log;
    // This pointer and the three below don't own anything. They point at components living on
    // objects of the stepped loop and are valid as long as it is.
    Tintora::Core::FakeRemoteConfigManager* remote = nullptr;
    RecordingPopups* popups = nullptr;
    RecordingScreens* screens = nullptr;
    Tintora::Core::Files::FilesLoadService* files = nullptr;
    std::vector<std::string> started;
    std::vector<ContentPtr> completed;
    int failed = 0;

private:
    TestSupport::RequestCounter _requests;
    // Guards the serving map, which the test's thread writes and the server's threads read.
    std::mutex _mutex;
    std::map<std::string, Serve> _serving;
};

}  // namespace ContentTests
