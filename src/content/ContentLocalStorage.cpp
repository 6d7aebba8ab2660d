// The device copy of every started picture: a folder "content/<id>" in the persistent folder with
// the manifest, the published files the picture was opened with, the progress files, its
// preview and, once finished, the marker "completed". Whether the folder exists is the only
// record that a picture was started; whether it holds "completed", that it was finished.
//
// A save writes the files first and the manifest last, each through a temporary file renamed
// over the old one, so a save broken off at any point leaves a folder whose manifest still
// describes files that are there.

#include <exception>
#include <map>

#include "content/ContentLoadService.h"
#include "engine/DateTime.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/PersistentFolder.h"
#include "engine/render/Texture2D.h"

namespace Tintora::ContentApp {
namespace {

using Engine::FileResult;
using Engine::Log;
using Format = FileProperties::FileFormat;

bool VerboseSaveLogs() { return Log::IsDebugBuild() || Log::IsEditorRun(); }

}  // namespace

// ---- saving ----

bool ContentLoadService::SaveContentLocal(Content& content, bool completed, const TexturePtr& overridePreview) {
    if (!_useAsyncSave) return SaveContentLocalNormal(content, completed, overridePreview);
    const Engine::Task<bool> save = SaveContentLocalAsync(content, completed, overridePreview);
    return save.IsSucceeded() && save.Result();
}

Engine::Task<bool> ContentLoadService::SaveContentLocalAsync(Content& content, bool completed,
                                                             TexturePtr overridePreview) {
    co_return SaveContentLocalNormal(content, completed, overridePreview);
}

bool ContentLoadService::SaveContentLocalNormal(Content& content, bool completed, const TexturePtr& overridePreview) {
    Log::Info("ContentLoadService : SaveContentLocalAsync started " + content.ID() + " ", this);
    const std::string id = content.ID();
    auto stopped = [&](const std::string& reason) {
        Log::Error("ContentLoadService : the save of " + id + " stopped, the previous device copy stays : " + reason, this);
        return false;
    };
    try {
        const std::optional<std::filesystem::path> folder = LocalFolderOf(id);
        if (!folder) return stopped("its id can't name a folder");
        if (!content.Manifest()) return stopped("it has no manifest");
        _contentSaveStartedEvent.Raise(content);
        // A handler of the started event may change the content; the manifest is read after it.
        const ContentManifest* manifest = content.Manifest();
        if (!manifest) return stopped("it has no manifest");
        if (const FileResult made = Engine::Files::CreateDirectories(*folder); !made) return stopped(made.error);

        const std::vector<FileProperties> files = manifest->FilesList();
        for (const FileProperties& file : files) {
            if (SavePart(content, file) == PartSave::Failed) return stopped(file.FileName + " could not be written");
        }
        if (const FileResult preview = SaveContentPreviewLocal(id, overridePreview); !preview) return stopped(preview.error);
        if (completed) {
            const FileResult marked = Engine::Files::WriteTextAtomic(*folder / ContentAppConstants::FileCompleted,
                                                                     Engine::DateTime::Now().ToString());
            if (!marked) return stopped(marked.error);
        }
        if (const FileResult written = WriteManifest(*folder, *manifest); !written) return stopped(written.error);
        _contentSaveCompletedEvent.Raise(id, completed);
        return true;
    } catch (...) {
        Log::Exception(std::current_exception(), this);
    }
    return false;
}

bool ContentLoadService::SavePartOfContent(const Content& targetContent, const FileProperties& partFile) {
    return SavePart(targetContent, partFile) == PartSave::Written;
}

ContentLoadService::PartSave ContentLoadService::SavePart(const Content& targetContent, const FileProperties& partFile) {
    const std::string& name = partFile.FileName;
    try {
        const std::optional<std::filesystem::path> path = GetLocalContentPartPath(targetContent.ID(), name);
        if (!path) return PartSave::Failed;
        if (VerboseSaveLogs()) Log::Info("ContentLoadService : SavePartOfContent : " + name + " > started", this);
        // Published files are written once, by the first save that holds them; progress files always.
        const bool upToDate = !partFile.ProgressFile && Engine::Files::Exists(*path);
        auto notHeld = [&] {
            Log::Warning("ContentLoadService : SavePartOfContent : " + name + " of " + targetContent.ID() +
                             " is not held : it is not written",
                         this);
            return PartSave::Skipped;
        };
        switch (partFile.Format) {
            case Format::Texture:
            case Format::TextureJPG: {
                if (upToDate) break;
                const TexturePtr texture = targetContent.GetTexture(name);
                if (!texture) return notHeld();
                const std::vector<uint8_t> encoded = partFile.Format == Format::Texture
                                                         ? texture->EncodeToPNG()
                                                         : texture->EncodeToJPG(LocalJpegQuality);
                if (encoded.empty()) {
                    Log::Error("ContentLoadService : SavePartOfContent : " + name + " can't be encoded", this);
                    return PartSave::Failed;
                }
                if (!Engine::Files::WriteBytesAtomic(*path, encoded)) return PartSave::Failed;
                break;
            }
            case Format::AudioClip:
                Log::Error("ContentLoadService : SavePartOfContent : " + name + " : audio clips are not saved", this);
                return PartSave::Skipped;
            default: {
                if (upToDate) break;
                const FileBytes* bytes = targetContent.GetBinary(name);
                if (!bytes) return notHeld();
                if (!Engine::Files::WriteBytesAtomic(*path, *bytes)) return PartSave::Failed;
                break;
            }
        }
        if (VerboseSaveLogs()) Log::Info("ContentLoadService : SavePartOfContent : " + name + " > completed", this);
        return PartSave::Written;
    } catch (...) {
        Log::Exception(std::current_exception(), this);
    }
    return PartSave::Failed;
}

FileResult ContentLoadService::SaveContentPreviewLocal(std::string_view contentID, const TexturePtr& overridePreview) {
    if (!overridePreview) return FileResult::Success();
    const std::optional<std::filesystem::path> path = GetLocalContentPartPath(contentID, ContentAppConstants::FilePreview);
    if (!path) return FileResult::Failure("the content id can't name a folder");
    const std::vector<uint8_t> encoded = overridePreview->EncodeToJPG(LocalJpegQuality);
    if (encoded.empty()) return FileResult::Failure("the preview of " + std::string(contentID) + " can't be encoded");
    return Engine::Files::WriteBytesAtomic(*path, encoded);
}

FileResult ContentLoadService::WriteManifest(const std::filesystem::path& folder, const ContentManifest& manifest) {
    return Engine::Files::WriteTextAtomic(folder / ContentAppConstants::FileManifest, manifest.ToText());
}

// ---- deleting ----

FileResult ContentLoadService::DeleteLocalContent(std::string_view contentID) {
    const std::string id(contentID);
    Log::Info("ContentLoadService : DeleteLocalContent " + id, this);
    const std::optional<std::filesystem::path> folder = LocalFolderOf(id);
    if (!folder) return FileResult::Failure("the content id can't name a folder");
    FileResult deleted = FileResult::Success();
    if (Engine::Files::DirectoryExists(*folder)) {
        deleted = Engine::Files::DeleteDirectory(*folder);
        if (deleted) _contentDeletedEvent.Raise(id);
    }
    ReleaseIfLoaded(id);
    return deleted;
}

FileResult ContentLoadService::DeleteLocalContentProgress(Content& content) {
    Log::Info("ContentLoadService : DeleteLocalContentProgress " + content.ID(), this);
    if (FileResult reset = ResetProgress(content); !reset) return reset;
    content.Init(true);
    return FileResult::Success();
}

FileResult ContentLoadService::ResetProgress(Content& content) {
    const std::optional<std::filesystem::path> folder = LocalFolderOf(content.ID());
    if (!folder) return FileResult::Failure("the content id can't name a folder");
    if (!content.Manifest()) return FileResult::Failure("the content " + content.ID() + " has no manifest");
    if (FileResult unmarked = Engine::Files::DeleteFile(*folder / ContentAppConstants::FileCompleted); !unmarked) {
        return unmarked;
    }
    const std::vector<FileProperties>& files = content.Manifest()->FilesList();
    for (size_t i = files.size(); i-- > 0;) {
        const FileProperties& file = files[i];
        if (!file.ProgressFile) continue;
        if (const std::optional<std::filesystem::path> path = GetLocalContentPartPath(content.ID(), file.FileName)) {
            if (FileResult deleted = Engine::Files::DeleteFile(*path); !deleted) return deleted;
        }
        content.RemoveFileFromContent(file);
    }
    if (FileResult preview = DeleteContentPreviewFile(content.ID()); !preview) return preview;
    if (!Engine::Files::DirectoryExists(*folder)) return FileResult::Success();
    return WriteManifest(*folder, *content.Manifest());
}

FileResult ContentLoadService::DeleteContentPreviewFile(std::string_view contentID) {
    const std::optional<std::filesystem::path> path = GetLocalContentPartPath(contentID, ContentAppConstants::FilePreview);
    if (!path) return FileResult::Failure("the content id can't name a folder");
    return Engine::Files::DeleteFile(*path);
}

// ---- lists ----

std::vector<std::string> ContentLoadService::GetLocalContentList() {
    std::vector<std::string> ids;
    const std::optional<std::filesystem::path> root = ContentRoot();
    if (!root || !Engine::Files::CreateDirectories(*root)) return ids;
    const auto folders = Engine::Files::ListDirectories(*root);
    if (!folders) return ids;
    ids.reserve(folders.value.size());
    for (const std::filesystem::path& folder : folders.value) ids.push_back(folder.filename().string());
    return ids;
}

std::vector<std::string> ContentLoadService::GetLocalContentList(bool inprogress, bool completed) {
    std::map<int64_t, std::string> byPlayingTime;
    for (std::string& id : GetLocalContentList()) {
        if (!(IsLocalContentCompleted(id) ? completed : inprogress)) continue;
        Engine::DateTime key = GetLastPlayingTime(id);
        while (byPlayingTime.contains(key.Ticks())) key = key.AddSeconds(1);
        byPlayingTime.emplace(key.Ticks(), std::move(id));
    }
    std::vector<std::string> ids;
    ids.reserve(byPlayingTime.size());
    for (auto& [ticks, id] : byPlayingTime) ids.push_back(std::move(id));
    return ids;
}

Engine::DateTime ContentLoadService::GetLastPlayingTime(std::string_view contentID) const {
    const std::optional<std::filesystem::path> manifest = GetLocalContentPartPath(contentID, ContentAppConstants::FileManifest);
    if (!manifest || !Engine::Files::Exists(*manifest)) return Engine::DateTime::Now();
    const Engine::FileRead<int64_t> written = Engine::Files::LastWriteTimeUtcTicks(*manifest);
    if (!written) return Engine::DateTime::Now();
    return Engine::DateTime(written.value, Engine::DateTimeKind::Utc).ToLocalTime();
}

// ---- erasing the user's data ----

void ContentLoadService::OnUserForgetedEvent() {
    Log::Info("ContentLoadService : OnUserForgetedEvent : the device copies and the loaded contents are erased", this);
    for (const auto& [id, content] : _objectsMap) content->Clear();
    _objectsMap.clear();
    _referencesMap.clear();
    if (const std::optional<std::filesystem::path> root = ContentRoot(); root && Engine::Files::DirectoryExists(*root)) {
        const auto folders = Engine::Files::ListDirectories(*root);
        for (const std::filesystem::path& folder : folders.value) Engine::Files::DeleteDirectory(folder);
    }
    const std::optional<std::filesystem::path> catalog = Engine::PersistentFolder::Resolve(_catalogStoragePath);
    if (catalog && Engine::Files::DirectoryExists(*catalog)) Engine::Files::DeleteDirectory(*catalog);
}

}  // namespace Tintora::ContentApp
