// The preview and title images: the device's copy first, then the CDN, through the file cache.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ContentTestSupport.h"
#include "engine/render/Texture2D.h"
#include "support/ClaimedImageSize.h"

namespace ContentTests {
namespace {

// Runs preview loads against the fixture's loopback CDN. The tests tell where an image came from
// in two ways: by its size, since device and CDN copies are given different sides, and by how many
// requests the server counted.
class ContentPreviews : public ContentLoadTest {
protected:
    // Steps frames until the task ends. A task that never ends fails the expectation, while one
    // that ends in failure gives null just as a successful null result does, so tests for a
    // refusal compare with null and then read the log for the reason.
    TexturePtr Await(Engine::Task<TexturePtr> task) {
        EXPECT_TRUE(RunUntilDone(task));
        return task.IsSucceeded() ? task.Result() : nullptr;
    }
};

TEST_F(ContentPreviews, APreviewOnTheDeviceIsReadFromTheDeviceElseFromTheCdn) {
    PublishPicture();
    PublishPicture("other");
    ContentLoadService& service = LoadService();
    ASSERT_TRUE(Engine::Files::CreateDirectories(DeviceFolder()));
    // Side 4 rather than the published 8, so the width checked below shows which copy was read.
    ASSERT_TRUE(Engine::Files::WriteBytesAtomic(DeviceFolder() / "preview.jpg", PackedPicture::Jpeg({1, 2, 3, 255}, 4)));

    const TexturePtr local = Await(service.LoadContentPreview(PictureId, nullptr));
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->Name(), PictureId);
    EXPECT_EQ(local->Width(), 4);
    // No request at all: the device's copy is not merely preferred, the CDN isn't asked.
    EXPECT_EQ(Requests("animal_test/preview.jpg"), 0);

    const TexturePtr remote = Await(service.LoadContentPreview("other", nullptr));
    ASSERT_NE(remote, nullptr);
    EXPECT_EQ(remote->Name(), "other");
    EXPECT_EQ(Requests("other/preview.jpg"), 1);
    EXPECT_FALSE(remote->IsReadable()) << "previews are only drawn";

    // The file cache keeps it under the previews' group.
    files->WaitForCacheTasks();
    // Waiting for the cache tasks first lets the stored copy be in place before this second load.
    // The count staying at 1 shows that the image didn't come from the server again.
    ASSERT_NE(Await(service.LoadContentPreview("other", nullptr)), nullptr);
    EXPECT_EQ(Requests("other/preview.jpg"), 1);
}

// The device's preview is the player's latest picture; one that can't be shown is kept aside and
// the published one shown until the next save writes another.
TEST_F(ContentPreviews, ADamagedPreviewOnTheDeviceIsKeptAsideAndTheCdnsIsShown) {
    PublishPicture();
    ContentLoadService& service = LoadService();
    ASSERT_TRUE(Engine::Files::CreateDirectories(DeviceFolder()));
    // The bytes start like a JPEG and go on as text, so the file has the right beginning but can't
    // be decoded. The space after the last escape matters: a hex escape takes in every hex digit
    // that follows it.
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(DeviceFolder() / "preview.jpg", "\xFF\xD8\xFF not a picture"));

    const TexturePtr shown = Await(service.LoadContentPreview(PictureId, nullptr));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Width(), PictureSide) << "the CDN's preview";
    EXPECT_EQ(Requests("animal_test/preview.jpg"), 1);
    // The damaged file must leave its own name, so the next load doesn't stumble on it, yet its
    // bytes survive in exactly one corrupt copy.
    EXPECT_FALSE(Engine::Files::Exists(DeviceFolder() / "preview.jpg"));
    EXPECT_EQ(TestSupport::CorruptCopiesOf(DeviceFolder() / "preview.jpg").size(), 1u);
    EXPECT_TRUE(log.ContainsSubstring("animal_test : preview.jpg on the device can't be read : the CDN's preview is shown in its place"));
}

