// Chunk expansion: references replaced by the referred chunks' expansions, once per chunk, with
// cycles, unknown references, nesting and size all ending the expansion instead of the program.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/catalog/CatalogChunk.h"
#include "engine/Log.h"

namespace {

using Engine::LogLevel;
using Tintora::ContentApp::AppendExpandedList;
using Tintora::ContentApp::CatalogChunk;
using Tintora::ContentApp::CatalogChunkData;
using Tintora::ContentApp::CatalogChunkMap;
using Tintora::ContentApp::CatalogLimits;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The ID becomes both the map key and the record's own ID, so a reference such as "#B" finds the
// chunk that carries that name. A second chunk under the same ID would be ignored, since emplace
// keeps the first.
void AddChunk(CatalogChunkMap& chunks, const std::string& id, std::vector<std::string> ids) {
    chunks.emplace(id, CatalogChunk(CatalogChunkData{id, 0, std::move(ids)}));
}

// Expanding one chunk also fills the kept lists of the chunks it refers to, so a later call on the
// same map sees what earlier calls left there.
std::vector<std::string> Expand(CatalogChunkMap& chunks, const std::string& id) {
    return chunks.at(id).GetFullContentList(chunks);
}

TEST(ChunkExpansion, ReferencesExpandInPlaceAndUnknownOnesAreDropped) {
    CatalogChunkMap chunks;
    // "z" takes the place of "#B", the unknown reference and the empty entry add nothing, and "x"
    // stays twice because duplicates are kept.
    AddChunk(chunks, "#A", {"x", "#B", "y", "#missing", "", "x"});
    AddChunk(chunks, "#B", {"z"});
    AddChunk(chunks, "#C", {"#missing"});
    EXPECT_THAT(Expand(chunks, "#A"), ElementsAre("x", "z", "y", "x"));
    EXPECT_THAT(Expand(chunks, "#C"), IsEmpty());
}

TEST(ChunkExpansion, AChunkThatNamesItselfContributesWhatItGatheredSoFar) {
    CatalogChunkMap chunks;
    AddChunk(chunks, "#A", {"x", "#A"});
    Engine::LogCapture log;
    // When "#A" comes up, its own list holds just "x"; that is appended to itself, which gives two
    // entries and counts as normal input, not as an error.
    EXPECT_THAT(Expand(chunks, "#A"), ElementsAre("x", "x"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(ChunkExpansion, ACycleEndsAndEachChunkIsExpandedOnce) {
    CatalogChunkMap chunks;
    AddChunk(chunks, "#A", {"a", "#B"});
    AddChunk(chunks, "#B", {"b", "#A"});
    // #B meets #A while #A is under way and takes the "a" gathered so far.
    EXPECT_THAT(Expand(chunks, "#A"), ElementsAre("a", "b", "a"));
    // An assertion, because the next line dereferences the list.
    ASSERT_TRUE(chunks.at("#B").FullContentList());
    EXPECT_THAT(*chunks.at("#B").FullContentList(), ElementsAre("b", "a"));
    // Kept from the first expansion, not worked out again from the other side of the cycle.
    EXPECT_THAT(Expand(chunks, "#B"), ElementsAre("b", "a"));
}

TEST(ChunkExpansion, AListWithoutReferencesIsItsOwnExpansion) {
    CatalogChunkMap chunks;
    AddChunk(chunks, "#A", {"p", "q", "p"});
    // Nothing is kept until the first expansion asks for it.
    EXPECT_FALSE(chunks.at("#A").FullContentList());
    EXPECT_THAT(Expand(chunks, "#A"), ElementsAre("p", "q", "p"));
}

TEST(ChunkExpansion, NestingDeeperThanTheLimitIsCutWithAnError) {
    CatalogChunkMap chunks;
    constexpr int Chain = CatalogLimits::MaxChunkDepth + 8;
    for (int i = 0; i < Chain; ++i) {
        // Each level adds exactly one ID, so the length of the result tells how deep the expansion
        // went. The last chunk has no reference.
        std::vector<std::string> ids{"p" + std::to_string(i)};
        if (i + 1 < Chain) ids.push_back("#c" + std::to_string(i + 1));
        AddChunk(chunks, "#c" + std::to_string(i), std::move(ids));
    }
    Engine::LogCapture log;
    const std::vector<std::string> full = Expand(chunks, "#c0");
    // "#c0" is depth 0 and the chunk at depth MaxChunkDepth is still read, hence one ID more than
    // the limit.
    ASSERT_THAT(full, SizeIs(CatalogLimits::MaxChunkDepth + 1));
    EXPECT_EQ(full.back(), "p" + std::to_string(CatalogLimits::MaxChunkDepth));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST(ChunkExpansion, ADoublingChainStopsAtTheSizeLimit) {
    CatalogChunkMap chunks;
    constexpr int Levels = 20;  // 2^20 IDs, beyond the limit
    for (int i = 0; i < Levels; ++i) {
        const std::string next = "#d" + std::to_string(i + 1);
        // Naming the next chunk twice doubles the size per level: "#d19" gives 2 leaves, "#d18"
        // gives 4 and "#d0" would give 2^20.
        AddChunk(chunks, "#d" + std::to_string(i), {next, next});
    }
    AddChunk(chunks, "#d" + std::to_string(Levels), {"leaf"});
    Engine::LogCapture log;
    EXPECT_THAT(Expand(chunks, "#d0"), SizeIs(CatalogLimits::MaxExpandedEntries));
    EXPECT_GE(log.Count(LogLevel::Error), 1u);
}

TEST(ChunkExpansion, AListExpandsEachEntryAndLeavesOutWhatItIsAsked) {
    CatalogChunkMap chunks;
    AddChunk(chunks, "#X", {"b", "c"});
    const std::vector<std::string> list{"a", "b", "#X", "#unknown", ""};
    std::vector<std::string> all;
    AppendExpandedList(list, chunks, all);
    EXPECT_THAT(all, ElementsAre("a", "b", "b", "c"));
    std::vector<std::string> withoutB;
    // The exclusion applies to the expanded IDs, so "b" goes both as a direct entry and as a
    // member of "#X".
    AppendExpandedList(list, chunks, withoutB, {"b"});
    EXPECT_THAT(withoutB, ElementsAre("a", "c"));
}

}  // namespace
