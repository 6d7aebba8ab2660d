// The device copy of a picture: saving, restarting, deleting, listing and erasing it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "ContentTestSupport.h"
#include "core/contracts/ConsentEvents.h"
#include "engine/image/ImageCodecs.h"
#include "engine/render/Texture2D.h"
#include "support/AllocationCounter.h"

namespace ContentTests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const FileProperties ProgressMeta{"progressmeta", Format::Binary, Priority::Critical, true};
const FileProperties ProgressTexture{"progress.png", Format::Texture, Priority::Critical, true};

// Gives a new texture on each call, with no published file behind it, so a save has to encode it
// from its pixels.
TexturePtr SmallTexture() { return std::make_shared<Engine::Texture2D>(PictureSide, PictureSide); }

// Compares the letters at positions 1 to 3 of the PNG signature. An unreadable file or one of four
// bytes or fewer gives false before any byte is looked at.
bool IsPng(const std::filesystem::path& file) {
    const auto bytes = Engine::Files::ReadBytes(file);
    return bytes && bytes.value.size() > 4 && bytes.value[1] == 'P' && bytes.value[2] == 'N' && bytes.value[3] == 'G';
}

// Adds to the load fixture a picture with progress in it and a record of the save events in the
// order they were raised. The record stays empty until a test calls SubscribeSaves.
class ContentStorage : public ContentLoadTest {
protected:
    // A picture loaded from the CDN with its background file, as the colouring screen holds it
    // after the player coloured something.
    std::shared_ptr<TestPicture> ColouredPicture(ContentLoadService& service, const std::string& meta = "v1") {
        // A failed load is handed back as null for the caller to assert on, since the ASSERT
        // macros of gtest cannot be used in a function that returns a value.
        std::shared_ptr<TestPicture> picture = Load(service);
        if (!picture) return nullptr;
        // The load can finish before details.jpg has arrived. Waiting here makes sure that the
        // saves which follow have the file to write.
        EXPECT_TRUE(RunUntil([&] { return picture->ContainsFile("details.jpg"); }));
        picture->AddBinaryToContent(Bytes(meta), ProgressMeta);
        picture->AddTextureToContent(SmallTexture(), ProgressTexture);
        return picture;
    }
    void SubscribeSaves(ContentLoadService& service) {
        service.ContentSaveStartedEvent().Subscribe([this](const Content& content) { savesStarted.push_back(content.ID()); });
        // The flag is kept as a suffix: an ordinary save is recorded as "animal_test", a finishing
        // one as "animal_test completed". A save that breaks off adds nothing.
        service.ContentSaveCompletedEvent().Subscribe(
            [this](const std::string& id, bool done) { savesCompleted.push_back(id + (done ? " completed" : "")); });
    }

    std::vector<std::string> savesStarted;
    std::vector<std::string> savesCompleted;
};

TEST_F(ContentStorage, FirstSaveCopiesThePictureAndARestartKeepsOnlyThePublishedFiles) {
    PublishPicture();
    ContentLoadService& service = LoadService();
    SubscribeSaves(service);
    const std::shared_ptr<TestPicture> picture = ColouredPicture(service);
    ASSERT_NE(picture, nullptr);

    ASSERT_TRUE(service.SaveContentLocal(*picture, false, SmallTexture()));
    EXPECT_THAT(DeviceFiles(), ElementsAre("details.jpg", "manifest", "meta", "outline.svg", "preview.jpg",
                                           "progress.png", "progressmeta", "segments.png"));
    // The manifest keeps the published files first and the added ones after them in the order they
    // were added. preview.jpg comes from the texture passed to the save and is on the device
    // without being listed.
    EXPECT_THAT(ManifestNames(DeviceFolder() / "manifest"),
                ElementsAre("segments.png", "details.jpg", "outline.svg", "meta", "progressmeta", "progress.png"));
    for (const char* published : {"segments.png", "details.jpg"}) {
        EXPECT_EQ(Engine::Files::ReadBytes(DeviceFolder() / published).value,
                  Engine::Files::ReadBytes(CdnFolder() / PictureId / published).value)
            << published << " is written as it was published, not encoded again";
    }
    EXPECT_TRUE(IsPng(DeviceFolder() / "progress.png"));
    EXPECT_EQ(Engine::Files::ReadText(DeviceFolder() / "progressmeta").value, "v1");
    EXPECT_EQ(Engine::Files::ReadText(DeviceFolder() / "meta").value, R"({"_id":"animal_test"})");
    EXPECT_TRUE(service.IsLocalContentExist(PictureId));
    EXPECT_FALSE(service.IsLocalContentCompleted(PictureId));
    EXPECT_THAT(savesStarted, ElementsAre(PictureId));
    EXPECT_THAT(savesCompleted, ElementsAre(PictureId));
    EXPECT_TRUE(log.Contains("ContentLoadService : SaveContentLocalAsync started animal_test "));

    std::vector<std::string> deleted, restarted;
    service.ContentDeletedEvent().Subscribe([&](const std::string& id) { deleted.push_back(id); });
    service.ContentProgressDeletedEvent().Subscribe([&](const std::string& id) { restarted.push_back(id); });
    // A restart works on three places at once: the device folder, the manifest in it and the
    // content in memory. The preview goes too, although the manifest did not name it.
    ASSERT_TRUE(service.DeleteLocalContentProgress(*picture));
    EXPECT_THAT(DeviceFiles(), ElementsAre("details.jpg", "manifest", "meta", "outline.svg", "segments.png"));
    EXPECT_THAT(ManifestNames(DeviceFolder() / "manifest"), ElementsAre("segments.png", "details.jpg", "outline.svg", "meta"));
    EXPECT_FALSE(picture->ContainsFile("progressmeta"));
    EXPECT_FALSE(picture->ContainsFile("progress.png"));
    EXPECT_TRUE(picture->ContainsFile("segments.png"));
    // One initialisation in total, flagged as a repeated one, so the restart made it and the load
    // and the save before it added none to the count.
    EXPECT_EQ(picture->initCalls, 1);
    EXPECT_TRUE(picture->lastReinit);
    // A restart has an event of its own. Listeners to the deleted event must not hear it, because
    // the picture is still on the device.
    EXPECT_THAT(deleted, IsEmpty());
    EXPECT_THAT(restarted, ElementsAre(PictureId));
    EXPECT_TRUE(log.Contains("ContentLoadService : DeleteLocalContentProgress animal_test"));
}

