// The UI's drawing logic on the null device: meshes, batching into draw calls, text sizes for
// layouts, input reaching widgets, UI tweens and the allocation-free idle frame.

#include <algorithm>
#include <functional>

#include "RecordingDevice.h"
#include "UiDrawFixture.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "support/AllocationCounter.h"

using namespace UiTests;

namespace {

// The bounds are in the graphic's local space, measured from its pivot, so they don't show where
// it sits on the canvas. A mesh without vertices leaves the start values in place and gives a
// negative size, so an empty mesh has to be tested through its vertex list instead.
Rect MeshBounds(const Graphic& graphic) {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const Vertex& v : graphic.Mesh().vertices) {
        minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace

TEST_F(UiDrawTest, GraphicsSharingATextureAndClipDrawInOneCall) {
    auto sprite = Sprite::FromTexture(SolidTexture({255, 255, 255, 255}));
    // The images are 30 wide on a grid of 20, so neighbours overlap. That doesn't break the batch,
    // because graphics in the same call still draw in order.
    for (int i = 0; i < 50; ++i) AddImage({static_cast<float>(i % 10) * 20, static_cast<float>(i / 10) * 20, 30, 30}, Color::Red(), sprite);
    ui.frames.Step();
    EXPECT_EQ(DrawCalls(), 1);

    // A clip rectangle on half of them splits the batch in two.
    SceneObject& clipped = ui.Box("Clipped", {0, 100, 200, 100}, false);
    clipped.AddComponent<RectMask2D>();
    // These use the same sprite as the fifty above, so the texture can't be what causes the second
    // call; the mask on their parent is.
    for (int i = 0; i < 10; ++i) AddImage(clipped, {static_cast<float>(i) * 20, 0, 20, 20}, Color::Blue(), sprite);
    ui.frames.Step();
    EXPECT_EQ(DrawCalls(), 2);
}

TEST_F(UiDrawTest, OverlapsKeepHierarchyOrderWhileSeparateRowsMerge) {
    auto sprite = Sprite::FromTexture(SolidTexture({255, 255, 255, 255}));
    // Ten rows of a background with a label on it: all backgrounds, then all labels.
    for (int row = 0; row < 10; ++row) {
        // Rows are 20 apart and 18 tall, so no label touches another row's background. Only that
        // gap allows all ten backgrounds to be drawn before the first label without changing the
        // picture.
        const float y = static_cast<float>(row) * 20;
        AddImage({0, y, 200, 18}, Color(0.5f, 0.5f, 0.5f, 1.0f), sprite);
        AddText(*ui.canvasObject, {10, y, 180, 18}, "Row", 12);
    }
    ui.frames.Step();
    EXPECT_EQ(DrawCalls(), 2);

    // An image drawn over a label must come after it: a third call.
    AddImage({0, 0, 50, 18}, Color::Red(), sprite);
    // The new image shares the backgrounds' sprite, but joining their call would put it under the
    // first row's label, which starts at x = 10 and so lies partly beneath it.
    ui.frames.Step();
    EXPECT_EQ(DrawCalls(), 3);
}

TEST_F(UiDrawTest, AMaterialOverrideDrawsSeparatelyAndTheDefaultIsUnlit) {
    auto sprite = Sprite::FromTexture(SolidTexture({255, 255, 255, 255}));
    UI::Image& first = AddImage({0, 0, 10, 10}, Color::White(), sprite);
    AddImage({20, 0, 10, 10}, Color::White(), sprite);
    ui.frames.Step();
    ASSERT_NE(first.Material(), nullptr);
    EXPECT_EQ(first.Material()->GetShader(), Shader::Find("Shaders/Unlit"));
    EXPECT_EQ(DrawCalls(), 1);

    // The copy has the same shader and values as the default, so the split into two calls comes
    // from its being a different material object. The second image stays on the default.
    auto custom = std::make_shared<Engine::Material>(*first.Material());
    first.SetMaterial(custom);
    ui.frames.Step();
    EXPECT_EQ(first.Material(), custom.get());
    EXPECT_EQ(DrawCalls(), 2);
}

TEST_F(UiDrawTest, OnlyOpaqueUntexturedGraphicsOfTheDefaultMaterialDrawUnblended) {
    // This device keeps a record of each draw's blend mode, which the draw call count used by the
    // other tests can't show.
    auto device = std::make_shared<RecordingDevice>(200, 200);
    ui.frames.loop.Render().SetDevice(device);
    // Every pixel of this texture is opaque, and the sprite case is still expected to blend:
    // having a texture decides it, not what the texture contains.
    auto sprite = Sprite::FromTexture(SolidTexture({255, 255, 255, 255}));
    auto tinted = std::make_shared<Engine::Material>(Shader::Find("Shaders/Unlit"));
    // The half alpha sits in the material while the image itself is opaque red, so looking at the
    // graphic's colour alone would wrongly choose the unblended path.
    tinted->SetColor("_Color", Color(1.0f, 1.0f, 1.0f, 0.5f));
    const Rect rect{0, 0, 50, 50};
    struct Case {
        const char* name;
        std::function<void(SceneObject& parent)> make;
        BlendMode blend;
    };
    const Case cases[] = {
        {"opaque colour", [&](SceneObject& parent) { AddImage(parent, rect, Color::Red()); }, BlendMode::Opaque},
        {"translucent colour", [&](SceneObject& parent) { AddImage(parent, rect, Color(1.0f, 0.0f, 0.0f, 0.5f)); },
         BlendMode::Alpha},
        {"under a fading group",
         [&](SceneObject& parent) {
             // The alpha is barely below one, so even the slightest fade inherited from a group
             // has to switch blending on.
             parent.AddComponent<CanvasGroup>().SetAlpha(0.99f);
             AddImage(parent, rect, Color::Red());
         },
         BlendMode::Alpha},
        {"a sprite's texture", [&](SceneObject& parent) { AddImage(parent, rect, Color::Red(), sprite); },
         BlendMode::Alpha},
        {"a material of its own",
         [&](SceneObject& parent) { AddImage(parent, rect, Color::Red()).SetMaterial(tinted); }, BlendMode::Alpha},
    };
    for (const Case& c : cases) {
        // Each case gets a parent of its own, destroyed at the end of the round, so that the next
        // frame holds just the one graphic under test.
        SceneObject& parent = ui.Box("Case", {0, 0, 200, 200}, false);
        c.make(parent);
        ui.frames.Step();
        // Taking the draws also has to clear them: without that the second case would find two.
        const RecordedFrame draws = device->TakeDraws();
        ASSERT_EQ(draws.size(), 1u) << c.name;
        EXPECT_EQ(draws[0].blend, c.blend) << c.name;
        Engine::DestroyImmediate(parent);
    }
}

TEST_F(UiDrawTest, AMeshFollowsItsRectSizeAndFillSettings) {
    UI::Image& image = AddImage({0, 0, 100, 50}, Color::White());
    ui.frames.Step();
    EXPECT_EQ(MeshBounds(image), (Rect{0, 0, 100, 50}));

    // The size is written straight into the transform, so the image gets no call that could tell
    // it. The frame itself has to notice that the size differs from the one the mesh was made for.
    image.GameObject().GetRectTransform().sizeDelta = {60, 40};  // nothing marked dirty
    ui.frames.Step();
    EXPECT_EQ(MeshBounds(image), (Rect{0, 0, 60, 40}));

    // The origin is a plain number because its meaning depends on the method: the radial one reads
    // it as a RadialOrigin, the others as a FillOrigin. The loop below picks the matching setter.
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        Rect bounds;
    };
    // The bounds are for the 60 x 40 size set above. A quarter filled from the right is 60 * 0.25
    // = 15 wide and starts at 45; half filled from the top covers 20 to 40; a quarter turn
    // clockwise from the top covers the top-right quadrant.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.5f, {0, 0, 30, 40}},
        {FillMethod::Horizontal, 1, 0.25f, {45, 0, 15, 40}},
        {FillMethod::Vertical, 1, 0.5f, {0, 20, 60, 20}},
        {FillMethod::Radial360, static_cast<int>(RadialOrigin::Top), 0.25f, {30, 20, 30, 20}},  // clockwise from the top
        {FillMethod::Radial360, static_cast<int>(RadialOrigin::Bottom), 1.0f, {0, 0, 60, 40}},
    };
    image.SetType(ImageType::Filled);
    for (const Case& c : cases) {
        image.SetFillMethod(c.method);
        if (c.method == FillMethod::Radial360) {
            image.SetRadialOrigin(static_cast<RadialOrigin>(c.origin));
        } else {
            image.SetFillOrigin(static_cast<FillOrigin>(c.origin));
        }
        image.SetFillAmount(c.amount);
        ui.frames.Step();
        const Rect bounds = MeshBounds(image);
        EXPECT_NEAR(bounds.x, c.bounds.x, 1e-3f) << static_cast<int>(c.method) << " " << c.amount;
        EXPECT_NEAR(bounds.y, c.bounds.y, 1e-3f) << static_cast<int>(c.method) << " " << c.amount;
        EXPECT_NEAR(bounds.width, c.bounds.width, 1e-3f) << static_cast<int>(c.method) << " " << c.amount;
        EXPECT_NEAR(bounds.height, c.bounds.height, 1e-3f) << static_cast<int>(c.method) << " " << c.amount;
    }
    image.SetFillAmount(0.0f);
    ui.frames.Step();
    // An amount of zero must give no geometry at all, not quads without area.
    EXPECT_TRUE(image.Mesh().vertices.empty());
}

