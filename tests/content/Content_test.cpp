// A content's files: adding, replacing, removing and clearing, with the textures a content owns.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/Log.h"
#include "engine/image/Image.h"
#include "engine/render/Texture2D.h"

namespace {

using Engine::LogLevel;
using Tintora::ContentApp::Content;
using Tintora::ContentApp::ContentManifest;
using Tintora::ContentApp::FileBytes;
using Tintora::ContentApp::FileProperties;
using Tintora::ContentApp::TexturePtr;
using Format = FileProperties::FileFormat;
using Priority = FileProperties::DownloadPriority;
using ::testing::ElementsAre;

// Adds a fixed progress and nothing else, so what these tests see is the behaviour of the Content
// base itself.
class Picture final : public Content {
public:
    using Content::Content;
    float GetProgress() const override { return 0.0f; }
};

// Shared entries for the tests: two textures and one binary, of which only the last one is flagged
// as a progress file.
const FileProperties Segments{"segments.png", Format::Texture, Priority::Critical, false};
const FileProperties Meta{"meta", Format::Binary, Priority::Critical, false};
const FileProperties Progress{"progress.png", Format::Texture, Priority::Critical, true};

TexturePtr MakeTexture(int side) { return std::make_shared<Engine::Texture2D>(side, side); }
// A destroyed texture reports a width of 0 while the object lives on as long as someone holds the
// pointer. Tests therefore keep their own pointer to look at afterwards, and make textures with a
// side above 0.
bool IsDestroyed(const Engine::Texture2D& texture) { return texture.Width() == 0; }

// Gives each test a picture that is ready to take files, with every added event recorded by name.
class ContentFiles : public ::testing::Test {
protected:
    ContentFiles() {
        // Adding is refused while a content has no manifest, so each test starts from an empty one
        // with 0 files.
        picture.OverrideManifest(ContentManifest(1));
        picture.FileAddedToContentEvent().Subscribe([this](const std::string& name) { added.push_back(name); });
    }

