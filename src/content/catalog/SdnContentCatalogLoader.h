#pragma once
// Picks, for one configured catalogue or chunk file, the copy to use among the default text
// that ships with the game, the local copy in the catalogue folder of the persistent folder and
// the remote copy on the catalogue storage server, by comparing versions; refreshes the local
// copy; and turns chunk files into a map of chunks. A loader serves one catalogue load.
//
// Local or default: a local copy of at least the wanted version is used as it is; otherwise
// the default replaces it unless the default is older. Then, when the chosen copy is still
// below the wanted version and the file has a remote name, the remote copy is fetched and
// taken (and written as the local copy) when it is newer still.
//
// Texts that do not read are logged and count as absent: an unreadable local copy is moved
// aside as "<name>.corrupt.<time stamp>"; a missing or unreadable default leaves the local copy
// or the download; when no copy reads, the file gives nothing and the catalogue goes on without
// it.
// Part and remote names come from the configuration (which remote values may overwrite) and
// must be plain file names.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "content/catalog/CatalogChunk.h"
#include "content/catalog/CatalogFiles.h"
#include "core/files/IFilesLoader.h"
#include "engine/Ref.h"
#include "engine/io/PersistentFolder.h"
#include "engine/tasks/Task.h"

namespace Tintora::ContentApp {

// A default text that ships with the game: its asset's name (for logs) and its text, null when
// the asset is missing.
struct DefaultCatalogText {
    std::string name;
    std::shared_ptr<const std::string> text;
};

class SdnContentCatalogLoader final {
public:
    // Creates the local catalogue folder when it is not there.
    SdnContentCatalogLoader(Engine::Ref<Core::Files::IFilesLoader> filesLoader, std::string catalogStorageURL);

    // The local copy's path: the catalogue folder and the name; nothing, with an error log, for
    // a name that is not a plain file name.
    static std::optional<std::filesystem::path> LocalFilePath(std::string_view fileName);

    // The chosen copy of one catalogue file; nothing when no copy reads.
    Engine::Task<std::optional<CatalogFile>> LoadContent(std::string contentDataName, std::string catalogFileName,
                                                         DefaultCatalogText defaultText, int32_t defaultFileVersion);
    // The chosen copy of one chunk file as chunks by ID: chunks without IDs are left out, of
    // chunks with one ID the first is kept. Empty when no copy reads.
    Engine::Task<CatalogChunkMap> LoadChunksData(std::string chunkDataName, std::string chunksFileName,
                                                 DefaultCatalogText defaultText, int32_t defaultFileVersion);

    // The local-or-default step for a file of record type TFile (CatalogFile or CatalogChunksFile).
    template <class TFile>
    std::optional<TFile> LoadDataFromLocal(const DefaultCatalogText& defaultText, const std::filesystem::path& filePath,
                                           int32_t fileVersion);
    // The download step; nothing when the download fails or does not read.
    template <class TFile>
    Engine::Task<std::optional<TFile>> LoadDataFromSdn(std::string fileName);

private:
    template <class TFile>
    Engine::Task<std::optional<TFile>> LoadFile(std::string partName, std::string remoteName,
                                                DefaultCatalogText defaultText, int32_t wantedVersion);
    template <class TFile>
    std::optional<TFile> ReadLocalCopy(const std::filesystem::path& filePath, bool& keepLocalFile);
    std::string RemoteUrl(std::string_view fileName) const;

    Engine::Ref<Core::Files::IFilesLoader> _filesLoader;
    std::string _catalogStorageURL;
};

}  // namespace Tintora::ContentApp
