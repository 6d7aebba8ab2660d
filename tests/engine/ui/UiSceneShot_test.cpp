// A phone-sized screen of UI drawn offscreen and written to screenshots/ui_scene.png in the build
// folder, for people to look at; the test checks a few pixels of what it drew.

#include <cmath>
#include <filesystem>

#include "UiDrawFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"

using namespace UiTests;

namespace {

// Builds a phone screen of UI, draws it offscreen, saves the picture and compares three pixels
// with the colours they were given. The fixture first makes two sprites from generated textures,
// then lays out a panel holding a header, two buttons and a clipped, scrollable list, all through
// the same image and text helpers. Positions count from the bottom left, both inside a parent and
// in the picture, so a graphic's screen position is the sum of its parents' offsets. The scene
// must be built and stepped before it is drawn, since the list rows get their places from a layout
// group.
constexpr Vector2 PhoneScreen{1080.0f, 1920.0f};

// White with a rounded-rectangle (or, with radius = side / 2, circle) coverage in alpha.
std::shared_ptr<Texture2D> RoundedTexture(int side, float radius) {
    // The distance is measured from an inner square of half-size half - radius, so straight edges
    // and corners share one formula. With side 64 and radius 24 that square reaches 8 from the
    // centre: the corner pixel lies about 33.2 away and gets coverage 0, while a pixel in the
    // middle of an edge lies 23.5 away and gets 1.
    auto texture = std::make_shared<Texture2D>(side, side);
    std::vector<Color32> pixels(static_cast<size_t>(side) * side);
    const float half = side * 0.5f;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float dx = std::max(std::fabs(x + 0.5f - half) - (half - radius), 0.0f);
            const float dy = std::max(std::fabs(y + 0.5f - half) - (half - radius), 0.0f);
            // Adding 0.5 makes the alpha fall from 1 to 0 over one pixel centred on the outline,
            // which smooths the curve.
            const float coverage = std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
            pixels[static_cast<size_t>(y) * side + x] = {255, 255, 255, static_cast<uint8_t>(std::lround(coverage * 255))};
        }
    }
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
}

// Takes 0xRRGGBB and returns an opaque colour: 0x2A9D8F becomes 42, 157 and 143 over 255, the
// bytes the test expects back from the Play button.
Color Hex(uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f};
}

}  // namespace

class UiSceneShot : public UiDrawTest {
protected:
    void BuildScene() {
        constexpr int Side = 64;
        constexpr float Radius = 24.0f;
        // The slice border is two pixels wider than the radius, so the whole curve stays in the
        // unstretched corners. Of the 64 pixels, 64 - 2 * 26 = 12 remain in the middle to stretch.
        rounded = std::make_shared<Sprite>(RoundedTexture(Side, Radius), Rect{0, 0, Side, Side}, Vector2{0.5f, 0.5f},
                                           100.0f, Vector4{Radius + 2, Radius + 2, Radius + 2, Radius + 2});
        circle = Sprite::FromTexture(RoundedTexture(Side, Side * 0.5f));

        AddImage({0, 0, PhoneScreen.x, PhoneScreen.y}, Hex(0xF3EFE8));  // background
        // Must be set before MakeButton runs, because that dereferences panel to find its parent.
        panel = &Sliced(*ui.canvasObject, {60, 120, 960, 1680}, Hex(0xFFFFFF)).GameObject();

        AddImage(*panel, {60, 1500, 120, 120}, Hex(0xF4A261), circle);  // icon
        AddImage(*panel, {90, 1530, 60, 60}, Hex(0xFFFFFF), circle);
        Text& title = AddText(*panel, {210, 1500, 700, 120}, "Tintora", 88, Hex(0x264653));
        title.SetAlignment(Engine::TextAnchor::MiddleLeft);
        Text& subtitle = AddText(*panel, {60, 1400, 840, 70}, "Choose a picture to paint", 44, Hex(0x6B7280));
        subtitle.SetAlignment(Engine::TextAnchor::MiddleLeft);

        MakeButton({60, 60, 400, 140}, Hex(0x2A9D8F), "Play");
        MakeButton({500, 60, 400, 140}, Hex(0xE76F51), "Settings");

        SceneObject& viewport = ui.Box("Viewport", *panel, {60, 260, 840, 1100}, false);
        viewport.AddComponent<RectMask2D>();
        SceneObject& content = viewport.CreateChild("Content");
        // Pinned to the top edge of the viewport and as wide as it, so the list starts at its
        // first row and extends downwards.
        RectTransform& rt = content.GetRectTransform();
        rt.anchorMin = {0, 1};
        rt.anchorMax = {1, 1};
        rt.pivot = {0.5f, 1};
        // Each row takes 130 plus 20 of spacing. The content is 1200 high in a viewport of 1100,
        // which leaves 100 to scroll.
        rt.sizeDelta = {0, 8 * 150.0f};
        auto& list = content.AddComponent<VerticalLayoutGroup>();
        list.SetSpacing(20);
        list.SetChildControlWidth(true);
        list.SetChildControlHeight(false);
        list.SetChildForceExpandHeight(false);
        // One colour for each row; the loop below indexes this array, so its length, the loop's
        // bound and the content height have to change together.
        const uint32_t swatches[] = {0xE63946, 0xF4A261, 0xE9C46A, 0x2A9D8F, 0x457B9D, 0x6D597A, 0xB56576, 0x52B788};
        for (int row = 0; row < 8; ++row) {
            SceneObject& item = Sliced(content, {0, 0, 840, 130}, Hex(0xF7F4EF)).GameObject();
            AddImage(item, {30, 25, 80, 80}, Hex(swatches[row]), circle);
            Text& label = AddText(item, {140, 15, 660, 100}, "Picture " + std::to_string(row + 1), 48, Hex(0x264653));
            label.SetAlignment(Engine::TextAnchor::MiddleLeft);
        }
        auto& scroll = viewport.AddComponent<ScrollRect>();
        scroll.SetContent(&content);
    }

