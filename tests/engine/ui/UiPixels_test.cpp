// The UI drawn on the offscreen GL device: where graphics land, slicing, clipping, text ink and
// canvas-group alpha, checked on the screen's pixels.

#include "UiDrawFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clipping.h"

using namespace UiTests;

namespace {

constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Black{0, 0, 0, 255};

// Alpha is ignored, so a pixel counts as black by its colour alone.
bool IsBlack(Color32 pixel) { return pixel.r == 0 && pixel.g == 0 && pixel.b == 0; }

// Counts pixels with any colour inside and outside a rectangle (y-up screen pixels).
struct InkCount {
    int inside = 0;
    int outside = 0;
};
// Reads the whole screen, with the rectangle's right and top edges exclusive: x = 50 and width 60
// cover 50 to 109. It relies on a black background, and a graphic drawn in pure black would not be
// counted.
InkCount CountInk(const Engine::Image& screen, RectInt rect) {
    InkCount count;
    for (int y = 0; y < screen.Height(); ++y) {
        for (int x = 0; x < screen.Width(); ++x) {
            if (IsBlack(screen.GetPixel32(x, y))) continue;
            const bool in = x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
            ++(in ? count.inside : count.outside);
        }
    }
    return count;
}

}  // namespace

// The rect covers x 50 to 50 + 60 - 1 = 109 and y 40 to 40 + 30 - 1 = 69. The four pixels probe
// both sides of its edges, so an offset of one pixel fails.
TEST_F(UiDrawTest, AnImageFillsItsRectOnTopOfTheClearedScreen) {
    UI_REQUIRE_GL();
    AddImage({50, 40, 60, 30}, Color::Red());
    const Engine::Image screen = Draw();
    ASSERT_EQ(screen.Width(), 200);
    EXPECT_EQ(screen.GetPixel32(50, 40), Red);    // bottom-left pixel
    EXPECT_EQ(screen.GetPixel32(109, 69), Red);   // top-right pixel
    EXPECT_EQ(screen.GetPixel32(49, 50), Black);  // just left
    EXPECT_EQ(screen.GetPixel32(80, 70), Black);  // just above
    const InkCount ink = CountInk(screen, {50, 40, 60, 30});
    // All 1800 pixels must be coloured, which rules out gaps that the corner pixels would miss.
    EXPECT_EQ(ink.inside, 60 * 30);
    EXPECT_EQ(ink.outside, 0);
}

TEST_F(UiDrawTest, ASlicedImageKeepsItsCornersAndStretchesItsCentre) {
    UI_REQUIRE_GL();
    // 8 x 8: red 2-pixel corners, green edges, blue centre.
    auto texture = std::make_shared<Texture2D>(8, 8);
    std::vector<Color32> pixels(64);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool edgeX = x < 2 || x >= 6, edgeY = y < 2 || y >= 6;
            // The pattern is the same upside down and mirrored, so the test doesn't depend on
            // which row of the array is the bottom one.
            pixels[y * 8 + x] = edgeX && edgeY ? Red : (edgeX || edgeY ? Color32{0, 255, 0, 255} : Color32{0, 0, 255, 255});
        }
    }
    texture->SetPixels32(pixels);
    // Point filtering keeps the colours from blending at their borders, which the exact
    // comparisons below need.
    texture->SetFilter(TextureFilter::Point);
    texture->Apply();
    // The border of 2 on each side matches the red corners, so slicing cuts exactly where the
    // colours change.
    auto sprite = std::make_shared<Sprite>(texture, Rect{0, 0, 8, 8}, Vector2{0.5f, 0.5f}, 100.0f, Vector4{2, 2, 2, 2});

    UI::Image& sliced = AddImage({20, 20, 100, 60}, Color::White(), sprite);
    sliced.SetType(ImageType::Sliced);
    // The pixel read from it at (140, 30) lies 10 in from its corner: red here, where the corner
    // has grown to 15, but blue at the same depth in the sliced image.
    AddImage({130, 20, 60, 60}, Color::White(), sprite);  // simple, for contrast

    const Engine::Image screen = Draw();
    // Sliced: the corner is 2 pixels whatever the size; 10 pixels in is the blue centre.
    EXPECT_EQ(screen.GetPixel32(21, 21), Red);
    // The image ends at x = 119 and y = 79, so this is the innermost pixel of the 2-pixel
    // top-right corner.
    EXPECT_EQ(screen.GetPixel32(118, 78), Red);
    EXPECT_EQ(screen.GetPixel32(30, 30), (Color32{0, 0, 255, 255}));
    // Row 21 is the upper of the two bottom border rows, and x = 70 is far from both corners, so
    // the stretched green edge shows.
    EXPECT_EQ(screen.GetPixel32(70, 21), (Color32{0, 255, 0, 255}));  // bottom edge
    // Simple: the corner grows with the image (60 / 8 * 2 = 15 pixels).
    EXPECT_EQ(screen.GetPixel32(140, 30), Red);
}

