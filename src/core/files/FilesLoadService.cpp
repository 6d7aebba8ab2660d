/*
 * Serves textures, audio clips and raw bytes through one coroutine, Fetch, which tries the disk
 * cache, then downloads with retries, and ends in a callback and a task result. The public getters
 * differ in how they build the URL; FetchTexture, FetchAudioClip and FetchFile pack it with the
 * callbacks into a FetchRequest, and Make turns a response into the object. Cache hits and new
 * downloads both pass through UpdateCacheRecord, which reorders the in-memory database, queues
 * evictions on the worker and schedules one delayed save. Load must run first, since it fills the
 * config and the database, and OnDestroy must flush the pending save before the worker stops.
 */
#include "core/files/FilesLoadService.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>
#include <type_traits>
#include <utility>

#include "core/files/AwaitWebRequest.h"
#include "core/files/FileStorageUtils.h"
#include "core/files/HashString.h"
#include "core/links/UrlUtils.h"
#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/render/Texture2D.h"
#include "engine/tasks/TaskWaits.h"
#include "engine/text/NumberText.h"
#include "engine/web/WebAssets.h"

namespace Tintora::Core::Files {
namespace {

using Engine::Log;
using Engine::WebResult;

// The log lines of one kind of fetch.
struct FetchTexts {
    // A prefix: the URL is appended when it is logged. The two "found" texts are logged as they
    // are.
    std::string_view start;
    std::string_view foundInCache;
    std::string_view foundInWeb;
    // Also a prefix for the URL, but logged as an error whether or not the editor logs are on.
    std::string_view notLoaded;
};

constexpr FetchTexts TextureTexts{"FilesLoader GetTexture ", "FilesLoader GetTexture founded in Cache",
                                  "FilesLoader GetTexture founded in Web", "FilesLoader GetTexture asset not loaded: "};
constexpr FetchTexts AudioClipTexts{"FilesLoader GetAudioClip ", "FilesLoader GetAudioClipByUrlCoroutine founded in Cache",
                                    "FilesLoader GetAudioClipByUrlCoroutine founded in Web",
                                    "FilesLoader GetAudioClip asset not loaded: "};
constexpr FetchTexts FileTexts{"FilesLoader GetFileByUrlCoroutine ", "FilesLoader GetFile founded in Cache",
                               "FilesLoader GetFile founded in Web", "FilesLoader GetFile asset not loaded: "};

// What a fetch of each kind ends with, and how an empty end looks.
template <class T>
struct FetchResultOf {
    using Type = T;  // a shared pointer: null is nothing
    // Fetch asks this before Value, and a false answer from a download leads to a retry.
    static bool Has(const Type& result) { return result != nullptr; }
    static const T& Value(const Type& result) { return result; }
};

// Bytes need an optional because an empty file is a valid result: a successful response with a
// body of 0 bytes has a value and is not retried.
template <>
struct FetchResultOf<FileBytes> {
    using Type = std::optional<FileBytes>;
    static bool Has(const Type& result) { return result.has_value(); }
    static const FileBytes& Value(const Type& result) { return *result; }
};

}  // namespace

std::string FilesLoadService::FileUrl(std::string_view path) {
    // A file URL holds an absolute path: a relative one (a folder given on the command line) is
    // taken from the working folder, as the shell meant it.
    std::filesystem::path file(path);
    if (!file.empty() && file.is_relative()) {
        std::error_code error;
        std::filesystem::path absolute = std::filesystem::absolute(file, error);
        // If the working folder can't be found, the path stays relative rather than the call
        // throwing.
        if (!error) file = absolute.lexically_normal();
    }
    return std::string(FilesLoadService::FileUrlScheme) + UrlUtils::EscapeUriPath(file.string());
}

std::string FilesLoadService::FolderUrl(const std::filesystem::path& folder) {
    // Normalizing keeps a trailing '/', so "/data/cdn/" is cut to "/data/cdn" here. The size check
    // leaves the root "/" whole.
    std::string path = folder.lexically_normal().string();
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path.empty() ? std::string() : FileUrl(path);
}

namespace {

// The file name of a URL's path without its extension: ".../Sounds/click.ogg?v=2" -> "click".
std::string ClipName(std::string_view url) {
    // The query is cut off before the last '/' is looked for: "Sounds/click.ogg?from=a/b" would
    // otherwise give "b" instead of "click".
    const size_t queryAt = url.find_first_of("?#");
    if (queryAt != std::string_view::npos) url = url.substr(0, queryAt);
    const size_t slashAt = url.find_last_of('/');
    std::string_view name = slashAt == std::string_view::npos ? url : url.substr(slashAt + 1);
    const size_t dotAt = name.find_last_of('.');
    // Only the last extension goes, so "a.b.ogg" gives "a.b". A name that starts with its only
    // dot, such as ".ogg", is kept whole rather than becoming empty.
    if (dotAt != std::string_view::npos && dotAt > 0) name = name.substr(0, dotAt);
    return std::string(name);
}

}  // namespace

// Everything one fetch needs, held by value in Fetch's coroutine frame so that it outlives the
// caller's arguments across the waits. The Fetch... methods fill it by position, so a field added
// or moved here must be added or moved in each of those initializers.
template <class T>
struct FilesLoadService::FetchRequest {
    using Traits = FetchResultOf<T>;
    using Result = typename Traits::Type;
    // Makes the object from a successful response; nothing when the bytes are not that kind.
    using Convert = std::function<Result(const WebResult& response, const std::string& requestedUrl)>;