    UI::Image& Sliced(SceneObject& parent, Rect rect, Color color) {
        UI::Image& image = AddImage(parent, rect, color, rounded);
        image.SetType(ImageType::Sliced);
        return image;
    }

    void MakeButton(Rect rect, Color color, std::string_view label) {
        UI::Image& background = Sliced(*panel, rect, color);
        // The button gets its pointer events through this graphic.
        background.SetRaycastTarget(true);
        background.GameObject().AddComponent<Button>();
        Text& text = AddText(background.GameObject(), {0, 0, rect.width, rect.height}, label, 56, Hex(0xFFFFFF));
        text.SetAlignment(Engine::TextAnchor::MiddleCenter);
    }

    std::shared_ptr<Sprite> rounded;
    std::shared_ptr<Sprite> circle;
    SceneObject* panel = nullptr;
};

TEST_F(UiSceneShot, APhoneScreenOfUiIsDrawnAndSaved) {
    UI_REQUIRE_GL(PhoneScreen);
    BuildScene();
    ui.frames.Step(2);
    const Engine::Image screen = Draw();
    ASSERT_EQ(screen.Width(), 1080);
    ASSERT_EQ(screen.Height(), 1920);

    const std::filesystem::path folder = "screenshots";
    std::filesystem::create_directories(folder);
    // Saved ahead of the colour checks, so the picture is there to look at even when one of them
    // fails.
    ASSERT_TRUE(SaveScreenshotPng(folder / "ui_scene.png").ok);

    EXPECT_EQ(screen.GetPixel32(20, 20), (Color32{243, 239, 232, 255}));     // background
    // The viewport's top is at 120 + 260 + 1100 = 1480, and rows repeat every 150 below it. Height
    // 1000 is 480 down, 30 into the fourth row, and x = 540 is to the right of its short label.
    EXPECT_EQ(screen.GetPixel32(540, 1000), (Color32{247, 244, 239, 255})) << "a list row";
    // The button starts at (60 + 60, 120 + 60) = (120, 180), so this pixel is 20 in from both
    // edges, inside the rounded corner.
    EXPECT_EQ(screen.GetPixel32(140, 200), (Color32{42, 157, 143, 255}));   // the Play button
    // 40 graphics over four textures, two clip rectangles: batching keeps it to a few calls.
    EXPECT_LE(ui.frames.loop.UiRendering().LastDrawCalls(), 8);
}