    Engine::LogCapture logs;
    Picture picture{"animal_cat"};
    std::vector<std::string> added;
};

TEST_F(ContentFiles, ReAddingAListedNameReplacesTheDataKeepsTheEntryAndRaisesAgain) {
    ASSERT_TRUE(picture.AddBinaryToContent(FileBytes{1, 2}, Meta));
    // Same name, but every other field differs from Meta, so the checks below can tell which entry
    // survived. The data becomes the new {3}, while format, priority and progress flag stay those
    // of the first add.
    const FileProperties otherEntry{"meta", Format::Texture, Priority::Background, true};
    ASSERT_TRUE(picture.AddBinaryToContent(FileBytes{3}, otherEntry));

    EXPECT_EQ(*picture.GetBinary("meta"), (FileBytes{3}));
    ASSERT_EQ(picture.Manifest()->FilesCount(), 1);
    const FileProperties& listed = picture.Manifest()->FilesList()[0];
    EXPECT_EQ(listed.Format, Format::Binary);
    EXPECT_EQ(listed.Priority, Priority::Critical);
    EXPECT_FALSE(listed.ProgressFile);
    // The event is raised for a replacement too, so listeners hear the name twice although the
    // manifest has one entry.
    EXPECT_THAT(added, ElementsAre("meta", "meta"));
    EXPECT_TRUE(logs.Contains("Content animal_cat : AddBinaryToContent : meta"));
}

TEST_F(ContentFiles, AnotherTextureUnderAHeldNameDestroysTheOldOneTheSameOneNothing) {
    const TexturePtr first = MakeTexture(4);
    ASSERT_TRUE(picture.AddTextureToContent(first, Segments));
    // Here the old and the new texture are the same object. Destroying the old one without
    // comparing them would blank the texture that was just added.
    ASSERT_TRUE(picture.AddTextureToContent(first, Segments));
    EXPECT_FALSE(IsDestroyed(*first));

    // Side 8 against 4, a different object: now the content must destroy the one it held, as it
    // owns its textures.
    const TexturePtr second = MakeTexture(8);
    ASSERT_TRUE(picture.AddTextureToContent(second, Segments));
    EXPECT_TRUE(IsDestroyed(*first));
    EXPECT_EQ(picture.GetTexture("segments.png"), second);
    EXPECT_EQ(picture.GetBinary("segments.png"), nullptr) << "each map answers only for its own files";
    EXPECT_EQ(picture.GetAudioClip("segments.png"), nullptr);
}

TEST_F(ContentFiles, ANullFileOrAContentWithoutManifestIsRefusedAndChangesNothing) {
    EXPECT_FALSE(picture.AddTextureToContent(nullptr, Segments));
    // A missing binary is nullopt, which is not the same as a file with zero bytes.
    EXPECT_FALSE(picture.AddBinaryToContent(std::nullopt, Meta));
    EXPECT_FALSE(picture.AddAudioClipToContent(nullptr, {"music", Format::AudioClip, Priority::Manual, false}));
    // Matches the whole list of errors in order, so each refusal logs exactly one error and
    // nothing else does.
    EXPECT_THAT(logs.Messages(LogLevel::Error),
                ElementsAre("Content animal_cat : AddTextureToContent : segments.png : Error - texture is null!",
                            "Content animal_cat : AddBinaryToContent : meta : Error - binary is null!",
                            "Content animal_cat : AddAudioClipToContent : music : Error - audio clip is null!"));
    // Refusal comes before any change: no manifest entry is left behind and no event was raised.
    EXPECT_EQ(picture.Manifest()->FilesCount(), 0);
    EXPECT_TRUE(added.empty());

    // Never given a manifest, unlike the fixture's picture. The file must not stay in memory
    // either, since nothing would list it.
    Picture bare("bare");
    EXPECT_FALSE(bare.AddBinaryToContent(FileBytes{1}, Meta));
    EXPECT_FALSE(bare.ContainsFile("meta"));
    EXPECT_TRUE(logs.Contains("Content bare : AddBinaryToContent : meta : Error - the content has no manifest!"));
}

TEST_F(ContentFiles, RemovingAFileTakesItFromTheManifestAndMemoryAndDestroysItsTexture) {
    const TexturePtr progress = MakeTexture(4);
    ASSERT_TRUE(picture.AddTextureToContent(MakeTexture(4), Segments));
    ASSERT_TRUE(picture.AddTextureToContent(progress, Progress));
    ASSERT_TRUE(picture.AddBinaryToContent(FileBytes{1}, Meta));

    // Entries stand in the order they were added, so index 1 is the progress texture. Removing it
    // moves "meta" from index 2 to 1 and leaves the first entry alone.
    EXPECT_TRUE(picture.RemoveFileFromContent(picture.Manifest()->FilesList()[1]));
    EXPECT_TRUE(IsDestroyed(*progress));
    EXPECT_FALSE(picture.ContainsFile("progress.png"));
    ASSERT_EQ(picture.Manifest()->FilesCount(), 2);
    EXPECT_EQ(picture.Manifest()->FilesList()[1].FileName, "meta");
}

TEST_F(ContentFiles, AnUnknownFormatLeavesTheManifestButKeepsTheFileAndSaysSo) {
    ASSERT_TRUE(picture.AddBinaryToContent(FileBytes{1}, Meta));
    FileProperties strange = Meta;
    // A value the removal code has no case for. Without a known format it can't tell which of the
    // content's maps holds the file.
    strange.Format = static_cast<Format>(7);
    ContentManifest manifest(1);
    manifest.AddFileToList(strange);
    // Swaps the list only. The "meta" bytes added above stay in memory, now described by the
    // strange entry.
    picture.OverrideManifest(manifest);

    // False doesn't mean that nothing happened: the entry has gone from the manifest while the
    // data is still held, so the file is then in memory but unlisted.
    EXPECT_FALSE(picture.RemoveFileFromContent(picture.Manifest()->FilesList()[0]));
    EXPECT_EQ(picture.Manifest()->FilesCount(), 0);
    EXPECT_TRUE(picture.ContainsFile("meta"));
    EXPECT_TRUE(logs.Contains("Unknown file format - please add realisation for delete this formatLinux"));
}

TEST_F(ContentFiles, ClearDestroysTheTexturesAndDropsTheManifest) {
    const TexturePtr segments = MakeTexture(4);
    ASSERT_TRUE(picture.AddTextureToContent(segments, Segments));
    ASSERT_TRUE(picture.AddBinaryToContent(FileBytes{1}, Meta));
    picture.Clear();
    EXPECT_TRUE(IsDestroyed(*segments));
    EXPECT_FALSE(picture.ContainsFile("segments.png"));
    EXPECT_FALSE(picture.ContainsFile("meta"));
    // Not an empty manifest but none, so a cleared content refuses new files until
    // OverrideManifest gives it another.
    EXPECT_EQ(picture.Manifest(), nullptr);
    EXPECT_TRUE(logs.Contains("Content animal_cat : Clear"));
    EXPECT_TRUE(logs.Contains("Content animal_cat : Cleared!"));
}

// What the content read of a texture's pixels: here, the size it saw.
class SizeDigest final : public Tintora::ContentApp::TextureDigest {
public:
    // Keeps a plain number and not the image, so the digest stays valid once the pixels are gone.
    void Read(const Engine::Image& pixels) override { width = pixels.Width(); }
    int width = 0;
};

// A texture's digest is held from its add (the added event sees it) until the texture goes:
// replaced by another without one, removed or cleared. A digest given later needs the texture.
TEST_F(ContentFiles, ATexturesDigestGoesWithItsTexture) {
    EXPECT_EQ(picture.MakeTextureDigest("segments.png"), nullptr) << "the base keeps every texture's pixels";
    // No texture is held under the name yet, so there is nothing for the digest to belong to and
    // it is refused.
    EXPECT_FALSE(picture.KeepTextureDigest("segments.png", std::make_shared<SizeDigest>()));
    std::shared_ptr<const Tintora::ContentApp::TextureDigest> seen;
    // Looks the digest up from inside the event. It has to be stored before the event is raised,
    // or a listener would find null.
    picture.FileAddedToContentEvent().Subscribe([&](const std::string& name) { seen = picture.GetTextureDigest(name); });
    const auto digest = std::make_shared<SizeDigest>();
    digest->Read(Engine::Image(4, 4, Engine::PixelFormat::RGB24));
    ASSERT_TRUE(picture.AddTextureToContent(MakeTexture(4), Segments, digest));
    EXPECT_EQ(seen, digest);
    EXPECT_EQ(picture.GetTextureDigest("segments.png"), digest);

    // One way for a texture to go, with a label that names it when the check fails.
    struct Going {
        const char* how;
        std::function<void()> go;
    };
    // The "replaced" case adds a texture without a digest: the old digest must not stay on and
    // describe pixels it never read. The lambdas run later and use the fixture's picture by
    // reference.
    const Going goings[] = {
        {"replaced", [&] { ASSERT_TRUE(picture.AddTextureToContent(MakeTexture(4), Segments)); }},
        {"removed", [&] { ASSERT_TRUE(picture.RemoveFileFromContent(picture.Manifest()->FilesList()[0])); }},
        {"cleared", [&] { picture.Clear(); }},
    };
    for (const Going& going : goings) {
        // Needed on every round, so that the add doesn't depend on what an earlier case left.
        // "Removed" then finds its texture at index 0 of a list with one entry.
        picture.OverrideManifest(ContentManifest(1));
        ASSERT_TRUE(picture.AddTextureToContent(MakeTexture(4), Segments, digest));
        going.go();
        EXPECT_EQ(picture.GetTextureDigest("segments.png"), nullptr) << going.how;
    }
    // The last case cleared the content, so it needs a manifest again before the texture can be
    // added.
    picture.OverrideManifest(ContentManifest(1));
    ASSERT_TRUE(picture.AddTextureToContent(MakeTexture(4), Segments));
    // The same call that was refused at the start is accepted now that a texture is held under the
    // name.
    EXPECT_TRUE(picture.KeepTextureDigest("segments.png", digest));
    EXPECT_EQ(picture.GetTextureDigest("segments.png"), digest);
}

TEST_F(ContentFiles, InitOfTheBaseOnlyLogs) {
    // The flag is written as "True" or "False" with a capital, and the expected texts rely on
    // that.
    picture.Init(true);
    picture.Init(false);
    EXPECT_TRUE(logs.Contains("Content : animal_cat : Init : reinit=True"));
    EXPECT_TRUE(logs.Contains("Content : animal_cat : Init : reinit=False"));
}

}  // namespace
