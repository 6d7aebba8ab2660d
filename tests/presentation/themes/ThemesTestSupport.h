#pragma once
// A theme engine for tests: each launch is a run of the economy tests' kind (a stored save
// document that lasts across runs, configs in a temporary asset folder) with one group of
// themes in group 1: slots "Tint" (a colour) and "Picture" (an image), themes A, B (locked), C
// and D, whose tints are told apart by their red, and the UI atlas holding the sprites
// "pic_a" .. "pic_d" that the themes' pictures name.

#include <memory>
#include <string>
#include <vector>

#include "economy/EconomyTestSupport.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "presentation/themes/engine/SkinsManager.h"
#include "ui/UiBuild.h"

namespace Tintora::ThemesTests {

inline constexpr int Group = 1;

// The engine's configuration; extra is placed inside the themes' item list of theme A.
inline std::string EngineConfig(const std::string& picturePathOfA = "UI/pic_a.png", bool preloadA = false) {
    const auto theme = [](const std::string& name, bool locked, float red, const std::string& picture, bool preload) {
        return R"({"name":")" + name + R"(","isLocked":)" + (locked ? "true" : "false") +
               R"(,"themeItems":[{"color":{"r":)" + std::to_string(red) + R"(,"g":0,"b":0,"a":1}},{"preload":)" +
               (preload ? "true" : "false") + R"(,"ResourcePath":")" + picture + R"("}]})";
    };
    return R"({"themesEnabled":true,"_groups":[{"Ids":[],"Skins":[]},{"Ids":[{"id":"Tint","skinType":0},)"
           R"({"id":"Picture","skinType":1}],"Skins":[)" +
           theme("A", false, 0.1f, picturePathOfA, preloadA) + "," + theme("B", true, 0.2f, "UI/pic_b.png", false) + "," +
           theme("C", false, 0.3f, "UI/pic_c.png", false) + "," + theme("D", true, 0.4f, "UI/pic_d.png", false) + "]}]}";
}

class ThemesTest : public EconomyTests::EconomyTest {
protected:
    ThemesTest() { BindAtlas(); }

    // The engine created and loaded as the start-up loader does.
    Themes::SkinsManager& LaunchEngine(const std::string& defaultTheme = "", const std::string& config = EngineConfig()) {
        WriteConfig("SkinsManager", config);
        auto& engine = CreateService<Themes::SkinsManager>("SkinsManager");
        engine.defaultThemeName = defaultTheme;
        engine.Load();
        return engine;
    }
    void RestartRun() {
        Restart();
        BindAtlas();
    }
    void BindAtlas() {
        std::vector<std::shared_ptr<Engine::Sprite>> sprites;
        for (const char* name : {"pic_a", "pic_b", "pic_c", "pic_d"}) {
            sprites.push_back(std::make_shared<Engine::Sprite>(nullptr, Engine::Rect{0, 0, 0, 0}, Engine::Vector2{0.5f, 0.5f},
                                                               Engine::Sprite::DefaultPixelsPerUnit, Engine::Vector4{}, name));
        }
        RunLoop().Atlases().Bind(std::make_shared<Engine::SpriteAtlas>(UI::UiAtlasName, std::move(sprites)));
    }
};

}  // namespace Tintora::ThemesTests
