#pragma once
// The files loader: fetches bytes, textures and audio clips from the device ("file://"), from a
// URL or from the CDN, retries failed downloads, and keeps downloads in a disk cache under
// "<persistent>/Cache/<md5 of the URL>", grouped into named groups trimmed by least recent
// use. The cache database ("<persistent>/Cache/database") lists each group's files; it is
// written at most once per 2 s of game time, by the cache's background worker, which also
// writes and deletes the cached files. Everything else runs on the main thread.
//
// A fetch: a cache hit (the file exists and reads as the kind asked for) succeeds without any
// network request; otherwise the URL is requested up to RepeatFailLoadMaxCount times, each
// failure (no connection, an HTTP error status, a body over MaxDownloadBytes, bytes that are not
// the kind asked for) followed by a wait of RepeatFailLoadWaitSeconds of real time; after the
// last wait the error "FilesLoader Get<Kind> asset not loaded: <url>" is logged and `failed`
// is called. A "file://" URL is never cached.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/files/AssetsCacheDatabase.h"
#include "core/files/FilesCacheWorker.h"
#include "core/files/IFilesLoader.h"
#include "core/files/WebFilesLoaderConfig.h"
#include "core/services/ServiceWithConfig.h"
#include "engine/web/WebRequest.h"

namespace Tintora::Core::Files {

class FilesLoadService : public ServiceWithConfig<WebFilesLoaderConfig>, public IFilesLoader {
    TINTORA_LOCATOR_CLASS(Tintora::Core::Files::FilesLoadService)
    TINTORA_SERVICE_BIND(Tintora::Core::Files::IFilesLoader)
    TINTORA_SERVICE_INTERFACES(Tintora::Core::Files::IFilesLoader)
public:
    static constexpr std::string_view CACHE_VO_PATH = "database";
    static constexpr std::string_view CACHE_DEFAULT_GROUP_NAME = "default";
    static constexpr int32_t CACHE_DEFAULT_GROUP_LIMIT = AssetsCacheGroupConfig::DefaultItemsLimit;
    static constexpr std::string_view CacheFolderName = "Cache";
    static constexpr std::string_view FileUrlScheme = "file://";
    // Game seconds between the first change of the database and its write.
    static constexpr double DatabaseSaveDelaySeconds = 2.0;

    FilesLoadService();
    ~FilesLoadService() override;

    // Logs "FilesLoader: Load", loads the config, reads the database; loaded when it returns.
    void Load() override;
    // Queues a pending database write at once and stops the worker after its queued tasks.
    void OnDestroy() override;

    // Set by the scene before loading: a folder on the device that serves as the content CDN in
    // place of the configured base URL (the desktop game's packed pictures).
    void SetCdnFolder(const std::filesystem::path& folder);
    // "file://" and the path, escaped so that spaces, '?' and '#' in folder names stay part of it.
    // A relative path is taken from the working folder.
    static std::string FileUrl(std::string_view path);
    // The URL of a folder, without a trailing '/'; empty for an empty path.
    static std::string FolderUrl(const std::filesystem::path& folder);

    Engine::Task<AudioClipPtr> GetAudioClipFromLocal(std::string address, std::string cacheGroup,
                                                     Engine::AudioEncoding audioType, CancellationSourcePtr cancellation,
                                                     SuccessCallback<AudioClipPtr> success,
                                                     FailedCallback failed) override;
    Engine::Task<AudioClipPtr> GetAudioClipFromUrl(std::string address, std::string cacheGroup,
                                                   Engine::AudioEncoding audioType, CancellationSourcePtr cancellation,
                                                   SuccessCallback<AudioClipPtr> success, FailedCallback failed) override;
    Engine::Task<AudioClipPtr> GetAudioClipFromCdn(std::string address, std::string cacheGroup,
                                                   Engine::AudioEncoding audioType, CancellationSourcePtr cancellation,
                                                   SuccessCallback<AudioClipPtr> success, FailedCallback failed) override;

