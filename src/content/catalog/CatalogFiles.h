#pragma once
// The catalogue's files: versioned JSON objects of two kinds. A catalogue file holds one record
// per picture, a chunk file named lists of picture IDs ("#name") that category lists and other
// chunks refer to. Larger versions are newer.
//
//   {"Version": 3, "Content": [{"ID": "animal_cat", "BlockedAd": false, ...}, ...]}
//   {"Version": 3, "Chunks": [{"ID": "#animals", "ChunkType": 0, "ContentIDs": ["animal_cat", "#birds"]}]}
//
// Texts come from outside (a download, a local copy, a default that ships), so reading is
// checked: the object must carry its "Version" and its list; a file larger than the limits
// below is refused whole; an entry that does not read, or a picture whose ID could not name a
// folder, is left out with an error log and the rest of the file is kept.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/catalog/ContentInfo.h"
#include "engine/records/Record.h"

namespace Tintora::ContentApp {

struct CatalogFileBase {
    int32_t Version = 0;
};

struct CatalogFile : CatalogFileBase {
    std::vector<ContentInfo> Content;
    TINTORA_RECORD(CatalogFile, Version, Content)
};

struct CatalogChunkData {
    // Begins with "#", the text by which lists refer to the chunk.
    std::string ID;
    // Carried through; the game does not interpret it.
    int32_t ChunkType = 0;
    // Picture IDs and further "#" references, in order.
    std::vector<std::string> ContentIDs;
    TINTORA_RECORD(CatalogChunkData, ID, ChunkType, ContentIDs)
};

struct CatalogChunksFile : CatalogFileBase {
    std::vector<CatalogChunkData> Chunks;
    TINTORA_RECORD(CatalogChunksFile, Version, Chunks)
};

// One configured catalogue file, an element of the catalogue service's configuration.
struct CatalogFileConfig {
    static constexpr std::string_view CatalogTypeCatalog = "catalog";
    static constexpr std::string_view CatalogTypeChunks = "chunks";

    // The file's name in the local catalogue folder.
    std::string CatalogPart;
    // CatalogTypeCatalog or CatalogTypeChunks; any other value is skipped.
    std::string CatalogType;
    // The file's name on the catalogue storage server; empty: never downloaded.
    std::string CatalogFileName;
    // The lowest version that satisfies the game; a copy below it makes a download attempt.
    int32_t FileVersion = 0;
    TINTORA_RECORD(CatalogFileConfig, CatalogPart, CatalogType, CatalogFileName, FileVersion)
};

// Bounds on what a file from outside may hold; a file beyond them is refused.
struct CatalogLimits {
    static constexpr size_t MaxContentEntries = 100'000;
    static constexpr size_t MaxChunks = 10'000;
    static constexpr size_t MaxChunkEntries = 100'000;
    // Chunks nested deeper than this inside one expansion are dropped with an error log.
    static constexpr int MaxChunkDepth = 32;
    // No expansion of a chunk or of a list grows beyond this many IDs.
    static constexpr size_t MaxExpandedEntries = 200'000;
};

// Reads a file's text; nothing (with the reason in `error`) for a text that is not such a file.
// `source` names the text in the entry logs ("SDNCatalog: <source>: ...").
std::optional<CatalogFile> ReadCatalogFile(std::string_view text, std::string_view source, std::string& error);
std::optional<CatalogChunksFile> ReadCatalogChunksFile(std::string_view text, std::string_view source,
                                                       std::string& error);

// The same for either record type, as the loader's steps use it.
template <class TFile>
std::optional<TFile> ReadCatalogText(std::string_view text, std::string_view source, std::string& error);
template <>
inline std::optional<CatalogFile> ReadCatalogText<CatalogFile>(std::string_view text, std::string_view source,
                                                              std::string& error) {
    return ReadCatalogFile(text, source, error);
}
template <>
inline std::optional<CatalogChunksFile> ReadCatalogText<CatalogChunksFile>(std::string_view text,
                                                                          std::string_view source,
                                                                          std::string& error) {
    return ReadCatalogChunksFile(text, source, error);
}

// Whether a chunk or list entry refers to a chunk.
inline bool IsChunkReference(std::string_view entry) { return !entry.empty() && entry.front() == '#'; }

}  // namespace Tintora::ContentApp