// The published file is kept with its texture only until the device copy holds it; a texture
// without it (read from the device, or made by the game) is encoded as before.
TEST_F(ContentStorage, PublishedTexturesAreWrittenFromTheirFilesOnceAndThenLetGo) {
    PublishPicture();
    ContentLoadService& service = LoadService();
    const std::shared_ptr<TestPicture> picture = ColouredPicture(service);
    ASSERT_NE(picture, nullptr);
    const auto published = Engine::Files::ReadBytes(CdnFolder() / PictureId / "segments.png").value;
    ASSERT_NE(picture->GetSourceBytes("segments.png"), nullptr);
    EXPECT_EQ(*picture->GetSourceBytes("segments.png"), published);
    EXPECT_EQ(picture->GetSourceBytes("progress.png"), nullptr) << "made by the game";

    // A background save writes them too, without a copy of its own.
    Engine::Task<bool> save = service.SaveContentLocalInBackground(*picture, false, nullptr);
    ASSERT_TRUE(RunUntilDone(save));
    ASSERT_TRUE(save.Result());
    EXPECT_EQ(Engine::Files::ReadBytes(DeviceFolder() / "segments.png").value, published);
    // The background save has already placed the published files, so this one has none of them
    // left to write, and by its end the content has let both sources go.
    ASSERT_TRUE(service.SaveContentLocal(*picture, false, nullptr));
    EXPECT_EQ(picture->GetSourceBytes("segments.png"), nullptr) << "the device copy holds the file now";
    EXPECT_EQ(picture->GetSourceBytes("details.jpg"), nullptr);
    // Without this the next load would hand back the same object from memory, as a second load of
    // a held picture does, and nothing would be read from the device.
    service.UnloadContent(picture.get());

    // Read back from the device: nothing to keep, and a restart's first save has nothing to write.
    const std::shared_ptr<TestPicture> fromDevice = Load(service);
    ASSERT_NE(fromDevice, nullptr);
    EXPECT_EQ(fromDevice->GetSourceBytes("segments.png"), nullptr);

    // Replacing or removing a texture lets its file go with it.
    PublishPicture("other");
    const std::shared_ptr<TestPicture> other = Load(service, "other");
    ASSERT_NE(other, nullptr);
    ASSERT_NE(other->GetSourceBytes("segments.png"), nullptr);
    // The new texture takes the name of the published one. Had the old bytes stayed, a save would
    // write the published picture in place of the new pixels.
    other->AddTextureToContent(SmallTexture(), {"segments.png", Format::Texture, Priority::Critical, false});
    EXPECT_EQ(other->GetSourceBytes("segments.png"), nullptr);
}

// What a picture reads of its key's pixels: their size and first texel.
class FirstTexel final : public Tintora::ContentApp::TextureDigest {
public:
    // Copies the two values it needs during the call and keeps no reference to the image, since
    // the texture is left without a CPU copy once it is loaded.
    void Read(const Engine::Image& pixels) override {
        width = pixels.Width();
        first = pixels.GetPixel32(0, 0);
    }
    int width = 0;
    Engine::Color32 first;
};

// Asks for a digest of segments.png alone. For other names it returns null, so details.jpg keeps
// its pixels and serves as the comparison in the test.
class KeyDigestPicture final : public TestPicture {
public:
    using TestPicture::TestPicture;
    std::shared_ptr<Tintora::ContentApp::TextureDigest> MakeTextureDigest(std::string_view fileName) const override {
        return fileName == "segments.png" ? std::make_shared<FirstTexel>() : nullptr;
    }
};

