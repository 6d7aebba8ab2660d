#pragma once
// For benchmarks of scenes drawn on a headless screen: the built-in assets and the standard
// fonts, a headless GL window of the screen's size (or the null device), and children placed in
// UI units.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Loop.h"
#include "engine/io/Resources.h"
#include "engine/sdl/Window.h"

namespace BenchSupport {

// Points the loop at the assets and fonts and sets the UI screen; with `gl`, opens a headless
// window whose screen framebuffer is that size (null when no GL context can be made).
inline std::unique_ptr<Engine::Window> OpenHeadlessScreen(Engine::Loop& loop, int width, int height, bool gl) {
    Engine::Resources::SetRoot(std::filesystem::path(TINTORA_SOURCE_DIR) / "assets");
    loop.Fonts().RegisterStandardFonts(std::filesystem::path(TINTORA_BUILD_ASSETS_DIR) / "Fonts");
    std::unique_ptr<Engine::Window> window;
    if (gl) {
        Engine::WindowOptions options;
        options.windowWidth = options.screenWidth = width;
        options.windowHeight = options.screenHeight = height;
        options.headless = true;
        window = Engine::OpenWindow(loop, options);
    }
    loop.Ui().SetScreen({{float(width), float(height)}});
    return window;
}

// A child at `rect` from the parent's bottom-left corner.
inline Engine::SceneObject& Place(Engine::SceneObject& parent, const std::string& name, Engine::Rect rect) {
    Engine::SceneObject& object = parent.CreateChild(name);
    Engine::RectTransform& rt = object.GetRectTransform();
    rt.anchorMin = rt.anchorMax = rt.pivot = Engine::Vector2::Zero();
    rt.anchoredPosition = {rect.x, rect.y};
    rt.sizeDelta = {rect.width, rect.height};
    return object;
}

}  // namespace BenchSupport
