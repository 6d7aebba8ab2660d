// The loop's texture decoder: bytes decode on its worker thread, at the size the texture is
// shown at, and the texture arrives on the main thread in a later frame's Resume phase.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/image/ImageCodecs.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureDecoder.h"
#include "support/AllocationCounter.h"
#include "support/SteppedLoop.h"

using namespace Engine;
using ::testing::StartsWith;

namespace {

ImageBytes Jpeg(int width, int height) {
    Image image(width, height, PixelFormat::RGB24);
    image.Fill({30, 120, 200, 255});
    return std::make_shared<const std::vector<uint8_t>>(EncodeJpeg(image).bytes);
}

class TextureDecoderTest : public ::testing::Test {
protected:
    TextureDecoder& Decoder() { return frames->loop.TextureDecoding(); }
    // Waits for the worker, then runs the frame that delivers its results.
    void DeliverResults() {
        Decoder().WaitUntilIdle();
        frames->Step();
    }

    std::optional<TestSupport::SteppedLoop> frames{std::in_place};
};

TEST_F(TextureDecoderTest, TheTextureArrivesInALaterFrameAtTheShownSize) {
    Task<DecodedTexture> task = Decoder().Decode(Jpeg(512, 256), "preview", {{100, 40}, false, {}});
    EXPECT_FALSE(task.IsCompleted());  // nothing is decoded on the main thread
    Decoder().WaitUntilIdle();
    EXPECT_EQ(Decoder().PendingCount(), 1) << "decoded, its texture still to be made";
    frames->Step();
    EXPECT_EQ(Decoder().PendingCount(), 0);
    ASSERT_TRUE(task.IsSucceeded());
    const std::shared_ptr<Texture2D>& texture = task.Result().texture;
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Name(), "preview");
    EXPECT_EQ(texture->Width(), 128);  // a quarter covers 100 x 40
    EXPECT_EQ(texture->Height(), 64);
    EXPECT_FALSE(texture->IsReadable());
    EXPECT_EQ(texture->Format(), PixelFormat::RGBA32);  // uploads as it is
    EXPECT_EQ(Decoder().DecodedCount(), 1);

    Task<DecodedTexture> stored = Decoder().Decode(Jpeg(64, 32), "full", {});
    DeliverResults();
    ASSERT_NE(stored.Result().texture, nullptr);
    EXPECT_EQ(stored.Result().texture->Width(), 64);
    EXPECT_TRUE(stored.Result().texture->IsReadable());
    EXPECT_EQ(stored.Result().texture->Format(), PixelFormat::RGB24);
}

// The source bytes go back only with a texture made from them; a header over the limit gives
// the limit's reason and no texture, and the slot stays empty.
TEST_F(TextureDecoderTest, TheSourceKeepsTheBytesOfATextureAndBoundsItsSize) {
    const ImageBytes small = Jpeg(64, 32);
    auto kept = std::make_shared<ImageBytes>();
    Task<DecodedTexture> accepted = Decoder().Decode(small, "segments.png", {{}, true, {64, kept, {}, false}});
    DeliverResults();
    ASSERT_NE(accepted.Result().texture, nullptr);
    EXPECT_EQ(*kept, small) << "the very bytes, not a copy";

    LogCapture log;
    auto refusedSlot = std::make_shared<ImageBytes>();
    Task<DecodedTexture> refused = Decoder().Decode(small, "segments.png", {{}, true, {32, refusedSlot, {}, false}});
    DeliverResults();
    EXPECT_EQ(refused.Result().texture, nullptr);
    EXPECT_THAT(refused.Result().error, ::testing::HasSubstr("image size 64x32 is over the limit of 32x32"));
    EXPECT_EQ(*refusedSlot, nullptr);
    EXPECT_EQ(log.Messages(), std::vector<std::string>{refused.Result().error});
}