// The mesh is made around the pivot: a new pivot alone (the same size) makes it again.
TEST_F(UiDrawTest, AMeshFollowsItsPivot) {
    UI::Image& image = AddImage({0, 0, 100, 50}, Color::White());
    ui.frames.Step();
    image.GameObject().GetRectTransform().pivot = {0.5f, 1.0f};  // nothing marked dirty
    ui.frames.Step();
    // With the pivot at the middle of the top edge, the mesh runs from -50 to 50 across and from
    // -50 to 0 up. A check on the size alone would miss this change.
    EXPECT_EQ(MeshBounds(image), (Rect{-50, -50, 100, 50}));
}

TEST_F(UiDrawTest, TextPreferredSizesFeedAVerticalLayout) {
    SceneObject& column = ui.Box("Column", {0, 0, 120, 200}, false);
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    group.SetChildControlHeight(true);
    group.SetChildControlWidth(true);
    // Without this the children could be stretched to share the column's 200, and their heights
    // would no longer equal the preferred ones compared below.
    group.SetChildForceExpandHeight(false);
    // The 10 x 10 rects are only placeholders, since the group controls both width and height.
    Text& title = AddText(column, {0, 0, 10, 10}, "Title", 30);
    Text& body = AddText(column, {0, 0, 10, 10}, "a longer body text that wraps over several lines", 14);
    body.SetWrap(true);
    ui.frames.Step();

    const float titleHeight = RectSize(title.GameObject()).y;
    const float bodyHeight = RectSize(body.GameObject()).y;
    // The preferred height depends on the width, because text wraps. It is asked for at 120, the
    // width the column hands its children.
    EXPECT_FLOAT_EQ(titleHeight, title.PreferredHeightForWidth(120));
    EXPECT_FLOAT_EQ(bodyHeight, body.PreferredHeightForWidth(120));
    EXPECT_GT(bodyHeight, 2 * body.Layout().lineHeight);  // wrapped at the column's width
    EXPECT_GT(title.PreferredWidth(), 0.0f);

    // New text re-lays the column out.
    body.SetText("short");
    ui.frames.Step();
    EXPECT_LT(RectSize(body.GameObject()).y, bodyHeight);
}

