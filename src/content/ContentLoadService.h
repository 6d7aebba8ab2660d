#pragma once
// The content load service (see IContentLoadService.h): a configured service bound under
// IContentLoadService. Loads read "<base>/<id>/manifest" through the files loader (the device
// base "file://<persistent>/content", or the CDN base ContentStorageURL), fetch the critical
// files all at once and await them together, register the content with one reference, and then
// start the background files without waiting for them. Content files bypass the disk cache (the
// service keeps its own device copy); previews use the cache groups "contentpreview" and
// "titlepreview".
//
// A load never deletes any of a device copy, and a damaged copy never costs the player's
// progress. From a device copy, each file that is missing or can't be used (it can't be read or
// decoded, or the content's own check refuses it, Content::CheckFileBytes) is taken again from
// the CDN: the manifest (then with the progress files the folder still holds, as listed by
// Content::ProgressFiles), and every published file, critical or background. A damaged file is
// first kept aside as a corrupt copy beside itself ("<name>.corrupt.<time stamp>"). A progress
// file is never on the CDN: a missing or damaged one is left out and the picture restores its
// progress from the other one. Only a published file that neither the device nor the CDN gives
// fails the load, as a missing critical file does on the CDN.
//
// Textures of a picture are refused from their file's header above MaxPictureTextureSide, and
// previews and title images above MaxPreviewSide, before any pixel is decoded. A published
// texture fetched from a server keeps its file (Content::GetSourceBytes), which the first save
// of the device copy writes as it came.
//
// The desktop game points the CDN at the folder its build packed the bundled pictures into
// (SetContentStorageFolder); that folder wins over the configured URL.

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "content/ContentAppConstants.h"
#include "content/ContentLoadServiceConfig.h"
#include "content/IContentLoadService.h"
#include "core/files/IFilesLoader.h"
#include "core/services/ServiceWithConfig.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"

namespace Engine {
class WorkerQueue;
}

namespace Tintora::ContentApp {

class ContentLoadService : public Core::ServiceWithConfig<ContentLoadServiceConfig>, public IContentLoadService {
    TINTORA_LOCATOR_CLASS(Tintora::ContentApp::ContentLoadService)
    TINTORA_SERVICE_BIND(Tintora::ContentApp::IContentLoadService)
    TINTORA_SERVICE_INTERFACES(Tintora::ContentApp::IContentLoadService)
    TINTORA_INJECT_SERVICES(ContentLoadService, Core::ServiceWithConfig<ContentLoadServiceConfig>,
                            TINTORA_INJECT_PRIVATE(_filesLoader))
public:
    static constexpr std::string_view DefaultContentStorageURL = "https://cdn.tintora.invalid/content";
    static constexpr std::string_view DefaultContentStorageLocalPath = "content";
    static constexpr std::string_view DefaultTitlesStorageLocalPath = "titles";
    static constexpr std::string_view DefaultCatalogStoragePath = "Catalog";
    static constexpr std::string_view TitlesFolderName = "titles";
    static constexpr std::string_view ContentPreviewCacheGroup = "contentpreview";
    static constexpr std::string_view TitlePreviewCacheGroup = "titlepreview";
    static constexpr int LocalJpegQuality = 75;
    // The largest side of a picture's textures (keys, details, saved progress): the colouring
    // shows keys up to this size, so a larger file is refused before it is decoded.
    static constexpr int MaxPictureTextureSide = 4096;
    // The largest side of a preview or title image. The packer writes a picture's preview at the
    // width of its keys (2048 for every bundled picture) and the game its own at 512; this leaves
    // half as much again for headroom.
    static constexpr int MaxPreviewSide = 3072;

    // The version a manifest takes when its text has none; set by the scene (0 when not set).
    explicit ContentLoadService(int minimumContentVersion = 0);
    // Finishes the background saves under way.
    ~ContentLoadService() override;

    // Loads the config, takes its non-empty folder names and URL, subscribes the user-forgotten
    // event of the consent service; loaded when it returns.
    void Load() override;
    void OnDestroy() override;

    // Set by the scene before loading: a folder on the device that serves as the content CDN in
    // place of the configured URL (the desktop game's packed pictures).
    void SetContentStorageFolder(const std::filesystem::path& folder);
    const std::string& ContentStorageURL() const { return _contentStorageURL; }

    Engine::EventSource<const std::string&>& ContentLoadStartedEvent() override { return _contentLoadStartedEvent; }
    Engine::EventSource<const ContentPtr&>& ContentLoadCompletedEvent() override { return _contentLoadCompletedEvent; }
    Engine::EventSource<>& ContentLoadFailedEvent() override { return _contentLoadFailedEvent; }
    Engine::EventSource<>& ContentUnreachableEvent() override { return _contentUnreachableEvent; }
    Engine::EventSource<const Content&>& ContentSaveStartedEvent() override { return _contentSaveStartedEvent; }
    Engine::EventSource<const std::string&, bool>& ContentSaveCompletedEvent() override {
        return _contentSaveCompletedEvent;
    }
    Engine::EventSource<const std::string&>& ContentDeletedEvent() override { return _contentDeletedEvent; }
    Engine::EventSource<const std::string&>& ContentProgressDeletedEvent() override {
        return _contentProgressDeletedEvent;
    }

