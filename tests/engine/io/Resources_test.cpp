/*
 * Looks up game assets by a path relative to a root folder, as text, bytes or JSON. The fixture
 * builds a small assets folder on disk and makes it the root, which is shared by the whole process
 * and so is cleared again afterwards. Loaded assets are cached and shared between callers until
 * they are unloaded. The tests cover the order in which extensions are tried, that sharing, the
 * refusal of unsafe paths, and the second folder searched when the root lacks an asset.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "support/TestPaths.h"

using namespace Engine;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() {
        Add("ServiceConfigs/Loader.json", R"({"timeout": 5})");
        // The byte order mark must be gone from the loaded text, which is expected to be just
        // "hello".
        Add("Texts/Hello.txt", std::string(Files::Utf8Bom) + "hello");
        Add("Data/Blob.bytes", "blob");
        // The two Order names exist with two extensions each, so that together they show the
        // order: .json, then .txt, then .bytes.
        Add("Order/Same.json", "json wins");
        Add("Order/Same.txt", "txt");
        Add("Order/Other.txt", "txt before bytes");
        Add("Order/Other.bytes", "bytes");
        Add("Sprites/icon.png", "png");
        Add("Broken.json", "{nope");
        Resources::SetRoot(assets);
    }
    // The body runs before dir is destroyed, so the root is cleared before its folder goes.
    ~ResourcesTest() override { Resources::SetRoot({}); }

    // The ASSERT macros return from their function, which a constructor doesn't allow; this void
    // helper makes them usable there.
    void Add(const std::string& name, const std::string& content) {
        ASSERT_TRUE(Files::CreateDirectories((assets / name).parent_path()).ok);
        ASSERT_TRUE(Files::WriteTextAtomic(assets / name, content).ok);
    }

    TestSupport::TempDir dir;
    std::filesystem::path assets = dir / "assets";
};

}  // namespace

TEST_F(ResourcesTest, FindsAssetsByPathWithoutExtension) {
    struct Case {
        const char* path;
        const char* text;  // nullptr: not found
    };
    // Other kinds of file, such as the .png, are found when the extension is written out. A
    // folder's name is not an asset.
    const Case cases[] = {
        {"ServiceConfigs/Loader", R"({"timeout": 5})"},
        {"Texts/Hello", "hello"},
        {"Data/Blob", "blob"},
        {"Order/Same", "json wins"},
        {"Order/Other", "txt before bytes"},
        {"Sprites/icon.png", "png"},
        {"Sprites/icon", nullptr},
        {"ServiceConfigs/Missing", nullptr},
        {"ServiceConfigs", nullptr},
    };
    LogCapture log;
    for (const Case& c : cases) {
        auto text = Resources::LoadText(c.path);
        if (c.text) {
            ASSERT_TRUE(text) << c.path;
            EXPECT_EQ(*text, c.text);
        } else {
            EXPECT_FALSE(text) << c.path;
        }
    }
    EXPECT_TRUE(log.Records().empty());  // a missing asset is the caller's to report
}

TEST_F(ResourcesTest, EachPathIsLoadedOnceAndShared) {
    auto first = Resources::LoadText("Texts/Hello");
    // The handles are compared, not the texts: the second load must give the same object.
    EXPECT_EQ(Resources::LoadText("Texts/Hello"), first);
    auto json = Resources::LoadJson("ServiceConfigs/Loader");
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["timeout"], 5);
    EXPECT_EQ(Resources::LoadJson("ServiceConfigs/Loader"), json);
    auto bytes = Resources::LoadBytes("Data/Blob");
    EXPECT_EQ(*bytes, (std::vector<uint8_t>{'b', 'l', 'o', 'b'}));
    EXPECT_EQ(Resources::LoadBytes("Data/Blob"), bytes);

    // Unloading keeps what is still held and forgets the rest.
    Add("Texts/Hello.txt", "changed");
    Add("Data/Blob.bytes", "changed");
    // Lets go of the last handle to the blob, while first still holds the text.
    bytes.reset();
    Resources::UnloadUnusedAssets();
    // Still the old "hello", although the file now says "changed".
    EXPECT_EQ(Resources::LoadText("Texts/Hello"), first);
    EXPECT_EQ(*Resources::LoadBytes("Data/Blob"), (std::vector<uint8_t>{'c', 'h', 'a', 'n', 'g', 'e', 'd'}));
}

TEST_F(ResourcesTest, UnsafePathsAndBadJsonAreRefusedWithAnError) {
    // The file really exists, so "../outside" can fail only for its path and not for a missing
    // file.
    ASSERT_TRUE(Files::WriteTextAtomic(dir / "outside.json", "{}").ok);
    // The third path would end up inside the root, yet any ".." is refused.
    for (const char* path : {"../outside", "/etc/passwd", "Texts/../Texts/Hello", "Texts//Hello", ""}) {
        LogCapture log;
        EXPECT_FALSE(Resources::LoadText(path)) << path;
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << path;
    }
    LogCapture log;
    EXPECT_FALSE(Resources::LoadJson("Broken"));
    EXPECT_TRUE(log.ContainsSubstring("Resources: can't parse 'Broken': [json.exception.parse_error.101]"));
    // The text loads all the same, as only LoadJson parses it.
    EXPECT_TRUE(Resources::LoadText("Broken"));
}

TEST_F(ResourcesTest, AnAssetMissingFromTheRootIsLookedForInTheGeneratedFolder) {
    const std::filesystem::path generated = dir / "generated";
    ASSERT_TRUE(Files::CreateDirectories(generated / "Texts").ok);
    // This name is in both folders; the one in the root must win.
    ASSERT_TRUE(Files::WriteTextAtomic(generated / "Texts" / "Hello.txt", "generated hello").ok);
    ASSERT_TRUE(Files::WriteTextAtomic(generated / "Texts" / "Made.json", "made").ok);
    Resources::SetGeneratedRoot(generated);

    EXPECT_EQ(*Resources::LoadText("Texts/Hello"), "hello");
    ASSERT_TRUE(Resources::LoadText("Texts/Made"));
    EXPECT_EQ(*Resources::LoadText("Texts/Made"), "made");
    EXPECT_FALSE(Resources::LoadText("Texts/Missing"));
    Resources::SetGeneratedRoot({});
    // It was loaded a moment ago, so clearing the folder must also stop the cache from serving it.
    EXPECT_FALSE(Resources::LoadText("Texts/Made"));
}

TEST(Resources, WithoutARootNothingLoads) {
    // Cleared explicitly, since the root outlives a single test.
    Resources::SetRoot({});
    LogCapture log;
    EXPECT_FALSE(Resources::LoadText("ServiceConfigs/Loader"));
    EXPECT_TRUE(log.Contains("Resources: no assets folder set; can't load 'ServiceConfigs/Loader'"));
}
