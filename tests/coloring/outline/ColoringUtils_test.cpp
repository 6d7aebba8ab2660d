/*
 * Tests how SVG text becomes outline sprites, and how bytes and textures are saved to disk. A
 * drawing's geometries are grouped in order into chunks by vertex count, and the chunks under the
 * limit become sprites. The SplitGeometry cases feed bare vertex counts to the grouping, while the
 * OutlineVertices cases reach the same limit through real strokes and watch both callbacks. The
 * saving tests write into a temporary folder and read the result back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "OutlineTestSupport.h"
#include "coloring/ColoringUtils.h"
#include "engine/Log.h"
#include "engine/io/Files.h"
#include "support/TestPaths.h"

using namespace OutlineTests;
using namespace Tintora::Coloring;

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Only the vertices are sized and the indices stay empty, because the split cases depend on
// nothing but vertex counts.
TessellatedGeometry GeometryOf(size_t vertices) {
    TessellatedGeometry geometry;
    geometry.vertices.resize(vertices);
    return geometry;
}

// One row of the split table: vertex counts in drawing order, and how many geometries each
// resulting chunk should hold.
struct SplitCase {
    const char* name;
    std::vector<size_t> geometries;
    std::vector<size_t> chunkSizes;  // geometries per chunk
};

class SplitGeometry : public ::testing::TestWithParam<SplitCase> {};

// The cases place the limit at 65000 vertices, and a sum that reaches it already starts a new
// chunk. 40000 + 24999 = 64999 stay together, while 40000 + 25000 = 65000 are split. With 30000,
// 30000 and 10000 the first two make 60000, and the third would make 70000, so it opens the second
// chunk.
TEST_P(SplitGeometry, StartsAChunkWhenTheSumWouldReachTheLimit) {
    std::vector<TessellatedGeometry> geometries;
    for (const size_t count : GetParam().geometries) geometries.push_back(GeometryOf(count));
    const std::vector<ColoringUtils::GeometryChunk> chunks = ColoringUtils::SplitGeomentry(std::move(geometries));
    std::vector<size_t> sizes;
    for (const ColoringUtils::GeometryChunk& chunk : chunks) sizes.push_back(chunk.size());
    EXPECT_EQ(sizes, GetParam().chunkSizes);
}

// A geometry that is over the limit by itself is not cut: 70000 between two of 10 gives three
// chunks of one, since neither neighbour can share with it. An empty list gives no chunks rather
// than one empty chunk.
INSTANTIATE_TEST_SUITE_P(
    Counts, SplitGeometry,
    ::testing::Values(SplitCase{"TwoThenOne", {30000, 30000, 10000}, {2, 1}},
                      SplitCase{"JustUnder", {40000, 24999}, {2}},
                      SplitCase{"ExactlyTheLimit", {40000, 25000}, {1, 1}},
                      SplitCase{"OneTooBigStandsAlone", {10, 70000, 10}, {1, 1, 1}},
                      SplitCase{"None", {}, {}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

// One row of strokes and the outcome expected of them. A stroke of n points adds 4 x (n - 1)
// vertices, so 16250 points give 4 x 16249 = 64996.
struct VertexCase {
    const char* name;
    std::vector<size_t> strokePoints;
    size_t totalVertices;
    size_t sprites;  // 0: refused
};

class OutlineVertices : public ::testing::TestWithParam<VertexCase> {};

TEST_P(OutlineVertices, ChunksUnderTheLimitBecomeSpritesAndALargerOneFails) {
    std::string body;
    float y = 0.0f;
    // Passing y++ draws the first stroke at 0 and each following one a unit further down, so the
    // strokes are separate lines. The 20000-wide view box holds even the longest, which ends at x
    // = 17500.
    for (const size_t points : GetParam().strokePoints) body += StraightStroke(points, y++);
    std::vector<size_t> counted;
    std::vector<std::string> failures;
    const std::optional<OutlineSprites> sprites = ColoringUtils::BytesToSvgSprites(
        Bytes(Svg(body, "0 0 20000 20000")), [&](size_t count) { counted.push_back(count); },
        [&](const std::string& text) { failures.push_back(text); });
    // The count callback runs exactly once, with the total over all chunks, and it does so for a
    // drawing that is then refused as well.
    EXPECT_EQ(counted, std::vector<size_t>{GetParam().totalVertices});
    // A refused drawing gives no sprites at all and exactly one failure message, so the sprite
    // checks below don't apply to it.
    if (GetParam().sprites == 0) {
        EXPECT_FALSE(sprites.has_value());
        EXPECT_EQ(failures, std::vector<std::string>{"Outline error. Need split geometry"});
        return;
    }
    ASSERT_TRUE(sprites.has_value());
    EXPECT_TRUE(failures.empty());
    ASSERT_EQ(sprites->size(), GetParam().sprites);
    // The sprites together must hold every counted vertex, which shows that splitting neither
    // drops nor repeats a geometry.
    size_t total = 0;
    for (const auto& sprite : *sprites) total += sprite->VertexCount();
    EXPECT_EQ(total, GetParam().totalVertices);
}

// The last two rows both total 70000 vertices. As one stroke they cannot be divided and the
// drawing fails, but as strokes of 30000, 30000 and 10000 they fit in chunks of 60000 and 10000.
INSTANTIATE_TEST_SUITE_P(
    Strokes, OutlineVertices,
    ::testing::Values(VertexCase{"OneUnderTheLimit", {16250}, 64996, 1},
                      VertexCase{"OneOverTheLimit", {17501}, 70000, 0},
                      VertexCase{"ThreeInTwoChunks", {7501, 7501, 2501}, 70000, 2}),
    [](const ::testing::TestParamInfo<VertexCase>& info) { return info.param.name; });

TEST(BytesToSvgSprites, NoBytesOrNoDrawingGiveNothingAndNoCallbacks) {
    // Both callbacks raise the same counter, so 0 after the empty input means that neither of them
    // ran.
    int calls = 0;
    auto count = [&](size_t) { ++calls; };
    auto fail = [&](const std::string&) { ++calls; };
    EXPECT_FALSE(ColoringUtils::BytesToSvgSprites({}, count, fail).has_value());
    EXPECT_EQ(calls, 0);
    // A file with nothing to draw has no chunk: none, after the vertex count of 0.
    EXPECT_FALSE(ColoringUtils::BytesToSvgSprites(Bytes(Svg("")), count, fail).has_value());
    EXPECT_EQ(calls, 1);
}

// Sprites are centred on the view box with y up: the top-left quarter of the file lies left of
// the centre and above it, 100 file pixels to a world unit.
TEST(BytesToSvgSprites, PlacesTheDrawingAroundTheViewBoxCentreWithYUp) {
    // The text starts with a UTF-8 byte order mark, which must not stop it from being read.
    const std::optional<OutlineSprites> sprites = ColoringUtils::BytesToSvgSprites(
        Bytes("\xEF\xBB\xBF" + Svg("<rect x='0' y='0' width='100' height='50' fill='#ff0000'/>", "0 0 200 100")));
    ASSERT_TRUE(sprites.has_value());
    ASSERT_EQ(sprites->size(), 1u);
    const OutlineSprite& sprite = *sprites->front();
    // The bounds come from the view box and not from the drawn rectangle: 200 x 100 file pixels
    // are 2 x 1 units, starting half of that left of and below the origin.
    EXPECT_EQ(sprite.Bounds(), (Engine::Rect{-1.0f, -0.5f, 2.0f, 1.0f}));
    const Engine::Mesh& mesh = *sprite.GetMesh();
    ASSERT_FALSE(mesh.Vertices().empty());
    // File x from 0 to 100 maps to -1 to 0. File y from 0 to 50 is flipped and maps to 0.5 down to
    // 0.
    for (const Engine::Vector3& v : mesh.Vertices()) {
        EXPECT_GE(v.x, -1.0f);
        EXPECT_LE(v.x, 0.0f);
        EXPECT_GE(v.y, 0.0f);
        EXPECT_LE(v.y, 0.5f);
    }
    EXPECT_EQ(mesh.Colors().front(), (Engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(mesh.Triangles().size() % 3, 0u);
    EXPECT_FALSE(mesh.DrawIndices().empty());
}

// Neither "a" nor "b" exists before the first save, and the second save finds the file already
// there.
TEST(ColoringUtilsFiles, SaveFileMakesTheFoldersAndReplacesTheFile) {
    const TestSupport::TempDir folder;
    const std::filesystem::path file = folder.Path() / "a" / "b" / "file.bytes";
    ASSERT_TRUE(ColoringUtils::SaveFile(Bytes("first"), file));
    ASSERT_TRUE(ColoringUtils::SaveFile(Bytes("second"), file));
    EXPECT_EQ(Engine::Files::ReadText(file).value, "second");
}

}  // namespace

#include "engine/image/ImageCodecs.h"
#include "engine/render/Texture2D.h"

namespace {

TEST(ColoringUtilsFiles, SaveTextureToJpgWritesADecodableJpegAndLogsThePath) {
    const TestSupport::TempDir folder;
    const std::filesystem::path file = folder.Path() / "previews" / "preview.jpg";
    Engine::Texture2D texture(8, 4, Engine::PixelFormat::RGB24);
    Engine::LogCapture log;
    ASSERT_TRUE(ColoringUtils::SaveTextureToJPG(texture, file, 90));
    EXPECT_TRUE(log.Contains("ColoringUtils.SaveTextureToJPG " + file.string()));
    const Engine::FileRead<std::vector<uint8_t>> bytes = Engine::Files::ReadBytes(file);
    ASSERT_TRUE(bytes);
    const Engine::ImageDecodeResult decoded = Engine::DecodeImage(bytes.value);
    ASSERT_TRUE(decoded.ok) << decoded.error;
    // Only the size is compared, since JPEG is lossy and pixel values need not come back exactly.
    // Unequal sides would show up a swapped width and height.
    EXPECT_EQ(decoded.image.Width(), 8);
    EXPECT_EQ(decoded.image.Height(), 4);
}

}  // namespace