// A small file that claims a huge picture is refused from its header: previews and title
// images above their own limit, a picture's textures above theirs.
TEST_F(ContentPreviews, ImagesOverTheirSideLimitAreRefusedBeforeTheyAreDecoded) {
    PublishPicture();
    const int previewOver = ContentLoadService::MaxPreviewSide + 8;
    // Only the width is over the limit; the height of 16 is well inside it, so one side is enough
    // for a refusal. The pixels really stored are 8x8, as just the size in the header is changed.
    ASSERT_TRUE(Engine::Files::WriteBytesAtomic(CdnFolder() / PictureId / "preview.jpg",
                                                TestSupport::WithJpegSize(PackedPicture::Jpeg({1, 2, 3, 255}), previewOver, 16)));
    ContentLoadService& service = LoadService();
    EXPECT_EQ(Await(service.LoadContentPreview(PictureId, nullptr)), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("image size " + std::to_string(previewOver) + "x16 is over the limit of " +
                                      std::to_string(ContentLoadService::MaxPreviewSide)));

    // A preview at the largest side a picture's keys may have is refused too; at the packer's 2048 it is shown.
    ASSERT_TRUE(Engine::Files::CreateDirectories(CdnFolder() / "other"));
    // This folder holds a preview and nothing else, so showing a preview needs neither a manifest
    // nor the picture's other files.
    ASSERT_TRUE(Engine::Files::WriteBytesAtomic(CdnFolder() / "other" / "preview.jpg",
                                                PackedPicture::Jpeg({1, 2, 3, 255}, 2048)));
    EXPECT_NE(Await(service.LoadContentPreview("other", nullptr, {64, 64})), nullptr);

    const int keyOver = ContentLoadService::MaxPictureTextureSide * 2;
    // Replaces just the keys of the published picture. Its manifest and remaining files stay
    // valid, so the failed load below can only come from this image.
    ASSERT_TRUE(Engine::Files::WriteBytesAtomic(CdnFolder() / PictureId / "segments.png",
                                                TestSupport::WithPngSize(PackedPicture::Png({1, 0, 255, 255}), keyOver, keyOver)));
    // Drops the messages of the preview loads, so the size message found next belongs to the
    // picture's own load.
    log.Clear();
    // The manifest lists segments.png as critical, so refusing that one texture fails the whole
    // picture and gives null.
    EXPECT_EQ(Load(service), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("image size " + std::to_string(keyOver) + "x" + std::to_string(keyOver) +
                                      " is over the limit of " + std::to_string(ContentLoadService::MaxPictureTextureSide)));
    EXPECT_TRUE(log.ContainsSubstring("does not contain critical file : segments.png"));
}

TEST_F(ContentPreviews, AHiddenPictureShowsTheSharedHiddenPreviewUntilItHasItsOwn) {
    ASSERT_TRUE(Engine::Files::CreateDirectories(CdnFolder()));
    // Only the shared image is published and "mystery" has no folder, so the load has to fall
    // back. The texture still takes the name of the id that was asked for, not of the shared file.
    ASSERT_TRUE(Engine::Files::WriteBytesAtomic(CdnFolder() / "HiddenPatern.jpg", PackedPicture::Jpeg({9, 9, 9, 255}, 6)));
    ContentLoadService& service = LoadService();
    const TexturePtr hidden = Await(service.LoadHiddenContentPreview("mystery", nullptr));
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->Name(), "mystery");
    EXPECT_EQ(Requests("HiddenPatern.jpg"), 1);
}

TEST_F(ContentPreviews, TitleImagesComeFromTheTitlesFolderOfTheDeviceElseOfTheCdn) {
    ASSERT_TRUE(Engine::Files::CreateDirectories(CdnFolder() / "titles"));
    // "spring" is only on the CDN and "winter" only on the device, so the request counts below
    // show which side served each title.
    ASSERT_TRUE(Engine::Files::WriteBytesAtomic(CdnFolder() / "titles" / "spring.png", PackedPicture::Png({5, 5, 5, 255})));
    ASSERT_TRUE(Engine::Files::CreateDirectories(DataFolder() / "titles"));
    ASSERT_TRUE(Engine::Files::WriteBytesAtomic(DataFolder() / "titles" / "winter.png", PackedPicture::Png({6, 6, 6, 255})));
    ContentLoadService& service = LoadService();

    const TexturePtr spring = Await(service.LoadContentPreviewTitle("spring", nullptr, ".png"));
    ASSERT_NE(spring, nullptr);
    EXPECT_EQ(spring->Name(), "spring");
    EXPECT_EQ(Requests("titles/spring.png"), 1);
    ASSERT_NE(Await(service.LoadContentPreviewTitle("winter", nullptr, ".png")), nullptr);
    EXPECT_EQ(Requests("titles/winter.png"), 0);

    // Joined to the titles folder, this id would lead back to the winter.png that exists on the
    // device. Null therefore comes from the shape of the id and not from a missing file. The
    // extension is already attached when the name is checked, as the logged text shows.
    EXPECT_EQ(Await(service.LoadContentPreviewTitle("../titles/winter", nullptr, ".png")), nullptr);
    EXPECT_EQ(Await(service.LoadContentPreview("../content", nullptr)), nullptr);
    EXPECT_TRUE(log.Contains("ContentLoadService : refused the title id '../titles/winter.png': it is not a plain file name"));
}

TEST_F(ContentPreviews, TheConfiguredHiddenPreviewIsCopiedForEachCaller) {
    // The default config has no ContentHiddenPreview, and then the result is null rather than some
    // default image.
    ContentLoadService& none = LoadService();
    EXPECT_EQ(none.GetContentHiddenPatternPreview(), nullptr);

    // The path is looked up under the resource root, which the fixture points at the tests' own
    // data folder.
    ContentLoadService& service = LoadService(R"({"ContentHiddenPreview": "Images/hidden_preview.png"})");
    const TexturePtr first = service.GetContentHiddenPatternPreview();
    const TexturePtr second = service.GetContentHiddenPatternPreview();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Compares pointers, not pixels: each call gives a texture of its own, so one caller can
    // destroy its copy without blanking another's.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Width(), 6);
    EXPECT_EQ(first->Height(), 4);
}

}  // namespace
}  // namespace ContentTests