// What a caller reads of the pixels is read on the worker before the texture is made; a texture
// that keeps its CPU copy as runs gets them made there too, and holds no pixels.
TEST_F(TextureDecoderTest, TheWorkerReadsThePixelsForTheCallerAndMakesTheRunsOfACopyKeptSo) {
    Image image(64, 32, PixelFormat::RGB24);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) image.SetPixel32(x, y, {uint8_t(x / 8 * 30), uint8_t(y / 4 * 30), 0, 255});
    }
    const ImageBytes png = std::make_shared<const std::vector<uint8_t>>(EncodePng(image).bytes);
    std::thread::id readOn;
    int readWidth = 0;
    const TextureSource source{Image::MaxSide, nullptr,
                               [&](const Image& pixels) {
                                   readOn = std::this_thread::get_id();
                                   readWidth = pixels.Width();
                               },
                               true};
    Task<DecodedTexture> kept = Decoder().Decode(png, "progress.png", {{}, true, source});
    DeliverResults();
    const std::shared_ptr<Texture2D> texture = kept.Result().texture;
    ASSERT_NE(texture, nullptr);
    EXPECT_NE(readOn, std::this_thread::get_id());
    EXPECT_EQ(readWidth, 64);
    EXPECT_TRUE(texture->IsReadable());
    EXPECT_TRUE(texture->Pixels().IsEmpty());
    EXPECT_EQ(texture->Runs().ToImage(), image);

    Task<DecodedTexture> drawn = Decoder().Decode(png, "drawn", {{}, false, {Image::MaxSide, nullptr, {}, true}});
    DeliverResults();
    ASSERT_NE(drawn.Result().texture, nullptr);
    EXPECT_FALSE(drawn.Result().texture->IsReadable());
    EXPECT_TRUE(drawn.Result().texture->Runs().IsEmpty()) << "no CPU copy, in no form";
}

TEST_F(TextureDecoderTest, TheDecodedPixelsBecomeTheTexturesWithoutACopy) {
    if (!TestSupport::ScopedAllocationCounter::IsSupported()) GTEST_SKIP() << "allocation hooks need the sanitizer build";
    constexpr int Side = 512;
    const size_t imageBytes = static_cast<size_t>(Side) * Side * BytesPerPixel(PixelFormat::RGB24);
    Task<DecodedTexture> task = Decoder().Decode(Jpeg(Side, Side), "kept", {});
    Decoder().WaitUntilIdle();
    size_t largest = 0;
    {
        // The frame that turns the decoded image into the texture, on the main thread.
        TestSupport::ScopedAllocationCounter allocations;
        frames->Step();
        largest = allocations.LargestBytes();
    }
    ASSERT_TRUE(task.IsSucceeded());
    ASSERT_NE(task.Result().texture, nullptr);
    EXPECT_EQ(task.Result().texture->Pixels().SizeBytes(), imageBytes);
    EXPECT_LT(largest, imageBytes);
}

TEST_F(TextureDecoderTest, BytesThatDontDecodeGiveTheErrorLoggedOnTheMainThread) {
    LogCapture log;
    auto text = std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{'n', 'o', 't'});
    Task<DecodedTexture> task = Decoder().Decode(text, "broken", {});
    Task<DecodedTexture> empty = Decoder().Decode(nullptr, "nothing", {});
    Decoder().WaitUntilIdle();
    EXPECT_TRUE(log.Records().empty());  // the worker does not log
    frames->Step();
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_EQ(task.Result().texture, nullptr);
    EXPECT_THAT(task.Result().error, StartsWith("ImageCodecs: can't decode texture 'broken': unknown format"));
    EXPECT_THAT(empty.Result().error, StartsWith("ImageCodecs: can't decode texture 'nothing': the data is empty"));
    ASSERT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_EQ(log.Records()[0].message, task.Result().error);
}

TEST_F(TextureDecoderTest, ACancelledDecodeGivesNothingAndLogsNothing) {
    LogCapture log;
    CancellationTokenSource before;
    before.Cancel();
    Task<DecodedTexture> skipped = Decoder().Decode(Jpeg(64, 64), "skipped", {}, before.Token());
    EXPECT_TRUE(skipped.IsCompleted());
    EXPECT_EQ(Decoder().PendingCount(), 0);

    CancellationTokenSource after;
    Task<DecodedTexture> dropped = Decoder().Decode(Jpeg(64, 64), "dropped", {}, after.Token());
    Decoder().WaitUntilIdle();
    after.Cancel();  // decoded, but not yet made into a texture
    frames->Step();
    for (const Task<DecodedTexture>* task : {&skipped, &dropped}) {
        ASSERT_TRUE(task->IsSucceeded());
        EXPECT_EQ(task->Result().texture, nullptr);
        EXPECT_TRUE(task->Result().error.empty());
    }
    EXPECT_EQ(Decoder().DecodedCount(), 1);
    EXPECT_EQ(Decoder().PendingCount(), 0) << "a dropped decode is no longer pending";
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(TextureDecoderTest, ALoopDestroyedWithDecodesQueuedCompletesTheirTasks) {
    std::vector<Task<DecodedTexture>> tasks;
    for (int i = 0; i < 8; ++i) tasks.push_back(Decoder().Decode(Jpeg(1024, 1024), "queued", {}));
    frames.reset();
    for (const Task<DecodedTexture>& task : tasks) {
        ASSERT_TRUE(task.IsSucceeded());
        EXPECT_TRUE(task.Result().error.empty());
    }
}

}  // namespace
