#pragma once
// A UI scene that draws: the UiScene's loop with the assets and the standard fonts, helpers for
// images and texts placed in screen pixels, and (for pixel tests) a headless GL window of the
// UI screen's size.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "UiScene.h"
#include "engine/io/Resources.h"
#include "engine/render/Screenshots.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/sdl/Window.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "support/GlDrivers.h"

namespace UiTests {

inline std::shared_ptr<Texture2D> SolidTexture(Color32 color, int width = 4, int height = 4) {
    auto texture = std::make_shared<Texture2D>(width, height, PixelFormat::RGBA32, false, "solid");
    texture->SetPixels32(std::vector<Color32>(static_cast<size_t>(width) * height, color));
    texture->Apply();
    return texture;
}

class UiDrawTest : public ::testing::Test {
protected:
    static constexpr Vector2 DefaultScreen{200.0f, 200.0f};

    UiDrawTest() { Resources::SetRoot(TINTORA_ASSETS_DIR); }

    void SetUp() override {
        ASSERT_TRUE(ui.frames.loop.Fonts().RegisterStandardFonts(
            std::filesystem::path(TINTORA_BUILD_ASSETS_DIR) / std::string(StandardFonts::Folder)));
        ui.frames.loop.Ui().SetScreen({DefaultScreen});
    }

    // A headless window whose screen framebuffer is the UI screen; false when GL is missing.
    bool OpenGl(Vector2 screen = DefaultScreen) {
        WindowOptions options;
        options.windowWidth = options.screenWidth = static_cast<int>(screen.x);
        options.windowHeight = options.screenHeight = static_cast<int>(screen.y);
        options.headless = true;
        window = OpenWindow(ui.frames.loop, options);
        if (!window) return false;
        TestSupport::KeepLoadedLibrariesResident();
        ui.frames.loop.Ui().SetScreen({screen});
        return true;
    }

    UI::Image& AddImage(SceneObject& parent, Rect rect, Color color, std::shared_ptr<Sprite> sprite = nullptr,
                    const std::string& name = "Image") {
        auto& image = ui.Box(name, parent, rect, false).AddComponent<UI::Image>();
        image.SetColor(color);
        if (sprite) image.SetSprite(std::move(sprite));
        return image;
    }
    UI::Image& AddImage(Rect rect, Color color, std::shared_ptr<Sprite> sprite = nullptr) {
        return AddImage(*ui.canvasObject, rect, color, std::move(sprite));
    }

    Text& AddText(SceneObject& parent, Rect rect, std::string_view content, int size, Color color = Color::White()) {
        auto& text = ui.Box("Text", parent, rect, false).AddComponent<Text>();
        text.SetText(content);
        text.SetFontSize(size);
        text.SetColor(color);
        return text;
    }

    // The screen after drawing one more frame.
    Engine::Image Draw() {
        ui.frames.Step();
        return CaptureScreenImage();
    }

    int DrawCalls() { return ui.frames.loop.UiRendering().LastDrawCalls(); }

    UiScene ui{DefaultScreen};
    std::unique_ptr<Window> window;
};

#define UI_REQUIRE_GL(...) \
    if (!OpenGl(__VA_ARGS__)) GTEST_SKIP() << "no OpenGL ES 3 context on the SDL offscreen video driver"

}  // namespace UiTests
