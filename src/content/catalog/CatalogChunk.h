#pragma once
// A chunk in memory: a named list of picture IDs and "#" references to other chunks, with its
// expansion (every reference replaced by the referred chunk's own expansion) worked out once
// and kept.
//
// The expansion is stored before it is filled, so a reference back to a chunk whose expansion
// is under way (a cycle, or a chunk that names itself) contributes what that chunk has gathered
// so far, and every expansion ends. Unknown references and empty entries are dropped. Repeated
// IDs are kept.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "content/catalog/CatalogFiles.h"

namespace Tintora::ContentApp {

class CatalogChunk;
using CatalogChunkMap = std::map<std::string, CatalogChunk, std::less<>>;

class CatalogChunk final {
public:
    explicit CatalogChunk(const CatalogChunkData& data);

    const std::string& ID() const { return _id; }
    int32_t ChunkType() const { return _chunkType; }
    const std::vector<std::string>& ContentIDs() const { return _contentIds; }
    // Absent until the first expansion.
    const std::optional<std::vector<std::string>>& FullContentList() const { return _fullContentList; }

    // The chunk's picture IDs with every reference expanded through allChunksData.
    const std::vector<std::string>& GetFullContentList(CatalogChunkMap& allChunksData);

private:
    const std::vector<std::string>& Expand(CatalogChunkMap& allChunksData, int depth);

    std::string _id;
    int32_t _chunkType = 0;
    std::vector<std::string> _contentIds;
    std::optional<std::vector<std::string>> _fullContentList;
};

using ContentIdSet = std::unordered_set<std::string_view>;

// Appends the entries of a list to `out`: plain IDs as they are, each "#" reference as the
// expansion of that chunk when it is known (dropped otherwise); empty entries and IDs in
// `leaveOut` are dropped. Stops, with an error log, at CatalogLimits::MaxExpandedEntries.
void AppendExpandedList(std::span<const std::string> list, CatalogChunkMap& allChunksData,
                        std::vector<std::string>& out, const ContentIdSet& leaveOut = {});

}  // namespace Tintora::ContentApp
