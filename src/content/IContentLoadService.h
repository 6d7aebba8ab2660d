#pragma once
// The content load service: turns a content id into a loaded Content, from the content's device
// copy ("content/<id>" in the persistent folder) or from the content CDN, and hands the same
// object to every caller while it is in use, counting references. It also keeps the device copy
// of every started picture (save, restart, delete, list, the finished marker, erase) and loads
// the small preview and title images.
//
// References: a caller that receives a content from a load holds one reference and gives it back
// with UnloadContent when done; whoever hands a loaded content to a further owner first takes one
// more with IncreaseReferences. At zero the content is cleared and forgotten.
//
// A failed load (no manifest, a manifest that can't be read, a missing critical file, an unsafe
// id, any error on the way) gives null and raises ContentLoadFailedEvent, then
// ContentUnreachableEvent, on which the load handler shows the connection-problem popup; a load
// cancelled by its caller gives null and raises the failed event alone. Every started load ends
// with a completed or a failed event. The service itself shows nothing.
//
// Names from outside (content ids, title ids, manifest file names) never reach a path unchecked:
// a name that is not one plain file name ("", ".", "..", a separator, a NUL) is refused with an
// error log. Ids and file names are URL-encoded in every address.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "content/Content.h"
#include "content/FileProperties.h"
#include "core/files/IFilesLoader.h"
#include "core/services/IService.h"
#include "core/services/ServiceType.h"
#include "engine/EventSource.h"
#include "engine/Log.h"
#include "engine/io/FileResult.h"
#include "engine/tasks/Task.h"
#include "engine/time/DateTime.h"

namespace Tintora::ContentApp {

using Core::Files::CancellationSourcePtr;
using ContentPtr = std::shared_ptr<Content>;
// Makes the object of a new load from the content id: the picture class of the colouring core
// for pictures.
using ContentFactory = std::function<ContentPtr(const std::string& contentID)>;

class IContentLoadService : public virtual Core::IService {
    TINTORA_BINDABLE(Tintora::ContentApp::IContentLoadService)
public:
    // ---- events ----
    // With the id, at the start of every load (also of a content that is loaded already).
    virtual Engine::EventSource<const std::string&>& ContentLoadStartedEvent() = 0;
    // With the content, when a load gives one, new or shared.
    virtual Engine::EventSource<const ContentPtr&>& ContentLoadCompletedEvent() = 0;
    // When a load gives nothing.
    virtual Engine::EventSource<>& ContentLoadFailedEvent() = 0;
    // After the failed event of a load that failed for want of its files (not cancelled): once a
    // load, also when several callers shared it. Whoever tells the player listens.
    virtual Engine::EventSource<>& ContentUnreachableEvent() = 0;
    // Around a save of the device copy: started with the content, completed with its id and the
    // completed flag (only when the save succeeded).
    virtual Engine::EventSource<const Content&>& ContentSaveStartedEvent() = 0;
    virtual Engine::EventSource<const std::string&, bool>& ContentSaveCompletedEvent() = 0;
    // With the id, when a device copy was deleted.
    virtual Engine::EventSource<const std::string&>& ContentDeletedEvent() = 0;
    // With the id, when a picture's progress was deleted (it is restarted).
    virtual Engine::EventSource<const std::string&>& ContentProgressDeletedEvent() = 0;

    // ---- loading ----
    // The content of the id, made by the factory when it is not loaded yet. `path` is a base URL;
    // empty means the device copy when there is one, else the CDN. A second load of an id whose
    // first load is still in flight waits for that one and shares its content.
    virtual Engine::Task<ContentPtr> LoadContentWithFactoryAsync(std::string contentID, ContentFactory factory,
                                                                 CancellationSourcePtr cancellationToken,
                                                                 std::string path) = 0;
    // The same for a content class T constructed from the id. A content loaded already as
    // another class is not T: the reference is given back and the answer is null, with an error.
    template <class T>
    Engine::Task<std::shared_ptr<T>> LoadContentAsync(std::string contentID, CancellationSourcePtr cancellationToken = {},
                                                      std::string path = {});
    // Fetches one listed file into the content from base `path` (empty: the CDN). A file that
    // does not arrive is simply absent; nothing here fails the caller.
    virtual Engine::Task<void> LoadPartOfContent(ContentPtr targetContent, FileProperties loadedFile, std::string path,
                                                 CancellationSourcePtr cancellationToken) = 0;
    // Raises ContentLoadFailedEvent, then ContentUnreachableEvent.
    virtual void CancelContentLoading() = 0;

    // ---- references ----
    // Both apply only to a loaded content; for any other id they warn and change nothing.
    virtual void IncreaseReferences(const std::string& id) = 0;
    virtual void DecreaseReferences(const std::string& id) = 0;
    // Gives back one reference of that very object; one that is not loaded is a warning.
    virtual void UnloadContent(const Content* content) = 0;
    // The references a loaded content has; 0 for any other id.
    virtual int GetReferencesCount(std::string_view id) const = 0;

