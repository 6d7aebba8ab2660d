/*
 * Flattens lists that mix picture IDs with chunk references. AppendExpandedList walks a caller's
 * list and asks each referred chunk for its expansion, which the chunk builds recursively through
 * the shared map on first use and then keeps. Appending goes through two helpers that check
 * CatalogLimits::MaxExpandedEntries, and the loops stop when one reports a cut.
 */
#include "content/catalog/CatalogChunk.h"

#include <algorithm>

#include "engine/Log.h"

namespace Tintora::ContentApp {
namespace {

void LogLimit(std::string_view what) {
    Engine::Log::Error("SDNCatalog: the expansion of " + std::string(what) + " stops at " +
                       std::to_string(CatalogLimits::MaxExpandedEntries) + " IDs");
}

// Appends `entries` (which may be `out` itself, for a chunk that refers to itself); false, with
// an error log, once the limit cut something off.
bool AppendWithinLimit(const std::vector<std::string>& entries, std::vector<std::string>& out, std::string_view what) {
    const size_t wanted = entries.size();  // before `out` grows, which may be `entries`
    // The min keeps the unsigned subtraction from wrapping: with `out` 5 entries over the limit,
    // room is 0 and not a huge number.
    const size_t room = CatalogLimits::MaxExpandedEntries - std::min(out.size(), CatalogLimits::MaxExpandedEntries);
    const size_t count = std::min(room, wanted);
    // A vector's insert must not be given iterators into itself, so a self reference is copied by
    // index, up to the count fixed beforehand: [a, b] becomes [a, b, a, b].
    if (&entries == &out) {
        out.reserve(out.size() + count);
        for (size_t i = 0; i < count; ++i) out.push_back(out[i]);
    } else {
        out.insert(out.end(), entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(count));
    }
    if (count == wanted) return true;
    LogLimit(what);
    return false;
}

bool PushWithinLimit(const std::string& entry, std::vector<std::string>& out, std::string_view what) {
    if (out.size() < CatalogLimits::MaxExpandedEntries) {
        out.push_back(entry);
        return true;
    }
    LogLimit(what);
    return false;
}

// An empty entry counts as well, because the plain copy Expand makes on false would keep it.
bool HasReference(const std::vector<std::string>& list) {
    for (const std::string& entry : list) {
        if (IsChunkReference(entry) || entry.empty()) return true;
    }
    return false;
}

}  // namespace

CatalogChunk::CatalogChunk(const CatalogChunkData& data)
    : _id(data.ID), _chunkType(data.ChunkType), _contentIds(data.ContentIDs) {}

const std::vector<std::string>& CatalogChunk::GetFullContentList(CatalogChunkMap& allChunksData) {
    return Expand(allChunksData, 0);
}

const std::vector<std::string>& CatalogChunk::Expand(CatalogChunkMap& allChunksData, int depth) {
    if (_fullContentList) return *_fullContentList;
    if (!HasReference(_contentIds)) {
        _fullContentList = _contentIds;
        return *_fullContentList;
    }
    // Stored before it is filled: a reference back to this chunk sees what is gathered so far.
    _fullContentList.emplace();
    // This reference stays valid through the recursion, as a nested call on this chunk returns at
    // the first check. With A = [x, #B] and B = [#A, y], expanding A gathers x, B then takes x and
    // adds y, and A ends as [x, x, y].
    std::vector<std::string>& full = *_fullContentList;
    const std::string what = "chunk " + _id;
    for (const std::string& entry : _contentIds) {
        if (entry.empty()) continue;
        if (!IsChunkReference(entry)) {
            if (!PushWithinLimit(entry, full, what)) break;
            continue;
        }
        const auto found = allChunksData.find(entry);
        if (found == allChunksData.end()) continue;
        // The chunk first asked for has depth 0; one at MaxChunkDepth still adds its own plain IDs
        // but follows no known reference, and that shorter expansion is the one it keeps.
        if (depth >= CatalogLimits::MaxChunkDepth) {
            Engine::Log::Error("SDNCatalog: chunk " + entry + " nests deeper than " +
                               std::to_string(CatalogLimits::MaxChunkDepth) + " chunks inside " + _id +
                               "; the reference is dropped");
            continue;
        }
        if (!AppendWithinLimit(found->second.Expand(allChunksData, depth + 1), full, what)) break;
    }
    return full;
}

// `leaveOut` holds views, so the strings behind it must outlive the call and must not be entries
// of `out`, which move when it grows.
void AppendExpandedList(std::span<const std::string> list, CatalogChunkMap& allChunksData,
                        std::vector<std::string>& out, const ContentIdSet& leaveOut) {
    constexpr std::string_view what = "a category list";
    for (const std::string& entry : list) {
        if (entry.empty()) continue;
        if (!IsChunkReference(entry)) {
            // The order matters: a left-out ID never reaches the push, so it takes no room and
            // can't end the walk.
            if (!leaveOut.contains(entry) && !PushWithinLimit(entry, out, what)) return;
            continue;
        }
        const auto found = allChunksData.find(entry);
        if (found == allChunksData.end()) continue;
        const std::vector<std::string>& expanded = found->second.GetFullContentList(allChunksData);
        if (leaveOut.empty()) {
            if (!AppendWithinLimit(expanded, out, what)) return;
            continue;
        }
        for (const std::string& id : expanded) {
            if (!leaveOut.contains(id) && !PushWithinLimit(id, out, what)) return;
        }
    }
}

}  // namespace Tintora::ContentApp
