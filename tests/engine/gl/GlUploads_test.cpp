// Textures and render targets the GL device makes on its upload thread, on the SDL offscreen
// driver (EGL): they arrive in a later frame, sample what they were made of, cost the main
// thread no allocation of their size, and nothing is left behind when their user or the device
// goes first. A device without the thread makes them at once on the main thread.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../render/RenderFixture.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "support/AllocationCounter.h"

namespace RenderTests {
namespace {

using Engine::Color32;
using Engine::Image;

// Rows of one colour each, bottom to top: red, green, blue, then red again.
Image Striped(int side) {
    Image image(side, side, Engine::PixelFormat::RGBA32);
    const Color32 rows[] = {Red, Green, Blue};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) image.SetPixel32(x, y, rows[y % 3]);
    }
    return image;
}

// A device on the window's context that makes every texture on the main thread, as a device does
// whose context can't be shared: what it prepares is there at once, and draws the same.
TEST_F(GlRenderTest, WithoutAnUploadThreadPreparedTexturesAndTargetsAreMadeAtOnce) {
    using Engine::GlRenderDevice;
    const std::shared_ptr<GlRenderDevice> device =
        GlRenderDevice::Create(nullptr, ScreenSide, ScreenSide, GlRenderDevice::Uploads::OnTheMainThread);
    ASSERT_TRUE(device);
    EXPECT_FALSE(device->HasUploadThread());
    frames.loop.Render().SetDevice(device);
    constexpr int Side = 48;
    Image pixels = Striped(Side);
    const uint8_t* madeFrom = pixels.Data();
    Engine::Task<Engine::PreparedTexture> prepared =
        device->PrepareTexture(Engine::Texture2D::Description(pixels), std::move(pixels));
    ASSERT_TRUE(prepared.IsSucceeded()) << "made before it returns";
    ASSERT_NE(prepared.Result().texture, 0u);
    EXPECT_EQ(prepared.Result().pixels.Data(), madeFrom);
    const auto texture = Engine::Texture2D::FromPrepared(prepared.Result(), *device, "striped", false);
    ASSERT_NE(texture, nullptr);
    texture->SetFilter(Engine::TextureFilter::Point);

    auto target = std::make_shared<Engine::RenderTexture>(Side, Side, "copy", Engine::TextureFilter::Point,
                                                          Engine::TextureWrap::Clamp,
                                                          Engine::RenderTexture::Creation::InBackground);
    EXPECT_TRUE(target->IsPrepared());
    Engine::Graphics::Blit(*texture, target);
    EXPECT_EQ(ReadTarget(target), Striped(Side));

    const Engine::GlObjectCounts made = device->LiveObjects();
    target.reset();
    texture->Destroy();
    EXPECT_EQ(device->LiveObjects().textures, made.textures - 2);
    EXPECT_EQ(device->LiveObjects().framebuffers, made.framebuffers - 1);
    frames.loop.Render().SetDevice(nullptr);
    device->Shutdown();
}

class GlUploadsTest : public GlRenderTest {
protected:
    void SetUp() override {
        GlRenderTest::SetUp();
        if (IsSkipped()) return;
        if (!window->Device()->HasUploadThread()) GTEST_SKIP() << "the GL context has no upload thread";
    }
    Engine::GlRenderDevice& Device() { return *window->Device(); }
};

TEST_F(GlUploadsTest, APreparedTextureArrivesLaterWithItsPixelsAndCostsTheMainThreadNoAllocationOfItsSize) {
    constexpr int Side = 512;
    Image pixels = Striped(Side);
    const uint8_t* madeFrom = pixels.Data();
    const int64_t texturesBefore = Device().LiveObjects().textures;
    Engine::Task<Engine::PreparedTexture> prepared;
    size_t largest = 0;
    {
        TestSupport::ScopedAllocationCounter allocations;
        prepared = Device().PrepareTexture(Engine::Texture2D::Description(pixels), std::move(pixels));
        EXPECT_FALSE(prepared.IsCompleted()) << "made on the upload thread, not at once";
        ASSERT_TRUE(frames.StepUntil([&] { return prepared.IsCompleted(); }));
        largest = allocations.LargestBytes();
    }
    ASSERT_TRUE(prepared.IsSucceeded());
    ASSERT_NE(prepared.Result().texture, 0u);
    EXPECT_EQ(prepared.Result().pixels.Data(), madeFrom) << "the pixels come back without a copy";
    EXPECT_EQ(Device().LiveObjects().textures, texturesBefore + 1);
    if (TestSupport::ScopedAllocationCounter::IsSupported()) {
        EXPECT_LT(largest, static_cast<size_t>(Side) * Side * 4);
    }

    const auto texture = Engine::Texture2D::FromPrepared(prepared.Result(), Device(), "striped", false);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->CurrentDeviceTexture(), prepared.Result().texture);
    EXPECT_FALSE(texture->IsReadable());
    EXPECT_TRUE(texture->Pixels().IsEmpty());
    texture->SetFilter(Engine::TextureFilter::Point);
    auto target = std::make_shared<Engine::RenderTexture>(Side, Side, "copy", Engine::TextureFilter::Point);
    Engine::Graphics::Blit(*texture, target);
    const Image copied = ReadTarget(target);
    EXPECT_EQ(copied, Striped(Side));
}

