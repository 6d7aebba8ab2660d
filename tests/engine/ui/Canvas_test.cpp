// Canvases: the scaler's width / height match, root canvases fitted to the screen, sorting
// order inheritance, and the once-per-frame geometry rebuild of dirty graphics.

#include <gtest/gtest.h>

#include <cmath>

#include "UiScene.h"
#include "engine/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/ScrollRect.h"
#include "support/AllocationCounter.h"

using namespace UiTests;

namespace {

class CountingGraphic : public Graphic {
public:
    int rebuilds = 0;

protected:
    void FillMesh(GraphicMesh&) override { ++rebuilds; }
};

}  // namespace

TEST(CanvasScaler, MatchBlendsWidthAndHeightInLogSpace) {
    struct Case {
        Vector2 screen;
        float match;
        float scale;
    };
    const Case cases[] = {
        {{800, 600}, 0.3f, 1.0f},    {{1600, 1200}, 0.0f, 2.0f}, {{1600, 1200}, 1.0f, 2.0f},
        {{1600, 600}, 0.0f, 2.0f},   {{1600, 600}, 1.0f, 1.0f},  {{1600, 600}, 0.5f, std::sqrt(2.0f)},
        {{400, 1200}, 0.0f, 0.5f},   {{400, 1200}, 1.0f, 2.0f},  {{400, 1200}, 0.5f, 1.0f},
        {{400, 1200}, 7.0f, 2.0f},  // the match is clamped to 1
    };
    UiScene ui;
    auto& scaler = ui.canvasObject->AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({800, 600});
    for (const Case& c : cases) {
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.scale, 1e-5f) << c.screen.x << "x" << c.screen.y << " @" << c.match;
    }

    LogCapture log;
    scaler.SetReferenceResolution({0, 600});
    EXPECT_EQ(scaler.ReferenceResolution(), (Vector2{800, 600}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST(Canvas, RootCanvasCoversTheScreenInCanvasUnits) {
    UiScene ui({1600, 600});
    auto& scaler = ui.canvasObject->AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({800, 600});
    scaler.SetMatchWidthOrHeight(0.5f);
    ui.frames.Step();
    const float scale = std::sqrt(2.0f);
    EXPECT_NEAR(ui.canvas->ScaleFactor(), scale, 1e-5f);
    EXPECT_NEAR(RectSize(*ui.canvasObject).x, 1600 / scale, 1e-3f);
    EXPECT_NEAR(RectSize(*ui.canvasObject).y, 600 / scale, 1e-3f);
    const Rect screen = WorldRect(*ui.canvasObject);
    EXPECT_NEAR(screen.x, 0, 1e-3f);
    EXPECT_NEAR(screen.YMax(), 600, 1e-3f);

    // The screen changes: the next frame follows it.
    ui.frames.loop.Ui().SetScreenProvider([] { return ScreenMetrics{{800, 600}, 160}; });
    ui.frames.Step();
    EXPECT_NEAR(ui.canvas->ScaleFactor(), 1.0f, 1e-5f);
    EXPECT_NEAR(RectSize(*ui.canvasObject).x, 800, 1e-3f);
}

TEST(Canvas, NestedCanvasKeepsItsParentsOrderUnlessItOverrides) {
    UiScene ui;
    ui.canvas->SetSortingOrder(3);
    SceneObject& nested = ui.canvasObject->CreateChild("Nested");
    auto& inner = nested.AddComponent<Canvas>();
    inner.SetSortingOrder(9);
    EXPECT_FALSE(inner.IsRootCanvas());
    EXPECT_EQ(&inner.RootCanvas(), ui.canvas);
    EXPECT_EQ(inner.EffectiveSortingOrder(), 3);
    inner.SetOverrideSorting(true);
    EXPECT_EQ(inner.EffectiveSortingOrder(), 9);
}

TEST(Graphic, DirtyGraphicsRebuildOnceBeforeTheNextDrawing) {
    UiScene ui;
    auto& graphic = ui.Box("Box", {0, 0, 10, 10}, false).AddComponent<CountingGraphic>();
    ui.frames.Step();
    EXPECT_EQ(graphic.rebuilds, 1);  // enabled: built once

    graphic.SetColor(Color::Red());
    graphic.SetColor(Color::Blue());
    graphic.SetTintColor({1, 1, 1, 0.5f});
    EXPECT_TRUE(graphic.IsGeometryDirty());
    ui.frames.Step();
    EXPECT_EQ(graphic.rebuilds, 2);
    EXPECT_FALSE(graphic.IsGeometryDirty());
    ui.frames.Step(3);
    EXPECT_EQ(graphic.rebuilds, 2);

    // Disabled while dirty: rebuilt when it comes back.
    graphic.SetColor(Color::Green());
    graphic.SetEnabled(false);
    ui.frames.Step();
    EXPECT_EQ(graphic.rebuilds, 2);
    graphic.SetEnabled(true);
    ui.frames.Step();
    EXPECT_EQ(graphic.rebuilds, 3);
}

TEST(Graphic, DrawColorCombinesTintAndNestedGroupAlpha) {
    UiScene ui;
    SceneObject& outer = ui.Box("Outer", {0, 0, 100, 100}, false);
    SceneObject& inner = ui.Box("Inner", outer, {0, 0, 50, 50}, false);
    auto& graphic = *ui.Box("Leaf", inner, {0, 0, 10, 10}).GetComponent<Graphic>();
    graphic.SetColor({1, 0.5f, 1, 0.8f});
    graphic.SetTintColor({0.5f, 1, 1, 1});
    outer.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    auto& innerGroup = inner.AddComponent<CanvasGroup>();
    innerGroup.SetAlpha(0.5f);
    const Color color = graphic.DrawColor();
    EXPECT_FLOAT_EQ(color.r, 0.5f);
    EXPECT_FLOAT_EQ(color.g, 0.5f);
    EXPECT_FLOAT_EQ(color.a, 0.8f * 0.25f);
    innerGroup.SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(graphic.DrawColor().a, 0.8f * 0.5f);
}

TEST(UiSystem, AnIdleFrameAllocatesNothing) {
    if (!TestSupport::ScopedAllocationCounter::IsSupported()) GTEST_SKIP() << "allocation hooks need the sanitizer build";
    UiScene ui;
    ui.canvasObject->AddComponent<CanvasScaler>();
    SceneObject& viewport = ui.Box("Viewport", {0, 0, 400, 400});
    SceneObject& content = viewport.CreateChild("Content");
    content.AddComponent<VerticalLayoutGroup>();
    for (int i = 0; i < 5; ++i) ui.Box("Row", content, {0, 0, 100, 100});
    viewport.AddComponent<ScrollRect>().SetContent(&content);
    ui.frames.Step(3);

    TestSupport::ScopedAllocationCounter allocations;
    ui.frames.Step(10);
    EXPECT_EQ(allocations.Count(), 0u);
}