TEST_F(UiDrawTest, AMaskClipsItsChildren) {
    UI_REQUIRE_GL();
    SceneObject& viewport = ui.Box("Viewport", {50, 50, 80, 40}, false);
    viewport.AddComponent<RectMask2D>();
    // Placed from the viewport's corner at (50, 50), the image covers the screen from 0 to 200
    // both ways. Every black pixel outside the viewport is therefore the mask's work.
    AddImage(viewport, {-50, -50, 200, 200}, Color::Red());
    const InkCount ink = CountInk(Draw(), {50, 50, 80, 40});
    EXPECT_EQ(ink.inside, 80 * 40);
    EXPECT_EQ(ink.outside, 0);

    // Nested masks intersect; a Mask that hides its graphic still clips.
    UI::Image& frame = AddImage(viewport, {10, 10, 40, 40}, Color::Blue());
    frame.GameObject().AddComponent<Mask>().SetShowMaskGraphic(false);
    // On screen the frame covers 60 to 100 both ways and the viewport ends at y = 90, so this
    // green child may show only at x 60 to 99 and y 60 to 89.
    AddImage(frame.GameObject(), {0, 0, 100, 100}, Color::Green());
    const Engine::Image screen = Draw();
    EXPECT_EQ(screen.GetPixel32(70, 70), (Color32{0, 255, 0, 255}));  // inside both
    // First column past the frame: the red image underneath shows, and neither the green child nor
    // the hidden blue graphic does.
    EXPECT_EQ(screen.GetPixel32(100, 70), Red);                       // the frame's clip ends at x = 100
    // Inside the frame's own rect but above y = 90. It would be green if the inner mask replaced
    // the outer one.
    EXPECT_EQ(screen.GetPixel32(75, 95), Black);                      // above the viewport
}

// The red image is added last yet must lie underneath, so the order of creation can't decide. The
// squares overlap from 50 to 100: (75, 75) is in both, (125, 125) in the red one only.
TEST_F(UiDrawTest, AHigherSortingOrderDrawsOnTop) {
    UI_REQUIRE_GL();
    SceneObject& front = ui.NewCanvas("Front", 5);
    AddImage(front, {0, 0, 100, 100}, Color::Blue());
    AddImage({50, 50, 100, 100}, Color::Red());  // on the default canvas, order 0
    const Engine::Image screen = Draw();
    EXPECT_EQ(screen.GetPixel32(75, 75), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(screen.GetPixel32(125, 125), Red);
}

TEST_F(UiDrawTest, TextHasInkInsideItsRectAndNoneOutside) {
    UI_REQUIRE_GL();
    Text& text = AddText(*ui.canvasObject, {20, 80, 160, 40}, "Hello, world", 24);
    text.SetAlignment(Engine::TextAnchor::MiddleCenter);
    const InkCount ink = CountInk(Draw(), {20, 80, 160, 40});
    // A low bound out of 160 * 40 = 6400 pixels: it proves that text was drawn without tying the
    // test to the shapes of the glyphs.
    EXPECT_GT(ink.inside, 100);
    // Faint antialiased pixels count as ink too, so not even a soft edge may leave the rect.
    EXPECT_EQ(ink.outside, 0);
}

TEST_F(UiDrawTest, ACanvasGroupAlphaHalvesTheColour) {
    UI_REQUIRE_GL();
    SceneObject& panel = ui.Box("Panel", {0, 0, 200, 200}, false);
    panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    AddImage(panel, {10, 10, 50, 50}, Color::Red());
    // Nested: 0.5 * 0.5; a group ignoring its parents: its own alpha only.
    SceneObject& inner = ui.Box("Inner", panel, {100, 0, 100, 200}, false);
    inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    AddImage(inner, {0, 10, 50, 50}, Color::Red());
    SceneObject& alone = ui.Box("Alone", panel, {0, 100, 100, 100}, false);
    auto& ignoring = alone.AddComponent<CanvasGroup>();
    // This group's alpha is never set, so full red below shows both that it starts at 1 and that
    // the panel's 0.5 doesn't reach it.
    ignoring.SetIgnoreParentGroups(true);
    AddImage(alone, {10, 10, 50, 50}, Color::Red());

    const Engine::Image screen = Draw();
    const Color32 half = screen.GetPixel32(30, 30);
    // 255 * 0.5 = 127.5 over black; the tolerance of 2 allows for rounding.
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_EQ(half.g, 0);
    EXPECT_EQ(half.b, 0);
    // 255 * 0.25 = 63.75, the product of both groups.
    EXPECT_NEAR(screen.GetPixel32(120, 30).r, 64, 2);
    EXPECT_EQ(screen.GetPixel32(30, 130), Red);
}

// The steps build on each other, so their order matters: each Draw() shows every change made up to
// then.
TEST_F(UiDrawTest, AnIdleFrameShowsTheSameAndEachChangeShowsInTheNextFrame) {
    UI_REQUIRE_GL();
    UI::Image& image = AddImage({20, 20, 40, 40}, Color::Red());
    SceneObject& panel = ui.Box("Panel", {100, 100, 80, 80}, false);
    auto& group = panel.AddComponent<CanvasGroup>();
    AddImage(panel, {0, 0, 80, 80}, Color::Green());
    ASSERT_EQ(Draw().GetPixel32(30, 30), Red);
    EXPECT_EQ(Draw().GetPixel32(30, 30), Red) << "an idle frame";
    EXPECT_EQ(Draw().GetPixel32(140, 140), (Color32{0, 255, 0, 255})) << "an idle frame";

    image.SetColor(Color::Blue());
    EXPECT_EQ(Draw().GetPixel32(30, 30), (Color32{0, 0, 255, 255}));
    // The 40-wide image now covers x 60 to 99, so (30, 30) must go black and (70, 30) turn blue. A
    // stale copy would show at the old place.
    image.GameObject().GetRectTransform().anchoredPosition = {60, 20};
    Engine::Image screen = Draw();
    EXPECT_EQ(screen.GetPixel32(30, 30), Black);
    EXPECT_EQ(screen.GetPixel32(70, 30), (Color32{0, 0, 255, 255}));
    group.SetAlpha(0.5f);
    EXPECT_NEAR(Draw().GetPixel32(140, 140).g, 128, 2);
    image.GameObject().SetActive(false);
    screen = Draw();
    EXPECT_EQ(screen.GetPixel32(70, 30), Black);
    // Hiding the image must not bring back the panel's full green: the group's alpha still holds.
    EXPECT_NEAR(screen.GetPixel32(140, 140).g, 128, 2);
}