TEST_F(UiDrawTest, TouchesFromTheInputServiceClickAButton) {
    ScriptedInputSource source;
    // The loop keeps a pointer to this local source and outlives the test body, so the source must
    // be taken out again before the end.
    ui.frames.loop.UserInput().SetSource(&source);
    auto& button = ui.Box("Button", {50, 50, 100, 40}).AddComponent<Button>();
    int clicks = 0;
    button.OnClick().AddListener([&] { ++clicks; });

    // NextFrame ends one scripted frame, so press and release arrive in separate frames, as with a
    // real finger. The script covers four frames and the five steps below play it to the end. The
    // second tap misses the button, which starts at (50, 50), so the count stays at one.
    source.FingerDown(7, {100, 70});
    source.NextFrame();
    source.FingerUp(7, {100, 70});
    source.NextFrame();
    source.FingerDown(8, {10, 10});  // outside
    source.NextFrame();
    source.FingerUp(8, {10, 10});
    ui.frames.Step(5);
    EXPECT_EQ(clicks, 1);
    ui.frames.loop.UserInput().SetSource(nullptr);
}

TEST_F(UiDrawTest, TweensFadeAGroupAndColourAGraphic) {
    SceneObject& panel = ui.Box("Panel", {0, 0, 100, 100}, false);
    auto& group = panel.AddComponent<CanvasGroup>();
    UI::Image& image = AddImage(panel, {0, 0, 10, 10}, Color::White());
    Tweens::Fade(group, 0.0f, 1.0).SetEase(Ease::Linear);
    Tweens::ColorTo(image, Color::Red(), 1.0);
    // Thirty frames of a sixtieth are half of the one-second fade, and with linear easing the
    // alpha is then about 0.5. The tolerance of 0.05 leaves room for a tween that starts a frame
    // early or late.
    ui.frames.Step(30, 1.0 / 60);
    EXPECT_NEAR(group.Alpha(), 0.5f, 0.05f);
    // Seventy frames in all go past the end of both tweens, so the exact comparisons below check
    // that they land on their targets without overshooting.
    ui.frames.Step(40, 1.0 / 60);
    EXPECT_EQ(group.Alpha(), 0.0f);
    EXPECT_EQ(image.GetColor(), Color::Red());
    EXPECT_EQ(DrawCalls(), 0);  // fully faded: nothing drawn
}

