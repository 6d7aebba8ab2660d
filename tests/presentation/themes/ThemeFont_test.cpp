/*
 * Checks how a text follows the font of the active theme, and how a font kept in the slot's cache
 * serves the next text. The fixture registers two real font files, then launches the engine with a
 * configuration whose third theme names a font that was never registered. Themed builds a label
 * whose behaviour reads the slot on activation, and later theme changes reach it through
 * SkinsManager.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/LoopServices.h"
#include "engine/SceneObject.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Text.h"
#include "presentation/themes/ThemesTestSupport.h"
#include "presentation/themes/behaviours/ThemeKinds.h"

namespace Tintora::ThemesTests {
namespace {

using Themes::SkinsManager;
using Themes::ThemeFontBehavior;

// Group 1 with one font slot, "Face": A and B name fonts of the run's library, C one it lacks.
std::string FontConfig() {
    const auto theme = [](const std::string& name, const std::string& font) {
        return R"({"name":")" + name + R"(","themeItems":[{"ResourcePath":")" + font + R"("}]})";
    };
    // The empty first group takes index 0, so the group with the fonts lands at index 1, the value
    // of Group.
    return R"({"themesEnabled":true,"_groups":[{"Ids":[],"Skins":[]},{"Ids":[{"id":"Face","skinType":4}],"Skins":[)" +
           theme("A", "Plain") + "," + theme("B", "Heavy") + "," + theme("C", "Missing") + "]}]}";
}

class ThemeFontTest : public ThemesTest {
protected:
    ThemeFontTest() {
        const std::filesystem::path fonts = std::filesystem::path(TINTORA_BUILD_ASSETS_DIR) / "Fonts";
        EXPECT_TRUE(RunLoop().Fonts().RegisterFont("Plain", fonts / "DejaVuSans.ttf"));
        EXPECT_TRUE(RunLoop().Fonts().RegisterFont("Heavy", fonts / "DejaVuSans-Bold.ttf"));
        LaunchEngine("", FontConfig());
    }
    ThemeFontBehavior& Themed(bool cache) {
        Engine::SceneObject& object = CreateObject("Label");
        // The object stays inactive until the slot, group and cache flag are set, so the behaviour
        // first runs with complete settings. The font "Start" matches no theme, which makes an
        // untouched text easy to tell from a themed one.
        object.SetActive(false);
        object.AddComponent<Engine::UI::Text>().SetFont("Start");
        auto& behaviour = object.AddComponent<ThemeFontBehavior>();
        behaviour.id = "Face";
        behaviour._groupID = Group;
        behaviour._cachePreloadedAssets = cache;
        object.SetActive(true);
        return behaviour;
    }
};

TEST_F(ThemeFontTest, TheThemesFontIsPutOnTheTextAndAFontTheLibraryLacksKeepsThePreviousOne) {
    ThemeFontBehavior& label = Themed(false);
    EXPECT_EQ(label._text->Font(), "Plain");
    SkinsManager::SetActiveSkin(1, Group);
    EXPECT_EQ(label._text->Font(), "Heavy");
    SkinsManager::SetActiveSkin(2, Group);
    // Theme 2 names "Missing", which the library cannot supply, so the text keeps the font of
    // theme 1 and does not go back to "Start".
    EXPECT_EQ(label._text->Font(), "Heavy");
    EXPECT_EQ(SkinsManager::GetSkinItem("Face", Group)->PreloadAsset, nullptr) << "not asked to cache";
}

TEST_F(ThemeFontTest, ACachedFontIsUsedByTheNextTextOfTheSlot) {
    SkinsManager::GetActiveSkinIndex(Group);  // the group's entry, without which no theme is activated
    SkinsManager::SetActiveSkin(1, Group);
    Themed(true);
    ASSERT_NE(SkinsManager::GetSkinItem("Face", Group)->PreloadAsset, nullptr);
    // Spoils the address after the font was cached. If the second label went by address it would
    // find no font and stay at "Start", so "Heavy" can come only from the cache.
    SkinsManager::GetSkinItem("Face", Group)->ResourcePath = "Missing";
    ThemeFontBehavior& second = Themed(false);
    EXPECT_EQ(second._text->Font(), "Heavy") << "from the cache, not the address";
}

}  // namespace
}  // namespace Tintora::ThemesTests
