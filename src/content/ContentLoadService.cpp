// The content load service: configuration, loading and reference counting. The device copy
// lives in ContentLocalStorage.cpp, the paths and previews in ContentPaths.cpp.

#include "content/ContentLoadService.h"

#include <exception>
#include <utility>
#include <vector>

#include "core/contracts/ConsentEvents.h"
#include "core/files/FilesLoadService.h"
#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/io/SafePath.h"
#include "engine/render/Texture2D.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/WorkerQueue.h"
#include "engine/text/Format.h"

namespace Tintora::ContentApp {
namespace {

using Engine::Log;
using Priority = FileProperties::DownloadPriority;
using Format = FileProperties::FileFormat;

// Content files bypass the file cache: the service keeps its own device copy.
const std::string NoCacheGroup;

// A null source counts as not cancelled, so a load may be started without one.
bool IsCancelled(const CancellationSourcePtr& cancellation) {
    return cancellation && cancellation->IsCancellationRequested();
}

// Copies the bytes one for one, with no decoding; empty input gives an empty string.
std::string Text(const FileBytes& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace

ContentLoadService::ContentLoadService(int minimumContentVersion) : _minimumContentVersion(minimumContentVersion) {}

ContentLoadService::~ContentLoadService() = default;

// ---- configuration ----

void ContentLoadService::Load() {
    // The base class loads the configuration first, because UpdateParameterFromConfig reads it
    // through Config().
    ServiceWithConfig::Load();
    UpdateParameterFromConfig();
    // The id is 0 while there is no subscription, so a repeated Load reads the configuration again
    // but does not subscribe twice.
    if (_userForgetedSubscription == 0) {
        _userForgetedSubscription = Consent::UserForgetedEvent().Subscribe([this] { OnUserForgetedEvent(); });
    }
}

void ContentLoadService::OnDestroy() {
    // The writes under way land before the service goes; their tasks end without it.
    _saveWorker.reset();
    // Expires the weak pointers that suspended loads hold. They test them after each await and end
    // without touching the service's members.
    _alive.reset();
    if (_userForgetedSubscription != 0) Consent::UserForgetedEvent().Unsubscribe(_userForgetedSubscription);
    _userForgetedSubscription = 0;
}

void ContentLoadService::SetContentStorageFolder(const std::filesystem::path& folder) {
    _contentStorageFolderUrl = Core::Files::FilesLoadService::FolderUrl(folder);
}

void ContentLoadService::UpdateParameterFromConfig() {
    const ContentLoadServiceConfig& config = Config();
    // An empty setting leaves the value already in force, so a partial configuration overrides
    // just what it names. UseAsyncSave has no such empty state and is taken over each time.
    if (!config.ContentStorageLocalPath.empty()) _contentStorageLocalPath = config.ContentStorageLocalPath;
    _contentRootText.reset();
    if (!config.ContentStorageURL.empty()) _contentStorageURL = config.ContentStorageURL;
    if (!config.TitlesStorageLocalPath.empty()) _titlesStorageLocalPath = config.TitlesStorageLocalPath;
    if (!config.CatalogStoragePath.empty()) _catalogStoragePath = config.CatalogStoragePath;
    _useAsyncSave = config.UseAsyncSave;
    // Applied last, so a folder given through SetContentStorageFolder wins over ContentStorageURL.
    // That setter just stores the folder's URL; it replaces the content URL when this method runs.
    if (!_contentStorageFolderUrl.empty()) {
        _contentStorageURL = _contentStorageFolderUrl;
        Log::Info("ContentLoadService : content CDN " + _contentStorageURL, this);
    }
}

// ---- loading ----

Engine::Task<ContentPtr> ContentLoadService::LoadContentWithFactoryAsync(std::string contentID, ContentFactory factory,
                                                                         CancellationSourcePtr cancellationToken,
                                                                         std::string path) {
    Log::Info("ContentLoadService : LoadContentAsync started " + contentID + " ", this);
    _contentLoadStartedEvent.Raise(contentID);
    // Content already held comes back at once with one more reference. The factory, token and path
    // of this call are then unused, so a different path does not cause a second load.
    if (_objectsMap.contains(contentID)) co_return ShareRegistered(contentID);
    // One load per id runs at a time and later callers join it. The joining call's token is not
    // passed on, so cancelling is up to the caller that started the load.
    if (auto inFlight = _loadsInFlight.find(contentID); inFlight != _loadsInFlight.end()) {
        Engine::Task<ContentPtr> joined = JoinLoadInFlight(contentID, inFlight->second);
        ContentPtr shared = co_await joined;
        co_return shared;
    }
    const std::weak_ptr<const bool> alive = _alive;
    Engine::Task<ContentPtr> load =
        LoadNewContent(contentID, std::move(factory), std::move(cancellationToken), std::move(path));
    // A load that ended without suspending is never listed, so no later call can join a finished
    // task.
    if (load.IsCompleted()) co_return load.Result();
    _loadsInFlight.insert_or_assign(contentID, load);
    ContentPtr content = co_await load;
    // The first to resume: the loads that joined this one resume after it.
    if (!alive.expired()) _loadsInFlight.erase(contentID);
    co_return content;
}

// Waits for another caller's load and then counts a reference of its own: two callers of one load
// end with a count of 2, and each has to unload once.
Engine::Task<ContentPtr> ContentLoadService::JoinLoadInFlight(std::string contentID, Engine::Task<ContentPtr> inFlight) {
    Log::Info("ContentLoadService : " + contentID + " is being loaded already : this load shares it", this);
    const std::weak_ptr<const bool> alive = _alive;
    ContentPtr content = co_await inFlight;
    // When the service has gone there is nothing left to count in and no event to raise, so the
    // caller just gets null.
    if (alive.expired()) co_return nullptr;
    auto held = _objectsMap.find(contentID);
    // The first caller resumes earlier and may already have released the content, or another load
    // may have replaced it under the same id. If its count went from 1 to 0, the object received
    // here has been cleared, so it is shared only while the map still holds this very object.
    if (content && held != _objectsMap.end() && held->second == content) co_return ShareRegistered(contentID);
    // The shared load failed and has told of it; this one only ends its spinner.
    _contentLoadFailedEvent.Raise();
    co_return nullptr;
}

// Runs a load from the id check to registration: the model is made, its manifest read, its
// critical files awaited, its background files started. A failure on the way goes through FailLoad
// and gives null. If the service was destroyed during an await, the coroutine returns null without
// raising events.
Engine::Task<ContentPtr> ContentLoadService::LoadNewContent(std::string contentID, ContentFactory factory,
                                                            CancellationSourcePtr cancellation, std::string path) {
    const std::weak_ptr<const bool> alive = _alive;
    ContentPtr content;
    bool failed = false;
    try {
        // The id becomes part of a folder path and of file addresses, so it is checked before it
        // is used for either.
        if (!Engine::SafePath::IsSafeName(contentID)) {
            Log::Error("ContentLoadService : refused to load the content id '" + Engine::SafePath::Printable(contentID) +
                           "': it is not a plain folder name",
                       this);
            co_return FailLoad(nullptr, false);
        }
        Core::Files::IFilesLoader* files = _filesLoader.Get();
        if (!files) {
            Log::Error("ContentLoadService : content model of " + contentID + " : there is no files loader", this);
            co_return FailLoad(nullptr, false);
        }
        content = factory ? factory(contentID) : nullptr;
        // Register files the content under its own ID(), while callers look it up by contentID. If
        // the two differed, the content would be held under a key that this id never finds.
        if (!content || content->ID() != contentID) {
            Log::Error("ContentLoadService : content model of " + contentID + " : no content of that id was made", this);
            co_return FailLoad(nullptr, false);
        }

        // A device copy is read once the saves under way have written it.
        FinishBackgroundSaves();
        // The device copy when there is one and no base was given, else the CDN or that base.
        const bool loadFromDevice = path.empty() && IsLocalContentExist(contentID);
        const std::string base = !path.empty() ? path : loadFromDevice ? DeviceBaseUrl() : _contentStorageURL;
        const std::optional<std::filesystem::path> localFolder = LocalFolderOf(contentID);

        // The device copy's manifest; one that is missing or can't be read is kept aside and the
        // CDN's is read in its place, with the progress files the folder still holds.
        ContentManifestRead read;
        if (loadFromDevice && localFolder) {
            Engine::Task<ContentManifestRead> device = ReadDeviceManifest(contentID, *localFolder, cancellation);
            read = co_await device;
            // The service's life is tested before cancellation, because FailLoad uses the
            // service's members. The same order follows the other awaits.
            if (alive.expired()) co_return nullptr;
            if (IsCancelled(cancellation)) co_return FailLoad(content, true);
        }
        // Still empty when there is no device copy, when its folder could not be resolved, or when
        // its manifest could not be used.
        if (!read) {
            // For a device copy, base is the device itself, whose manifest has just failed to give
            // a result, so the content URL is used. The files still come from the device where
            // they can.
            const std::string& manifestBase = loadFromDevice ? _contentStorageURL : base;
            Engine::Task<std::optional<FileBytes>> fetch =
                files->GetFileFromUrl(FileAddress(manifestBase, contentID, ContentAppConstants::FileManifest),
                                      NoCacheGroup, cancellation, nullptr, nullptr);
            std::optional<FileBytes> manifestBytes = co_await fetch;
            if (alive.expired()) co_return nullptr;
            // Tested before the missing bytes, so that a cancelled fetch is not reported as
            // unreachable content.
            if (IsCancelled(cancellation)) co_return FailLoad(content, true);
            if (!manifestBytes) {
                Log::Write(Engine::LogLevel::Exception,
                           "ContentLoadService : content model of " + contentID +
                               " : can't load manifest file : content loading canceled!",
                           this);
                co_return FailLoad(content, false);
            }
            read = ContentManifest::FromText(Text(*manifestBytes), _minimumContentVersion);
            if (!read) {
                Log::Error("ContentLoadService : content model of " + contentID + " : the manifest can't be read (" +
                               read.error + ") : content loading canceled!",
                           this);
                co_return FailLoad(content, false);
            }
            // Has to come before OverrideManifest, which moves the manifest away and from which
            // the list of critical files is then taken.
            if (loadFromDevice && localFolder) ListSurvivingProgressFiles(*content, *read.manifest, *localFolder);
        }
        content->OverrideManifest(std::move(*read.manifest));
        Log::Info(Engine::Format("ContentLoadService : manifest loaded {0} : {1} files in list", contentID,
                                 content->Manifest()->FilesCount()),
                  this);

        // Critical files, all requested at once; from a device copy, each one that is missing or
        // damaged comes from the CDN instead.
        const std::vector<FileProperties> critical = content->Manifest()->GetAllFilesOfPriority(Priority::Critical);
        std::vector<Engine::Task<void>> fetches;
        fetches.reserve(critical.size());
        for (const FileProperties& file : critical) {
            fetches.push_back(loadFromDevice ? LoadDevicePart(content, file, cancellation)
                                             : LoadPartOfContent(content, file, base, cancellation));
        }
        Engine::Task<void> all = Engine::Tasks::WhenAll(std::move(fetches));
        co_await all;
        if (alive.expired()) co_return nullptr;
        if (IsCancelled(cancellation)) co_return FailLoad(content, true);
        // The fetch tasks carry no result and a failed part is just logged, so the content itself
        // is asked which files arrived.
        for (const FileProperties& file : critical) {
            if (content->ContainsFile(file.FileName)) continue;
            // A progress file the device copy lost is no reason to refuse the picture: it opens
            // with the progress the other progress file keeps.
            if (loadFromDevice && file.ProgressFile) continue;
            Log::Write(Engine::LogLevel::Exception,
                       "ContentLoadService : content model of " + contentID + " : does not contain critical file : " +
                           file.FileName + " : content loading canceled!",
                       this);
            co_return FailLoad(content, false);
        }
        Log::Info("ContentLoadService :" + contentID + " critical files loaded success!", this);

        // Not waited for: the completed event may go out before these files are in, and one that
        // fails does not fail the load.
        StartBackgroundFiles(content, loadFromDevice, base, cancellation);
        // Registered before the event is raised, so a listener finds the content held and counted.
        // The one reference belongs to the caller of this load.
        Register(content);
        _contentLoadCompletedEvent.Raise(content);
        co_return content;
    } catch (...) {
        Log::Exception(std::current_exception(), this);
        failed = true;
    }
    // Any other error on the way: reported like a failed load, never a silent null.
    if (failed && !alive.expired()) co_return FailLoad(content, false);
    co_return nullptr;
}

// Ends a failed load and gives null, so a caller can return its result directly. The content may
// be null, for failures before a model exists. A cancelled load raises the failed event alone;
// another failure also raises the unreachable event, which ContentLoadHandler answers with its
// popup.
ContentPtr ContentLoadService::FailLoad(const ContentPtr& content, bool cancelled) {
    // The save thread may be reading the textures of a content held meanwhile.
    if (content) FinishBackgroundSaves();
    if (content) content->Clear();
    if (cancelled) {
        Log::Info("ContentLoadService : loading of " + (content ? content->ID() : std::string()) + " was cancelled", this);
        _contentLoadFailedEvent.Raise();
    } else {
        CancelContentLoading();
    }
    return nullptr;
}

Engine::Task<ContentManifestRead> ContentLoadService::ReadDeviceManifest(std::string contentID,
                                                                       std::filesystem::path folder,
                                                                       CancellationSourcePtr cancellation) {
    const std::filesystem::path file = folder / ContentAppConstants::FileManifest;
    // A missing file is told apart from an unreadable one: there is nothing to move aside, and the
    // caller reads the other manifest either way.
    if (!Engine::Files::Exists(file)) {
        Log::Warning("ContentLoadService : the device copy of " + contentID +
                         " has no manifest : the CDN's manifest is read in its place",
                     this);
        co_return ContentManifestRead{std::nullopt, "missing"};
    }
    Core::Files::IFilesLoader* files = _filesLoader.Get();
    if (!files) co_return ContentManifestRead{std::nullopt, "there is no files loader"};
    const std::weak_ptr<const bool> alive = _alive;
    Engine::Task<std::optional<FileBytes>> fetch =
        files->GetFileFromUrl(FileAddress(DeviceBaseUrl(), contentID, ContentAppConstants::FileManifest), NoCacheGroup,
                              cancellation, nullptr, nullptr);
    const std::optional<FileBytes> bytes = co_await fetch;
    // Returned before the file is judged. An interrupted read also yields no usable bytes, and
    // without this test an intact manifest would be moved aside as damaged.
    if (alive.expired() || IsCancelled(cancellation)) co_return ContentManifestRead{std::nullopt, "cancelled"};
    ContentManifestRead read = bytes ? ContentManifest::FromText(Text(*bytes), _minimumContentVersion)
                                     : ContentManifestRead{std::nullopt, "the file can't be read"};
    if (read) co_return read;
    // Once moved, the bad file is not read again: the next load finds no manifest here unless a
    // save has written a new one.
    KeepDamagedFileAside(file, "the manifest of " + contentID + " on the device can't be read (" + read.error +
                                   ") : the CDN's manifest is read in its place");
    co_return read;
}

void ContentLoadService::ListSurvivingProgressFiles(const Content& content, ContentManifest& manifest,
                                                    const std::filesystem::path& folder) const {
    // The content names its possible progress files, and those present in the folder are added to
    // the manifest. Without that, a progress file the fetched manifest does not list would never
    // be requested, though it lies on the device.
    for (const FileProperties& file : content.ProgressFiles()) {
        if (!Engine::SafePath::IsSafeName(file.FileName) || !Engine::Files::Exists(folder / file.FileName)) continue;
        Log::Info("ContentLoadService : " + content.ID() + " : " + file.FileName +
                      " of the device copy is listed with the CDN's manifest",
                  this);
        manifest.AddFileToList(file);
    }
}

// Loads one file from the device copy and, if that fails, from the content URL, except for
// progress files. The parameters are taken by value because background loads run on after their
// caller has returned. Success shows in the content, which then contains the file.
Engine::Task<void> ContentLoadService::LoadDevicePart(ContentPtr content, FileProperties file,
                                                      CancellationSourcePtr cancellation) {
    const std::weak_ptr<const bool> alive = _alive;
    const std::string id = content->ID();
    const std::optional<std::filesystem::path> local = GetLocalContentPartPath(id, file.FileName);
    if (!local) co_return;  // a refused name, logged
    if (Engine::Files::Exists(*local)) {
        Engine::Task<void> read = LoadPart(content, file, DeviceBaseUrl(), cancellation, PartOrigin::DeviceCopy);
        co_await read;
        // An interrupted load or a released content also leaves the file absent. Returning here
        // keeps an intact device file from being moved aside as damaged.
        if (alive.expired() || IsCancelled(cancellation) || !content->Manifest()) co_return;
        // LoadPart logs its failures and returns normally, so the content is the one place to
        // learn whether the file was read.
        if (content->ContainsFile(file.FileName)) co_return;
        KeepDamagedFileAside(*local, id + " : " + file.FileName + " on the device can't be read");
    } else if (file.ProgressFile) {
        Log::Warning("ContentLoadService : " + id + " : " + file.FileName +
                         " is missing from the device copy : the progress is rebuilt from the other progress file",
                     this);
    } else {
        Log::Warning("ContentLoadService : " + id + " : " + file.FileName + " is missing from the device copy", this);
    }
    // The player's progress is nowhere else: the picture restores it from what the device keeps.
    if (file.ProgressFile) co_return;
    Log::Info("ContentLoadService : " + id + " : " + file.FileName + " is fetched again from the CDN", this);
    // Passed as coming from a server, so LoadPart keeps the source bytes of a texture as it does
    // for a first download.
    Engine::Task<void> fetch = LoadPart(content, file, _contentStorageURL, cancellation, PartOrigin::Server);
    co_await fetch;
}

void ContentLoadService::KeepDamagedFileAside(const std::filesystem::path& file, const std::string& reason) const {
    // Files logs the move, with the reason and the copy's name.
    Engine::Files::MoveAsideCorrupt(file, "ContentLoadService : " + reason);
}

void ContentLoadService::StartBackgroundFiles(const ContentPtr& content, bool fromDevice, const std::string& base,
                                              const CancellationSourcePtr& cancellation) {
    // Each task holds its own ContentPtr. A release meanwhile clears the content, but the object
    // stays alive until the last of these tasks ends.
    for (const FileProperties& file : content->Manifest()->GetAllFilesOfPriority(Priority::Background)) {
        if (fromDevice) {
            LoadDevicePart(content, file, cancellation).Forget();
        } else {
            LoadPartOfContent(content, file, base, cancellation).Forget();
        }
    }
}

void ContentLoadService::Register(const ContentPtr& content) {
    _objectsMap.insert_or_assign(content->ID(), content);
    // Both maps need an entry before IncreaseReferences, which otherwise counts nothing. The count
    // starts at 0 and becomes 1, and an older count under the same id is overwritten.
    _referencesMap.insert_or_assign(content->ID(), 0);
    IncreaseReferences(content->ID());
}

ContentPtr ContentLoadService::ShareRegistered(const std::string& contentID) {
    // The id must be in the map; the lookup is not checked here, and both callers test it first.
    // The pointer is copied because a listener of the event below may unload the content and erase
    // the entry.
    ContentPtr held = _objectsMap.find(contentID)->second;
    IncreaseReferences(contentID);
    _contentLoadCompletedEvent.Raise(held);
    return held;
}

Engine::Task<void> ContentLoadService::LoadPartOfContent(ContentPtr targetContent, FileProperties loadedFile,
                                                         std::string path, CancellationSourcePtr cancellationToken) {
    return LoadPart(std::move(targetContent), std::move(loadedFile), std::move(path), std::move(cancellationToken),
                    PartOrigin::Server);
}

// Fetches one file and adds it to the content in the form its format asks for. Exceptions are
// logged and end here, so one bad file does not break the wait for the others; callers check
// ContainsFile afterwards.
Engine::Task<void> ContentLoadService::LoadPart(ContentPtr targetContent, FileProperties loadedFile, std::string path,
                                                CancellationSourcePtr cancellationToken, PartOrigin origin) {
    const std::weak_ptr<const bool> alive = _alive;
    try {
        Core::Files::IFilesLoader* files = _filesLoader.Get();
        if (!targetContent || !files) {
            Log::Error("ContentLoadService : LoadPartOfContent : " + loadedFile.FileName +
                           (files ? " : no content to load it into" : " : there is no files loader"),
                       this);
            co_return;
        }
        // The name comes from a manifest and becomes the last part of the address, so a name that
        // is not plain is refused before any request.
        if (!Engine::SafePath::IsSafeName(loadedFile.FileName)) {
            Log::Error("ContentLoadService : LoadPartOfContent : refused the file name '" +
                           Engine::SafePath::Printable(loadedFile.FileName) + "' of " + targetContent->ID(),
                       this);
            co_return;
        }
        const std::string address =
            FileAddress(path.empty() ? std::string_view(_contentStorageURL) : std::string_view(path),
                        targetContent->ID(), loadedFile.FileName);
        // A file that arrives after its content was released has nowhere to go.
        auto released = [&] {
            // A content without a manifest counts as released. The test is repeated after each
            // fetch, because the release can happen while the file is on its way.
            if (targetContent->Manifest()) return false;
            Log::Info("ContentLoadService : " + loadedFile.FileName + " of " + targetContent->ID() +
                      " arrived after the content was released");
            return true;
        };
        switch (loadedFile.Format) {
            case Format::Texture:
            case Format::TextureJPG: {
                // Read in a form of the content's own, the texture keeps no CPU copy of its pixels.
                const std::shared_ptr<TextureDigest> digest = targetContent->MakeTextureDigest(loadedFile.FileName);
                // A published texture from a server keeps its file for the device copy's first save;
                // one without a CPU copy keeps it from anywhere, as the only way to write it again.
                const bool keepSource = (origin == PartOrigin::Server || digest) && !loadedFile.ProgressFile;
                Engine::TextureSource source{MaxPictureTextureSide, nullptr, {},
                                             targetContent->KeepsPixelsAsRuns(loadedFile.FileName)};
                if (keepSource) source.keptBytes = std::make_shared<Engine::ImageBytes>();
                // The callback owns a share of the digest, so the digest lasts as long as the
                // loader may still call it.
                if (digest) source.readPixels = [digest](const Engine::Image& pixels) { digest->Read(pixels); };
                // Taken before source is moved into the request; through this shared pointer the
                // loader's bytes are reached after the await.
                const std::shared_ptr<Engine::ImageBytes> kept = source.keptBytes;
                Engine::Task<TexturePtr> fetch = files->GetTextureFromUrl(
                    address, NoCacheGroup, cancellationToken, nullptr, nullptr, digest != nullptr, {}, std::move(source));
                TexturePtr texture = co_await fetch;
                if (alive.expired()) co_return;
                if (texture) texture->SetName(loadedFile.FileName);
                if (released()) {
                    // The content never received this texture, so clearing the content did not
                    // cover it and it is destroyed here.
                    if (texture) texture->Destroy();
                    co_return;
                }
                // A texture held under that name goes, and the save thread may be reading it.
                if (targetContent->GetTexture(loadedFile.FileName)) FinishBackgroundSaves();
                // The bytes are kept after the texture has been accepted, so a refused texture
                // leaves no source behind. The pointer is null when no source was asked for, hence
                // the test before it is read.
                if (targetContent->AddTextureToContent(std::move(texture), loadedFile, digest) && kept && *kept) {
                    targetContent->KeepSourceBytes(loadedFile.FileName, std::move(*kept));
                }
                break;
            }
            case Format::AudioClip: {
                Engine::Task<AudioClipPtr> fetch = files->GetAudioClipFromUrl(
                    address, NoCacheGroup, Engine::AudioEncoding::Wav, cancellationToken, nullptr, nullptr);
                AudioClipPtr clip = co_await fetch;
                // The service's life comes first in the test; if it has gone, the released check
                // is skipped.
                if (alive.expired() || released()) co_return;
                targetContent->AddAudioClipToContent(std::move(clip), loadedFile);
                break;
            }
            // Formats that are neither texture nor audio are handed over as raw bytes.
            default: {
                Engine::Task<std::optional<FileBytes>> fetch =
                    files->GetFileFromUrl(address, NoCacheGroup, cancellationToken, nullptr, nullptr);
                std::optional<FileBytes> bytes = co_await fetch;
                if (alive.expired() || released()) co_return;
                // A device file can be readable and still have unusable contents. Returning before
                // the add leaves it absent from the content, which makes LoadDevicePart move it
                // aside and, unless it is a progress file, fetch it again.
                if (origin == PartOrigin::DeviceCopy && bytes) {
                    if (const std::string refused = targetContent->CheckFileBytes(loadedFile.FileName, *bytes);
                        !refused.empty()) {
                        Log::Error("ContentLoadService : " + targetContent->ID() + " : " + loadedFile.FileName +
                                       " on the device can't be used: " + refused,
                                   this);
                        co_return;
                    }
                }
                targetContent->AddBinaryToContent(std::move(bytes), loadedFile);
                break;
            }
        }
    } catch (...) {
        Log::Exception(std::current_exception(), this);
    }
}

void ContentLoadService::CancelContentLoading() {
    // The failed event goes first, so whoever shows a load in progress hears of its end before the
    // connection problem is announced.
    _contentLoadFailedEvent.Raise();
    _contentUnreachableEvent.Raise();
}

// ---- reference counting ----

void ContentLoadService::IncreaseReferences(const std::string& id) {
    Log::Info("ContentLoadService : IncreaseReferences : " + id, this);
    auto count = _referencesMap.find(id);
    // An id counts as loaded when both maps hold it; otherwise the call warns and changes nothing,
    // so a reference can't be taken before Register.
    if (count == _referencesMap.end() || !_objectsMap.contains(id)) {
        Log::Warning("ContentLoadService : IncreaseReferences : " + id + " is not loaded : nothing is counted", this);
        return;
    }
    ++count->second;
    Log::Info(Engine::Format("Content increase references = {0}", count->second), this);
}

// Gives one reference back and releases the content with the last. After two loads the count is 2:
// the first call leaves 1 and returns, the second reaches 0, drops both entries and clears the
// content.
void ContentLoadService::DecreaseReferences(const std::string& id) {
    Log::Info("ContentLoadService : DecreaseReferences : " + id, this);
    auto count = _referencesMap.find(id);
    auto held = _objectsMap.find(id);
    if (count == _referencesMap.end() || held == _objectsMap.end()) {
        Log::Warning("ContentLoadService : DecreaseReferences : " + id + " is not loaded : nothing is released", this);
        return;
    }
    --count->second;
    Log::Info(Engine::Format("Content decrease references = {0}", count->second), this);
    if (count->second > 0) return;
    // A pointer of its own, because erasing the entry drops the map's and the content is still
    // needed for Clear.
    const ContentPtr content = held->second;
    // The entries go before the content is cleared, so a later load of this id makes a new content
    // instead of sharing an emptied one.
    _objectsMap.erase(held);
    _referencesMap.erase(count);
    // The save thread may still be reading its textures.
    FinishBackgroundSaves();
    content->Clear();
}

void ContentLoadService::ReleaseIfLoaded(const std::string& id) {
    // For callers that don't know whether the id is held: an unknown one passes without the
    // warning DecreaseReferences would log.
    if (_objectsMap.contains(id)) DecreaseReferences(id);
}

void ContentLoadService::UnloadContent(const Content* content) {
    try {
        if (!content) {
            Log::Warning("ContentLoadService : UnloadContent : no content given", this);
            return;
        }
        Log::Info("ContentLoadService : UnloadContent : " + content->ID(), this);
        // Found by address and not by id. If the id has been released and loaded again, an old
        // pointer must not take a reference from the new content.
        for (const auto& [id, held] : _objectsMap) {
            if (held.get() != content) continue;
            // Copied because DecreaseReferences takes a reference and may erase the entry that
            // owns this key. The loop returns right after, as its iterator may then be invalid.
            const std::string key = id;
            DecreaseReferences(key);
            return;
        }
        Log::Warning("ContentLoadService : UnloadContent : " + content->ID() + " is not loaded : nothing is released", this);
    } catch (...) {
        Log::Exception(std::current_exception(), this);
    }
}

int ContentLoadService::GetReferencesCount(std::string_view id) const {
    auto count = _referencesMap.find(id);
    // An id that is not held counts as 0. A held one stands at 1 or more, since Register starts it
    // at 1 and the entry is dropped when the count falls to 0.
    return count == _referencesMap.end() ? 0 : count->second;
}

}  // namespace Tintora::ContentApp