// A texture the picture reads in a form of its own comes with that digest and without a CPU
// copy, and keeps its published file, from the CDN or from the device, as the only way left to
// write it: a save still writes the key as published when the device copy lost it.
TEST_F(ContentStorage, ATextureReadInAFormOfItsOwnKeepsNoPixelsButItsFileToWriteItAgain) {
    PublishPicture();
    ContentLoadService& service = LoadService();
    const auto published = Engine::Files::ReadBytes(CdnFolder() / PictureId / "segments.png").value;
    // The first pass loads from the CDN and its save fills the device folder, so the second pass
    // finds the picture there. The order of the two names therefore matters, and so does the
    // unload that ends a pass.
    for (const char* from : {"from the CDN", "from the device"}) {
        SCOPED_TRACE(from);
        Engine::Task<std::shared_ptr<KeyDigestPicture>> load = service.LoadContentAsync<KeyDigestPicture>(PictureId, nullptr, {});
        ASSERT_TRUE(RunUntilDone(load));
        const std::shared_ptr<KeyDigestPicture> picture = load.Result();
        ASSERT_NE(picture, nullptr);
        ASSERT_TRUE(RunUntil([&] { return picture->ContainsFile("details.jpg"); }));
        // The digest replaces the pixels for this one texture, while details.jpg of the same load
        // stays readable.
        EXPECT_FALSE(picture->GetTexture("segments.png")->IsReadable());
        EXPECT_TRUE(picture->GetTexture("details.jpg")->IsReadable());
        const auto digest = std::dynamic_pointer_cast<const FirstTexel>(picture->GetTextureDigest("segments.png"));
        ASSERT_NE(digest, nullptr);
        EXPECT_EQ(digest->width, PictureSide);
        EXPECT_EQ(digest->first, (Engine::Color32{1, 0, 255, 255}));
        ASSERT_NE(picture->GetSourceBytes("segments.png"), nullptr);
        EXPECT_EQ(*picture->GetSourceBytes("segments.png"), published);

        picture->AddBinaryToContent(Bytes("v1"), ProgressMeta);
        picture->AddTextureToContent(SmallTexture(), ProgressTexture);
        ASSERT_TRUE(service.SaveContentLocal(*picture, false, nullptr));
        // This is where such a texture differs from an ordinary one, whose bytes are let go after
        // a save. Here they are the one source left for writing the file again.
        EXPECT_NE(picture->GetSourceBytes("segments.png"), nullptr) << "kept once the device copy holds the file";
        // The file is removed behind the service's back. The texture has no pixels to encode, so
        // the file that reappears can only come from the kept bytes.
        ASSERT_TRUE(Engine::Files::DeleteFile(DeviceFolder() / "segments.png"));
        ASSERT_TRUE(service.SaveContentLocal(*picture, false, nullptr));
        EXPECT_EQ(Engine::Files::ReadBytes(DeviceFolder() / "segments.png").value, published);
        service.UnloadContent(picture.get());
    }
}

// Keeps progress.png as runs and leaves other textures as they are, so one load covers both kinds.
class RunsPicture final : public TestPicture {
public:
    using TestPicture::TestPicture;
    bool KeepsPixelsAsRuns(std::string_view fileName) const override { return fileName == "progress.png"; }
};

// A texture whose CPU copy is kept as runs is written, by a save and by a background save, as the
// very file its pixels would make; read back from the device by a content that keeps it so, it
// comes as runs again.
TEST_F(ContentStorage, AProgressKeptAsRunsIsWrittenAsItsPixelsWouldBeAndReadBackAsRuns) {
    PublishPicture();
    ContentLoadService& service = LoadService();
    Engine::Image progress(PictureSide, PictureSide, Engine::PixelFormat::RGB24);
    for (int y = 0; y < PictureSide; ++y) {
        // Rows are built from long stretches of one colour, and rows differ from each other. At y
        // = 2 the first three pixels are (200, 40, 7) and the rest (0, 40, 7). The cast would wrap
        // from y = 13 on, where 260 becomes 4.
        for (int x = 0; x < PictureSide; ++x) progress.SetPixel32(x, y, {uint8_t(x < 3 ? 200 : 0), uint8_t(y * 20), 7, 255});
    }
    // Encoded from the plain pixels before any runs exist, so the comparisons below check bytes
    // and not just equal colours.
    const std::vector<uint8_t> expected = Engine::EncodePng(progress).bytes;
    Engine::Task<std::shared_ptr<RunsPicture>> load = service.LoadContentAsync<RunsPicture>(PictureId, nullptr, {});
    ASSERT_TRUE(RunUntilDone(load));
    const std::shared_ptr<RunsPicture> picture = load.Result();
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(RunUntil([&] { return picture->ContainsFile("details.jpg"); }));
    picture->AddBinaryToContent(Bytes("v1"), ProgressMeta);
    picture->AddTextureToContent(std::make_shared<Engine::Texture2D>(Engine::RunImage::FromImage(progress), "progress.png"),
                                 ProgressTexture);

    Engine::Task<bool> save = service.SaveContentLocalInBackground(*picture, false, nullptr);
    ASSERT_TRUE(RunUntilDone(save));
    ASSERT_TRUE(save.Result());
    EXPECT_EQ(Engine::Files::ReadBytes(DeviceFolder() / "progress.png").value, expected) << "a background save";
    // Removed so that the second comparison reads what the direct save wrote and not the file left
    // by the background save.
    ASSERT_TRUE(Engine::Files::DeleteFile(DeviceFolder() / "progress.png"));
    ASSERT_TRUE(service.SaveContentLocal(*picture, false, nullptr));
    EXPECT_EQ(Engine::Files::ReadBytes(DeviceFolder() / "progress.png").value, expected) << "a save";
    service.UnloadContent(picture.get());

    // The picture was unloaded just before, and progress.png is not among the published files, so
    // this texture can only come from the device copy.
    Engine::Task<std::shared_ptr<RunsPicture>> again = service.LoadContentAsync<RunsPicture>(PictureId, nullptr, {});
    ASSERT_TRUE(RunUntilDone(again));
    ASSERT_NE(again.Result(), nullptr);
    const TexturePtr read = again.Result()->GetTexture("progress.png");
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->IsReadable());
    // A texture kept as runs counts as readable although its pixel image is empty. Code that needs
    // the pixels has to take them from Runs(), for example through ToImage().
    EXPECT_TRUE(read->Pixels().IsEmpty());
    EXPECT_EQ(read->Runs().ToImage(), progress);
    service.UnloadContent(again.Result().get());
}

