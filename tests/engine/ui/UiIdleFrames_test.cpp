// Idle frames of a small UI scene on the offscreen GL device: once the scene settles, a frame
// that would draw what the last presented frame drew is left out (no draw call, no swap, no
// allocation), and any change draws the very next frame. Frames drawn again and again leave the
// device's GL objects and the process heap as they were: nothing a frame makes, in our code or
// in the driver, is kept.

#include <SDL.h>

#include <algorithm>

#include "UiDrawFixture.h"
#include "engine/render/PresentSurface.h"
#include "engine/render/RenderTexture.h"
#include "engine/sdl/SdlEventPump.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/UiTweens.h"
#include "support/AllocationCounter.h"

using namespace UiTests;

namespace {

constexpr int WarmUpFrames = 10;
constexpr int IdleFrames = 200;
// What an idle run may gain on the heap: allocator and driver bookkeeping that settles, plus the
// one frame the driver may still hold in flight when the heap is read (a few hundred KB on a
// busy machine); far below what keeping each frame's draws would add (about 50 MB here).
constexpr size_t HeapGrowthAllowance = 1024 * 1024;

// A point of the button image that no text covers.
constexpr int ButtonPixelX = 20;
constexpr int ButtonPixelY = 12;

class UiIdleFramesTest : public UiDrawTest {
protected:
    // Images (one a button), a clipped panel and texts: the quads, the glyph atlas and a
    // scissored draw.
    void BuildScene() {
        texture = SolidTexture({255, 255, 255, 255});
        image = &AddImage({10, 10, 180, 60}, Color::Blue(), Sprite::FromTexture(texture));
        image->GameObject().AddComponent<UI::Button>();
        UI::Image& panel = AddImage({10, 80, 180, 110}, Color(0.2f, 0.6f, 0.5f, 0.8f));
        panel.GameObject().AddComponent<UI::RectMask2D>();
        AddText(panel.GameObject(), {5, 5, 300, 40}, "A line wider than its panel", 24);
        label = &AddText(*ui.canvasObject, {15, 20, 170, 40}, "Every colour", 20, Color::Black());
    }

    const GlRenderDevice& Device() const { return *window->Device(); }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) ui.frames.Step();
    }
    // Frames drawn even though nothing changes, as a scene that moves all the time draws them.
    void StepDrawn(int frames) {
        for (int i = 0; i < frames; ++i) {
            window->Device()->RedrawNextFrame();
            ui.frames.Step();
        }
    }

    void SendWindowEvent(Uint8 kind, int data1 = 0, int data2 = 0) {
        SDL_WindowEvent event{};
        event.type = SDL_WINDOWEVENT;
        event.windowID = window->Id();
        event.event = kind;
        event.data1 = data1;
        event.data2 = data2;
        window->HandleWindowEvent(event);
    }

    std::shared_ptr<Texture2D> texture;
    UI::Image* image = nullptr;
    Text* label = nullptr;
};