    Engine::Task<TexturePtr> GetTextureFromLocal(std::string address, std::string cacheGroup,
                                                 CancellationSourcePtr cancellation, SuccessCallback<TexturePtr> success,
                                                 FailedCallback failed, bool nonReadable,
                                                 Engine::PixelSize shownSize = {},
                                                 Engine::TextureSource source = {}) override;
    Engine::Task<TexturePtr> GetTextureFromUrl(std::string address, std::string cacheGroup,
                                               CancellationSourcePtr cancellation, SuccessCallback<TexturePtr> success,
                                               FailedCallback failed, bool nonReadable,
                                               Engine::PixelSize shownSize = {},
                                               Engine::TextureSource source = {}) override;
    Engine::Task<TexturePtr> GetTextureFromCdn(std::string address, std::string cacheGroup,
                                               CancellationSourcePtr cancellation, SuccessCallback<TexturePtr> success,
                                               FailedCallback failed, bool nonReadable,
                                               Engine::PixelSize shownSize = {},
                                               Engine::TextureSource source = {}) override;

    Engine::Task<std::optional<FileBytes>> GetFileFromLocal(std::string address, std::string cacheGroup,
                                                            CancellationSourcePtr cancellation,
                                                            SuccessCallback<FileBytes> success,
                                                            FailedCallback failed) override;
    Engine::Task<std::optional<FileBytes>> GetFileFromUrl(std::string address, std::string cacheGroup,
                                                          CancellationSourcePtr cancellation,
                                                          SuccessCallback<FileBytes> success,
                                                          FailedCallback failed) override;
    Engine::Task<std::optional<FileBytes>> GetFileFromCdn(std::string address, std::string cacheGroup,
                                                          CancellationSourcePtr cancellation,
                                                          SuccessCallback<FileBytes> success,
                                                          FailedCallback failed) override;

    void WriteToCache(const std::string& assetAddress, const std::string& cacheGroup, FileBytes assetBytes) override;
    std::string CachedAssetPath(const std::string& assetAdress) const override;
    // Logs the warning "AssetsManager Cache cleared!" and the cache folder (at error level),
    // then deletes every file directly in the folder, the database too. The in-memory database
    // stays as it is.
    void ClearCache() override;

    // The persistent folder followed by "/Cache".
    std::string CachePath() const;
    static std::string HashedAssetAddress(std::string_view address);

    // Verbose logs of each fetch, written only in an editor run.
    void SetEditorLogs(bool editorLogs) { _editorLogs = editorLogs; }
    const AssetsCacheDateBaseVO& CacheDatabase() const { return cacheVO; }
    // Blocks until the worker has run every cache task queued so far.
    void WaitForCacheTasks() { _worker.WaitUntilIdle(); }

private:
    std::string _cdnFolderUrl;
    // One fetch of one kind (T: TexturePtr, AudioClipPtr or FileBytes); defined with Fetch.
    template <class T>
    struct FetchRequest;

    template <class T>
    Engine::Task<typename FetchRequest<T>::Result> Fetch(FetchRequest<T> request);
    // The object of a successful response (a texture: decoded off the main thread, taking the
    // response's body); nothing for a failed one, or bytes that are not that kind.
    template <class T>
    static Engine::Task<typename FetchRequest<T>::Result> Make(const FetchRequest<T>& request,
                                                               Engine::WebResult& response,
                                                               const std::string& requestedUrl);

    bool EditorLogsOn() const;
    bool CachingApplies(std::string_view url) const;
    Engine::WebRequest MakeRequest(std::string url) const;
    Engine::Task<TexturePtr> FetchTexture(std::string url, std::string cacheGroup, CancellationSourcePtr cancellation,
                                          SuccessCallback<TexturePtr> success, FailedCallback failed, bool nonReadable,
                                          Engine::PixelSize shownSize, Engine::TextureSource source);
    Engine::Task<AudioClipPtr> FetchAudioClip(std::string url, std::string cacheGroup,
                                              SuccessCallback<AudioClipPtr> success, FailedCallback failed);
    Engine::Task<std::optional<FileBytes>> FetchFile(std::string url, std::string cacheGroup,
                                                     SuccessCallback<FileBytes> success, FailedCallback failed);
    int32_t GroupLimit(std::string_view cacheGroup) const;
    // Moves the address to the end of its group, queues the deletion of evicted files and
    // asks for a database write.
    void UpdateCacheRecord(std::string_view address, std::string_view cacheGroup);
    void RequestDatabaseSave();
    Engine::Task<void> SaveDatabaseLater(std::weak_ptr<const bool> alive);
    void QueueDatabaseSave();
    void ReadDatabase();
    void RebuildUnreadableDatabase(const std::string& reason);

    bool _editorLogs = false;
    AssetsCacheDateBaseVO cacheVO;
    bool cacheNeedBeSaved = false;
    // Dropped on destruction; fetches and the delayed database write check it after each wait.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
    FilesCacheWorker _worker;
};

}  // namespace Tintora::Core::Files