TEST_F(ContentStorage, LaterSavesRewriteOnlyProgressManifestAndMarkerAndTheMarkerComesLast) {
    PublishPicture();
    ContentLoadService& service = LoadService();
    const std::shared_ptr<TestPicture> picture = ColouredPicture(service);
    ASSERT_NE(picture, nullptr);
    RecordingFileOps fileOps;
    // Declared after the recorder, so it is destroyed first and the recorder outlives its use as
    // the file operations.
    Engine::ScopedFileOps useFileOps(fileOps);

    ASSERT_TRUE(service.SaveContentLocal(*picture, false, SmallTexture()));
    // The manifest is placed after the files it names and after the preview, so a manifest on the
    // device does not describe files that are still to come.
    EXPECT_THAT(fileOps.placed, ElementsAre("segments.png", "details.jpg", "outline.svg", "meta", "progressmeta",
                                            "progress.png", "preview.jpg", "manifest"));

    fileOps.placed.clear();
    ASSERT_TRUE(service.SaveContentLocal(*picture, true, nullptr));
    // The four published files are on the device already and are skipped. No preview texture was
    // passed, so preview.jpg is not placed either, and the marker follows the manifest.
    EXPECT_THAT(fileOps.placed, ElementsAre("progressmeta", "progress.png", "manifest", "completed"));
    EXPECT_TRUE(service.IsLocalContentCompleted(PictureId));

    // Only a restart takes the marker away.
    ASSERT_TRUE(service.SaveContentLocal(*picture, false, nullptr));
    EXPECT_TRUE(service.IsLocalContentCompleted(PictureId));
}

// A save that breaks off (a full disk at any file) never reaches the manifest: the folder keeps
// the manifest of the previous save, describing files that are there, and the device copy loads.
TEST_F(ContentStorage, ASaveThatBreaksOffLeavesThePreviousStateReadable) {
    PublishPicture();
    ContentLoadService& service = LoadService();
    SubscribeSaves(service);
    std::shared_ptr<TestPicture> picture = ColouredPicture(service);
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(service.SaveContentLocal(*picture, false, nullptr));
    const std::string manifestBefore = Engine::Files::ReadText(DeviceFolder() / "manifest").value;

    picture->AddBinaryToContent(Bytes("v2"), ProgressMeta);
    // A file the old manifest does not know. It comes after progress.png in the save, so the break
    // happens before it is written and it must not show up in the folder.
    picture->AddBinaryToContent(Bytes("late"), {"notes", Format::Binary, Priority::Critical, true});
    RecordingFileOps fileOps;
    // Writes go in order, so progressmeta has been replaced with "v2" by the time this file fails.
    // The old manifest still fits, since the same names are there, and the reload at the end reads
    // "v2".
    fileOps.failName = "progress.png";
    {
        // The block ends the failing file operations before the picture is unloaded and loaded
        // again.
        Engine::ScopedFileOps useFileOps(fileOps);
        EXPECT_FALSE(service.SaveContentLocal(*picture, true, nullptr));
    }
    EXPECT_EQ(Engine::Files::ReadText(DeviceFolder() / "manifest").value, manifestBefore);
    EXPECT_FALSE(service.IsLocalContentCompleted(PictureId));
    EXPECT_THAT(savesCompleted, ElementsAre(PictureId)) << "only the first save completed";
    EXPECT_THAT(DeviceFiles(), ElementsAre("details.jpg", "manifest", "meta", "outline.svg", "progress.png",
                                           "progressmeta", "segments.png"))
        << "no temporary file is left behind";
    EXPECT_TRUE(log.ContainsSubstring("ContentLoadService : the save of animal_test stopped, the previous device copy stays"));

    service.UnloadContent(picture.get());
    // Counted after the unload and just before the load, so an unchanged number shows that the
    // device copy alone was enough.
    const int requests = AllRequests();
    picture = Load(service);
    ASSERT_NE(picture, nullptr) << "the device copy still loads";
    EXPECT_EQ(AllRequests(), requests) << "from the device, not the CDN";
    EXPECT_EQ(Text(*picture->GetBinary("progressmeta")), "v2");
}