TEST_F(UiIdleFramesTest, IdleFramesKeepTheLiveGlObjectsAndTheHeapAsTheyWere) {
    UI_REQUIRE_GL();
    BuildScene();
    Step(WarmUpFrames);
    ASSERT_GT(ui.frames.loop.UiRendering().LastDrawCalls(), 0);
    const GlObjectCounts before = Device().LiveObjects();
    const std::optional<size_t> heapBefore = TestSupport::HeapBytesInUse();

    const uint64_t presentedBefore = Device().PresentedFrames();
    StepDrawn(IdleFrames);
    ASSERT_EQ(Device().PresentedFrames(), presentedBefore + IdleFrames);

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

enum class Change {
    Colour,
    Move,
    Text,
    Tween,
    Press,
    TextureUpload,
    Resize,
    Exposure,
    BackToTheForeground,
    UndoneBeforeTheFrame
};

// A change made between frames, and how many frames it draws before the scene is idle again.
struct IdleChange {
    const char* what;
    Change change;
    int framesDrawn;

    friend void PrintTo(const IdleChange& change, std::ostream* out) { *out << change.what; }
};

class UiIdleChangeTest : public UiIdleFramesTest, public ::testing::WithParamInterface<IdleChange> {
protected:
    void Make(Change change) {
        switch (change) {
            case Change::Colour: image->SetColor(Color::Green()); break;
            case Change::Move: image->GameObject().GetRectTransform().anchoredPosition.x += 5; break;
            case Change::Text: label->SetText("Every colour!"); break;
            case Change::Tween: Tweens::ColorTo(*image, Color::Red(), 3 * TestSupport::SteppedLoop::FrameSeconds); break;
            case Change::Press: ui.Press({float(ButtonPixelX), float(ButtonPixelY)}); break;
            case Change::TextureUpload:
                texture->SetPixels32(std::vector<Color32>(16, Color32{255, 0, 0, 255}));
                texture->Apply();
                break;
            case Change::Resize: SendWindowEvent(SDL_WINDOWEVENT_RESIZED, 300, 300); break;
            case Change::Exposure: SendWindowEvent(SDL_WINDOWEVENT_EXPOSED); break;
            case Change::BackToTheForeground: {
                pump = std::make_unique<SdlEventPump>(ui.frames.loop);
                SDL_Event event{};
                event.type = SDL_APP_DIDENTERFOREGROUND;
                ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
                break;
            }
            case Change::UndoneBeforeTheFrame:
                image->SetColor(Color::Green());
                image->SetColor(Color::Blue());
                break;
        }
    }

    std::unique_ptr<SdlEventPump> pump;  // feeds the loop from SDL's queue once made
};

constexpr int SettleFrames = 3;
constexpr int LeftOutFrames = 5;

TEST_P(UiIdleChangeTest, IdleFramesAreLeftOutAndAChangeDrawsTheNextFrame) {
    UI_REQUIRE_GL();
    BuildScene();
    Step(SettleFrames);
    const GlRenderDevice& device = Device();
    uint64_t draws = device.DrawCount();
    uint64_t presented = device.PresentedFrames();
    const uint64_t skipped = device.SkippedFrames();
    {
        const bool counting = TestSupport::ScopedAllocationCounter::IsSupported();
        TestSupport::ScopedAllocationCounter allocations;
        Step(LeftOutFrames);
        if (counting) {
            EXPECT_EQ(allocations.Count(), 0u) << "allocations in idle frames";
        }
    }
    ASSERT_EQ(device.DrawCount(), draws) << "draw calls in idle frames";
    ASSERT_EQ(device.PresentedFrames(), presented);
    ASSERT_EQ(device.SkippedFrames(), skipped + LeftOutFrames);

    Make(GetParam().change);
    for (int frame = 0; frame < GetParam().framesDrawn + LeftOutFrames; ++frame) {
        Step(1);
        const bool drawn = frame < GetParam().framesDrawn;
        EXPECT_EQ(device.PresentedFrames(), presented + (drawn ? 1 : 0)) << "frame " << frame << " after the change";
        if (drawn) {
            EXPECT_GT(device.DrawCount(), draws) << "frame " << frame << " after the change";
        } else {
            EXPECT_EQ(device.DrawCount(), draws) << "frame " << frame << " after the change";
        }
        presented = device.PresentedFrames();
        draws = device.DrawCount();
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, UiIdleChangeTest,
                         ::testing::Values(IdleChange{"AColour", Change::Colour, 1},
                                           IdleChange{"AMove", Change::Move, 1},
                                           IdleChange{"AText", Change::Text, 1},
                                           IdleChange{"ATweenOfThreeFrames", Change::Tween, 3},
                                           IdleChange{"APressOnTheButton", Change::Press, 1},
                                           IdleChange{"ATextureUpload", Change::TextureUpload, 1},
                                           IdleChange{"AResize", Change::Resize, 1},
                                           IdleChange{"AnExposure", Change::Exposure, 1},
                                           IdleChange{"BackToTheForeground", Change::BackToTheForeground, 1},
                                           IdleChange{"AChangeUndoneBeforeTheFrame", Change::UndoneBeforeTheFrame, 0}),
                         [](const ::testing::TestParamInfo<IdleChange>& info) { return std::string(info.param.what); });

// The screen framebuffer keeps the last presented picture through the frames left out, so a
// screenshot taken after them is the picture a frame drawn anew makes.
TEST_F(UiIdleFramesTest, AScreenshotAfterIdleFramesShowsTheLastChange) {
    UI_REQUIRE_GL();
    BuildScene();
    Step(SettleFrames);
    image->SetColor(Color::Green());
    Step(1 + LeftOutFrames);
    ASSERT_GE(Device().SkippedFrames(), static_cast<uint64_t>(LeftOutFrames));

    const Engine::Image shot = CaptureScreenImage();
    ASSERT_FALSE(shot.IsEmpty());
    EXPECT_EQ(shot.GetPixel32(ButtonPixelX, ButtonPixelY), (Color32{0, 255, 0, 255}));
    window->Device()->RedrawNextFrame();
    const Engine::Image redrawn = Draw();
    ASSERT_EQ(redrawn.Width(), shot.Width());
    EXPECT_TRUE(std::equal(shot.Data(), shot.Data() + shot.SizeBytes(), redrawn.Data()))
        << "the screenshot differs from the picture drawn anew";
}

// What the window shows is swapped only when a frame is drawn.
class CountingSurface final : public IPresentSurface {
public:
    explicit CountingSurface(int side) : _side(side) {}
    int DrawableWidth() const override { return _side; }
    int DrawableHeight() const override { return _side; }
    bool IsHeadless() const override { return false; }
    void SwapBuffers() override { ++swaps; }

    int swaps = 0;

private:
    int _side;
};

TEST_F(UiIdleFramesTest, AShownWindowIsSwappedOnlyWhenAFrameIsDrawn) {
    UI_REQUIRE_GL();
    CountingSurface surface(static_cast<int>(DefaultScreen.x));
    // On the window's GL context, presenting to the counting surface.
    std::shared_ptr<GlRenderDevice> device =
        GlRenderDevice::Create(&surface, static_cast<int>(DefaultScreen.x), static_cast<int>(DefaultScreen.y));
    ASSERT_TRUE(device);
    ui.frames.loop.Render().SetDevice(device);
    BuildScene();
    Step(SettleFrames);
    const int swaps = surface.swaps;
    EXPECT_GE(swaps, 1);

    Step(LeftOutFrames);
    EXPECT_EQ(surface.swaps, swaps);
    image->SetColor(Color::Green());
    Step(LeftOutFrames);
    EXPECT_EQ(surface.swaps, swaps + 1);

    ui.frames.loop.Render().SetDevice(nullptr);
    device->Shutdown();
}

}  // namespace
