/*
 * Drives the file loading service through downloads, retries, cache hits, cancellations, local
 * folders and shutdown. A test usually prepares files, response bodies or settings, has the
 * service loaded, starts a fetch and then steps frames until the returned task completes. Time
 * advances with those frames, so waits of several seconds can be checked to within a frame. Cache
 * files and their database are handled by a worker: a test waits for the cache tasks before it
 * looks at the disk, and first runs past the save delay when it needs the database written.
 * Request counts tell a download from a cache hit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FilesLoaderTestSupport.h"
#include "core/files/HashString.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/image/ImageCodecs.h"
#include "engine/render/Texture2D.h"
#include "engine/tasks/Cancellation.h"

#include <cstring>

using namespace FilesLoaderTests;
using Engine::LogLevel;
using Tintora::Core::Files::AudioClipPtr;
using Tintora::Core::Files::HashString;
using Tintora::Core::Files::TexturePtr;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using OptionalBytes = std::optional<FileBytes>;

// Builds the exact text the service writes, without spaces and with cacheGroup before hashes, so
// files can be compared as plain text. No groups give {"groups":[]}. Names are not escaped, so
// they must hold no quotes or backslashes; hashes are not checked, which lets a test write invalid
// entries.
std::string DatabaseJson(const std::vector<std::pair<std::string, std::vector<std::string>>>& groups) {
    std::string json = R"({"groups":[)";
    for (size_t i = 0; i < groups.size(); ++i) {
        if (i > 0) json += ",";
        json += R"({"cacheGroup":")" + groups[i].first + R"(","hashes":[)";
        for (size_t j = 0; j < groups[i].second.size(); ++j) {
            if (j > 0) json += ",";
            json += "\"" + groups[i].second[j] + "\"";
        }
        json += "]}";
    }
    return json + "]}";
}

// The encoded bytes travel in a string, which may hold zero bytes because it is built from a range
// and not from a C string.
std::string PngBody() {
    Engine::Image image(2, 3, Engine::PixelFormat::RGBA32);
    image.Fill({10, 20, 30, 255});
    const auto encoded = Engine::EncodePng(image);
    return {encoded.bytes.begin(), encoded.bytes.end()};
}

std::string JpegBody(int side) {
    // JPEG has no alpha channel, hence RGB24 here and RGBA32 for the PNG.
    Engine::Image image(side, side, Engine::PixelFormat::RGB24);
    image.Fill({200, 120, 40, 255});
    const auto encoded = Engine::EncodeJpeg(image);
    return {encoded.bytes.begin(), encoded.bytes.end()};
}

// A 16-bit mono WAV of eight silent samples.
std::string WavBody() {
    // Appends the low bytes of the value, least significant first, as WAV requires: 8000 is 1F40
    // in hex and becomes 40 1F 00 00.
    auto le = [](std::string& out, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    constexpr uint32_t rate = 8000;
    constexpr uint32_t dataBytes = 16;
    std::string wav = "RIFF";
    // The size counts what follows this field: 4 for "WAVE", 8 + 16 for the format chunk, 8 for
    // the data header, which is 36, and then the 16 data bytes.
    le(wav, 36 + dataBytes, 4);
    wav += "WAVEfmt ";
    le(wav, 16, 4);
    le(wav, 1, 2);  // PCM
    le(wav, 1, 2);  // mono
    le(wav, rate, 4);
    // Bytes per second: 8000 samples of 2 bytes. The next fields are the 2 bytes of one sample
    // frame and its 16 bits.
    le(wav, rate * 2, 4);
    le(wav, 2, 2);
    le(wav, 16, 2);
    wav += "data";
    le(wav, dataBytes, 4);
    wav.append(dataBytes, '\0');
    return wav;
}

class FilesLoader : public FilesLoaderTest {};

// Every kind of failed download is retried the configured number of times, each try followed
// by the wait, and reported only after the last wait; no failure reaches the cache.
TEST_F(FilesLoader, AFailedDownloadIsTriedTheConfiguredTimesAndReportedAfterTheWaits) {
    struct Case {
        const char* path;
        const char* why;
    };
    const Case cases[] = {
        {"/missing", "HTTP 404"},
        {"/broken", "HTTP 500"},
        {"/dropped", "connection dropped in the body"},
        {"/big", "body over the size limit"},
    };
    FilesLoadService& loader =
        LoadService(R"({"MaxDownloadBytes": )" + std::to_string(SmallDownloadLimit) + "}");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The errors are compared as a whole list below, so messages of the case before must be
        // gone.
        log.Clear();
        const std::string url = Url(c.path);
        const double start = Now();
        Callbacks<FileBytes> calls;
        auto task = loader.GetFileFromUrl(url, "downloads", nullptr, calls.Success(), calls.Failed());
        const std::string notLoaded = "FilesLoader GetFile asset not loaded: " + url;

        // Two tries with their waits take 6 seconds, so 5.9 stops just before the end.
        RunFor(5.9);  // both tries are made; the second wait is still running
        EXPECT_EQ(Requests(c.path), 2);
        EXPECT_FALSE(task.IsCompleted());
        EXPECT_FALSE(log.Contains(notLoaded));

        ASSERT_TRUE(RunUntilDone(task));
        EXPECT_GE(Now() - start, 6.0);
        EXPECT_EQ(task.Result(), std::nullopt);
        EXPECT_EQ(Requests(c.path), 2);
        EXPECT_EQ(calls.failures, 1);
        EXPECT_EQ(calls.successes, 0);
        EXPECT_THAT(log.Messages(LogLevel::Error), ElementsAre(notLoaded));
        // Without this the worker might still be about to write, and a missing file would prove
        // nothing.
        loader.WaitForCacheTasks();
        EXPECT_FALSE(Engine::Files::Exists(loader.CachedAssetPath(url)));
    }
    EXPECT_THAT(loader.CacheDatabase().groups, IsEmpty());
}

TEST_F(FilesLoader, WithNoTriesAMissFailsAtOnceAndAHitStillSucceeds) {
    FilesLoadService& loader = LoadService(R"({"RepeatFailLoadMaxCount": 0})");
    const std::string url = Url("/files/a");
    Callbacks<FileBytes> miss;
    auto missed = loader.GetFileFromUrl(url, "downloads", nullptr, miss.Success(), miss.Failed());
    // With no try to make, the fetch ends inside the call, before a single frame is stepped, and
    // the failure callback has already run.
    ASSERT_TRUE(missed.IsCompleted());
    EXPECT_EQ(missed.Result(), std::nullopt);
    EXPECT_EQ(miss.failures, 1);
    EXPECT_TRUE(log.Contains("FilesLoader GetFile asset not loaded: " + url));

    // A count of 0 turns off downloads, not the cache lookup: once the bytes are stored, the same
    // address succeeds and still no request is sent.
    loader.WriteToCache(url, "downloads", Bytes("cached bytes"));
    loader.WaitForCacheTasks();
    Callbacks<FileBytes> hit;
    auto found = loader.GetFileFromUrl(url, "downloads", nullptr, hit.Success(), hit.Failed());
    ASSERT_TRUE(RunUntilDone(found));
    EXPECT_EQ(found.Result(), Bytes("cached bytes"));
    EXPECT_EQ(hit.successes, 1);
    EXPECT_EQ(hit.lastObject, Bytes("cached bytes"));
    EXPECT_EQ(AllRequests(), 0);
}

TEST_F(FilesLoader, AGroupKeepsItsMostRecentFilesAndTheDatabaseListsThem) {
    FilesLoadService& loader = LoadService(R"({"cacheGroups": [{"cacheGroup": "previews", "itemsLimit": 2}]})");
    const std::string a = Url("/files/a");
    const std::string b = Url("/files/b");
    const std::string c = Url("/files/c");
    // Fetched one after another, so that the order of use is certain.
    for (const std::string& url : {a, b, c}) {
        auto task = loader.GetFileFromUrl(url, "previews", nullptr, nullptr, nullptr);
        ASSERT_TRUE(RunUntilDone(task));
        ASSERT_TRUE(task.Result().has_value());
    }
    loader.WaitForCacheTasks();
    // With a limit of 2 the list a b c loses a, its oldest entry, and the file goes with it.
    EXPECT_FALSE(Engine::Files::Exists(loader.CachedAssetPath(a)));
    EXPECT_EQ(Engine::Files::ReadText(loader.CachedAssetPath(b)).value, "content of b");
    EXPECT_EQ(Engine::Files::ReadText(loader.CachedAssetPath(c)).value, "content of c");

    // A hit moves its file to the most recent end.
    auto hit = loader.GetFileFromUrl(b, "previews", nullptr, nullptr, nullptr);
    ASSERT_TRUE(RunUntilDone(hit));
    EXPECT_EQ(Requests("/files/b"), 1);

    RunFor(FilesLoadService::DatabaseSaveDelaySeconds + FrameSeconds);
    loader.WaitForCacheTasks();
    // The list was b, c; the hit on b turned it into c, b, oldest first. The stored text must show
    // the new order, not the order of download.
    EXPECT_EQ(DatabaseText(), DatabaseJson({{"previews", {HashString::Hash(c), HashString::Hash(b)}}}));
}

TEST_F(FilesLoader, TenHitsWithinASecondGiveOneDatabaseWriteTwoSecondsAfterTheFirst) {
    RecordingFileOps fileOps;
    Engine::ScopedFileOps useFileOps(fileOps);
    FilesLoadService& loader = LoadService();
    const std::string url = Url("/files/hit");
    ASSERT_TRUE(Engine::Files::CreateDirectories(CacheFolder()));
    // The file is put in place without a database entry. The file itself decides whether a fetch
    // is a hit; the hit then adds the hash to the group.
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(loader.CachedAssetPath(url), "on disk before"));

    double firstHit = -1.0;
    double lastHit = -1.0;
    // A negative time marks that no hit has been seen yet. The first hit fixes the moment from
    // which the save delay counts.
    auto onHit = [&](const FileBytes&) {
        if (firstHit < 0) firstHit = Now();
        lastHit = Now();
    };
    std::vector<Engine::Task<OptionalBytes>> hits;
    for (int i = 0; i < 10; ++i) {
        hits.push_back(loader.GetFileFromUrl(url, "hits", nullptr, onHit, nullptr));
        // Ten steps of 0.09 seconds keep the hits within 0.9 seconds, well inside the delay.
        RunFor(0.09);
    }
    for (const auto& hit : hits) {
        ASSERT_TRUE(RunUntilDone(hit));
        EXPECT_EQ(hit.Result(), Bytes("on disk before"));
    }
    EXPECT_LT(lastHit - firstHit, 1.0);
    EXPECT_EQ(AllRequests(), 0);

    // Runs to one frame before the save is due, where no write may have happened; two more frames
    // pass that moment. If later hits restarted the delay, the write would be missing then.
    RunFor(firstHit + FilesLoadService::DatabaseSaveDelaySeconds - FrameSeconds - Now());
    loader.WaitForCacheTasks();
    EXPECT_EQ(fileOps.databaseWrites.load(), 0);
    RunFor(2 * FrameSeconds);
    loader.WaitForCacheTasks();
    EXPECT_EQ(fileOps.databaseWrites.load(), 1);
    // Long enough for a second save, had the nine later hits each asked for one of their own.
    RunFor(5.0);
    loader.WaitForCacheTasks();
    EXPECT_EQ(fileOps.databaseWrites.load(), 1);
    EXPECT_EQ(DatabaseText(), DatabaseJson({{"hits", {HashString::Hash(url)}}}));
}

// A run that ends while a download is in flight (the player quits during a background fetch):
// the loop ends the waiting fetch while its web service still stands, so the fetch aborts its
// request and completes empty instead of calling into a destroyed web service.
TEST_F(FilesLoader, ALoopThatEndsWithADownloadInFlightEndsTheDownloadCleanly) {
    remote->SetValue(RemoteVariable, "{}");
    // Declared outside the block so that the task can still be asked after the loop is gone.
    Engine::Task<OptionalBytes> download;
    {
        TestSupport::SteppedLoop ending;
        auto& loader = ending.Create("FilesLoader").AddComponent<FilesLoadService>();
        // The service is set up by hand because it must belong to this loop and not to the
        // fixture's. The settings were stored beforehand, and its services are resolved before
        // Load.
        loader.MarkAsLoadedByLoader();
        Tintora::Core::ServiceLocator::ResolveServicesInComponent(loader, false);
        loader.Load();
        download = loader.GetFileFromUrl(Url("/slow"), "", nullptr, nullptr, nullptr);
        const auto deadline = RealDeadline();
        // The request reaches the server in real time, not in frame time, so the loop watches the
        // real clock and sleeps briefly between steps. The deadline keeps a lost request from
        // hanging the test; the count after the loop reports it.
        while (Requests("/slow") == 0 && std::chrono::steady_clock::now() < deadline) {
            ending.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(Requests("/slow"), 1);
        EXPECT_FALSE(download.IsCompleted());
    }
    ASSERT_TRUE(download.IsCompleted());
    // The task ends as succeeded without a value, so a waiting caller sees an ordinary failed load
    // and not an error of the task.
    EXPECT_TRUE(download.IsSucceeded());
    EXPECT_EQ(download.Result(), std::nullopt);
}

TEST_F(FilesLoader, LocalFilesAndAnEmptyGroupAreNeverCached) {
    FilesLoadService& loader = LoadService();
    // The space and the "#" must be escaped in a file address; a bare "#" would begin a fragment
    // and cut the name.
    const std::filesystem::path local = temp.Path() / "local file #1.txt";
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(local, "local bytes"));
    const std::string fileUrl = "file://" + local.string();

    auto fromLocal = loader.GetFileFromLocal(local.string(), "group", nullptr, nullptr, nullptr);
    ASSERT_TRUE(RunUntilDone(fromLocal));
    EXPECT_EQ(fromLocal.Result(), Bytes("local bytes"));
    auto noGroup = loader.GetFileFromUrl(Url("/files/ungrouped"), "", nullptr, nullptr, nullptr);
    ASSERT_TRUE(RunUntilDone(noGroup));
    EXPECT_EQ(noGroup.Result(), Bytes("content of ungrouped"));

    // Runs past the save delay, so a cache entry made by mistake would have reached the disk by
    // now. Not even the cache folder may exist.
    RunFor(FilesLoadService::DatabaseSaveDelaySeconds + FrameSeconds);
    loader.WaitForCacheTasks();
    EXPECT_THAT(loader.CacheDatabase().groups, IsEmpty());
    EXPECT_FALSE(Engine::Files::DirectoryExists(CacheFolder()));

    // Stored by hand with no group, an address lands in "default".
    loader.WriteToCache("translations/en", "", Bytes("hello"));
    ASSERT_EQ(loader.CacheDatabase().groups.size(), 1u);
    EXPECT_EQ(loader.CacheDatabase().groups[0].cacheGroup, "default");
    // The read is requested before the test has waited for the stored bytes to reach the disk, and
    // it must still return them.
    auto readBack = loader.GetFileFromLocal(loader.CachedAssetPath("translations/en"), "", nullptr, nullptr, nullptr);
    loader.WaitForCacheTasks();
    ASSERT_TRUE(RunUntilDone(readBack));
    EXPECT_EQ(readBack.Result(), Bytes("hello"));
}

TEST_F(FilesLoader, AFolderSetByTheSceneServesAsTheContentCdn) {
    const std::filesystem::path cdn = temp.Path() / "packed pictures #2";
    ASSERT_TRUE(Engine::Files::CreateDirectories(cdn / "animal_fox"));
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(cdn / "animal_fox" / "manifest", "fox manifest"));
    // The settings name another address; the folder set by the scene must win over it.
    remote->SetValue(RemoteVariable, R"({"cdnUrlPath":"https://cdn.invalid/"})");
    auto& service = frames.Create("FilesLoader").AddComponent<FilesLoadService>();
    // Set before Load, which settles the address. The path already ends in a slash, and the
    // address below must still end in just one.
    service.SetCdnFolder(cdn.string() + "/");
    service.MarkAsLoadedByLoader();
    Tintora::Core::ServiceLocator::ResolveServicesInComponent(service, false);
    service.Load();

    EXPECT_EQ(service.Config().cdnUrlPath, FilesLoadService::FileUrl(cdn.string()) + "/");
    auto manifest = service.GetFileFromCdn("animal_fox/manifest", "", nullptr, nullptr, nullptr);
    ASSERT_TRUE(RunUntilDone(manifest));
    EXPECT_EQ(manifest.Result(), Bytes("fox manifest"));
}

// A folder given on the command line relative to the working folder still makes absolute file
// URLs (a relative "file://build/cdn/..." is no URL at all).
TEST_F(FilesLoader, AFolderGivenRelativeToTheWorkingFolderServesAsTheContentCdn) {
    const std::filesystem::path cdn = temp.Path() / "cdn";
    ASSERT_TRUE(Engine::Files::CreateDirectories(cdn / "animal_fox"));
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(cdn / "animal_fox" / "manifest", "fox manifest"));
    // Expresses the temporary folder from the working folder, usually by way of "..", as a command
    // line might.
    const std::filesystem::path relative = std::filesystem::relative(cdn, std::filesystem::current_path());
    ASSERT_TRUE(relative.is_relative());
    auto& service = frames.Create("FilesLoader").AddComponent<FilesLoadService>();
    service.SetCdnFolder(relative);
    service.MarkAsLoadedByLoader();
    Tintora::Core::ServiceLocator::ResolveServicesInComponent(service, false);
    service.Load();

    // The address is absolute, with any ".." parts folded away, so it equals the one built from
    // the full path. FolderUrl returns it without the closing slash, which the settings value has.
    EXPECT_EQ(service.Config().cdnUrlPath, FilesLoadService::FileUrl(cdn.lexically_normal().string()) + "/");
    EXPECT_EQ(FilesLoadService::FolderUrl(relative), FilesLoadService::FileUrl(cdn.lexically_normal().string()));
    auto manifest = service.GetFileFromCdn("animal_fox/manifest", "", nullptr, nullptr, nullptr);
    ASSERT_TRUE(RunUntilDone(manifest));
    EXPECT_EQ(manifest.Result(), Bytes("fox manifest"));
}

TEST_F(FilesLoader, TexturesAndClipsAreNamedAsTheirKindSays) {
    SetBody("picture.png", PngBody());
    SetBody("click.wav", WavBody());
    // The base address ends in a slash, so "picture.png" appended to it gives the same address as
    // pictureUrl.
    FilesLoadService& loader = LoadService(R"({"cdnUrlPath": ")" + Url("/files/") + R"("})");
    const std::string pictureUrl = Url("/files/picture.png");
    for (int pass = 0; pass < 2; ++pass) {  // a download, then a cache hit
        SCOPED_TRACE(pass == 0 ? "downloaded" : "from the cache");
        Callbacks<TexturePtr> textureCalls;
        auto texture = loader.GetTextureFromCdn("picture.png", "pictures",
                                                std::make_shared<Engine::CancellationTokenSource>(),
                                                textureCalls.Success(), textureCalls.Failed(), true);
        ASSERT_TRUE(RunUntilDone(texture));
        ASSERT_NE(texture.Result(), nullptr);
        EXPECT_EQ(texture.Result()->Name(), pictureUrl);
        EXPECT_EQ(texture.Result()->Width(), 2);
        // With true as the last argument the finished texture no longer offers its pixels for
        // reading.
        EXPECT_FALSE(texture.Result()->IsReadable());
        EXPECT_EQ(textureCalls.lastObject, texture.Result());

        auto clip = loader.GetAudioClipFromUrl(Url("/files/click.wav"), "sounds", Engine::AudioEncoding::Wav,
                                               nullptr, nullptr, nullptr);
        ASSERT_TRUE(RunUntilDone(clip));
        ASSERT_NE(clip.Result(), nullptr);
        // A clip is named after the file it was read from: "click" when downloaded, the hash when
        // it comes from the cache, where files carry the hash as their name. A texture gets its
        // address both times.
        EXPECT_EQ(clip.Result()->Name(), pass == 0 ? "click" : HashString::Hash(Url("/files/click.wav")));
        // The second pass must find the files on the disk, so the writes have to finish first. The
        // single request for each file, checked below, depends on this.
        loader.WaitForCacheTasks();
    }
    EXPECT_EQ(Requests("/files/picture.png"), 1);
    EXPECT_EQ(Requests("/files/click.wav"), 1);

    // Bytes that are not an image fail like a failed download.
    auto notAPicture = loader.GetTextureFromUrl(Url("/files/plain.png"), "pictures", nullptr, nullptr, nullptr, false);
    ASSERT_TRUE(RunUntilDone(notAPicture));
    EXPECT_EQ(notAPicture.Result(), nullptr);
    // The response arrives intact, but the failed decode counts as a failed try and the file is
    // requested a second time.
    EXPECT_EQ(Requests("/files/plain.png"), 2);
    EXPECT_TRUE(log.Contains("FilesLoader GetTexture asset not loaded: " + Url("/files/plain.png")));
}

// A texture is decoded off the main thread at the size it is shown at; cancelled while it
// decodes, the fetch ends with no result and no callback.
TEST_F(FilesLoader, ATextureDecodesAtItsShownSizeAndACancelDuringTheDecodeEndsTheFetch) {
    SetBody("photo.jpg", JpegBody(64));
    FilesLoadService& loader = LoadService();
    const std::string url = Url("/files/photo.jpg");
    // The group is empty, so nothing is cached and the second fetch below has to download again.
    // The picture is 64 by 64 and comes out 16 wide.
    auto shown = loader.GetTextureFromUrl(url, "", nullptr, nullptr, nullptr, true, {16, 12});
    ASSERT_TRUE(RunUntilDone(shown));
    ASSERT_NE(shown.Result(), nullptr);
    EXPECT_EQ(shown.Result()->Width(), 16);
    EXPECT_EQ(shown.Result()->Name(), url);

    auto cancellation = std::make_shared<Engine::CancellationTokenSource>();
    Callbacks<TexturePtr> calls;
    auto cancelled = loader.GetTextureFromUrl(url, "", cancellation, calls.Success(), calls.Failed(), true);
    // Two requests with none running means that the second response is complete but the fetch has
    // not necessarily handled it yet.
    ASSERT_TRUE(RunUntil([&] { return Requests("/files/photo.jpg") == 2 && frames.loop.Web().RunningCount() == 0; }));
    frames.Step();  // the fetch takes the response and hands its bytes to the decoder
    // The decoder is done, but no frame has passed since, so the fetch hasn't taken the picture.
    // The cancellation lands exactly between the two.
    frames.loop.TextureDecoding().WaitUntilIdle();
    cancellation->Cancel();
    ASSERT_TRUE(RunUntilDone(cancelled));
    EXPECT_EQ(cancelled.Result(), nullptr);
    EXPECT_EQ(calls.successes, 0);
    EXPECT_EQ(calls.failures, 0);
    // A cancelled decode isn't a failed try and causes no further request.
    EXPECT_EQ(Requests("/files/photo.jpg"), 2);
}

// Cancelled in the wait after the first of two tries, a texture fetch ends at its next request
// with no callback; in the wait after the last try the cancellation comes too late; a request
// in flight is aborted.
TEST_F(FilesLoader, ACancelledTextureFetchEndsAtTheNextRequestWithoutCallbacks) {
    struct Case {
        const char* path;
        int cancelAfterRequests;
        int expectedRequests;
        bool expectFailed;
    };
    // The first case is cancelled after request 1 and never makes its second. The next is
    // cancelled after request 2, when no request is left to stop it, so the failure is still
    // reported. The slow one is cancelled while its single request runs.
    const Case cases[] = {
        {"/missing-first.png", 1, 1, false},
        {"/missing-last.png", 2, 2, true},
        {"/slow", 1, 1, false},
    };
    FilesLoadService& loader = LoadService();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        log.Clear();
        auto cancellation = std::make_shared<Engine::CancellationTokenSource>();
        Callbacks<TexturePtr> calls;
        auto task = loader.GetTextureFromUrl(Url(c.path), "pictures", cancellation, calls.Success(), calls.Failed(),
                                             false);
        const bool inFlight = std::string_view(c.path) == "/slow";
        // A fetch in its wait has no running request, one in flight has exactly one. Together with
        // the request count this picks the moment to cancel.
        ASSERT_TRUE(RunUntil([&] {
            const bool waiting = frames.loop.Web().RunningCount() == (inFlight ? 1u : 0u);
            return Requests(c.path) == c.cancelAfterRequests && waiting;
        }));
        // A few frames let the fetch take the failed response and begin its wait. For the slow
        // request they pass no time, so the clock doesn't move while it is in flight.
        frames.Step(3, inFlight ? 0.0 : FrameSeconds);
        cancellation->Cancel();
        ASSERT_TRUE(RunUntilDone(task));
        EXPECT_EQ(task.Result(), nullptr);
        EXPECT_EQ(Requests(c.path), c.expectedRequests);
        EXPECT_EQ(calls.successes, 0);
        EXPECT_EQ(calls.failures, c.expectFailed ? 1 : 0);
        EXPECT_EQ(log.Contains("FilesLoader GetTexture asset not loaded: " + Url(c.path)), c.expectFailed);
        // The aborted request must be gone and not left running behind the finished task.
        EXPECT_EQ(frames.loop.Web().RunningCount(), 0u);
    }
}

// One file, listed in both groups: an eviction from one deletes it, and the other then misses
// and downloads again.
TEST_F(FilesLoader, TheSameAddressInTwoGroupsSharesOneFile) {
    FilesLoadService& loader = LoadService(R"({"cacheGroups": [{"cacheGroup": "small", "itemsLimit": 0}]})");
    const std::string shared = Url("/files/shared");
    // Waits for the worker as well, so the next fetch sees the files and evictions of this one. It
    // returns a value, which is why it uses EXPECT: ASSERT works only in functions that return
    // nothing.
    auto fetch = [&](const std::string& url, const std::string& group) {
        auto task = loader.GetFileFromUrl(url, group, nullptr, nullptr, nullptr);
        EXPECT_TRUE(RunUntilDone(task));
        loader.WaitForCacheTasks();
        return task.Result();
    };
    EXPECT_EQ(fetch(shared, "small"), Bytes("content of shared"));
    EXPECT_EQ(fetch(shared, "large"), Bytes("content of shared"));
    // The second group finds the file stored by the first, so one request serves both. The hit
    // still adds the hash to "large", as the lists below show.
    EXPECT_EQ(Requests("/files/shared"), 1);
    const std::string hash = HashString::Hash(shared);
    ASSERT_EQ(loader.CacheDatabase().groups.size(), 2u);
    EXPECT_THAT(loader.CacheDatabase().groups[0].hashes, ElementsAre(hash));
    EXPECT_THAT(loader.CacheDatabase().groups[1].hashes, ElementsAre(hash));

    // "small" keeps one file (a limit of 0 counts as 1): the next one evicts the shared file.
    fetch(Url("/files/other"), "small");
    EXPECT_FALSE(Engine::Files::Exists(loader.CachedAssetPath(shared)));
    // "large" still lists the hash, but the file is gone. The fetch goes by the file, so it
    // downloads again instead of failing.
    EXPECT_EQ(fetch(shared, "large"), Bytes("content of shared"));
    EXPECT_EQ(Requests("/files/shared"), 2);
    EXPECT_TRUE(Engine::Files::Exists(loader.CachedAssetPath(shared)));
}

struct UnreadableDatabaseCase {
    const char* why;
    std::string database;
};
// The first text can't be parsed. The others are valid JSON of the wrong form, and in the last one
// wrong hashes inside a single group are enough to refuse the whole database.
const UnreadableDatabaseCase UnreadableDatabaseCases[] = {
    {"not JSON", "{\"groups\": [ cut"},
    {"wrong shape", R"({"groups": 5})"},
    {"wrong member type", R"({"groups": [{"cacheGroup": "a", "hashes": [1, 2]}]})"},
};

// Each case is a test, and so a run, of its own.
class UnreadableDatabase : public FilesLoader, public ::testing::WithParamInterface<UnreadableDatabaseCase> {};

TEST_P(UnreadableDatabase, StartsTheCacheOver) {
    const UnreadableDatabaseCase& c = GetParam();
    SCOPED_TRACE(c.why);
    ASSERT_TRUE(Engine::Files::CreateDirectories(CacheFolder()));
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(DatabasePath(), c.database));
    // A file with a valid cache name that no readable list mentions. Without a list nothing would
    // ever evict it, so starting over has to delete it too.
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(CacheFolder() / HashString::Hash("x"), "stray"));
    log.Clear();

    FilesLoadService& loader = LoadService();
    EXPECT_TRUE(loader.IsLoaded());
    EXPECT_THAT(loader.CacheDatabase().groups, IsEmpty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.ContainsSubstring("FilesLoader: the cache database can't be read"));
    loader.WaitForCacheTasks();
    // The stray file is gone and what remains is a fresh, empty database.
    EXPECT_EQ(Engine::Files::ListFiles(CacheFolder()).value, std::vector<std::filesystem::path>{DatabasePath()});
    EXPECT_EQ(DatabaseText(), R"({"groups":[]})");
}

INSTANTIATE_TEST_SUITE_P(FilesLoader, UnreadableDatabase, ::testing::ValuesIn(UnreadableDatabaseCases));

TEST_F(FilesLoader, DatabaseEntriesThatNameNoCacheFileAreDropped) {
    const std::string good = HashString::Hash("kept");
    ASSERT_TRUE(Engine::Files::CreateDirectories(CacheFolder()));
    // Group a loses three entries: the path, the second copy of the good hash and "ABCDEF", which
    // isn't a hash. The same hash in group b is no duplicate, since each group has its own list.
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(
        DatabasePath(), DatabaseJson({{"a", {"../../outside", good, good, "ABCDEF"}}, {"b", {good}}})));
    const std::filesystem::path outside = temp.Path() / "outside";
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(outside, "not the cache's"));

    FilesLoadService& loader = LoadService(R"({"cacheGroups": [{"cacheGroup": "a", "itemsLimit": 1}]})");
    ASSERT_EQ(loader.CacheDatabase().groups.size(), 2u);
    EXPECT_THAT(loader.CacheDatabase().groups[0].hashes, ElementsAre(good));
    EXPECT_TRUE(log.Contains("FilesLoader: dropped 3 entries of the cache database that name no cache file"));
    // The limit of 1 makes this write evict from group a. From the cache folder data/Cache,
    // "../../outside" leads to the file checked below, so an entry that had been kept could delete
    // it here.
    loader.WriteToCache("new", "a", Bytes("new"));
    loader.WaitForCacheTasks();
    EXPECT_TRUE(Engine::Files::Exists(outside));
}

TEST_F(FilesLoader, AFailedCacheWriteIsLoggedAndTheWorkerGoesOn) {
    RecordingFileOps fileOps;
    Engine::ScopedFileOps useFileOps(fileOps);
    FilesLoadService& loader = LoadService();
    // Set after loading, so that no write made by the load itself uses up the one failure.
    fileOps.failNextWrites = 1;
    loader.WriteToCache("first", "g", Bytes("lost on a full disk"));
    // Queued behind the failing write. It must still reach the disk, which shows that one error
    // doesn't stop the worker.
    loader.WriteToCache("second", "g", Bytes("written"));
    loader.WaitForCacheTasks();
    EXPECT_FALSE(Engine::Files::Exists(loader.CachedAssetPath("first")));
    EXPECT_EQ(Engine::Files::ReadText(loader.CachedAssetPath("second")).value, "written");
    // The wording for a full disk depends on the platform, so it is looked up and not spelled out.
    EXPECT_TRUE(log.ContainsSubstring(std::strerror(ENOSPC)));
}

TEST_F(FilesLoader, ClearCacheDeletesTheFilesSoTheNextFetchDownloads) {
    FilesLoadService& loader = LoadService();
    const std::string url = Url("/files/cleared");
    auto first = loader.GetFileFromUrl(url, "g", nullptr, nullptr, nullptr);
    ASSERT_TRUE(RunUntilDone(first));
    // The database has to be on the disk before the clearing, or its removal would not be tested.
    RunFor(FilesLoadService::DatabaseSaveDelaySeconds + FrameSeconds);
    loader.WaitForCacheTasks();
    ASSERT_TRUE(Engine::Files::Exists(DatabasePath()));
    log.Clear();

    loader.ClearCache();
    EXPECT_THAT(log.Messages(LogLevel::Warning), ElementsAre("AssetsManager Cache cleared!"));
    // The cache path is logged at error level as part of a normal clearing, so an error here
    // doesn't mean that something failed.
    EXPECT_THAT(log.Messages(LogLevel::Error), ElementsAre(loader.CachePath()));
    // Checked without waiting for the worker: when ClearCache returns, the files and the database
    // are already deleted.
    EXPECT_THAT(Engine::Files::ListFiles(CacheFolder()).value, IsEmpty());

    auto again = loader.GetFileFromUrl(url, "g", nullptr, nullptr, nullptr);
    ASSERT_TRUE(RunUntilDone(again));
    EXPECT_EQ(again.Result(), Bytes("content of cleared"));
    EXPECT_EQ(Requests("/files/cleared"), 2);
    // The cleared state must accept new entries as usual, so the delay runs once more and the
    // database lists just the file fetched again.
    RunFor(FilesLoadService::DatabaseSaveDelaySeconds + FrameSeconds);
    loader.WaitForCacheTasks();
    EXPECT_TRUE(Engine::Files::Exists(loader.CachedAssetPath(url)));
    EXPECT_EQ(DatabaseText(), DatabaseJson({{"g", {HashString::Hash(url)}}}));
}

TEST_F(FilesLoader, ADatabaseWriteStillPendingIsMadeWhenTheServiceIsDestroyed) {
    FilesLoadService& loader = LoadService();
    loader.WriteToCache("kept", "g", Bytes("kept"));
    // One frame is far shorter than the save delay, so the database write is still pending when
    // the object is destroyed.
    frames.Step();
    Engine::Destroy(loader.GameObject());
    frames.Step();
    // No frames are run for the delay and no cache task is waited for: the destruction itself must
    // finish both the file and the database. The paths come from the fixture because the loader is
    // gone.
    EXPECT_EQ(DatabaseText(), DatabaseJson({{"g", {HashString::Hash("kept")}}}));
    EXPECT_TRUE(Engine::Files::Exists(CacheFolder() / HashString::Hash("kept")));
}

TEST_F(FilesLoader, LoadLogsAndReadsTheDatabase) {
    const std::string hash = HashString::Hash("earlier run");
    ASSERT_TRUE(Engine::Files::CreateDirectories(CacheFolder()));
    // The listed file itself doesn't exist, and the entry is still kept: loading checks the form
    // of a hash, not whether its file is there.
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(DatabasePath(), DatabaseJson({{"g", {hash}}})));
    log.Clear();
    FilesLoadService& loader = LoadService();
    EXPECT_TRUE(loader.IsLoaded());
    EXPECT_TRUE(log.Contains("FilesLoader: Load"));
    ASSERT_EQ(loader.CacheDatabase().groups.size(), 1u);
    EXPECT_THAT(loader.CacheDatabase().groups[0].hashes, ElementsAre(hash));
    EXPECT_EQ(loader.CachePath(), (temp.Path() / "data" / "Cache").string());
    // The mark is the address of the interface's type entry, so it is compared as a pointer and
    // names the interface, not the class that implements it.
    EXPECT_EQ(loader.BindMark(), &Tintora::Core::ServiceTypeOf<Tintora::Core::Files::IFilesLoader>());
}

}  // namespace