// The marker says the finished picture is on the device, so it is written only once every file
// of the finishing save is: a finishing save broken off at any of them, the manifest included,
// leaves the picture unfinished, directly and on the save thread alike.
TEST_F(ContentStorage, AFinishingSaveBrokenOffAtAnyFileWritesNoMarker) {
    PublishPicture();
    ContentLoadService& service = LoadService();
    const std::shared_ptr<TestPicture> picture = ColouredPicture(service);
    ASSERT_NE(picture, nullptr);
    // This first save puts the published files on the device. The finishing saves below then write
    // just the four files named in the loop, plus the marker.
    ASSERT_TRUE(service.SaveContentLocal(*picture, false, nullptr));
    for (const char* failing : {"progressmeta", "progress.png", "preview.jpg", "manifest"}) {
        for (const bool background : {false, true}) {
            SCOPED_TRACE(std::string(failing) + (background ? " on the save thread" : " directly"));
            // A new recorder for each round, so the list of placed files holds nothing from an
            // earlier one.
            RecordingFileOps fileOps;
            fileOps.failName = failing;
            Engine::ScopedFileOps useFileOps(fileOps);
            // Starts as true so that the check below passes only if a save really reported
            // failure.
            bool written = true;
            if (background) {
                Engine::Task<bool> save = service.SaveContentLocalInBackground(*picture, true, SmallTexture());
                ASSERT_TRUE(RunUntilDone(save));
                // The result is read only from a task that succeeded; a task that ended in an
                // error counts as not written as well.
                written = save.IsSucceeded() && save.Result();
            } else {
                written = service.SaveContentLocal(*picture, true, SmallTexture());
            }
            EXPECT_FALSE(written);
            EXPECT_FALSE(service.IsLocalContentCompleted(PictureId));
            EXPECT_THAT(fileOps.placed, ::testing::Not(::testing::Contains("completed")));
        }
    }
}

TEST_F(ContentStorage, ABackgroundFileThatHadNotArrivedIsListedButNotWrittenAndThePictureStillLoads) {
    PublishPicture();
    // The slow answer lets the load finish while details.jpg is still on its way. The assertion on
    // ContainsFile below makes sure that the save really runs in that state.
    SetServe("animal_test/details.jpg", Serve::Slow);
    ContentLoadService& service = LoadService();
    std::shared_ptr<TestPicture> picture = Load(service);
    ASSERT_NE(picture, nullptr);
    ASSERT_FALSE(picture->ContainsFile("details.jpg"));
    ASSERT_TRUE(service.SaveContentLocal(*picture, false, nullptr));
    // The names come from the content's manifest and not from the files it holds, so details.jpg
    // is listed while the folder lacks it.
    EXPECT_THAT(ManifestNames(DeviceFolder() / "manifest"), ElementsAre("segments.png", "details.jpg", "outline.svg", "meta"));
    EXPECT_FALSE(Engine::Files::Exists(DeviceFolder() / "details.jpg"));
    EXPECT_TRUE(log.Contains("ContentLoadService : SavePartOfContent : details.jpg of animal_test is not held : it is "
                             "not written"));

    Settle();
    service.UnloadContent(picture.get());
    // Reset so that the count covers the second load alone, where the manifest names a file that
    // the folder does not have. That gap must not be reported as a failure.
    failed = 0;
    picture = Load(service);
    ASSERT_NE(picture, nullptr);
    Settle();
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(picture->ContainsFile("segments.png"));
    // The device copy lacks it, so it comes from the CDN, and the next save writes it.
    ASSERT_TRUE(RunUntil([&] { return picture->ContainsFile("details.jpg"); }));
    ASSERT_TRUE(service.SaveContentLocal(*picture, false, nullptr));
    EXPECT_EQ(Engine::Files::ReadBytes(DeviceFolder() / "details.jpg").value,
              Engine::Files::ReadBytes(CdnFolder() / PictureId / "details.jpg").value);
}

TEST_F(ContentStorage, AnAsyncSaveIsCompleteWhenItReturns) {
    PublishPicture();
    // With this setting the save still blocks its caller: the marker and the manifest are checked
    // straight after the call, without running a frame in between.
    ContentLoadService& service = LoadService(R"({"UseAsyncSave": true})");
    const std::shared_ptr<TestPicture> picture = ColouredPicture(service);
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(service.SaveContentLocal(*picture, true, nullptr));
    EXPECT_TRUE(service.IsLocalContentCompleted(PictureId));
    EXPECT_TRUE(Engine::Files::Exists(DeviceFolder() / "manifest"));
}

