// The device copy of every started picture: a folder "content/<id>" in the persistent folder with
// the manifest, the published files the picture was opened with, the progress files, its
// preview and, once finished, the marker "completed". Whether the folder exists is the only
// record that a picture was started; whether it holds "completed", that it was finished.
//
// A save writes the files first, then the manifest, each through a temporary file renamed over
// the old one, so a save broken off at any point leaves a folder whose manifest still describes
// files that are there. A finishing save writes "completed" after all of them: the marker is
// never there before the finished picture's files are.

#include <exception>
#include <map>

#include "content/ContentLoadService.h"
#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/render/Texture2D.h"
#include "engine/tasks/TaskWorker.h"
#include "engine/tasks/WorkerQueue.h"
#include "engine/time/DateTime.h"

namespace Tintora::ContentApp {
namespace {

using Engine::FileResult;
using Engine::Log;
using Format = FileProperties::FileFormat;

bool VerboseSaveLogs() { return Log::IsDebugBuild() || Log::IsEditorRun(); }

}  // namespace

// ---- saving ----

// One listed file as it is to be written: the bytes held, the file a published texture came as,
// or the pixels (or the runs of a texture that keeps them so) to encode first. A background save
// takes a copy of the bytes and of a caller's image (the preview, which the caller frees); a
// content's texture it keeps and reads where it is, on the save thread, since whoever changes a
// content's texture first waits for the saves under way (FinishBackgroundSaves).
struct ContentLoadService::PartWrite {
    std::string name;
    std::filesystem::path path;
    // Also picks the encoder for pixels and runs: Texture gives a PNG, anything else a JPEG.
    Format format = Format::Binary;
    // What is written: the content's own (until TakeCopy), or the write's copy.
    const FileBytes* bytes = nullptr;
    // Points into the image of the texture kept below, or into the caller's preview; at most one
    // of pixels and runs is set.
    const Engine::Image* pixels = nullptr;
    const Engine::RunImage* runs = nullptr;
    // The content's texture whose pixels these are, kept while the write lives; null for a
    // caller's image.
    TexturePtr texture;
    FileBytes ownBytes;
    Engine::Image ownPixels;
    // Tells Run and Encode to read the copies instead of the pointers above. The pointers are not
    // redirected to the copies, because the write is moved after TakeCopy and a pointer into
    // itself would still name the old place.
    bool owned = false;
    // Shared and never changed, so a background save needs no copy of it.
    SourceBytes source;

    // False for a published file the device already holds: PlanPart then answers Written with
    // nothing filled in, and the callers write nothing. It tests pointers and not lengths, so a
    // held file of zero bytes is still written.
    bool HasSomething() const { return bytes || pixels || runs || source; }
    // Makes the write hold what it writes, so that it outlives the content it was taken from.
    void TakeCopy() {
        if (bytes) ownBytes = *bytes;
        // Pixels of a kept texture stay valid through that reference, and runs are only ever set
        // together with one, so just the caller's image needs copying.
        if (pixels && !texture) ownPixels = *pixels;
        owned = true;
    }
    // Encodes and writes the file; what went wrong, empty when it is written.
    std::string Run() const {
        // The published file comes first: when it is there, nothing is encoded and no pixels are
        // needed.
        if (source) {
            const FileResult written = Engine::Files::WriteBytesAtomic(path, *source);
            return written ? std::string() : name + " could not be written: " + written.error;
        }
        if (!pixels && !runs) {
            const FileBytes none;
            // With neither bytes nor an image this would write an empty file over the old one, so
            // callers ask HasSomething first.
            const FileBytes& written = !bytes ? none : owned ? ownBytes : *bytes;
            const FileResult result = Engine::Files::WriteBytesAtomic(path, written);
            return result ? std::string() : name + " could not be written: " + result.error;
        }
        const Engine::ImageEncodeResult encoded = Encode();
        // An encoder that returns no bytes counts as failed, so an empty image never replaces a
        // good file. SavePart recognises this failure by the end of the text, so the two must
        // change together.
        if (!encoded || encoded.bytes.empty()) return name + " can't be encoded";
        const FileResult written = Engine::Files::WriteBytesAtomic(path, encoded.bytes);
        return written ? std::string() : name + " could not be written: " + written.error;
    }
    Engine::ImageEncodeResult Encode() const {
        // Runs go to the PNG encoder as they are; for a JPEG they are first expanded into a full
        // image.
        if (runs) {
            return format == Format::Texture ? Engine::EncodePng(*runs) : Engine::EncodeJpeg(runs->ToImage(), LocalJpegQuality);
        }
        const Engine::Image& image = owned && !texture ? ownPixels : *pixels;
        return format == Format::Texture ? Engine::EncodePng(image) : Engine::EncodeJpeg(image, LocalJpegQuality);
    }
};

// The writes of one save in their order: the listed files, the preview, the manifest, "completed".
struct ContentLoadService::SaveWrites {
    std::string id;
    bool completed = false;
    std::filesystem::path folder;
    std::vector<PartWrite> parts;
    std::optional<PartWrite> preview;
    // The time at which the save was planned, which for a background save is earlier than the time
    // it is written.
    std::string completedText;
    // The manifest is turned into text while planning, so a later change to the content can't
    // reach the save thread.
    std::string manifestText;