    Engine::Task<ContentPtr> LoadContentWithFactoryAsync(std::string contentID, ContentFactory factory,
                                                         CancellationSourcePtr cancellationToken,
                                                         std::string path) override;
    Engine::Task<void> LoadPartOfContent(ContentPtr targetContent, FileProperties loadedFile, std::string path,
                                         CancellationSourcePtr cancellationToken) override;
    void CancelContentLoading() override;

    void IncreaseReferences(const std::string& id) override;
    void DecreaseReferences(const std::string& id) override;
    void UnloadContent(const Content* content) override;
    int GetReferencesCount(std::string_view id) const override;

    Engine::Task<TexturePtr> LoadContentPreview(std::string contentID, CancellationSourcePtr cancellation,
                                                Engine::PixelSize shownSize = {}) override;
    Engine::Task<TexturePtr> LoadHiddenContentPreview(std::string contentID, CancellationSourcePtr cancellation,
                                                      Engine::PixelSize shownSize = {}) override;
    Engine::Task<TexturePtr> LoadContentPreviewTitle(std::string titleID, CancellationSourcePtr cancellation,
                                                     std::string fileType) override;
    TexturePtr GetContentHiddenPatternPreview() const override;

    std::optional<std::filesystem::path> GetLocalContentPath(std::string_view contentID) const override;
    std::optional<std::filesystem::path> GetLocalContentPartPath(std::string_view contentID,
                                                                 std::string_view partFileName) const override;
    std::optional<std::filesystem::path> GetLocalTitlesPath(std::string_view titleID) const override;
    bool IsLocalContentExist(std::string_view contentID) const override;
    bool IsLocalContentCompleted(std::string_view contentID) const override;

    bool SaveContentLocal(Content& content, bool completed, const TexturePtr& overridePreview) override;
    // The two ways SaveContentLocal runs its steps (UseAsyncSave): directly, or inside a task
    // started at once; no step waits, so both are complete when they return.
    bool SaveContentLocalNormal(Content& content, bool completed, const TexturePtr& overridePreview);
    Engine::Task<bool> SaveContentLocalAsync(Content& content, bool completed, TexturePtr overridePreview);
    Engine::Task<bool> SaveContentLocalInBackground(Content& content, bool completed, TexturePtr overridePreview) override;
    void FinishBackgroundSaves() const override;
    bool SavePartOfContent(const Content& targetContent, const FileProperties& partFile) override;
    Engine::FileResult SaveContentPreviewLocal(std::string_view contentID, const TexturePtr& overridePreview) override;
    Engine::FileResult DeleteLocalContent(std::string_view contentID) override;
    Engine::FileResult DeleteLocalContentProgress(Content& content) override;
    Engine::FileResult DeleteContentPreviewFile(std::string_view contentID) override;
    std::vector<std::string> GetLocalContentList() override;
    std::vector<std::string> GetLocalContentList(bool inprogress, bool completed) override;
    Engine::DateTime GetLastPlayingTime(std::string_view contentID) const override;
    void OnUserForgetedEvent() override;

private:
    // What became of one listed file in a save.
    enum class PartSave { Written, Skipped, Failed };
    // Where a file is fetched from: a server (the CDN, or a base the caller gave) or the device copy.
    enum class PartOrigin { Server, DeviceCopy };
    void UpdateParameterFromConfig();
    Engine::Task<ContentPtr> LoadNewContent(std::string contentID, ContentFactory factory,
                                            CancellationSourcePtr cancellation, std::string path);
    Engine::Task<ContentPtr> JoinLoadInFlight(std::string contentID, Engine::Task<ContentPtr> inFlight);
    // Ends a load that gives nothing: clears the content, raises the failed event and, unless
    // the caller cancelled it, the unreachable event.
    ContentPtr FailLoad(const ContentPtr& content, bool cancelled);
    ContentPtr ShareRegistered(const std::string& contentID);
    void Register(const ContentPtr& content);
    void StartBackgroundFiles(const ContentPtr& content, bool fromDevice, const std::string& base,
                              const CancellationSourcePtr& cancellation);
    // One file into the content; from the device copy a Binary file must pass the content's
    // check, from a server a published texture keeps its file.
    Engine::Task<void> LoadPart(ContentPtr targetContent, FileProperties loadedFile, std::string path,
                                CancellationSourcePtr cancellationToken, PartOrigin origin);
    // The device copy's manifest, or nothing (with the reason) when it is missing or can't be
    // read; a damaged one is kept aside.
    Engine::Task<ContentManifestRead> ReadDeviceManifest(std::string contentID, std::filesystem::path folder,
                                                         CancellationSourcePtr cancellation);
    // Lists in a manifest from the CDN the content's progress files that the device folder holds.
    void ListSurvivingProgressFiles(const Content& content, ContentManifest& manifest,
                                    const std::filesystem::path& folder) const;
    // One listed file of a device copy: read from the device, else (missing, or kept aside as
    // damaged) fetched from the CDN when it is a published file.
    Engine::Task<void> LoadDevicePart(ContentPtr content, FileProperties file, CancellationSourcePtr cancellation);
    void KeepDamagedFileAside(const std::filesystem::path& file, const std::string& reason) const;
    // The restart's file work: "completed", the progress files (leaving the manifest and memory)
    // and the preview deleted, the reduced manifest written.
    Engine::FileResult ResetProgress(Content& content);