TEST_F(UiDrawTest, AnIdleFrameOfAScrollListAllocatesNothing) {
    if (!TestSupport::ScopedAllocationCounter::IsSupported()) GTEST_SKIP() << "allocation hooks need the sanitizer build";
    auto sprite = Sprite::FromTexture(SolidTexture({255, 255, 255, 255}));
    SceneObject& viewport = ui.Box("Viewport", {0, 0, 200, 200}, false);
    viewport.AddComponent<RectMask2D>();
    SceneObject& content = viewport.CreateChild("Content");
    content.AddComponent<VerticalLayoutGroup>();
    // Twenty rows of 30 are far taller than the 200 viewport, so clipping and scrolling take part
    // in the measured frames.
    for (int i = 0; i < 20; ++i) {
        UI::Image& row = AddImage(content, {0, 0, 200, 30}, Color(0.5f, 0.5f, 0.5f, 1.0f), sprite);
        AddText(row.GameObject(), {5, 5, 150, 20}, "Row " + std::to_string(i), 14);
    }
    viewport.AddComponent<ScrollRect>().SetContent(&content);
    // The first frames lay out the rows and build meshes and glyphs, which may allocate. They have
    // to be over before the counter is created, since it counts from there.
    ui.frames.Step(3);
    // A list that drew nothing would pass the allocation check for the wrong reason.
    ASSERT_GT(DrawCalls(), 0);

    TestSupport::ScopedAllocationCounter allocations;
    ui.frames.Step(10);
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(UiDrawTest, TextLaysOutAgainWhenItsRectChangesSize) {
    Text& text = AddText(*ui.canvasObject, {0, 0, 400, 100}, "one two three four five six", 16);
    text.SetWrap(true);
    ui.frames.Step();
    // The comparison below needs the text to start on a single line; if it didn't fit 400, more
    // lines later would prove nothing.
    ASSERT_EQ(text.Layout().lines.size(), 1u);
    const size_t quads = text.Mesh().QuadCount();

    text.GameObject().GetRectTransform().sizeDelta = {60, 100};  // nothing marked dirty
    ui.frames.Step();
    EXPECT_GT(text.Layout().lines.size(), 2u);
    EXPECT_EQ(text.Mesh().QuadCount(), quads);  // the same glyphs, on more lines
    // The line count comes from the layout, so this checks that the mesh was made again too.
    // Heights run up from the rect's bottom, with its top at 100, so the lowest vertex has to lie
    // more than two lines below that.
    float lowest = 1e9f;
    for (const Vertex& v : text.Mesh().vertices) lowest = std::min(lowest, v.position.y);
    EXPECT_LT(lowest, 100.0f - 2 * text.Layout().lineHeight);
}