TEST_F(GlUploadsTest, APreparedRenderTargetArrivesLaterClearedAndDrawable) {
    Engine::Task<Engine::RenderTargetId> prepared =
        Device().PrepareRenderTarget(64, 32, Engine::TextureFilter::Point, Engine::TextureWrap::Clamp);
    EXPECT_FALSE(prepared.IsCompleted());
    ASSERT_TRUE(frames.StepUntil([&] { return prepared.IsCompleted(); }));
    const Engine::RenderTargetId id = prepared.Result();
    ASSERT_NE(id, 0u);
    EXPECT_EQ(Device().RenderTargetSize(id).width, 64);
    EXPECT_EQ(Device().RenderTargetSize(id).height, 32);
    Device().BindRenderTarget(id);
    Image read(64, 32, Engine::PixelFormat::RGBA32);
    read.Fill(Red);
    ASSERT_TRUE(Device().ReadPixels({0, 0, 64, 32}, read, 0, 0));
    EXPECT_EQ(read.GetPixel32(0, 0), Transparent);
    EXPECT_EQ(read.GetPixel32(63, 31), Transparent);
    Device().Clear(Engine::Color::FromColor32(Green));
    ASSERT_TRUE(Device().ReadPixels({0, 0, 64, 32}, read, 0, 0));
    EXPECT_EQ(read.GetPixel32(10, 10), Green);
    Device().BindRenderTarget(Engine::ScreenTarget);
    Device().DestroyRenderTarget(id);
}

// A render texture made in the background and used before its target arrived makes one at once;
// the late one is destroyed when it comes, and so is one whose texture went before it.
TEST_F(GlUploadsTest, ABackgroundTargetNobodyTakesIsDestroyedWhenItArrives) {
    const Engine::GlObjectCounts before = Device().LiveObjects();
    using Creation = Engine::RenderTexture::Creation;
    auto used = std::make_shared<Engine::RenderTexture>(32, 32, "used", Engine::TextureFilter::Point,
                                                        Engine::TextureWrap::Clamp, Creation::InBackground);
    auto dropped = std::make_shared<Engine::RenderTexture>(32, 32, "dropped", Engine::TextureFilter::Point,
                                                           Engine::TextureWrap::Clamp, Creation::InBackground);
    auto waited = std::make_shared<Engine::RenderTexture>(32, 32, "waited", Engine::TextureFilter::Point,
                                                          Engine::TextureWrap::Clamp, Creation::InBackground);
    EXPECT_FALSE(used->IsPrepared());
    Engine::Graphics::Blit(*SolidTexture(Red, 2, 2), used);  // needed now: made at once
    EXPECT_TRUE(used->IsPrepared());
    dropped.reset();
    ASSERT_TRUE(frames.StepUntil([&] { return waited->IsPrepared(); }));
    // Every background job has arrived once the last one posted has.
    EXPECT_EQ(ReadTarget(waited).GetPixel32(5, 5), Transparent);
    EXPECT_EQ(ReadTarget(used).GetPixel32(5, 5), Red);
    EXPECT_EQ(Device().LiveObjects().framebuffers, before.framebuffers + 2);
    EXPECT_EQ(Device().LiveObjects().textures, before.textures + 2) << "the colour textures of the two targets";
}

// A texture destroyed while the frame being kept still draws it is deleted by the upload thread,
// after the commands that use it: the frame draws what it held, and the texture is gone, not
// kept, once the thread has run.
TEST_F(GlUploadsTest, ADestroyedTextureIsDeletedByTheUploadThreadAfterTheDrawsThatUseIt) {
    constexpr int Side = 32;
    const auto texture = Engine::Texture2D::FromImage(Striped(Side), "striped");
    ASSERT_NE(texture, nullptr);
    texture->SetFilter(Engine::TextureFilter::Point);
    auto target = std::make_shared<Engine::RenderTexture>(Side, Side, "copy", Engine::TextureFilter::Point);
    const Engine::DeviceTextureId id = texture->DeviceTexture(Device());
    ASSERT_TRUE(Device().IsTextureObject(id));
    const int64_t textures = Device().LiveObjects().textures;

    Device().BeginFrame();
    Engine::Graphics::Blit(*texture, target);
    texture->Destroy();
    EXPECT_EQ(Device().LiveObjects().textures, textures - 1) << "no longer the device's";
    Device().Present();
    Device().FinishDeletions();
    EXPECT_FALSE(Device().IsTextureObject(id));
    EXPECT_EQ(ReadTarget(target), Striped(Side)) << "drawn before it went";
}

// A device that shuts down with uploads in flight deletes what its thread made; their tasks end
// with no texture.
TEST_F(GlUploadsTest, ShuttingDownWithUploadsInFlightLeavesNothingMade) {
    std::vector<Engine::Task<Engine::PreparedTexture>> uploads;
    for (int i = 0; i < 4; ++i) uploads.push_back(Device().PrepareTexture(Engine::Texture2D::Description(Striped(256)), Striped(256)));
    Device().Shutdown();
    EXPECT_FALSE(Device().IsLive());
    frames.Step(3);
    for (const auto& upload : uploads) {
        ASSERT_TRUE(upload.IsSucceeded());
        EXPECT_EQ(upload.Result().texture, 0u);
        EXPECT_FALSE(upload.Result().pixels.IsEmpty()) << "the pixels are handed back all the same";
    }
}

}  // namespace
}  // namespace RenderTests