// A background save writes what a direct save writes, from what the content held when it was
// asked for, and reports only once it is on the device.
TEST_F(ContentStorage, ABackgroundSaveWritesTheContentAsItWasAskedForAndReportsOnceWritten) {
    PublishPicture();
    ContentLoadService& service = LoadService();
    SubscribeSaves(service);
    const std::shared_ptr<TestPicture> picture = ColouredPicture(service);
    ASSERT_NE(picture, nullptr);
    RecordingFileOps fileOps;
    Engine::ScopedFileOps useFileOps(fileOps);

    // The start event is raised within this call, the completion event only while the task is
    // being run to its end. A listener can tell a requested save from a written one by that.
    Engine::Task<bool> save = service.SaveContentLocalInBackground(*picture, true, SmallTexture());
    EXPECT_THAT(savesStarted, ElementsAre(PictureId));
    EXPECT_THAT(savesCompleted, IsEmpty()) << "reported only once written";
    // Changed after the request: the save keeps what it was given.
    picture->AddBinaryToContent(Bytes("v2"), ProgressMeta);
    ASSERT_TRUE(RunUntilDone(save));
    ASSERT_TRUE(save.IsSucceeded());
    EXPECT_TRUE(save.Result());
    EXPECT_THAT(savesCompleted, ElementsAre(std::string(PictureId) + " completed"));
    // The same order as a direct save: published files, progress, preview, manifest, marker. The
    // background route must keep the marker last too.
    EXPECT_THAT(fileOps.placed, ElementsAre("segments.png", "details.jpg", "outline.svg", "meta", "progressmeta",
                                            "progress.png", "preview.jpg", "manifest", "completed"));
    EXPECT_EQ(Engine::Files::ReadText(DeviceFolder() / "progressmeta").value, "v1");
    EXPECT_TRUE(IsPng(DeviceFolder() / "progress.png"));
    EXPECT_TRUE(service.IsLocalContentCompleted(PictureId));
}

// A background save reads the content's textures where they are, on the save thread: the main
// thread copies none of their pixels. Whoever changes one waits for the writes first (as the
// colouring controller does before it reads the progress back), and so does an unload, which
// frees them: the file holds the pixels as they were when the save was asked for.
TEST_F(ContentStorage, ABackgroundSaveReadsTheContentsTexturesInPlace) {
    PublishPicture();
    ContentLoadService& service = LoadService();
    const std::shared_ptr<TestPicture> picture = ColouredPicture(service);
    ASSERT_NE(picture, nullptr);
    // Large enough to stand out in the allocation count: one RGBA copy takes 512 * 512 * 4 =
    // 1048576 bytes.
    constexpr int Side = 512;
    const auto solid = [](Engine::Color32 color) {
        return std::vector<Engine::Color32>(static_cast<size_t>(Side) * Side, color);
    };
    auto progress = std::make_shared<Engine::Texture2D>(Side, Side, Engine::PixelFormat::RGBA32, false, "progress.png");
    ASSERT_TRUE(progress->SetPixels32(solid({200, 0, 0, 255})));
    picture->AddTextureToContent(progress, ProgressTexture);
    ASSERT_TRUE(service.SaveContentLocal(*picture, false, nullptr));  // the published files, once
    // Reads the middle pixel of the saved file. The textures are of one colour and PNG is
    // lossless, so that pixel tells exactly which state was written.
    const auto savedColor = [&] {
        const auto bytes = Engine::Files::ReadBytes(DeviceFolder() / "progress.png");
        const Engine::ImageDecodeResult decoded = Engine::DecodeImage(bytes.value, Engine::ImageDecodeFormat::RGBA32, "saved");
        return decoded ? decoded.image.GetPixel32(Side / 2, Side / 2) : Engine::Color32{};
    };

    // Declared outside the block because the task is needed after the counter has gone. The
    // counter covers the request itself and none of the waiting.
    Engine::Task<bool> save;
    size_t largest = 0;
    {
        TestSupport::ScopedAllocationCounter allocations;
        save = service.SaveContentLocalInBackground(*picture, false, nullptr);
        largest = allocations.LargestBytes();
    }
    if (TestSupport::ScopedAllocationCounter::IsSupported()) {
        // Any copy of the texture's pixels would be a single allocation of at least this size.
        // Where counting is not supported the limit is not checked.
        EXPECT_LT(largest, static_cast<size_t>(Side) * Side * 4);
    }
    // The writer reads the texture's own pixels, so they may be changed only after this wait.
    // Without it the file could hold the new green in place of the red, or part of each.
    service.FinishBackgroundSaves();
    ASSERT_TRUE(progress->SetPixels32(solid({0, 200, 0, 255})));
    ASSERT_TRUE(RunUntilDone(save));
    EXPECT_TRUE(save.IsSucceeded() && save.Result());
    EXPECT_EQ(savedColor(), (Engine::Color32{200, 0, 0, 255}));

    Engine::Task<bool> last = service.SaveContentLocalInBackground(*picture, false, nullptr);
    // Unloading straight after the request is the hard case: the pixels must be written before
    // they are freed. The green read back below shows that the unload waited.
    service.UnloadContent(picture.get());
    // The test's own pointer keeps the texture object alive, but its pixels are gone: unloading
    // frees them whoever else holds the texture.
    EXPECT_EQ(progress->Width(), 0) << "freed with the content";
    ASSERT_TRUE(RunUntilDone(last));
    EXPECT_TRUE(last.IsSucceeded() && last.Result());
    EXPECT_EQ(savedColor(), (Engine::Color32{0, 200, 0, 255}));
}