    // ---- previews (textures that are not readable, through the file cache) ----
    // `shownSize`, when given, is the size in pixels the preview is shown at: a larger preview
    // then decodes at a reduced scale that still covers it (IFilesLoader).
    // "preview.jpg" of the device copy, else of the CDN; null when it does not arrive.
    virtual Engine::Task<TexturePtr> LoadContentPreview(std::string contentID, CancellationSourcePtr cancellation,
                                                        Engine::PixelSize shownSize = {}) = 0;
    // The device copy's preview, else the CDN's one shared preview of hidden pictures.
    virtual Engine::Task<TexturePtr> LoadHiddenContentPreview(std::string contentID, CancellationSourcePtr cancellation,
                                                              Engine::PixelSize shownSize = {}) = 0;
    // The title image titleID + fileType of the device's title folder, else of the CDN's "titles".
    virtual Engine::Task<TexturePtr> LoadContentPreviewTitle(std::string titleID, CancellationSourcePtr cancellation,
                                                             std::string fileType) = 0;
    // A new copy of the configured preview of hidden pictures; null when none is configured.
    virtual TexturePtr GetContentHiddenPatternPreview() const = 0;

    // ---- the device copy ----
    // The picture folder of an id / one file in it / a title image; nothing for an unsafe name.
    virtual std::optional<std::filesystem::path> GetLocalContentPath(std::string_view contentID) const = 0;
    virtual std::optional<std::filesystem::path> GetLocalContentPartPath(std::string_view contentID,
                                                                         std::string_view partFileName) const = 0;
    virtual std::optional<std::filesystem::path> GetLocalTitlesPath(std::string_view titleID) const = 0;
    // The picture was started on this device: its folder exists.
    virtual bool IsLocalContentExist(std::string_view contentID) const = 0;
    // Its folder holds the finished marker "completed".
    virtual bool IsLocalContentCompleted(std::string_view contentID) const = 0;

    // Writes the device copy: every listed file that is held (published files only once, progress
    // files each time), the preview when one is given, the manifest, and last "completed" when
    // completed is true, each file through a temporary file, so a save broken off leaves the
    // previous state readable and the marker never comes before the files it marks finished.
    // False, with an error log, when it could not be written.
    virtual bool SaveContentLocal(Content& content, bool completed, const TexturePtr& overridePreview) = 0;
    // The same save with its encoding and file writes on the service's save thread, so that a
    // frame does not wait for them: the bytes and the preview are taken from the content and the
    // caller when it is called, the content's textures are read where they are, on the save
    // thread. The task completes on the main thread, true once everything is written (after
    // ContentSaveCompletedEvent), false (logged) when the save stopped. Saves land in the order
    // they were asked for, and every other use of the device copy waits for the writes under way.
    virtual Engine::Task<bool> SaveContentLocalInBackground(Content& content, bool completed,
                                                            TexturePtr overridePreview) = 0;
    // Blocks until the background saves asked for so far are written; returns at once when none
    // is under way. Every other use of the device copy calls it first, and so does whoever is
    // about to change the pixels of a content's texture (or to replace or destroy one): the save
    // thread reads them in place. The service itself waits before it replaces or frees one.
    virtual void FinishBackgroundSaves() const = 0;
    // Writes one listed file of the content; false when it is not written (logged).
    virtual bool SavePartOfContent(const Content& targetContent, const FileProperties& partFile) = 0;
    // Writes "preview.jpg" when the texture is not null; the picture folder must exist.
    virtual Engine::FileResult SaveContentPreviewLocal(std::string_view contentID, const TexturePtr& overridePreview) = 0;
    // Deletes the picture folder (raising ContentDeletedEvent) and releases one reference of a
    // loaded content of that id.
    virtual Engine::FileResult DeleteLocalContent(std::string_view contentID) = 0;
    // Restarts a picture: deletes "completed", the progress files (from the manifest and memory
    // too) and the preview, writes the reduced manifest, calls Init(true) and raises
    // ContentProgressDeletedEvent. Published files stay.
    virtual Engine::FileResult DeleteLocalContentProgress(Content& content) = 0;
    virtual Engine::FileResult DeleteContentPreviewFile(std::string_view contentID) = 0;
    // The ids of all picture folders, in name order.
    virtual std::vector<std::string> GetLocalContentList() = 0;
    // The ids of the unfinished (inprogress) and / or finished (completed) pictures, least
    // recently played first; equal playing times are taken one second apart, in name order.
    virtual std::vector<std::string> GetLocalContentList(bool inprogress, bool completed) = 0;
    // The local last write time of the picture's manifest; now when there is none.
    virtual Engine::DateTime GetLastPlayingTime(std::string_view contentID) const = 0;
    // Erases every picture folder, the local catalogue folder and all loaded contents.
    virtual void OnUserForgetedEvent() = 0;
};

template <class T>
Engine::Task<std::shared_ptr<T>> IContentLoadService::LoadContentAsync(std::string contentID,
                                                                       CancellationSourcePtr cancellationToken,
                                                                       std::string path) {
    static_assert(std::is_base_of_v<Content, T> && std::is_constructible_v<T, std::string>,
                  "a loaded content derives from Content and is made from its id");
    ContentFactory factory = [](const std::string& id) -> ContentPtr { return std::make_shared<T>(id); };
    Engine::Task<ContentPtr> load = LoadContentWithFactoryAsync(contentID, std::move(factory),
                                                                std::move(cancellationToken), std::move(path));
    ContentPtr content = co_await load;
    if (!content) co_return nullptr;
    std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(content);
    if (!typed) {
        Engine::Log::Error("ContentLoadService : content " + contentID + " is loaded as another class than asked for");
        UnloadContent(content.get());
    }
    co_return typed;
}

}  // namespace Tintora::ContentApp
