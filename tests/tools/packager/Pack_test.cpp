// Writing prepared pictures as packages.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "PackagerFixture.h"
#include "engine/Log.h"
#include "tools/packager/PackageFiles.h"

namespace PackagerTests {
namespace {

using namespace Tintora::Tools::Packager;

// The names keep the order in which ListFiles yields them, and callers compare them with a fixed
// vector, so a change in that order fails a test as surely as a missing file.
std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    const auto listed = Engine::Files::ListFiles(folder);
    for (const auto& path : listed.value) names.push_back(path.filename().string());
    return names;
}

// nlohmann's parse throws on malformed text, so a broken file ends the test with an exception
// instead of an empty value.
nlohmann::json ReadJson(const std::filesystem::path& path) {
    return nlohmann::json::parse(Engine::Files::ReadText(path).value);
}

// Adds the two optional source files to the shared fixture, for packages with more than the key
// texture and the metadata.
class PackTest : public PackagerTest {
protected:
    // The details picture is transparent except for an opaque white 2 x 2 square. The outline is
    // the six bytes of "<svg/>", which the packing test later expects back unchanged.
    void WriteDetailsAndOutline(const std::string& address) {
        WriteSource(address, Picture(12, 12, {0, 0, 0, 0}).Rect(4, 4, 2, 2, {255, 255, 255, 255}), "details.png");
        WriteSourceBytes(address, "outline.svg", {'<', 's', 'v', 'g', '/', '>'});
    }
};

TEST_F(PackTest, APlainPictureWritesKeysPreviewMetaAndATwoEntryManifest) {
    Engine::LogCapture logs;
    WriteSource("plain", Picture(12, 12).Frame());
    ASSERT_TRUE(Prepare("plain"));
    ASSERT_TRUE(Pack().ok);
    const auto folder = PackageFolder("plain");
    // The comparison is exact, so an extra file left in the package fails it too.
    EXPECT_EQ(FileNames(folder), (std::vector<std::string>{"manifest", "meta", "preview.jpg", "segments.png"}));
    // Compared as raw text, so field order and spacing count as well as values. The preview and
    // the manifest itself are in the folder but are not listed.
    EXPECT_EQ(Engine::Files::ReadText(folder / "manifest").value,
              R"({"_version":1,"_filesList":[{"FileName":"segments.png","Format":1,"Priority":0,"ProgressFile":false},)"
              R"({"FileName":"meta","Format":0,"Priority":0,"ProgressFile":false}]})");
    // In "d", 1 and 0 are the red and green of the segment's key, 100 is its area (the 10 x 10
    // texels inside the frame), and 5, 5, 11 are the number place and its radius.
    EXPECT_EQ(Engine::Files::ReadText(folder / "meta").value,
              R"({"_id":"plain","_colors":[{"r":200,"g":30,"b":30,"a":255}],)"
              R"("_segmentsList":[{"Segments":[{"d":[1,0,100,5,5,11]}]}],"_formatVersion":1,"_detailsFeature":false})");

    const Engine::ImageDecodeResult keys = Engine::LoadImageFile(folder / "segments.png");
    ASSERT_TRUE(keys.ok);
    // PNG is lossless, so the decoded file must equal the baked texture texel for texel. The JPEG
    // preview is lossy, so just its size is checked.
    EXPECT_EQ(keys.image, packager->SegmentsTexture()->Pixels());
    const Engine::ImageDecodeResult preview = Engine::LoadImageFile(folder / "preview.jpg");
    ASSERT_TRUE(preview.ok);
    EXPECT_EQ(preview.image.Width(), 12);
    EXPECT_EQ(preview.image.Height(), 12);

    // These entries are logged at Error level by a run that succeeds, so the count pins routine
    // output. The capture was opened before Prepare and covers both steps.
    EXPECT_EQ(logs.Messages(Engine::LogLevel::Error).size(), 3u) << "the optimisation line for segments and the preview twice";
    EXPECT_TRUE(logs.Contains("ColoringByNumbersPackager : PackPreparedContentProcess started for: plain"));
    EXPECT_TRUE(logs.Contains("ColoringByNumbersPackager : PackPreparedContentProcess SUCCESS for: plain"));
    EXPECT_FALSE(std::filesystem::exists(data / "Packaged-staging" / "plain"));
}

TEST_F(PackTest, DetailsAndOutlineAreListedAndRepackingRemovesStaleFiles) {
    WriteSource("rich", Picture(12, 12).Frame());
    WriteDetailsAndOutline("rich");
    ASSERT_TRUE(Prepare("rich"));
    {
        // This capture starts after Prepare, so it counts packing alone: one entry more than for
        // the plain picture.
        Engine::LogCapture logs;
        ASSERT_TRUE(Pack().ok);
        EXPECT_EQ(logs.Messages(Engine::LogLevel::Error).size(), 4u);
    }
    const auto folder = PackageFolder("rich");
    const nlohmann::json manifest = ReadJson(folder / "manifest");
    std::vector<std::string> listed;
    for (const auto& entry : manifest["_filesList"]) listed.push_back(entry["FileName"]);
    // The source details.png is listed as details.jpg, and the metadata comes last, after the
    // optional files.
    EXPECT_EQ(listed, (std::vector<std::string>{"segments.png", "details.jpg", "outline.svg", "meta"}));
    // Entry 1 is details.jpg; in the plain manifest both entries have priority 0.
    EXPECT_EQ(manifest["_filesList"][1]["Priority"], 1);
    EXPECT_EQ(Engine::Files::ReadText(folder / "outline.svg").value, "<svg/>");
    EXPECT_EQ(ReadJson(folder / "meta")["_detailsFeature"], true);

    // Packing works from the prepared state, so removing the source takes effect after another
    // Prepare. The manifest then drops from four entries to three.
    ASSERT_TRUE(Engine::Files::DeleteFile(SourceFolder("rich") / "details.png").ok);
    ASSERT_TRUE(Prepare("rich"));
    ASSERT_TRUE(Pack().ok);
    EXPECT_FALSE(Engine::Files::Exists(folder / "details.jpg"));
    EXPECT_EQ(ReadJson(folder / "manifest")["_filesList"].size(), 3u);
}

TEST_F(PackTest, AFailedPreparationLeavesThePreviousPackageWhole) {
    WriteSource("keep", Picture(12, 12).Frame());
    ASSERT_TRUE(Prepare("keep"));
    ASSERT_TRUE(Pack().ok);
    const std::string manifest = Engine::Files::ReadText(PackageFolder("keep") / "manifest").value;

    // Three bytes that are no PNG replace the good source, so the second preparation fails.
    WriteSourceBytes("keep", "segments.png", {1, 2, 3});
    EXPECT_FALSE(Prepare("keep"));
    // The failed preparation also discards the earlier successful one: Pack refuses instead of
    // writing the old picture again.
    const Engine::OperationResult packed = Pack();
    EXPECT_FALSE(packed.ok);
    EXPECT_NE(packed.error.find("nothing prepared to pack"), std::string::npos) << packed.error;
    EXPECT_EQ(Engine::Files::ReadText(PackageFolder("keep") / "manifest").value, manifest);
    EXPECT_TRUE(Engine::Files::Exists(PackageFolder("keep") / "segments.png"));
}

TEST_F(PackTest, AFailedWriteKeepsThePreviousPackage) {
    WriteSource("blocked", Picture(12, 12).Frame());
    ASSERT_TRUE(Prepare("blocked"));
    ASSERT_TRUE(Pack().ok);
    // A file where the staging folder goes makes the new package impossible to write.
    ASSERT_TRUE(Engine::Files::CreateDirectories(data / "Packaged-staging").ok);
    ASSERT_TRUE(Engine::Files::WriteBytesAtomic(data / "Packaged-staging" / "blocked", std::vector<uint8_t>{1}).ok);
    EXPECT_FALSE(Pack().ok);
    // The first Pack put this manifest in place; the failed one must not have removed it.
    EXPECT_TRUE(Engine::Files::Exists(PackageFolder("blocked") / "manifest"));
}

}  // namespace
}  // namespace PackagerTests