    // "<base>/<id>/<file name>" with the id and the name URL-encoded.
    static std::string FileAddress(std::string_view base, std::string_view contentID, std::string_view fileName);
    std::string DeviceBaseUrl() const;
    std::optional<std::filesystem::path> ContentRoot() const;
    std::optional<std::filesystem::path> LocalFolderOf(std::string_view contentID) const;
    Engine::Task<TexturePtr> LoadPreviewTexture(std::string address, std::string cacheGroup, std::string name,
                                                CancellationSourcePtr cancellation, Engine::PixelSize shownSize = {});
    std::optional<std::string> LocalPreviewAddress(std::string_view contentID) const;
    // The device copy's preview of a content when it has one that can be shown; else (none, or
    // one kept aside as damaged) the image at the server address.
    Engine::Task<TexturePtr> LoadDeviceOrServerPreview(std::string contentID, std::string serverAddress,
                                                       CancellationSourcePtr cancellation, Engine::PixelSize shownSize);
    // "<content folder>/<id>" and, with a part, "/<part>", as text in a buffer kept for these
    // checks (every cell of a scrolled catalogue asks them, so they allocate nothing once the
    // buffer has grown); null for an id or a part name that is refused.
    const std::string* LocalPathText(std::string_view contentID, std::string_view partFileName = {}) const;

    struct PartWrite;
    struct SaveWrites;
    PartSave SavePart(const Content& targetContent, const FileProperties& partFile);
    // What one listed file needs written, taken from the content: Written with the write to make,
    // Skipped (logged) when there is nothing to write, Failed (logged) when it can't be.
    PartSave PlanPart(const Content& targetContent, const FileProperties& partFile, PartWrite& write);
    void LogSaveStopped(const std::string& id, const std::string& reason) const;
    // Published files are written once: the files a content kept for that first write are let go
    // once the device copy holds them, but for textures without a CPU copy.
    void DropSourcesOnTheDevice(Content& content) const;
    // The checks and the started event that open a save: the picture folder, or none (the reason
    // logged) when the save stops there.
    std::optional<std::filesystem::path> OpenSave(Content& content);
    // The checks, the started event and the files of a whole save, in writing order; none (the
    // reason logged) when the save stops before writing.
    std::optional<SaveWrites> PlanSave(Content& content, bool completed, const TexturePtr& overridePreview);
    // The thread background saves write on, started with the first.
    Engine::WorkerQueue& SaveWorker();
    Engine::FileResult WriteManifest(const std::filesystem::path& folder, const ContentManifest& manifest);
    void ReleaseIfLoaded(const std::string& id);

    Engine::Ref<Core::Files::IFilesLoader> _filesLoader;

    Engine::EventSource<const std::string&> _contentLoadStartedEvent;
    Engine::EventSource<const ContentPtr&> _contentLoadCompletedEvent;
    Engine::EventSource<> _contentLoadFailedEvent;
    Engine::EventSource<> _contentUnreachableEvent;
    Engine::EventSource<const Content&> _contentSaveStartedEvent;
    Engine::EventSource<const std::string&, bool> _contentSaveCompletedEvent;
    Engine::EventSource<const std::string&> _contentDeletedEvent;
    Engine::EventSource<const std::string&> _contentProgressDeletedEvent;

    int _minimumContentVersion = 0;
    std::string _contentStorageURL{DefaultContentStorageURL};
    std::string _contentStorageFolderUrl;
    std::string _contentStorageLocalPath{DefaultContentStorageLocalPath};
    // The content folder as text ending in '/', resolved at its first use (the persistent folder
    // never moves once used), and the buffer LocalPathText builds in.
    mutable std::optional<std::string> _contentRootText;
    mutable std::string _localPathText;
    std::string _titlesStorageLocalPath{DefaultTitlesStorageLocalPath};
    std::string _catalogStoragePath{DefaultCatalogStoragePath};
    bool _useAsyncSave = false;
    std::map<std::string, ContentPtr, std::less<>> _objectsMap;
    std::map<std::string, int, std::less<>> _referencesMap;
    // Loads of ids that are not registered yet, shared by the loads of the same id that start
    // meanwhile.
    std::map<std::string, Engine::Task<ContentPtr>, std::less<>> _loadsInFlight;
    Engine::SubscriptionId _userForgetedSubscription = 0;
    std::unique_ptr<Engine::WorkerQueue> _saveWorker;
    // Background saves posted and not yet written; counted down by the save thread.
    std::shared_ptr<std::atomic<int>> _backgroundSaves = std::make_shared<std::atomic<int>>(0);
    // Dropped on destruction; the loads check it after each wait.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace Tintora::ContentApp
