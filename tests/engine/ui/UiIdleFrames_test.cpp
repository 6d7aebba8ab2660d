// Idle frames of a small UI scene on the offscreen GL device leave the device's GL objects and
// the process heap as they were: nothing the frame makes, in our code or in the driver, is kept.

#include "UiDrawFixture.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Clipping.h"
#include "support/AllocationCounter.h"

using namespace UiTests;

namespace {

constexpr int WarmUpFrames = 10;
constexpr int IdleFrames = 200;
// What an idle run may gain on the heap: allocator and driver bookkeeping that settles, plus the
// one frame the driver may still hold in flight when the heap is read (a few hundred KB on a
// busy machine); far below what keeping each frame's draws would add (about 50 MB here).
constexpr size_t HeapGrowthAllowance = 1024 * 1024;

class UiIdleFramesTest : public UiDrawTest {
protected:
    // Images, a clipped panel and texts: the quads, the glyph atlas and a scissored draw.
    void BuildScene() {
        AddImage({10, 10, 180, 60}, Color::Blue(), Sprite::FromTexture(SolidTexture({255, 255, 255, 255})));
        UI::Image& panel = AddImage({10, 80, 180, 110}, Color(0.2f, 0.6f, 0.5f, 0.8f));
        panel.GameObject().AddComponent<UI::RectMask2D>();
        AddText(panel.GameObject(), {5, 5, 300, 40}, "A line wider than its panel", 24);
        AddText(*ui.canvasObject, {15, 20, 170, 40}, "Every colour", 20, Color::Black());
    }

    const GlRenderDevice& Device() const { return *window->Device(); }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) ui.frames.Step();
    }
};

TEST_F(UiIdleFramesTest, IdleFramesKeepTheLiveGlObjectsAndTheHeapAsTheyWere) {
    UI_REQUIRE_GL();
    BuildScene();
    Step(WarmUpFrames);
    ASSERT_GT(ui.frames.loop.UiRendering().LastDrawCalls(), 0);
    const GlObjectCounts before = Device().LiveObjects();
    const std::optional<size_t> heapBefore = TestSupport::HeapBytesInUse();

    Step(IdleFrames);

    const std::optional<size_t> heapAfter = TestSupport::HeapBytesInUse();
    const GlObjectCounts after = Device().LiveObjects();
    EXPECT_EQ(after.textures, before.textures);
    EXPECT_EQ(after.framebuffers, before.framebuffers);
    EXPECT_EQ(after.programs, before.programs);
    EXPECT_EQ(after.shaders, before.shaders);
    EXPECT_EQ(after.buffers, before.buffers);
    EXPECT_EQ(after.vertexArrays, before.vertexArrays);
    EXPECT_EQ(after.syncs, before.syncs);
    if (!heapBefore || !heapAfter) GTEST_SKIP() << "the heap in use is measured in the sanitizer build only";
    const size_t growth = *heapAfter > *heapBefore ? *heapAfter - *heapBefore : 0;
    EXPECT_LT(growth, HeapGrowthAllowance) << "bytes kept over " << IdleFrames << " idle frames";
}

// The counts the guard above relies on follow what is made and destroyed.
TEST_F(UiIdleFramesTest, TheLiveGlObjectCountsFollowWhatIsMadeAndDestroyed) {
    UI_REQUIRE_GL();
    Step(1);
    const GlObjectCounts start = Device().LiveObjects();
    EXPECT_EQ(start.buffers, 2);
    EXPECT_EQ(start.vertexArrays, 1);
    EXPECT_GE(start.framebuffers, 1) << "the screen framebuffer";
    EXPECT_LE(start.syncs, 1) << "at most one frame in flight";
    EXPECT_EQ(start.shaders, 0) << "shaders are deleted once linked";

    auto target = std::make_shared<Engine::RenderTexture>(16, 16, "target");
    ASSERT_TRUE(target->Create());
    EXPECT_EQ(Device().LiveObjects().textures, start.textures + 1);
    EXPECT_EQ(Device().LiveObjects().framebuffers, start.framebuffers + 1);
    target.reset();
    EXPECT_EQ(Device().LiveObjects().textures, start.textures);
    EXPECT_EQ(Device().LiveObjects().framebuffers, start.framebuffers);

    window->Device()->Shutdown();
    EXPECT_EQ(Device().LiveObjects().Total(), 0);
}

}  // namespace
