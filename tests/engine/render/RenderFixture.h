#pragma once
// Fixtures for render tests: a stepped loop on the null device (logic), or with a headless
// window and GL device made for each test (pixels; skipped when no GL context can be made).
// The scene helpers place an orthographic camera so that one world unit is one screen pixel and
// the world origin is the screen's centre.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/sdl/Window.h"
#include "support/GlDrivers.h"
#include "support/SteppedLoop.h"

namespace RenderTests {

inline constexpr Engine::Color32 Red{255, 0, 0, 255};
inline constexpr Engine::Color32 Green{0, 255, 0, 255};
inline constexpr Engine::Color32 Blue{0, 0, 255, 255};
inline constexpr Engine::Color32 OpaqueBlack{0, 0, 0, 255};
inline constexpr Engine::Color32 Transparent{0, 0, 0, 0};

inline std::shared_ptr<Engine::Texture2D> SolidTexture(Engine::Color32 color, int width, int height,
                                                       Engine::PixelFormat format = Engine::PixelFormat::RGBA32) {
    auto texture = std::make_shared<Engine::Texture2D>(width, height, format, false, "solid");
    texture->SetPixels32(std::vector<Engine::Color32>(static_cast<size_t>(width) * height, color));
    texture->Apply();
    return texture;
}

// What a render texture holds now, read back through the active target.
inline Engine::Image ReadTarget(const std::shared_ptr<Engine::RenderTexture>& target) {
    Engine::RenderTexture::SetActive(target);
    Engine::Texture2D read(target->Width(), target->Height(), Engine::PixelFormat::RGBA32);
    EXPECT_TRUE(read.ReadPixels({0, 0, target->Width(), target->Height()}, 0, 0));
    Engine::RenderTexture::SetActive(nullptr);
    return read.Pixels();
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Resources::SetRoot(TINTORA_ASSETS_DIR); }

    Engine::Camera& MakeCamera(std::string name = "Camera", Engine::Color background = Engine::Color::Blue()) {
        Engine::SceneObject& object = frames.Create(std::move(name));
        object.SetTag(std::string(Engine::Camera::MainCameraTag));
        object.GetTransform().position = {0, 0, -10};
        auto& camera = object.AddComponent<Engine::Camera>();
        camera.SetOrthographicSize(static_cast<float>(render().GetScreen().Height()) * 0.5f);
        camera.SetBackgroundColor(background);
        return camera;
    }

    // A sprite of one colour, `side` pixels (= world units) square, centred on `position`.
    Engine::SpriteRenderer& MakeSprite(Engine::Color32 color, float side, Engine::Vector3 position,
                                       std::string name = "Sprite") {
        Engine::SceneObject& object = frames.Create(std::move(name));
        object.GetTransform().position = position;
        auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
        renderer.SetSprite(Engine::Sprite::FromTexture(SolidTexture(color, 4, 4), 4.0f / side));
        return renderer;
    }

    Engine::RenderService& render() { return frames.loop.Render(); }

    TestSupport::SteppedLoop frames;
};

class GlRenderTest : public RenderTest {
protected:
    static constexpr int ScreenSide = 64;

    void SetUp() override {
        RenderTest::SetUp();
        Engine::WindowOptions options;
        options.windowWidth = options.windowHeight = ScreenSide;
        options.screenWidth = options.screenHeight = ScreenSide;
        options.headless = true;
        window = Engine::OpenWindow(frames.loop, options);
        if (!window) GTEST_SKIP() << "no OpenGL ES 3 context on the SDL offscreen video driver";
        TestSupport::KeepLoadedLibrariesResident();
    }

    std::unique_ptr<Engine::Window> window;
};

}  // namespace RenderTests