    // Must be set, as Fetch dereferences it unchecked. It points to one of the constants above,
    // which live as long as the program.
    const FetchTexts* texts = nullptr;
    std::string url;
    std::string cacheGroup;
    // Audio clips and bytes; a texture is decoded by the engine with `decode` instead.
    Convert convert;
    // Only texture fetches are cancellable; null elsewhere.
    CancellationSourcePtr cancellation;
    // Both callbacks may be empty: they are tested before each call.
    SuccessCallback<T> success;
    FailedCallback failed;
    Engine::TextureDecodeOptions decode;

    // Needs an object for which Traits::Has is true, since Value dereferences the optional of a
    // bytes fetch. The callback sees the object first, then the same object becomes the task's
    // result.
    Result Succeed(Result object) const {
        if (success) success(Traits::Value(object));
        return object;
    }
    // Ends a cancelled fetch: the caller's source is let go and neither callback runs.
    Result Cancelled() {
        cancellation.reset();
        return Result{};
    }
};

FilesLoadService::FilesLoadService() = default;
// Queues no pending database write; that is OnDestroy's part. The worker's own destructor still
// finishes the tasks already queued.
FilesLoadService::~FilesLoadService() = default;

void FilesLoadService::SetCdnFolder(const std::filesystem::path& folder) {
    const std::string url = FolderUrl(folder);
    _cdnFolderUrl = url.empty() ? std::string() : url + "/";
}

void FilesLoadService::Load() {
    Log::Info("FilesLoader: Load", this);
    LoadServiceConfig();
    if (!_cdnFolderUrl.empty()) {
        MutableConfig().cdnUrlPath = _cdnFolderUrl;
        Log::Info("FilesLoader: content CDN " + _cdnFolderUrl, this);
    }
    ReadDatabase();
    ServiceLoadingComplete();
}

// The order matters. Dropping _alive first makes suspended fetches and the delayed save end
// without touching the service when they resume. The pending save is then queued here, because
// SaveDatabaseLater will no longer do it, and Stop comes last so that this write is among the
// tasks it finishes.
void FilesLoadService::OnDestroy() {
    _alive.reset();
    if (cacheNeedBeSaved) QueueDatabaseSave();
    _worker.Stop();
}

// ---- the fetch ----

template <class T>
Engine::Task<typename FilesLoadService::FetchRequest<T>::Result> FilesLoadService::Make(
    const FetchRequest<T>& request, WebResult& response, const std::string& requestedUrl) {
    using Result = typename FetchRequest<T>::Result;
    // Not a coroutine itself: it hands back a finished task or the engine's decode task. The
    // request and the response are passed by reference, so they must stay alive until that task
    // ends; Fetch keeps both in its frame while it awaits.
    if (!response.IsSuccess()) return Engine::Tasks::FromResult(Result{});
    if constexpr (std::is_same_v<T, TexturePtr>) {
        // Named by the URL fetched for, also when it came from the cache.
        return Engine::TextureFromWebResultAsync(
            response, request.url, request.decode,
            request.cancellation ? request.cancellation->Token() : Engine::CancellationToken::None());
    } else {
        return Engine::Tasks::FromResult(request.convert(response, requestedUrl));
    }
}

// After each co_await the service may be gone, so `alive` is checked before any member is used
// again, and only then cancellation. A new wait added here needs the same check. Each fetch ends
// in one of four ways: success, failure after the last try, cancellation, or an empty result
// without a callback when the service is gone or an exception was caught.
template <class T>
Engine::Task<typename FilesLoadService::FetchRequest<T>::Result> FilesLoadService::Fetch(FetchRequest<T> request) {
    using Traits = typename FetchRequest<T>::Traits;
    using Result = typename FetchRequest<T>::Result;
    // A local copy in the coroutine frame, still readable when the service and its _alive are
    // destroyed.
    const std::weak_ptr<const bool> alive = _alive;
    // Taken once at the start, because Cancelled lets go of the source the token comes from.
    const Engine::CancellationToken token =
        request.cancellation ? request.cancellation->Token() : Engine::CancellationToken::None();
    try {
        const FetchTexts& texts = *request.texts;
        if (EditorLogsOn()) Log::Info(std::string(texts.start) + request.url);
        // An empty group name turns the cache off for this fetch, both the lookup and the later
        // write.
        const bool caching = CachingApplies(request.url) && !request.cacheGroup.empty();
        const std::string cachePath = caching ? CachedAssetPath(request.url) : std::string();
        // The disk decides, not the database: a record whose file is missing is a miss, and so is
        // a file whose write is still waiting in the worker's queue.
        if (caching && Engine::Files::Exists(cachePath)) {
            const std::string cacheUrl = FileUrl(cachePath);
            // The cached file is read through the same kind of request as a download, so Make
            // handles both alike. The MaxDownloadBytes limit applies here too.
            Engine::Task<std::optional<WebResult>> read = AwaitWebRequest(MakeRequest(cacheUrl), token);
            std::optional<WebResult> cached = co_await read;
            if (alive.expired()) co_return Result{};
            // No response at all means the request was cancelled; a failed request still gives a
            // response, which Make turns into an empty object.
            if (!cached) co_return request.Cancelled();
            Engine::Task<Result> make = Make(request, *cached, cacheUrl);
            Result object = co_await make;
            if (alive.expired()) co_return Result{};
            // Catches a cancellation that came during the decode, after the request itself had
            // finished.
            if (token.IsCancellationRequested()) co_return request.Cancelled();
            // Anything else (the file vanished, can't be read, is not this kind) is a miss.
            if (Traits::Has(object)) {
                if (EditorLogsOn()) Log::Info(std::string(texts.foundInCache));
                // A hit counts as a use: the entry moves to the end of its group and is evicted
                // later.
                UpdateCacheRecord(request.url, request.cacheGroup);
                co_return request.Succeed(std::move(object));
            }
        }
        // With RepeatFailLoadMaxCount at 3, requests go out for tries 0, 1 and 2, each failure is
        // followed by the wait, and at 3 the fetch gives up. With 0 or less, `failed` is called
        // without any request. The cache read above doesn't count as a try.
        for (int32_t tries = 0;; ++tries) {
            if (tries >= Config().RepeatFailLoadMaxCount) {
                Log::Error(std::string(texts.notLoaded) + request.url);
                if (request.failed) request.failed();
                co_return Result{};
            }
            Engine::Task<std::optional<WebResult>> download = AwaitWebRequest(MakeRequest(request.url), token);
            std::optional<WebResult> response = co_await download;
            if (alive.expired()) co_return Result{};
            if (!response) co_return request.Cancelled();
            // A texture's decode takes the body: the cache gets a copy of it.
            FileBytes textureBytes;
            if constexpr (std::is_same_v<T, TexturePtr>) {
                // The copy must be made before Make runs, and is skipped when it would not be
                // written to the cache.
                if (caching && response->IsSuccess()) textureBytes = response->body;
            }
            Engine::Task<Result> make = Make(request, *response, request.url);
            Result object = co_await make;
            if (alive.expired()) co_return Result{};
            if (token.IsCancellationRequested()) co_return request.Cancelled();
            if (Traits::Has(object)) {
                if (EditorLogsOn()) Log::Info(std::string(texts.foundInWeb));
                if (caching) {
                    // For clips and bytes the converters copied the body, so the original is still
                    // whole and can be moved into the cache.
                    FileBytes& bytes = std::is_same_v<T, TexturePtr> ? textureBytes : response->body;
                    // Only bytes that made a valid object get here, so an error page that doesn't
                    // decode as a picture or clip is never cached as one. It runs before Succeed
                    // so that no member is used after the caller's callback.
                    WriteToCache(request.url, request.cacheGroup, std::move(bytes));
                }
                co_return request.Succeed(std::move(object));
            }
            // Unscaled and not cancellable: a cancellation is seen at the next request.
            co_await Engine::Tasks::DelayRealSeconds(Config().RepeatFailLoadWaitSeconds);
            if (alive.expired()) co_return Result{};
        }
    } catch (const Engine::OperationCanceledException&) {
        // The wait before a retry is cut short when the loop stops (quit): an ended fetch, not a
        // fault.
        if (!alive.expired()) co_return request.Cancelled();
    } catch (const std::exception& exception) {
        // The callbacks run inside the try as well, so an exception thrown by one is logged here
        // and the task ends with an empty result instead of throwing into its awaiter.
        Log::Exception(exception);
    }
    co_return Result{};
}

Engine::Task<TexturePtr> FilesLoadService::FetchTexture(std::string url, std::string cacheGroup,
                                                        CancellationSourcePtr cancellation,
                                                        SuccessCallback<TexturePtr> success, FailedCallback failed,
                                                        bool nonReadable, Engine::PixelSize shownSize,
                                                        Engine::TextureSource source) {
    // The converter is null because Make decodes textures through the engine and never calls it.
    // nonReadable is inverted, as the decode option asks whether the pixels stay readable.
    return Fetch(FetchRequest<TexturePtr>{&TextureTexts, std::move(url), std::move(cacheGroup), nullptr,
                                          std::move(cancellation), std::move(success), std::move(failed),
                                          Engine::TextureDecodeOptions{shownSize, !nonReadable, std::move(source)}});
}

Engine::Task<AudioClipPtr> FilesLoadService::FetchAudioClip(std::string url, std::string cacheGroup,
                                                            SuccessCallback<AudioClipPtr> success,
                                                            FailedCallback failed) {
    // The encoding is read from the bytes; the clip is named after the file requested.
    auto convert = [](const WebResult& response, const std::string& requestedUrl) {
        // The clip gets its own copy of the body, since Fetch still needs the response's bytes for
        // the cache. On a cache hit requestedUrl is the cache file's URL, so the clip is then
        // named after the hashed file name.
        return Engine::AudioClip::FromBytes(ClipName(requestedUrl),
                                            std::make_shared<const std::vector<uint8_t>>(response.body));
    };
    return Fetch(FetchRequest<AudioClipPtr>{&AudioClipTexts, std::move(url), std::move(cacheGroup), std::move(convert),
                                            nullptr, std::move(success), std::move(failed), {}});
}

Engine::Task<std::optional<FileBytes>> FilesLoadService::FetchFile(std::string url, std::string cacheGroup,
                                                                   SuccessCallback<FileBytes> success,
                                                                   FailedCallback failed) {
    // Always gives a value, so for bytes only the request itself can fail, never the content.
    auto convert = [](const WebResult& response, const std::string&) { return std::optional<FileBytes>(response.body); };
    return Fetch(FetchRequest<FileBytes>{&FileTexts, std::move(url), std::move(cacheGroup), std::move(convert), nullptr,
                                         std::move(success), std::move(failed), {}});
}

// ---- the three forms of each kind: only the URL differs ----

Engine::Task<AudioClipPtr> FilesLoadService::GetAudioClipFromLocal(std::string address, std::string cacheGroup,
                                                                   Engine::AudioEncoding, CancellationSourcePtr,
                                                                   SuccessCallback<AudioClipPtr> success,
                                                                   FailedCallback failed) {
    return FetchAudioClip(FileUrl(address), std::move(cacheGroup), std::move(success), std::move(failed));
}

Engine::Task<AudioClipPtr> FilesLoadService::GetAudioClipFromUrl(std::string address, std::string cacheGroup,
                                                                 Engine::AudioEncoding, CancellationSourcePtr,
                                                                 SuccessCallback<AudioClipPtr> success,
                                                                 FailedCallback failed) {
    return FetchAudioClip(std::move(address), std::move(cacheGroup), std::move(success), std::move(failed));
}

Engine::Task<AudioClipPtr> FilesLoadService::GetAudioClipFromCdn(std::string address, std::string cacheGroup,
                                                                 Engine::AudioEncoding, CancellationSourcePtr,
                                                                 SuccessCallback<AudioClipPtr> success,
                                                                 FailedCallback failed) {
    // The joined URL is also what gets hashed for the cache, so a changed cdnUrlPath makes the
    // content cached under the old base miss.
    return FetchAudioClip(Config().cdnUrlPath + address, std::move(cacheGroup), std::move(success), std::move(failed));
}

Engine::Task<TexturePtr> FilesLoadService::GetTextureFromLocal(std::string address, std::string cacheGroup,
                                                               CancellationSourcePtr cancellation,
                                                               SuccessCallback<TexturePtr> success,
                                                               FailedCallback failed, bool nonReadable,
                                                               Engine::PixelSize shownSize,
                                                               Engine::TextureSource source) {
    return FetchTexture(FileUrl(address), std::move(cacheGroup), std::move(cancellation), std::move(success),
                        std::move(failed), nonReadable, shownSize, std::move(source));
}

Engine::Task<TexturePtr> FilesLoadService::GetTextureFromUrl(std::string address, std::string cacheGroup,
                                                             CancellationSourcePtr cancellation,
                                                             SuccessCallback<TexturePtr> success, FailedCallback failed,
                                                             bool nonReadable, Engine::PixelSize shownSize,
                                                             Engine::TextureSource source) {
    return FetchTexture(std::move(address), std::move(cacheGroup), std::move(cancellation), std::move(success),
                        std::move(failed), nonReadable, shownSize, std::move(source));
}

Engine::Task<TexturePtr> FilesLoadService::GetTextureFromCdn(std::string address, std::string cacheGroup,
                                                             CancellationSourcePtr cancellation,
                                                             SuccessCallback<TexturePtr> success, FailedCallback failed,
                                                             bool nonReadable, Engine::PixelSize shownSize,
                                                             Engine::TextureSource source) {
    return FetchTexture(Config().cdnUrlPath + address, std::move(cacheGroup), std::move(cancellation),
                        std::move(success), std::move(failed), nonReadable, shownSize, std::move(source));
}

Engine::Task<std::optional<FileBytes>> FilesLoadService::GetFileFromLocal(std::string address, std::string cacheGroup,
                                                                          CancellationSourcePtr,
                                                                          SuccessCallback<FileBytes> success,
                                                                          FailedCallback failed) {
    return FetchFile(FileUrl(address), std::move(cacheGroup), std::move(success), std::move(failed));
}

Engine::Task<std::optional<FileBytes>> FilesLoadService::GetFileFromUrl(std::string address, std::string cacheGroup,
                                                                        CancellationSourcePtr,
                                                                        SuccessCallback<FileBytes> success,
                                                                        FailedCallback failed) {
    return FetchFile(std::move(address), std::move(cacheGroup), std::move(success), std::move(failed));
}

Engine::Task<std::optional<FileBytes>> FilesLoadService::GetFileFromCdn(std::string address, std::string cacheGroup,
                                                                        CancellationSourcePtr,
                                                                        SuccessCallback<FileBytes> success,
                                                                        FailedCallback failed) {
    return FetchFile(Config().cdnUrlPath + address, std::move(cacheGroup), std::move(success), std::move(failed));
}

// ---- requests ----

bool FilesLoadService::EditorLogsOn() const { return _editorLogs && Log::IsEditorRun(); }

// Caching device files would only copy them from one place on the disk to another.
bool FilesLoadService::CachingApplies(std::string_view url) const {
    return Config().CacheEnabled && !url.starts_with(FileUrlScheme);
}

Engine::WebRequest FilesLoadService::MakeRequest(std::string url) const {
    Engine::WebRequest request = Engine::WebRequest::Get(std::move(url));
    // 0 or less keeps the web client's own limit.
    const int64_t limit = Config().MaxDownloadBytes;
    // The check also keeps a negative limit from turning into a huge size_t.
    if (limit > 0) request.options.maxBodyBytes = static_cast<size_t>(limit);
    return request;
}

// ---- the cache ----

std::string FilesLoadService::CachePath() const {
    return Engine::PersistentFolder::At(CacheFolderName).string();
}

std::string FilesLoadService::HashedAssetAddress(std::string_view address) { return HashString::Hash(address); }

// The whole URL is hashed, query included, so "a.png?v=1" and "a.png?v=2" are two separate
// entries.
std::string FilesLoadService::CachedAssetPath(const std::string& assetAdress) const {
    return CachePath() + "/" + HashedAssetAddress(assetAdress);
}

void FilesLoadService::WriteToCache(const std::string& assetAddress, const std::string& cacheGroup,
                                    FileBytes assetBytes) {
    // The write is queued before the record is touched, so it stands ahead of any deletion or
    // database save that the touch leads to. If the write fails, the record names a missing file
    // and the next fetch downloads it again.
    _worker.Queue(WriteFileToCacheTask{CachedAssetPath(assetAddress), std::move(assetBytes)});
    // Fetch never gets here with an empty group, so the default group is for direct callers of
    // this method.
    UpdateCacheRecord(assetAddress, cacheGroup.empty() ? CACHE_DEFAULT_GROUP_NAME : std::string_view(cacheGroup));
}

void FilesLoadService::ClearCache() {
    const std::string cachePath = CachePath();
    Log::Warning("AssetsManager Cache cleared!");
    Log::Error(cachePath);
    // Records left in memory do not bring the files back: Fetch looks for the file itself, misses
    // and downloads it again.
    if (Engine::Files::DirectoryExists(cachePath)) FileStorageUtils::DeleteEachFileIn(cachePath);
}

// The name must match exactly. If the config lists a group twice, the first entry counts; a group
// it doesn't list gets the default limit.
int32_t FilesLoadService::GroupLimit(std::string_view cacheGroup) const {
    const auto& groups = Config().cacheGroups;
    auto found = std::find_if(groups.begin(), groups.end(),
                              [&](const AssetsCacheGroupConfig& group) { return group.cacheGroup == cacheGroup; });
    // A limit below 1 is raised to 1 by the database's Touch.
    return found == groups.end() ? CACHE_DEFAULT_GROUP_LIMIT : found->itemsLimit;
}

void FilesLoadService::UpdateCacheRecord(std::string_view address, std::string_view cacheGroup) {
    // With a limit of 2 and a, b in the group, touching c leaves b, c and returns a, whose file is
    // then deleted. The database holds hashes, not URLs, so each one returned is already a file
    // name in the cache folder.
    const std::vector<std::string> evicted = cacheVO.Touch(cacheGroup, HashedAssetAddress(address), GroupLimit(cacheGroup));
    for (const std::string& hash : evicted) _worker.Queue(RemoveFileFromCacheTask{CachePath() + "/" + hash});
    RequestDatabaseSave();
}

// Gathers changes into one write. Changes at 0.0, 0.5 and 1.9 s give a single save at about 2 s,
// holding all three; a change after that starts a new delay.
void FilesLoadService::RequestDatabaseSave() {
    if (cacheNeedBeSaved) return;
    cacheNeedBeSaved = true;
    SaveDatabaseLater(_alive).Forget();
}

// The token is passed by value because `this` may no longer exist after the wait, so it can't be
// read from the member then.
Engine::Task<void> FilesLoadService::SaveDatabaseLater(std::weak_ptr<const bool> alive) {
    co_await Engine::Tasks::DelayGameSeconds(DatabaseSaveDelaySeconds);
    // Destroyed meanwhile: OnDestroy has queued the write already.
    if (alive.expired()) co_return;
    QueueDatabaseSave();
}

void FilesLoadService::QueueDatabaseSave() {
    // Cleared with each queued save, so that the next change can schedule another one.
    cacheNeedBeSaved = false;
    // The task gets its own copy of the database, so changes made here while the worker writes
    // don't reach that file.
    _worker.Queue(SaveCacheDataBaseTask{CachePath() + "/" + std::string(CACHE_VO_PATH), cacheVO});
}

void FilesLoadService::ReadDatabase() {
    const std::filesystem::path path = CachePath() + "/" + std::string(CACHE_VO_PATH);
    // No file yet, as on a first run: the database stays empty and nothing is written.
    if (!Engine::Files::Exists(path)) return;
    auto text = Engine::Files::ReadText(path);
    if (!text) {
        RebuildUnreadableDatabase(text.error);
        return;
    }
    // Parsed into a local first, so that a text that fails halfway leaves nothing of itself in
    // cacheVO.
    AssetsCacheDateBaseVO read;
    const Engine::RecordResult parsed = Engine::Records::OverlayFromText(read, text.value);
    if (!parsed) {
        RebuildUnreadableDatabase(parsed.error);
        return;
    }
    // On eviction an entry's text is joined to the cache folder's path and that file is deleted,
    // so only entries that name a cache file may stay.
    const size_t dropped = read.DropInvalidEntries();
    cacheVO = std::move(read);
    if (dropped == 0) return;
    Log::Warning("FilesLoader: dropped " + Engine::NumberText::FromUInt64(dropped) +
                     " entries of the cache database that name no cache file",
                 this);
    // Queued at once rather than after the delay, so the cleaned list replaces the one on disk and
    // the same entries aren't dropped again at the next load.
    QueueDatabaseSave();
}

void FilesLoadService::RebuildUnreadableDatabase(const std::string& reason) {
    // Files that no readable list names would never be evicted: the cache starts over.
    Log::Warning("FilesLoader: the cache database can't be read, so the cache starts empty and its files are deleted: " +
                     reason,
                 this);
    // The list, the files and the stored database are reset together. The deletion runs right
    // here, not on the worker, so it is over before the empty database is queued for writing.
    cacheVO = {};
    FileStorageUtils::DeleteEachFileIn(CachePath(), CACHE_VO_PATH);
    QueueDatabaseSave();
}

}  // namespace Tintora::Core::Files
