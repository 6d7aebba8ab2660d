/*
 * Resolves one configured file to a parsed record by trying its sources in turn. LoadContent and
 * LoadChunksData both go through LoadFile, which first lets LoadDataFromLocal settle between the
 * device copy and the shipped text, and awaits LoadDataFromSdn only if the result is still too
 * old. An empty optional stands for an absent or unusable source at each step, so the next step
 * can carry on without it. The loader's own state is the files loader and the storage address,
 * both set at construction.
 */
#include "content/catalog/SdnContentCatalogLoader.h"

#include <utility>

#include "content/ContentAppConstants.h"
#include "core/links/UrlUtils.h"
#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/io/SafePath.h"
#include "engine/text/Format.h"

namespace Tintora::ContentApp {
namespace {

using Engine::Format;
using Engine::Log;

// The file name for log lines of a local path.
std::string PathText(const std::filesystem::path& path) { return path.string(); }

// A null text pointer means the asset is missing, while a text that fails to parse has its own log
// line; the caller sees an empty result for both.
template <class TFile>
std::optional<TFile> ReadDefaultText(const DefaultCatalogText& defaultText, const std::filesystem::path& filePath) {
    if (!defaultText.text) {
        Log::Error("SDNCatalog: no default text for " + PathText(filePath));
        return std::nullopt;
    }
    std::string error;
    std::optional<TFile> file = ReadCatalogText<TFile>(*defaultText.text, defaultText.name, error);
    if (!file) Log::Error("SDNCatalog: default " + defaultText.name + " unreadable: " + error);
    return file;
}

}  // namespace

// Trailing slashes are cut because RemoteUrl adds its own: "storage/catalog//" becomes
// "storage/catalog". An address of slashes alone ends up empty, which LoadDataFromSdn treats as no
// storage configured.
SdnContentCatalogLoader::SdnContentCatalogLoader(Engine::Ref<Core::Files::IFilesLoader> filesLoader,
                                                 std::string catalogStorageURL)
    : _filesLoader(std::move(filesLoader)), _catalogStorageURL(std::move(catalogStorageURL)) {
    while (!_catalogStorageURL.empty() && _catalogStorageURL.back() == '/') _catalogStorageURL.pop_back();
    Engine::Files::CreateDirectories(Engine::PersistentFolder::At(ContentAppConstants::CatalogFolderName));
}

std::optional<std::filesystem::path> SdnContentCatalogLoader::LocalFilePath(std::string_view fileName) {
    // The check comes before the name is joined to the folder path. A refused name ends LoadFile
    // at once, so neither the default text nor the download is tried for that file.
    if (!Engine::SafePath::IsSafeName(fileName)) {
        Log::Error("SDNCatalog: the catalogue part '" + Engine::SafePath::Printable(fileName) +
                   "' is not a file name; the file is skipped");
        return std::nullopt;
    }
    return Engine::PersistentFolder::Resolve(std::string(ContentAppConstants::CatalogFolderName) + "/" + std::string(fileName));
}

// Only the file name is escaped; the storage address is used as configured.
std::string SdnContentCatalogLoader::RemoteUrl(std::string_view fileName) const {
    return _catalogStorageURL + "/" + Core::UrlUtils::EscapeDataString(fileName);
}

// Has three ways to return nothing, and keepLocalFile tells them apart for the caller. A missing
// file and a file moved aside after a parse failure leave it false, so the default may be written
// in that place; a failed read sets it to true.
template <class TFile>
std::optional<TFile> SdnContentCatalogLoader::ReadLocalCopy(const std::filesystem::path& filePath,
                                                            bool& keepLocalFile) {
    keepLocalFile = false;
    if (!Engine::Files::Exists(filePath)) return std::nullopt;
    const Engine::FileRead<std::string> read = Engine::Files::ReadText(filePath);
    if (!read) {
        // Unreadable for now, not known to be broken: it is neither used nor replaced.
        keepLocalFile = true;
        return std::nullopt;
    }
    std::string error;
    std::optional<TFile> file = ReadCatalogText<TFile>(read.value, PathText(filePath), error);
    // Moving the broken file away keeps its content from being overwritten when the default text
    // is saved under the same name.
    if (!file) Engine::Files::MoveAsideCorrupt(filePath, "SDNCatalog: local copy unreadable: " + error);
    return file;
}

template <class TFile>
std::optional<TFile> SdnContentCatalogLoader::LoadDataFromLocal(const DefaultCatalogText& defaultText,
                                                                const std::filesystem::path& filePath,
                                                                int32_t fileVersion) {
    bool keepLocalFile = false;
    std::optional<TFile> local = ReadLocalCopy<TFile>(filePath, keepLocalFile);
    // A new enough local copy returns here, before the default text is parsed.
    if (local && local->Version >= fileVersion) {
        Log::Info(Format("SDNCatalog: File loaded from Local - {0} v: {1}", PathText(filePath), local->Version));
        return local;
    }
    std::optional<TFile> fromDefault = ReadDefaultText<TFile>(defaultText, filePath);
    // The local copy wins only when it is strictly newer or the default is unusable. With version
    // 5 wanted, local 3 and default 2 give the local copy; local 3 and default 3 give the default,
    // which is then written over the local file.
    if (local && (!fromDefault || fromDefault->Version < local->Version)) {
        if (fromDefault) {
            Log::Info(Format("SDNCatalog: Default file older then loaded vDef: {0} | vLc: {1}", fromDefault->Version,
                             local->Version));
        }
        Log::Info(Format("SDNCatalog: File loaded from Local - {0} v: {1}", PathText(filePath), local->Version));
        return local;
    }
    if (!fromDefault) return std::nullopt;
    Log::Info(Format("SDNCatalog: Update file from Default {0} v: {1}", defaultText.name, fromDefault->Version));
    // The text pointer is not null here, since fromDefault was parsed from it. The shipped text is
    // saved unchanged, not rebuilt from the record.
    if (!keepLocalFile) Engine::Files::WriteTextAtomic(filePath, *defaultText.text);
    return fromDefault;
}

// The name is taken by value because the coroutine still needs it after the download, when the
// caller's string may be gone.
template <class TFile>
Engine::Task<std::optional<TFile>> SdnContentCatalogLoader::LoadDataFromSdn(std::string fileName) {
    Log::Info("SDNCatalog: Load file from SND - " + fileName);
    // The remote name is a separate configuration value from the part name that LocalFilePath
    // checks, so it needs its own check.
    if (!Engine::SafePath::IsSafeName(fileName)) {
        Log::Error("SDNCatalog: the remote name '" + Engine::SafePath::Printable(fileName) +
                   "' is not a file name; nothing is downloaded");
        co_return std::nullopt;
    }
    if (_catalogStorageURL.empty()) {
        Log::Warning("SDNCatalog: no CatalogStorageURL; " + fileName + " is not downloaded");
        co_return std::nullopt;
    }
    Core::Files::IFilesLoader* filesLoader = _filesLoader.Get();
    if (!filesLoader) {
        Log::Error("SDNCatalog: no files loader; " + fileName + " is not downloaded");
        co_return std::nullopt;
    }
    const std::optional<Core::Files::FileBytes> bytes =
        co_await filesLoader->GetFileFromUrl(RemoteUrl(fileName), "", nullptr, {}, {});
    // A failed download adds no log line here and lets LoadFile fall back to the copy it already
    // has.
    if (!bytes) co_return std::nullopt;
    std::string text(bytes->begin(), bytes->end());
    // The byte order mark is not part of the JSON, so it is removed before parsing.
    if (text.starts_with(Engine::Files::Utf8Bom)) text.erase(0, Engine::Files::Utf8Bom.size());
    std::string error;
    std::optional<TFile> file = ReadCatalogText<TFile>(text, fileName, error);
    if (!file) {
        Log::Error("SDNCatalog: file from SND " + fileName + " unreadable: " + error);
        co_return std::nullopt;
    }
    Log::Info(Format("SDNCatalog: File loaded from SND - {0} v: {1}", fileName, file->Version));
    co_return file;
}

template <class TFile>
Engine::Task<std::optional<TFile>> SdnContentCatalogLoader::LoadFile(std::string partName, std::string remoteName,
                                                                     DefaultCatalogText defaultText,
                                                                     int32_t wantedVersion) {
    const std::optional<std::filesystem::path> localPath = LocalFilePath(partName);
    if (!localPath) co_return std::nullopt;
    std::optional<TFile> chosen = LoadDataFromLocal<TFile>(defaultText, *localPath, wantedVersion);
    // Without a remote name the chosen copy is final, even when it is older than wanted or empty.
    if ((chosen && chosen->Version >= wantedVersion) || remoteName.empty()) co_return chosen;
    std::optional<TFile> remote = co_await LoadDataFromSdn<TFile>(remoteName);
    // The remote copy only has to be newer than the chosen one; it need not reach the wanted
    // version. With 7 wanted, 4 chosen and 5 on the server, 5 is taken and saved, and a later load
    // asks the server again because 5 is still below 7.
    if (!remote || (chosen && remote->Version <= chosen->Version)) co_return chosen;
    // The record is written back as JSON, so the local file holds the record's fields, not the
    // downloaded bytes.
    Engine::Files::WriteTextAtomic(*localPath, Engine::Records::WriteJsonText(*remote));
    co_return remote;
}

// Returning the task without awaiting it is sound because LoadFile takes its parameters by value,
// so they live in its own coroutine frame.
Engine::Task<std::optional<CatalogFile>> SdnContentCatalogLoader::LoadContent(std::string contentDataName,
                                                                              std::string catalogFileName,
                                                                              DefaultCatalogText defaultText,
                                                                              int32_t defaultFileVersion) {
    return LoadFile<CatalogFile>(std::move(contentDataName), std::move(catalogFileName), std::move(defaultText),
                                 defaultFileVersion);
}

Engine::Task<CatalogChunkMap> SdnContentCatalogLoader::LoadChunksData(std::string chunkDataName,
                                                                      std::string chunksFileName,
                                                                      DefaultCatalogText defaultText,
                                                                      int32_t defaultFileVersion) {
    const std::optional<CatalogChunksFile> file = co_await LoadFile<CatalogChunksFile>(
        std::move(chunkDataName), std::move(chunksFileName), std::move(defaultText), defaultFileVersion);
    CatalogChunkMap chunks;
    if (!file) co_return chunks;
    for (const CatalogChunkData& data : file->Chunks) {
        // A chunk without IDs is skipped before it can claim its ID. For the chunks A with no IDs,
        // A with x and A with y, the map holds A with x.
        if (data.ContentIDs.empty() || chunks.contains(data.ID)) continue;
        chunks.emplace(data.ID, CatalogChunk(data));
    }
    co_return chunks;
}

// The template bodies are in this source file, so other source files can link only against the
// instantiations listed here. A further record type needs its own lines.
template std::optional<CatalogFile> SdnContentCatalogLoader::LoadDataFromLocal<CatalogFile>(
    const DefaultCatalogText&, const std::filesystem::path&, int32_t);
template std::optional<CatalogChunksFile> SdnContentCatalogLoader::LoadDataFromLocal<CatalogChunksFile>(
    const DefaultCatalogText&, const std::filesystem::path&, int32_t);
template Engine::Task<std::optional<CatalogFile>> SdnContentCatalogLoader::LoadDataFromSdn<CatalogFile>(std::string);
template Engine::Task<std::optional<CatalogChunksFile>> SdnContentCatalogLoader::LoadDataFromSdn<CatalogChunksFile>(
    std::string);

}  // namespace Tintora::ContentApp
