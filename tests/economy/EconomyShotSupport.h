#pragma once
// Shared by the screenshot tests of the economy's popups: a real GL window on the offscreen
// driver with the build's fonts and UI atlas, the lobby's cream screen below the popups, and the
// captions' English texts. A shot is written to screenshots/<name>.png in the build folder for
// people to look at.

#include <filesystem>
#include <memory>
#include <string>

#include "core/standins/FakeLocalisationManager.h"
#include "economy/EconomyPopupsSupport.h"
#include "engine/image/Image.h"
#include "engine/render/Screenshots.h"
#include "engine/render/SpriteAtlasFile.h"
#include "engine/sdl/Window.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "support/GlDrivers.h"
#include "ui/UiBuild.h"

namespace Tintora::EconomyTests {

class EconomyShotTest : public EconomyPopupsTest {
protected:
    static constexpr Engine::Vector2 Screen{1080.0f, 1920.0f};

    // False when the driver has no GL ES 3 context (the test then skips).
    bool OpenGl() {
        Engine::WindowOptions options;
        options.windowWidth = options.screenWidth = static_cast<int>(Screen.x);
        options.windowHeight = options.screenHeight = static_cast<int>(Screen.y);
        options.headless = true;
        window = Engine::OpenWindow(World().loop, options);
        if (!window) return false;
        TestSupport::KeepLoadedLibrariesResident();
        // The test's asset folder holds its configs; the shaders come from the game's.
        const std::filesystem::path shaders = temp.Path() / "assets" / "Shaders";
        if (!std::filesystem::exists(shaders)) {
            std::filesystem::create_directory_symlink(std::filesystem::path(TINTORA_ASSETS_DIR) / "Shaders", shaders);
        }
        const std::filesystem::path assets = TINTORA_BUILD_ASSETS_DIR;
        EXPECT_TRUE(World().loop.Fonts().RegisterStandardFonts(assets / "Fonts"));
        auto atlas = Engine::LoadSpriteAtlasFile(assets / "UI" / "UiAtlas.json", UI::UiAtlasName);
        EXPECT_TRUE(atlas);
        if (atlas) World().loop.Atlases().Bind(atlas);
        MakeScreen();
        localisation = &World().Create("Localisation").AddComponent<Localisation::FakeLocalisationManager>();
        Core::ServiceLocator::BindServicesFromComponent(*localisation);
        return true;
    }

    void Translate(std::initializer_list<std::pair<const char*, const char*>> texts) {
        for (const auto& [key, english] : texts) localisation->SetTranslation(key, english);
    }

    // Lets the popup's animations settle, then writes the frame; answers what was drawn.
    Engine::Image Shoot(const std::string& name, int frames = 40) {
        World().Step(frames);
        const std::filesystem::path folder = "screenshots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(Engine::SaveScreenshotPng(folder / (name + ".png")).ok);
        return Engine::CaptureScreenImage();
    }

    std::unique_ptr<Engine::Window> window;
    Localisation::FakeLocalisationManager* localisation = nullptr;

private:
    // The lobby's background below the popups.
    void MakeScreen() {
        Engine::SceneObject& screen = World().Create("Screen");
        screen.AddComponent<Engine::UI::Canvas>();
        screen.AddComponent<Engine::UI::CanvasScaler>().SetReferenceResolution(UI::ReferenceResolution);
        UI::Build::Filling(screen, "Background").AddComponent<Engine::UI::Image>().SetColor(UI::Palette::Cream);
    }
};

}  // namespace Tintora::EconomyTests