// Whatever reads or writes the device copy next waits for the background writes: a direct save
// lands after them, and the folder is there for the check that follows a request at once.
TEST_F(ContentStorage, TheDeviceCopyIsUsedOnlyOnceTheBackgroundSavesAreWritten) {
    PublishPicture();
    ContentLoadService& service = LoadService();
    const std::shared_ptr<TestPicture> picture = ColouredPicture(service);
    ASSERT_NE(picture, nullptr);

    Engine::Task<bool> first = service.SaveContentLocalInBackground(*picture, true, nullptr);
    // No frame has run since the request, so the answer can be true only if the question itself
    // waits for the background write.
    EXPECT_TRUE(service.IsLocalContentCompleted(PictureId));
    picture->AddBinaryToContent(Bytes("v2"), ProgressMeta);
    Engine::Task<bool> second = service.SaveContentLocalInBackground(*picture, false, nullptr);
    picture->AddBinaryToContent(Bytes("v3"), ProgressMeta);
    // Two background writes may still be pending here, the later one without the newest progress.
    // If this save did not wait, the older data could land last and replace "v3".
    ASSERT_TRUE(service.SaveContentLocal(*picture, false, nullptr));
    EXPECT_EQ(Engine::Files::ReadText(DeviceFolder() / "progressmeta").value, "v3");
    ASSERT_TRUE(RunUntilDone(second));
    EXPECT_TRUE(first.IsSucceeded() && first.Result());
    EXPECT_TRUE(second.IsSucceeded() && second.Result());
    // Checked again after both tasks have ended, to show that no late background write put older
    // progress back.
    EXPECT_EQ(Engine::Files::ReadText(DeviceFolder() / "progressmeta").value, "v3");
}

// A background write that fails is reported as failed, with the reason, and keeps the previous
// device copy readable.
TEST_F(ContentStorage, AFailedBackgroundSaveReportsFailureAndKeepsThePreviousState) {
    PublishPicture();
    ContentLoadService& service = LoadService();
    SubscribeSaves(service);
    const std::shared_ptr<TestPicture> picture = ColouredPicture(service);
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(service.SaveContentLocal(*picture, false, nullptr));
    // Drops the entry of the first, successful save, so that an empty list speaks for the failing
    // one alone.
    savesCompleted.clear();
    picture->AddBinaryToContent(Bytes("v2"), ProgressMeta);
    RecordingFileOps fileOps;
    fileOps.failName = "progress.png";
    Engine::ScopedFileOps useFileOps(fileOps);

    Engine::Task<bool> save = service.SaveContentLocalInBackground(*picture, true, nullptr);
    ASSERT_TRUE(RunUntilDone(save));
    // A failed write is an ordinary outcome: the task succeeds and its result is false. A caller
    // that looks at IsSucceeded alone would take the picture for saved.
    ASSERT_TRUE(save.IsSucceeded());
    EXPECT_FALSE(save.Result());
    EXPECT_THAT(savesCompleted, IsEmpty());
    EXPECT_FALSE(service.IsLocalContentCompleted(PictureId));
    EXPECT_THAT(ManifestNames(DeviceFolder() / "manifest"),
                ElementsAre("segments.png", "details.jpg", "outline.svg", "meta", "progressmeta", "progress.png"));
    EXPECT_TRUE(log.ContainsSubstring("ContentLoadService : the save of animal_test stopped, the previous device copy "
                                      "stays : progress.png could not be written"));
}

