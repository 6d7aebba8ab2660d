// The preview and title images: the device's copy first, then the CDN, through the file cache.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ContentTestSupport.h"
#include "engine/render/Texture2D.h"

namespace ContentTests {
namespace {

class ContentPreviews : public ContentLoadTest {
protected:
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
    ASSERT_TRUE(Engine::Files::WriteBytesAtomic(DeviceFolder() / "preview.jpg", PackedPicture::Jpeg({1, 2, 3, 255}, 4)));

    const TexturePtr local = Await(service.LoadContentPreview(PictureId, nullptr));
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->Name(), PictureId);
    EXPECT_EQ(local->Width(), 4);
    EXPECT_EQ(Requests("animal_test/preview.jpg"), 0);

    const TexturePtr remote = Await(service.LoadContentPreview("other", nullptr));
    ASSERT_NE(remote, nullptr);
    EXPECT_EQ(remote->Name(), "other");
    EXPECT_EQ(Requests("other/preview.jpg"), 1);
    EXPECT_FALSE(remote->IsReadable()) << "previews are only drawn";

    // The file cache keeps it under the previews' group.
    files->WaitForCacheTasks();
    ASSERT_NE(Await(service.LoadContentPreview("other", nullptr)), nullptr);
    EXPECT_EQ(Requests("other/preview.jpg"), 1);
}

TEST_F(ContentPreviews, AHiddenPictureShowsTheSharedHiddenPreviewUntilItHasItsOwn) {
    ASSERT_TRUE(Engine::Files::CreateDirectories(CdnFolder()));
    ASSERT_TRUE(Engine::Files::WriteBytesAtomic(CdnFolder() / "HiddenPatern.jpg", PackedPicture::Jpeg({9, 9, 9, 255}, 6)));
    ContentLoadService& service = LoadService();
    const TexturePtr hidden = Await(service.LoadHiddenContentPreview("mystery", nullptr));
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->Name(), "mystery");
    EXPECT_EQ(Requests("HiddenPatern.jpg"), 1);
}

TEST_F(ContentPreviews, TitleImagesComeFromTheTitlesFolderOfTheDeviceElseOfTheCdn) {
    ASSERT_TRUE(Engine::Files::CreateDirectories(CdnFolder() / "titles"));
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

    EXPECT_EQ(Await(service.LoadContentPreviewTitle("../titles/winter", nullptr, ".png")), nullptr);
    EXPECT_EQ(Await(service.LoadContentPreview("../content", nullptr)), nullptr);
    EXPECT_TRUE(log.Contains("ContentLoadService : refused the title id '../titles/winter.png': it is not a plain file name"));
}

TEST_F(ContentPreviews, TheConfiguredHiddenPreviewIsCopiedForEachCaller) {
    ContentLoadService& none = LoadService();
    EXPECT_EQ(none.GetContentHiddenPatternPreview(), nullptr);

    ContentLoadService& service = LoadService(R"({"ContentHiddenPreview": "Images/hidden_preview.png"})");
    const TexturePtr first = service.GetContentHiddenPatternPreview();
    const TexturePtr second = service.GetContentHiddenPatternPreview();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Width(), 6);
    EXPECT_EQ(first->Height(), 4);
}

}  // namespace
}  // namespace ContentTests