    // Must run on the calling thread before the writes are handed to the worker, while the content
    // and the preview are still there to copy from.
    void TakeCopies() {
        for (PartWrite& part : parts) part.TakeCopy();
        if (preview) preview->TakeCopy();
    }
    // What stopped the save, empty when everything is written.
    std::string Run() const {
        // The first failure ends the run. Files written before it stay, but the manifest and the
        // marker are not touched, so the folder keeps its previous manifest.
        if (const FileResult made = Engine::Files::CreateDirectories(folder); !made) return made.error;
        for (const PartWrite& part : parts) {
            if (std::string failed = part.Run(); !failed.empty()) return failed;
        }
        if (preview) {
            if (std::string failed = preview->Run(); !failed.empty()) return failed;
        }
        const FileResult written = Engine::Files::WriteTextAtomic(folder / ContentAppConstants::FileManifest, manifestText);
        if (!written) return written.error;
        // A save that is not finishing leaves a marker from an earlier one in place; ResetProgress
        // is what removes it on a restart.
        if (completed) {
            const FileResult marked = Engine::Files::WriteTextAtomic(folder / ContentAppConstants::FileCompleted, completedText);
            if (!marked) return marked.error;
        }
        return {};
    }
};

bool ContentLoadService::SaveContentLocal(Content& content, bool completed, const TexturePtr& overridePreview) {
    if (!_useAsyncSave) return SaveContentLocalNormal(content, completed, overridePreview);
    const Engine::Task<bool> save = SaveContentLocalAsync(content, completed, overridePreview);
    // The result is read only from a task that succeeded; one that ended in an exception counts as
    // a save that failed.
    return save.IsSucceeded() && save.Result();
}

Engine::Task<bool> ContentLoadService::SaveContentLocalAsync(Content& content, bool completed,
                                                             TexturePtr overridePreview) {
    co_return SaveContentLocalNormal(content, completed, overridePreview);
}

bool ContentLoadService::SaveContentLocalNormal(Content& content, bool completed, const TexturePtr& overridePreview) {
    // A background save still queued holds older data. Without this wait it could land after the
    // files written here and put the old progress back.
    FinishBackgroundSaves();
    Log::Info("ContentLoadService : SaveContentLocalAsync started " + content.ID() + " ", this);
    const std::string id = content.ID();
    auto stopped = [&](const std::string& reason) {
        LogSaveStopped(id, reason);
        return false;
    };
    try {
        const std::optional<std::filesystem::path> folder = OpenSave(content);
        if (!folder) return false;
        const ContentManifest* manifest = content.Manifest();
        if (const FileResult made = Engine::Files::CreateDirectories(*folder); !made) return stopped(made.error);
        // Runs before the writes, so a source that this save writes for the first time is let go
        // by the next save, when its file is found on the device.
        DropSourcesOnTheDevice(content);

        const std::vector<FileProperties> files = manifest->FilesList();
        for (const FileProperties& file : files) {
            // Only Failed stops the save. A Skipped file, one the content doesn't hold or an audio
            // clip, is passed over and the rest is still written.
            if (SavePart(content, file) == PartSave::Failed) return stopped(file.FileName + " could not be written");
        }
        if (const FileResult preview = SaveContentPreviewLocal(id, overridePreview); !preview) return stopped(preview.error);
        if (const FileResult written = WriteManifest(*folder, *manifest); !written) return stopped(written.error);
        if (completed) {
            const FileResult marked = Engine::Files::WriteTextAtomic(*folder / ContentAppConstants::FileCompleted,
                                                                     Engine::DateTime::Now().ToString());
            if (!marked) return stopped(marked.error);
        }
        // Raised only after the manifest and the marker are on the disk, so a handler may read the
        // device copy. A save that stops returns false without this event.
        _contentSaveCompletedEvent.Raise(id, completed);
        return true;
    } catch (...) {
        Log::Exception(std::current_exception(), this);
    }
    return false;
}

void ContentLoadService::LogSaveStopped(const std::string& id, const std::string& reason) const {
    Log::Error("ContentLoadService : the save of " + id + " stopped, the previous device copy stays : " + reason, this);
}

// Used by the direct and the background save alike. It creates no folder, and an empty result has
// already been logged, so callers return without logging again.
std::optional<std::filesystem::path> ContentLoadService::OpenSave(Content& content) {
    const std::optional<std::filesystem::path> folder = LocalFolderOf(content.ID());
    if (!folder) {
        LogSaveStopped(content.ID(), "its id can't name a folder");
        return std::nullopt;
    }
    if (!content.Manifest()) {
        LogSaveStopped(content.ID(), "it has no manifest");
        return std::nullopt;
    }
    _contentSaveStartedEvent.Raise(content);
    // A handler of the started event may change the content; the manifest is read after it.
    if (!content.Manifest()) {
        LogSaveStopped(content.ID(), "it has no manifest");
        return std::nullopt;
    }
    return folder;
}

// Does the part of a background save that needs the content: it looks files up and builds the list
// of writes, but writes nothing. Until TakeCopies runs, the plan points into the content and the
// preview, so neither may change in between.
std::optional<ContentLoadService::SaveWrites> ContentLoadService::PlanSave(Content& content, bool completed,
                                                                           const TexturePtr& overridePreview) {
    const std::string id = content.ID();
    auto stopped = [&](const std::string& reason) -> std::optional<SaveWrites> {
        LogSaveStopped(id, reason);
        return std::nullopt;
    };
    const std::optional<std::filesystem::path> folder = OpenSave(content);
    if (!folder) return std::nullopt;
    const ContentManifest* manifest = content.Manifest();
    // Earlier background saves are not waited for here. If two are posted in quick succession, the
    // second may not find a published file the first has yet to write; it then plans the same file
    // again.
    DropSourcesOnTheDevice(content);
    SaveWrites writes{id, completed, *folder, {}, std::nullopt, Engine::DateTime::Now().ToString(), manifest->ToText()};
    for (const FileProperties& file : manifest->FilesList()) {
        PartWrite part;
        const PartSave planned = PlanPart(content, file, part);
        if (planned == PartSave::Failed) return stopped(file.FileName + " could not be written");
        // A file that is already on the device is planned as Written but empty, and is left out
        // here.
        if (planned == PartSave::Written && part.HasSomething()) writes.parts.push_back(std::move(part));
    }
    if (overridePreview) {
        const std::optional<std::filesystem::path> path = GetLocalContentPartPath(id, ContentAppConstants::FilePreview);
        if (!path) return stopped("the content id can't name a folder");
        // Checked while planning because the write takes the pixels directly. An unusable preview
        // therefore stops a background save before any file is written, whereas the direct save
        // meets it after the listed files.
        if (!overridePreview->IsReadable() || overridePreview->Pixels().IsEmpty()) {
            return stopped("the preview of " + id + " can't be encoded");
        }
        // The texture field stays null on purpose: that is what makes TakeCopy copy the pixels,
        // which the caller may free once the save is under way.
        writes.preview = PartWrite{std::string(ContentAppConstants::FilePreview), *path, Format::TextureJPG,
                                   nullptr, &overridePreview->Pixels(), nullptr, nullptr, {}, {}, false, nullptr};
    }
    return writes;
}

// The content is held by reference and may be gone after the wait, so everything needed later is
// taken into the writes and the id first. Nothing after the co_await reads the content or the
// preview.
Engine::Task<bool> ContentLoadService::SaveContentLocalInBackground(Content& content, bool completed,
                                                                    TexturePtr overridePreview) {
    // Without a task scheduler to bring the result back, the save runs at once.
    if (!Engine::TaskScheduler::Current()) co_return SaveContentLocalNormal(content, completed, overridePreview);
    Log::Info("ContentLoadService : SaveContentLocalAsync started " + content.ID() + " ", this);
    std::optional<SaveWrites> writes;
    try {
        writes = PlanSave(content, completed, overridePreview);
        if (writes) writes->TakeCopies();
    } catch (...) {
        Log::Exception(std::current_exception(), this);
        co_return false;
    }
    if (!writes) co_return false;
    const std::string id = writes->id;
    // The service may be destroyed during the wait. This weak pointer outlives it and tells
    // whether its members may still be used.
    const std::weak_ptr<const bool> alive = _alive;
    // Counted before posting, so a FinishBackgroundSaves called right afterwards already sees the
    // save. The lambda holds the counter itself and not the service.
    ++*_backgroundSaves;
    Engine::Task<std::string> written =
        Engine::Tasks::RunOnWorker(SaveWorker(), [writes = std::move(*writes), counter = _backgroundSaves] {
            std::string failed;
            try {
                failed = writes.Run();
            } catch (const std::exception& error) {
                // An exception becomes a failure text here, so that the count below still goes
                // down and the caller gets false.
                failed = error.what();
            }
            // Counted down on the save thread as soon as the writing ends, and not when the result
            // is picked up, so zero means that no posted save is still writing.
            --*counter;
            return failed;
        });
    const std::string failed = co_await written;
    // With the service gone its log context and events can't be used, but the caller still learns
    // whether the files were written.
    if (alive.expired()) co_return failed.empty();
    if (!failed.empty()) {
        LogSaveStopped(id, failed);
        co_return false;
    }
    _contentSaveCompletedEvent.Raise(id, completed);
    co_return true;
}

Engine::WorkerQueue& ContentLoadService::SaveWorker() {
    if (!_saveWorker) _saveWorker = std::make_unique<Engine::WorkerQueue>();
    return *_saveWorker;
}

void ContentLoadService::FinishBackgroundSaves() const {
    // Costs only a check when nothing is pending, so methods that read or change the device copy
    // can call it first. It creates no worker of its own.
    if (_saveWorker && _backgroundSaves->load() > 0) _saveWorker->WaitUntilIdle();
}

bool ContentLoadService::SavePartOfContent(const Content& targetContent, const FileProperties& partFile) {
    FinishBackgroundSaves();
    // True also when the published file was already on the device. A file the content doesn't hold
    // gives false, just like a failed write.
    return SavePart(targetContent, partFile) == PartSave::Written;
}

ContentLoadService::PartSave ContentLoadService::SavePart(const Content& targetContent, const FileProperties& partFile) {
    const std::string& name = partFile.FileName;
    try {
        // Planned and written in one go while the content is in the caller's hands, so the
        // pointers stay valid and no copy is taken.
        PartWrite write;
        const PartSave planned = PlanPart(targetContent, partFile, write);
        if (planned != PartSave::Written) return planned;
        if (write.HasSomething()) {
            if (const std::string failed = write.Run(); !failed.empty()) {
                // Matches the ending of the message PartWrite::Run returns for a failed encoding.
                if (failed.ends_with("can't be encoded")) {
                    Log::Error("ContentLoadService : SavePartOfContent : " + failed, this);
                }
                return PartSave::Failed;
            }
        }
        if (VerboseSaveLogs()) Log::Info("ContentLoadService : SavePartOfContent : " + name + " > completed", this);
        return PartSave::Written;
    } catch (...) {
        Log::Exception(std::current_exception(), this);
    }
    return PartSave::Failed;
}

// Decides from the format and from what the device holds. For a published file, the first save
// finds nothing at the path and fills in the write; the second finds the file and leaves the write
// empty, still answering Written. A progress file is filled in each time.
ContentLoadService::PartSave ContentLoadService::PlanPart(const Content& targetContent, const FileProperties& partFile,
                                                          PartWrite& write) {
    const std::string& name = partFile.FileName;
    const std::optional<std::filesystem::path> path = GetLocalContentPartPath(targetContent.ID(), name);
    if (!path) return PartSave::Failed;
    if (VerboseSaveLogs()) Log::Info("ContentLoadService : SavePartOfContent : " + name + " > started", this);
    // Published files are written once, by the first save that holds them; progress files always.
    const bool upToDate = !partFile.ProgressFile && Engine::Files::Exists(*path);
    write = PartWrite{name, *path, partFile.Format, nullptr, nullptr, nullptr, nullptr, {}, {}, false, nullptr};
    // Skipped rather than Failed, so a content that lacks one file can still save its others.
    auto notHeld = [&] {
        Log::Warning("ContentLoadService : SavePartOfContent : " + name + " of " + targetContent.ID() +
                         " is not held : it is not written",
                     this);
        return PartSave::Skipped;
    };
    switch (partFile.Format) {
        case Format::Texture:
        case Format::TextureJPG: {
            // Tested before the content is asked, so a published file that is on the device but no
            // longer in memory passes without a warning.
            if (upToDate) break;
            const TexturePtr texture = targetContent.GetTexture(name);
            if (!texture) return notHeld();
            // The file as it was published, where the content kept it, rather than the pixels
            // encoded again.
            if (!partFile.ProgressFile) write.source = targetContent.GetSourceBytes(name);
            // Leaves before the readability check below, so a texture without a CPU copy can still
            // be saved from its published file.
            if (write.source) break;
            if (!texture->IsReadable() || !texture->HasCpuCopy()) {
                // The texture logs why it can't be read.
                (void)(partFile.Format == Format::Texture ? texture->EncodeToPNG() : texture->EncodeToJPG(LocalJpegQuality));
                Log::Error("ContentLoadService : SavePartOfContent : " + name + " can't be encoded", this);
                return PartSave::Failed;
            }
            // A texture that keeps its image as runs is planned with them, so a PNG is made
            // without expanding it.
            if (texture->Runs().IsEmpty()) {
                write.pixels = &texture->Pixels();
            } else {
                write.runs = &texture->Runs();
            }
            // Keeps the texture alive for as long as the write points into its pixels or runs.
            write.texture = texture;
            break;
        }
        case Format::AudioClip:
            Log::Error("ContentLoadService : SavePartOfContent : " + name + " : audio clips are not saved", this);
            return PartSave::Skipped;
        // Binary files, and any format not named above. The bytes are not copied here; a
        // background save does that in TakeCopy.
        default: {
            if (upToDate) break;
            const FileBytes* bytes = targetContent.GetBinary(name);
            if (!bytes) return notHeld();
            write.bytes = bytes;
            break;
        }
    }
    return PartSave::Written;
}

// Needs a content with a manifest, so it is called only after OpenSave has succeeded.
void ContentLoadService::DropSourcesOnTheDevice(Content& content) const {
    for (const FileProperties& file : content.Manifest()->FilesList()) {
        if (file.ProgressFile || !content.GetSourceBytes(file.FileName)) continue;
        // A texture without a CPU copy could not be written again without them.
        if (const TexturePtr texture = content.GetTexture(file.FileName); texture && !texture->IsReadable()) continue;
        const std::optional<std::filesystem::path> path = GetLocalContentPartPath(content.ID(), file.FileName);
        // The source is let go only when its file is found, so the last copy of a published file
        // is never dropped here.
        if (path && Engine::Files::Exists(*path)) content.DropSourceBytes(file.FileName);
    }
}

FileResult ContentLoadService::SaveContentPreviewLocal(std::string_view contentID, const TexturePtr& overridePreview) {
    FinishBackgroundSaves();
    // No image means that the preview on the device stays as it is, which counts as success.
    if (!overridePreview) return FileResult::Success();
    const std::optional<std::filesystem::path> path = GetLocalContentPartPath(contentID, ContentAppConstants::FilePreview);
    if (!path) return FileResult::Failure("the content id can't name a folder");
    // Encoded before the file is touched, so an image that can't be encoded leaves the old preview
    // in place.
    const std::vector<uint8_t> encoded = overridePreview->EncodeToJPG(LocalJpegQuality);
    if (encoded.empty()) return FileResult::Failure("the preview of " + std::string(contentID) + " can't be encoded");
    return Engine::Files::WriteBytesAtomic(*path, encoded);
}

FileResult ContentLoadService::WriteManifest(const std::filesystem::path& folder, const ContentManifest& manifest) {
    return Engine::Files::WriteTextAtomic(folder / ContentAppConstants::FileManifest, manifest.ToText());
}

// ---- deleting ----

FileResult ContentLoadService::DeleteLocalContent(std::string_view contentID) {
    // A save still under way creates its folder again, so without this wait a deleted picture
    // could come back.
    FinishBackgroundSaves();
    // An owned copy, since the view may point at text that an event handler or ReleaseIfLoaded
    // frees.
    const std::string id(contentID);
    Log::Info("ContentLoadService : DeleteLocalContent " + id, this);
    const std::optional<std::filesystem::path> folder = LocalFolderOf(id);
    if (!folder) return FileResult::Failure("the content id can't name a folder");
    FileResult deleted = FileResult::Success();
    // A picture with no folder is a success without an event: nothing was deleted.
    if (Engine::Files::DirectoryExists(*folder)) {
        deleted = Engine::Files::DeleteDirectory(*folder);
        if (deleted) _contentDeletedEvent.Raise(id);
    }
    // Done even when the deletion failed or there was no folder.
    ReleaseIfLoaded(id);
    return deleted;
}

FileResult ContentLoadService::DeleteLocalContentProgress(Content& content) {
    Log::Info("ContentLoadService : DeleteLocalContentProgress " + content.ID(), this);
    // The files go first. If one can't be deleted, the content is not initialised again and no
    // event is raised, and the caller gets the reason.
    if (FileResult reset = ResetProgress(content); !reset) return reset;
    content.Init(true);
    _contentProgressDeletedEvent.Raise(content.ID());
    return FileResult::Success();
}

FileResult ContentLoadService::ResetProgress(Content& content) {
    FinishBackgroundSaves();
    const std::optional<std::filesystem::path> folder = LocalFolderOf(content.ID());
    if (!folder) return FileResult::Failure("the content id can't name a folder");
    if (!content.Manifest()) return FileResult::Failure("the content " + content.ID() + " has no manifest");
    // The marker goes first, so a restart broken off later leaves a picture in progress and never
    // one marked finished without its progress files.
    if (FileResult unmarked = Engine::Files::DeleteFile(*folder / ContentAppConstants::FileCompleted); !unmarked) {
        return unmarked;
    }
    const std::vector<FileProperties>& files = content.Manifest()->FilesList();
    // Walks backwards because RemoveFileFromContent shortens this same list. With a published file
    // at 0 and progress files at 1 and 2, it removes 2, then 1, and keeps 0; going forwards,
    // removing 1 would move the last file into its place and skip it. An empty list ends at once,
    // without the unsigned index wrapping.
    for (size_t i = files.size(); i-- > 0;) {
        const FileProperties& file = files[i];
        if (!file.ProgressFile) continue;
        if (const std::optional<std::filesystem::path> path = GetLocalContentPartPath(content.ID(), file.FileName)) {
            if (FileResult deleted = Engine::Files::DeleteFile(*path); !deleted) return deleted;
        }
        // The entry is a reference into the list, so it must not be used after this call.
        content.RemoveFileFromContent(file);
    }
    if (FileResult preview = DeleteContentPreviewFile(content.ID()); !preview) return preview;
    // The folder is the record that a picture was started, so none is made for one that has no
    // folder.
    if (!Engine::Files::DirectoryExists(*folder)) return FileResult::Success();
    // Written after the deletions. If the restart breaks off before this, the old manifest lists
    // progress files that are gone, which a load leaves out.
    return WriteManifest(*folder, *content.Manifest());
}

FileResult ContentLoadService::DeleteContentPreviewFile(std::string_view contentID) {
    const std::optional<std::filesystem::path> path = GetLocalContentPartPath(contentID, ContentAppConstants::FilePreview);
    if (!path) return FileResult::Failure("the content id can't name a folder");
    return Engine::Files::DeleteFile(*path);
}

// ---- lists ----

std::vector<std::string> ContentLoadService::GetLocalContentList() {
    // Lets a picture whose first save is still being written appear in the list.
    FinishBackgroundSaves();
    std::vector<std::string> ids;
    const std::optional<std::filesystem::path> root = ContentRoot();
    // Creates the content folder when it is missing, so a device without saved pictures gives an
    // empty list.
    if (!root || !Engine::Files::CreateDirectories(*root)) return ids;
    const auto folders = Engine::Files::ListDirectories(*root);
    if (!folders) return ids;
    ids.reserve(folders.value.size());
    for (const std::filesystem::path& folder : folders.value) ids.push_back(folder.filename().string());
    return ids;
}

std::vector<std::string> ContentLoadService::GetLocalContentList(bool inprogress, bool completed) {
    // The map sorts by time, so the result runs from the picture played longest ago to the latest.
    std::map<int64_t, std::string> byPlayingTime;
    for (std::string& id : GetLocalContentList()) {
        // Each picture is tested against the one flag that fits its state: both flags give all
        // pictures, neither gives none.
        if (!(IsLocalContentCompleted(id) ? completed : inprogress)) continue;
        // The time is the map's key, so equal times must be moved apart or a picture would be
        // lost. Three pictures saved at the same tick t get t, t plus 1 second and t plus 2
        // seconds.
        Engine::DateTime key = GetLastPlayingTime(id);
        while (byPlayingTime.contains(key.Ticks())) key = key.AddSeconds(1);
        byPlayingTime.emplace(key.Ticks(), std::move(id));
    }
    std::vector<std::string> ids;
    ids.reserve(byPlayingTime.size());
    for (auto& [ticks, id] : byPlayingTime) ids.push_back(std::move(id));
    return ids;
}

// Takes the manifest's write time, since each whole save rewrites the manifest. SavePartOfContent
// doesn't write it and so leaves the time alone. Without a readable time the answer is now, which
// puts the picture at the end of the sorted list.
Engine::DateTime ContentLoadService::GetLastPlayingTime(std::string_view contentID) const {
    FinishBackgroundSaves();
    const std::optional<std::filesystem::path> manifest = GetLocalContentPartPath(contentID, ContentAppConstants::FileManifest);
    if (!manifest || !Engine::Files::Exists(*manifest)) return Engine::DateTime::Now();
    const Engine::FileRead<int64_t> written = Engine::Files::LastWriteTimeUtcTicks(*manifest);
    if (!written) return Engine::DateTime::Now();
    // The file time is in UTC and is turned into local time, like the DateTime::Now of the other
    // branches.
    return Engine::DateTime(written.value, Engine::DateTimeKind::Utc).ToLocalTime();
}

// ---- erasing the user's data ----

void ContentLoadService::OnUserForgetedEvent() {
    // A queued save would otherwise write a picture's folder again after it was erased.
    FinishBackgroundSaves();
    Log::Info("ContentLoadService : OnUserForgetedEvent : the device copies and the loaded contents are erased", this);
    // Cleared before they are dropped, because whoever still holds a pointer to a content would
    // otherwise keep its data.
    for (const auto& [id, content] : _objectsMap) content->Clear();
    _objectsMap.clear();
    _referencesMap.clear();
    if (const std::optional<std::filesystem::path> root = ContentRoot(); root && Engine::Files::DirectoryExists(*root)) {
        const auto folders = Engine::Files::ListDirectories(*root);
        // Only the picture folders are deleted, the content folder itself stays. One that can't be
        // deleted doesn't keep the others from being erased.
        for (const std::filesystem::path& folder : folders.value) Engine::Files::DeleteDirectory(folder);
    }
    // The catalogue copies lie outside the content folder, so they are erased separately, folder
    // and all.
    const std::optional<std::filesystem::path> catalog = Engine::PersistentFolder::Resolve(_catalogStoragePath);
    if (catalog && Engine::Files::DirectoryExists(*catalog)) Engine::Files::DeleteDirectory(*catalog);
}

}  // namespace Tintora::ContentApp