TEST_F(ContentStorage, DeletingAPictureRemovesItsFolderAndReleasesOneReference) {
    PublishPicture();
    ContentLoadService& service = LoadService();
    const std::shared_ptr<TestPicture> picture = ColouredPicture(service);
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(service.SaveContentLocal(*picture, false, nullptr));
    // A second load of a held picture returns the same object and raises its reference count to 2,
    // which lets the test see that one deletion takes off exactly one.
    ASSERT_EQ(Load(service), picture);
    ASSERT_EQ(service.GetReferencesCount(PictureId), 2);
    std::vector<std::string> deleted;
    service.ContentDeletedEvent().Subscribe([&](const std::string& id) { deleted.push_back(id); });

    ASSERT_TRUE(service.DeleteLocalContent(PictureId));
    EXPECT_FALSE(std::filesystem::exists(DeviceFolder()));
    EXPECT_THAT(deleted, ElementsAre(PictureId));
    EXPECT_EQ(service.GetReferencesCount(PictureId), 1);

    // Without a folder it only releases.
    log.Clear();
    // The folder is gone, yet the call still returns true and takes the count from 1 to 0. It
    // raises no second event and logs no warning.
    ASSERT_TRUE(service.DeleteLocalContent(PictureId));
    EXPECT_THAT(deleted, ElementsAre(PictureId));
    EXPECT_EQ(service.GetReferencesCount(PictureId), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
}

TEST_F(ContentStorage, ListsOrderPicturesByLastPlayingTimeWithTiesOneSecondApart) {
    ContentLoadService& service = LoadService();
    EXPECT_THAT(service.GetLocalContentList(), IsEmpty());
    EXPECT_TRUE(std::filesystem::is_directory(DataFolder() / "content")) << "the list creates the root";

    // Taken once, so the ages of the folders differ by exactly the seconds given below.
    const auto now = std::filesystem::file_time_type::clock::now();
    struct Folder {
        const char* id;
        int secondsAgo;
        bool finished;
    };
    // beta is created before alpha and both have the same age, so their order in the lists cannot
    // come from the order of creation.
    for (const Folder& folder : {Folder{"zeta", 100, false}, Folder{"beta", 300, false}, Folder{"alpha", 300, false},
                                 Folder{"omega", 200, true}, Folder{"delta", 50, true}}) {
        const std::filesystem::path path = DataFolder() / "content" / folder.id;
        ASSERT_TRUE(Engine::Files::CreateDirectories(path));
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(path / "manifest", R"({"_version":1})"));
        // The last playing time follows the write time of the manifest, so it is set after the
        // file is written. The marker is a separate file, and adding it later leaves this time
        // alone.
        std::filesystem::last_write_time(path / "manifest", now - std::chrono::seconds(folder.secondsAgo));
        if (folder.finished) {
            ASSERT_TRUE(Engine::Files::WriteTextAtomic(path / "completed", "x"));
        }
    }
    // Without arguments the list holds finished and unfinished pictures alike, and the ages play
    // no part: the order is that of the names.
    EXPECT_THAT(service.GetLocalContentList(), ElementsAre("alpha", "beta", "delta", "omega", "zeta"));
    EXPECT_THAT(service.GetLocalContentList(true, false), ElementsAre("alpha", "beta", "zeta"));
    EXPECT_THAT(service.GetLocalContentList(false, true), ElementsAre("omega", "delta"));
    // With flags the order is oldest first. The first flag takes in unfinished pictures, the
    // second finished ones, and with both the ages run 300, 300, 200, 100, 50.
    EXPECT_THAT(service.GetLocalContentList(true, true), ElementsAre("alpha", "beta", "omega", "zeta", "delta"));
    // beta was played 300 seconds ago and zeta 100, so the difference is -300 + 100 = -200
    // seconds.
    EXPECT_NEAR((service.GetLastPlayingTime("beta") - service.GetLastPlayingTime("zeta")).TotalSeconds(), -200.0, 0.001);
}

TEST_F(ContentStorage, ForgettingTheUserErasesEveryPictureTheCatalogueCopiesAndTheLoadedContents) {
    PublishPicture();
    ContentLoadService& service = LoadService();
    const std::shared_ptr<TestPicture> picture = ColouredPicture(service);
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(service.SaveContentLocal(*picture, true, nullptr));
    // An empty folder for a picture that was not loaded in this test: erasing must reach whatever
    // lies in the content root and not just the pictures in memory.
    ASSERT_TRUE(Engine::Files::CreateDirectories(DataFolder() / "content" / "other"));
    ASSERT_TRUE(Engine::Files::CreateDirectories(DataFolder() / "Catalog"));
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(DataFolder() / "Catalog" / "catalog", "{}"));
    // Lies in the same data folder but belongs to neither the pictures nor the catalogue, so it
    // has to survive.
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(DataFolder() / "save.json", "{}"));
    std::vector<std::string> deleted;
    service.ContentDeletedEvent().Subscribe([&](const std::string& id) { deleted.push_back(id); });

    Tintora::Consent::UserForgetedEvent().Raise();
    EXPECT_THAT(service.GetLocalContentList(), IsEmpty());
    // The root is there after the list call above, which creates it when it is missing, so later
    // saves have their folder.
    EXPECT_TRUE(std::filesystem::is_directory(DataFolder() / "content"));
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "Catalog"));
    EXPECT_TRUE(Engine::Files::Exists(DataFolder() / "save.json"));
    // The test still holds the picture, but its content has been emptied. Whoever keeps such a
    // pointer must expect a null manifest after the user is forgotten.
    EXPECT_EQ(picture->Manifest(), nullptr);
    EXPECT_EQ(service.GetReferencesCount(PictureId), 0);
    // Forgetting the user does not announce the pictures one by one, so a listener to the deleted
    // event learns nothing of it.
    EXPECT_THAT(deleted, IsEmpty());
}

TEST_F(ContentStorage, AContentWithAnUnsafeIdOrNoManifestIsNotSaved) {
    ContentLoadService& service = LoadService();
    SubscribeSaves(service);
    TestPicture outside("../Cache");
    // The manifest is supplied so that the id is the one reason left for refusing. Under the
    // content root "../Cache" would lead to the Cache folder beside it, which is checked at the
    // end.
    outside.OverrideManifest(ContentManifest(1));
    EXPECT_FALSE(service.SaveContentLocal(outside, false, nullptr));
    // The opposite case: a usable id, but no manifest to say which files belong to the picture.
    TestPicture bare("bare");
    EXPECT_FALSE(service.SaveContentLocal(bare, false, nullptr));
    // Both saves are refused before the start event, so listeners do not see a save begin that has
    // no end.
    EXPECT_THAT(savesStarted, IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "Cache"));
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "content" / "bare"));
}

}  // namespace
}  // namespace ContentTests
