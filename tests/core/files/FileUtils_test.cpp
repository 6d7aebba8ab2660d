/*
 * Checks hashing, the recency lists of the cache database, storage below the persistent folder,
 * file listing and folder creation, and the rescaling and saving of pictures. The tests that touch
 * the disk work in a temporary folder and compare three things: what a call returns, what is then
 * on the disk and what was logged. PersistentFiles also makes its temporary folder the persistent
 * folder before a test body runs, so relative names resolve below it. Where many inputs share one
 * rule, a table of cases drives a loop, and the trace or message names the case that failed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/files/AssetsCacheDatabase.h"
#include "core/files/FileStorageUtils.h"
#include "core/files/FileSystemUtils.h"
#include "core/files/HashString.h"
#include "core/files/ImageUtils.h"
#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/image/ImageCodecs.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/render/Texture2D.h"
#include "support/TestPaths.h"

using namespace Tintora::Core::Files;
using Engine::Color;
using Engine::Color32;
using Engine::Files;
using Engine::LogCapture;
using Engine::LogLevel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A plain literal converts to a view that ends at its first zero byte, so text with zeros inside
// must come as a string with an explicit length.
std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(HashString, IsTheLowerHexMd5OfTheAsciiBytes) {
    struct Case {
        std::string text;
        std::string hash;
    };
    // The first two rows pin the digest itself. The last two compare Hash with Hash, so they prove
    // just the replacement step: three bytes, a slash and four bytes count as "?/?".
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        // Each non-ASCII character is one '?', whatever its UTF-8 length.
        {"caf\xC3\xA9", HashString::Hash("caf?")},
        {"\xE2\x82\xAC/\xF0\x9F\x98\x80", HashString::Hash("?/?")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string hash = HashString::Hash(c.text);
        EXPECT_EQ(hash, c.hash);
        EXPECT_EQ(hash.size(), HashString::HashLength);
        EXPECT_TRUE(HashString::IsHash(hash));
    }
    EXPECT_EQ(HashString::Hash("x\xC3\xA9y"), HashString::Hash("x\xE2\x82\xACy"));
    EXPECT_NE(HashString::Hash("x\xC3\xA9y"), HashString::Hash("x\xC3\xA9\xC3\xA9y"));
    // Upper case is refused although the digest is the same. The next text has the right length, 3
    // + 29 = 32, so the length alone isn't enough: its dots and slash must be refused too.
    EXPECT_FALSE(HashString::IsHash("D41D8CD98F00B204E9800998ECF8427E"));
    EXPECT_FALSE(HashString::IsHash("../d41d8cd98f00b204e9800998ecf84"));
}

TEST(CacheDatabase, TouchKeepsTheMostRecentHashesUpToTheLimit) {
    struct Case {
        const char* why;
        std::vector<std::string> before;
        std::string touched;
        int32_t limit;
        std::vector<std::string> after;
        std::vector<std::string> evicted;
    };
    // A list runs from oldest to newest. Touch moves or appends the hash to the end, then removes
    // from the front down to the limit and returns what it removed, oldest first. With limit 3, a
    // b c and d give a b c d, then b c d with a evicted. A limit below 1 counts as 1, so the
    // touched hash itself stays.
    const Case cases[] = {
        {"a new hash below the limit", {"a"}, "b", 3, {"a", "b"}, {}},
        {"exactly the limit evicts nothing", {"a", "b"}, "c", 3, {"a", "b", "c"}, {}},
        {"over the limit evicts the oldest", {"a", "b", "c"}, "d", 3, {"b", "c", "d"}, {"a"}},
        {"a known hash moves to the end", {"a", "b", "c"}, "a", 3, {"b", "c", "a"}, {}},
        {"a limit of 0 keeps one", {"a", "b"}, "c", 0, {"c"}, {"a", "b"}},
        {"a negative limit keeps one", {"a"}, "a", -5, {"a"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        AssetsCacheDateBaseVO database;
        // A second group stands in front so that "g" is found by name and not by position, and so
        // that changes leaking into another group would show.
        database.groups.push_back({"other", {"x"}});
        database.groups.push_back({"g", c.before});
        EXPECT_EQ(database.Touch("g", c.touched, c.limit), c.evicted);
        EXPECT_EQ(database.groups[1].hashes, c.after);
        EXPECT_THAT(database.groups[0].hashes, ElementsAre("x"));
    }
    // Touching an unknown group creates it at the end. Limits and recency are kept per group, so
    // the same hash may stand in both lists. The exact text matters because member names and order
    // are what a stored database holds.
    AssetsCacheDateBaseVO database;
    database.Touch("first", "a", 1);
    database.Touch("second", "a", 1);
    EXPECT_EQ(Engine::Records::WriteJsonText(database),
              R"({"groups":[{"cacheGroup":"first","hashes":["a"]},{"cacheGroup":"second","hashes":["a"]}]})");
}

class PersistentFiles : public ::testing::Test {
protected:
    // temp is a member and so already constructed when this body runs.
    PersistentFiles() { Engine::PersistentFolder::Set(temp.Path()); }

    TestSupport::TempDir temp;
    LogCapture log;
};

TEST_F(PersistentFiles, SaveLoadAndRemoveAFile) {
    // Neither "content" nor "42" exists yet; saving creates the folders on the way.
    EXPECT_TRUE(FileStorageUtils::SaveFileToPersistent("content/42", "progress", "painted"));
    EXPECT_EQ(Files::ReadBytes(temp / "content/42/progress").value, Bytes("painted"));  // no byte-order mark
    EXPECT_EQ(FileStorageUtils::LoadFileFromPersistent("content/42", "progress", false), "painted");
    // With true the call deletes the file and returns nothing, even though the file was there. A
    // caller that needs the text must load it with false first.
    EXPECT_EQ(FileStorageUtils::LoadFileFromPersistent("content/42", "progress", true), std::nullopt);
    EXPECT_FALSE(Files::Exists(temp / "content/42/progress"));
    EXPECT_EQ(FileStorageUtils::LoadFileFromPersistent("content/42", "progress", false), std::nullopt);
    // Loading a file that isn't there is a normal outcome and logs no error.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    EXPECT_TRUE(FileStorageUtils::DeletePersistentDirectory("content"));
    EXPECT_FALSE(Files::DirectoryExists(temp / "content"));
    EXPECT_TRUE(FileStorageUtils::DeletePersistentDirectory("content"));  // nothing left to delete
}

TEST_F(PersistentFiles, NamesThatLeaveThePersistentFolderAreRefused) {
    const std::filesystem::path outside = temp / "outside.txt";
    // A run of its own whose folder is one below the test's folder, so ".." leads to the file.
    Engine::RunContext run;
    Engine::PersistentFolder::Set(temp / "data");
    ASSERT_TRUE(Files::WriteTextAtomic(outside, "keep"));
    EXPECT_FALSE(FileStorageUtils::DeletePersistentDirectory(".."));
    // An empty name would mean the persistent folder itself, which this call refuses to delete
    // just as it refuses the folder above.
    EXPECT_FALSE(FileStorageUtils::DeletePersistentDirectory(""));
    EXPECT_FALSE(FileStorageUtils::SaveFileToPersistent("..", "outside.txt", "overwritten"));
    EXPECT_FALSE(FileStorageUtils::SaveFileToPersistent("", "../outside.txt", "overwritten"));
    EXPECT_EQ(FileStorageUtils::LoadFileFromPersistent("..", "outside.txt", true), std::nullopt);
    // This call returns nothing, so its refusal shows only in the surviving text and in the count
    // below: two deletions, two saves, one load and this one make six errors.
    FileStorageUtils::DeleteFileInCache("../outside.txt");
    EXPECT_EQ(Files::ReadText(outside).value, "keep");
    EXPECT_EQ(log.Count(LogLevel::Error), 6u);
}

TEST_F(PersistentFiles, BulkDeletions) {
    ASSERT_TRUE(FileStorageUtils::SaveFileToPersistent("", "save.json", "{}"));
    ASSERT_TRUE(FileStorageUtils::SaveFileToPersistent("Cache/sub", "inner", "x"));
    ASSERT_TRUE(FileStorageUtils::SaveFileToPersistent("Cache", "file", "x"));

    // Files directly in the folder go; subfolders and their contents stay.
    FileStorageUtils::DeleteFilesInFolder(temp / "Cache");
    EXPECT_FALSE(Files::Exists(temp / "Cache/file"));
    EXPECT_TRUE(Files::Exists(temp / "Cache/sub/inner"));

    // A missing folder is reported and then created, so the caller finds an empty folder either
    // way.
    FileStorageUtils::DeleteFilesInFolder(temp / "Fresh");
    EXPECT_TRUE(log.Contains((temp / "Fresh").string() + " Not exist!"));
    EXPECT_TRUE(Files::DirectoryExists(temp / "Fresh"));

    // The name is resolved from the persistent folder, not from "Cache": save.json lies at the top
    // level. Deleting it a second time just logs a message.
    FileStorageUtils::DeleteFileInCache("save.json");
    EXPECT_FALSE(Files::Exists(temp / "save.json"));
    FileStorageUtils::DeleteFileInCache("save.json");
    EXPECT_TRUE(log.Contains("No file: " + (temp / "save.json").string()));

    ASSERT_TRUE(FileStorageUtils::SaveFileToPersistent("", "prefs", "x"));
    // By now Cache/sub/inner and the empty folder Fresh are still there, so this must remove
    // nested folders as well as the file prefs.
    FileStorageUtils::DeleteAllPersistent();
    EXPECT_THAT(Files::ListFiles(temp.Path()).value, IsEmpty());
    EXPECT_THAT(Files::ListDirectories(temp.Path()).value, IsEmpty());
}

TEST_F(PersistentFiles, TextFilesAreReadByTheirByteOrderMark) {
    // Unlike SaveFileToPersistent, this call puts the three-byte UTF-8 mark in front of the text.
    EXPECT_TRUE(FileStorageUtils::SaveTextFile(temp / "with-bom.txt", "h\xC3\xA9"));
    EXPECT_EQ(Files::ReadBytes(temp / "with-bom.txt").value, Bytes("\xEF\xBB\xBFh\xC3\xA9"));
    struct Case {
        const char* why;
        // Built with an explicit length where it holds zero bytes; otherwise the literal would be
        // cut at the first one.
        std::string bytes;
        std::string text;
    };
    // The UTF-32 LE mark FF FE 00 00 begins with the UTF-16 LE mark FF FE, so the longer one must
    // be recognised first. The pair D83D DE00 gives 10000 + (3D << 10) + 200 = 1F600 in hex, which
    // is four bytes in UTF-8. A last half unit, here the lone E9, becomes the replacement
    // character U+FFFD and is not dropped silently.
    const Case cases[] = {
        {"UTF-8 with a mark", "\xEF\xBB\xBFh\xC3\xA9", "h\xC3\xA9"},
        {"UTF-8 without a mark", "h\xC3\xA9", "h\xC3\xA9"},
        {"UTF-16 LE", std::string("\xFF\xFEh\0\xE9\0", 6), "h\xC3\xA9"},
        {"UTF-16 BE with a pair", std::string("\xFE\xFF\xD8\x3D\xDE\x00", 6), "\xF0\x9F\x98\x80"},
        {"UTF-32 LE", std::string("\xFF\xFE\0\0h\0\0\0", 8), "h"},
        {"UTF-32 BE", std::string("\0\0\xFE\xFF\0\0\0h", 8), "h"},
        {"UTF-16 cut short", std::string("\xFF\xFEh\0\xE9", 5), "h\xEF\xBF\xBD"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(Files::WriteTextAtomic(temp / "text.txt", c.bytes));
        EXPECT_EQ(FileStorageUtils::LoadTextFile(temp / "text.txt"), c.text);
    }
    // No value means the file is missing; the empty file above gave an empty text, so callers can
    // tell the two apart.
    EXPECT_EQ(FileStorageUtils::LoadTextFile(temp / "missing.txt"), std::nullopt);
}

TEST(FileStorage, ObjectsRoundTripThroughBytes) {
    const nlohmann::json object = {{"coins", 5}, {"ids", {"a", "b"}}, {"nested", {{"on", true}}}};
    const auto bytes = FileStorageUtils::ObjectToByteArray(&object);
    ASSERT_TRUE(bytes.has_value());
    std::vector<uint8_t> withTrailer = *bytes;
    // One extra byte at the end must not spoil reading: the object before it still comes back
    // whole.
    withTrailer.push_back(0xFF);
    EXPECT_EQ(FileStorageUtils::ByteArrayToObject(withTrailer), object);
    EXPECT_EQ(FileStorageUtils::ObjectToByteArray(nullptr), std::nullopt);
    LogCapture log;
    // The capture starts just before this call, so the one error counted below belongs to the
    // empty input and not to the null object above.
    EXPECT_EQ(FileStorageUtils::ByteArrayToObject({}), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

class FileSystem : public ::testing::Test {
protected:
    // A failed ASSERT here leaves just this helper; the test that called it goes on, already
    // marked as failed.
    void Touch(const std::string& relative) {
        const auto path = temp / relative;
        ASSERT_TRUE(Files::CreateDirectories(path.parent_path()));
        ASSERT_TRUE(Files::WriteTextAtomic(path, "x"));
    }
    // Works on the path text alone, so the listed file need not be opened or even exist.
    std::string Relative(const std::string& path) const {
        return std::filesystem::path(path).lexically_relative(temp.Path()).string();
    }

    TestSupport::TempDir temp;
    LogCapture log;
};

TEST_F(FileSystem, ListsByIncludePatternInTurnWithoutRepeats) {
    for (const char* file : {"a.png", "b.jpg", "sub/c.png", "sub/deep/d.jpg", "e.txt", "f.png.bak", "g.tmp.png"}) {
        Touch(file);
    }
    // The call rewrites the caller's lists in place: "png" becomes "*.png" and the exclusion
    // "tmp.png" becomes ".tmp.png". The second "png" matches the same files again and must add
    // none of them twice. g.tmp.png matches an include pattern but is dropped by the exclusion,
    // and f.png.bak matches none.
    std::vector<std::string> include{"png", "jpg", "png"};
    std::vector<std::string> exclude{"tmp.png"};
    const auto listed = FileSystemUtils::GetFilesListRecursive(temp.Path().string(), &include, &exclude);
    ASSERT_TRUE(listed.has_value());
    EXPECT_THAT(include, ElementsAre("*.png", "*.jpg", "*.png"));
    EXPECT_THAT(exclude, ElementsAre(".tmp.png"));
    std::vector<std::string> relative;
    for (const auto& path : *listed) relative.push_back(Relative(path));
    // PNG files come first, then JPEG files; the order within each is the file system's.
    const auto firstJpeg = std::find_if(relative.begin(), relative.end(), [](const auto& p) { return p.ends_with(".jpg"); });
    // A PNG listed after the first JPEG would land in the second half and fail there, so the two
    // checks together also prove the order.
    EXPECT_THAT(std::vector<std::string>(relative.begin(), firstJpeg), ::testing::UnorderedElementsAre("a.png", "sub/c.png"));
    EXPECT_THAT(std::vector<std::string>(firstJpeg, relative.end()),
                ::testing::UnorderedElementsAre("b.jpg", "sub/deep/d.jpg"));

    // Null lists mean no filter, so the .bak, .txt and .tmp.png files count too. A missing root,
    // below, gives no value and one error, not an empty list.
    const auto all = FileSystemUtils::GetFilesListRecursive(temp.Path().string(), nullptr, nullptr);
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(all->size(), 7u);

    EXPECT_EQ(FileSystemUtils::GetFilesListRecursive((temp / "missing").string(), nullptr, nullptr), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST(FilePatterns, MatchLikeFileNameWildcards) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // "*" takes any run of characters, also none, and may run over dots; "?" takes exactly one.
    // "*.*" matches a name without a dot, yet "*.png" needs its dot, so "png" fails. Letters are
    // compared by case. In "a*c*" the first star takes "b" and the last one nothing.
    const Case cases[] = {
        {"a.png", "*.png", true},   {"a.png.bak", "*.png", false}, {"png", "*.png", false},
        {"noext", "*.*", true},     {"a.b.png", "*.png", true},    {"ab.png", "a?.png", true},
        {"a.PNG", "*.png", false},  {"", "*", true},               {"abc", "a*c*", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileSystemUtils::MatchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
    }
}

TEST_F(FileSystem, CreatesTheFoldersOfAPathOnePrefixAtATime) {
    const std::string created = "FileSystemUtils::CheckPathAndCreateDirectories - Directory created:";
    const std::string root = temp.Path().string();
    // With false the last part is a file name and is not created. A backslash separates folders
    // like a slash, and the messages show the path with slashes, one for each folder made.
    EXPECT_TRUE(FileSystemUtils::CheckPathAndCreateDirectories(root + "/a\\b/c.txt", false));
    EXPECT_TRUE(Files::DirectoryExists(temp / "a/b"));
    EXPECT_FALSE(std::filesystem::exists(temp / "a/b/c.txt"));
    EXPECT_THAT(log.Messages(LogLevel::Info), ElementsAre(created + root + "/a", created + root + "/a/b"));

    log.Clear();
    // With true the last part becomes a folder as well. a and a/b exist already, so only the new
    // folder is logged.
    EXPECT_TRUE(FileSystemUtils::CheckPathAndCreateDirectories(root + "/a/b/c.txt", true));
    EXPECT_TRUE(Files::DirectoryExists(temp / "a/b/c.txt"));
    EXPECT_THAT(log.Messages(LogLevel::Info), ElementsAre(created + root + "/a/b/c.txt"));

    log.Clear();
    // In both calls the sole folder to make is the first part of a relative path. It is neither
    // created nor logged, yet the call returns true.
    EXPECT_TRUE(FileSystemUtils::CheckPathAndCreateDirectories("single", true));
    EXPECT_TRUE(FileSystemUtils::CheckPathAndCreateDirectories("folder/file", false));
    EXPECT_FALSE(std::filesystem::exists("single"));
    EXPECT_FALSE(std::filesystem::exists("folder"));
    EXPECT_THAT(log.Messages(), IsEmpty());
}

// Row by row, red holds the column and green the row, each over 255. After conversion to bytes a
// pixel names its source position, as long as both stay below 256.
std::vector<Color> Gradient(int width, int height) {
    std::vector<Color> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels.push_back({x / 255.0f, y / 255.0f, 0.0f, 1.0f});
    }
    return pixels;
}

TEST(ImageRescale, ShrinkingBelowHalfTheWidthSamplesBilinearlyElseNearest) {
    const std::vector<Color> pixels = Gradient(100, 4);
    // Width 50: nearest, every second column.
    const auto nearest = ImageUtils::Rescale(pixels, 100, 4, 50, 2);
    ASSERT_EQ(nearest.size(), 100u);
    // The ratio is 2 both ways. Index 1 reads source column 2; index 50 + 3 is row 1, column 3,
    // and reads column 6 of row 2. Half the width exactly still counts as nearest.
    EXPECT_EQ(nearest[1], (Color32{2, 0, 0, 255}));
    EXPECT_EQ(nearest[50 + 3], (Color32{6, 2, 0, 255}));
    // Width 49: bilinear, ratio 99 / 49 between columns; rows (4 - 1) / 2.
    const auto bilinear = ImageUtils::Rescale(pixels, 100, 4, 49, 2);
    ASSERT_EQ(bilinear.size(), 98u);
    // Column 1 reads source column 99 / 49 = 2.02, and its red rounds to 2.
    const float sx = 1.0f * (99.0f / 49.0f);
    EXPECT_EQ(bilinear[1].r, static_cast<uint8_t>(std::nearbyint(sx)));
    EXPECT_EQ(bilinear[49].g, 2);  // row 1 samples source row 1.5: between 1 and 2 -> 1.5 -> 2 (even)

    // A one-row picture shrinks without reading past its last row.
    const auto oneRow = ImageUtils::Rescale(Gradient(10, 1), 10, 1, 3, 1);
    EXPECT_EQ(oneRow.size(), 3u);

    LogCapture log;
    // A width of 0 is refused, and so is a size that disagrees with the array: 100 x 5 asks for
    // 500 pixels where 400 were given. Both return an empty list and log one error.
    EXPECT_THAT(ImageUtils::Rescale(pixels, 100, 4, 0, 2), IsEmpty());
    EXPECT_THAT(ImageUtils::Rescale(pixels, 100, 5, 10, 2), IsEmpty());
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST(ImageRescale, ChannelsRoundHalvesToEvenAfterClamping) {
    struct Case {
        float channel;
        uint8_t byte;
    };
    // 0.5 goes to 0 but 1.5 and 2.5 both go to 2, the even neighbour. Values outside 0 to 1 end at
    // 0 or 255, and 0.999 x 255 = 254.7 rounds up.
    const Case cases[] = {
        {0.5f / 255.0f, 0}, {1.5f / 255.0f, 2}, {2.5f / 255.0f, 2}, {-1.0f, 0}, {2.0f, 255}, {0.999f, 255},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImageUtils::ToColor32HalfToEven({c.channel, 0, 0, 1}).r, c.byte) << c.channel;
    }
    // The factor may leave 0 to 1: 0 + (1 - 0) x 2 = 2, and 1 + (0 - 1) x -1 = 2. Nothing is
    // clamped before the conversion to bytes.
    EXPECT_EQ(ImageUtils::ColorLerpUnclamped({0, 0, 0, 0}, {1, 0.5f, 0, 1}, 2.0f), (Color{2, 1, 0, 2}));
    EXPECT_EQ(ImageUtils::ColorLerpUnclamped({1, 1, 1, 1}, {0, 0, 0, 0}, -1.0f), (Color{2, 2, 2, 2}));
}

TEST(ImageFiles, TexturesAreSavedAsPngAndJpeg) {
    TestSupport::TempDir temp;
    LogCapture log;
    Engine::Texture2D texture(4, 2);
    // One colour everywhere, so row order and sampling can't affect the comparisons below.
    std::vector<Color32> pixels(8, Color32{200, 100, 50, 255});
    ASSERT_TRUE(texture.SetPixels32(pixels));

    const auto png = temp / "shots/a.png";
    EXPECT_TRUE(ImageUtils::SaveTextureToPNG(texture, png));
    EXPECT_TRUE(log.Contains("ImageUtils.SaveTextureToPNG " + png.string()));
    const auto decoded = Engine::LoadImageFile(png);
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.image.GetPixel32(3, 1), (Color32{200, 100, 50, 255}));

    const auto jpg = temp / "share/b.jpg";
    EXPECT_TRUE(ImageUtils::SaveTextureToJPG(texture, jpg, 100));
    EXPECT_TRUE(log.Contains("ImageUtils.SaveTextureToJPG " + jpg.string()));
    // JPEG is lossy, so only the format is checked; the PNG above must return the exact colour.
    // Both saves also create their missing folders.
    EXPECT_EQ(Engine::DetectImageFormat(Files::ReadBytes(jpg).value), Engine::ImageFileFormat::Jpeg);

    const auto rescaled = ImageUtils::Rescale(texture, 2, 1);
    EXPECT_THAT(rescaled, ElementsAre(Color32{200, 100, 50, 255}, Color32{200, 100, 50, 255}));
}

}  // namespace
