/*
 * Tests objects whose content is a prefab chosen by the active theme, the handler that picks a
 * template by theme index, and the engine's warm-up of templates in chunks. The fixture registers
 * builders that record each address they make and forces "Decor/C" to fail, so success, failure
 * and reuse can be told apart. A template made by address appears on a later frame, so tests pass
 * frames between a theme change and its check; a cached one appears at once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "presentation/themes/ThemesTestSupport.h"
#include "presentation/themes/behaviours/ThemeTemplates.h"

namespace Tintora::ThemesTests {
namespace {

using Themes::SkinsManager;
using Themes::TemplateBySkinHandler;
using Themes::ThemeTemplateBehaviour;
using ::testing::ElementsAre;

constexpr double Frame = 0.02;

// Group 1 with one template slot, "Decor": themes A, B and C name the templates "Decor/A" ..
// "Decor/C"; C's template cannot be made.
std::string TemplateConfig() {
    const auto theme = [](const std::string& name) {
        return R"({"name":")" + name + R"(","themeItems":[{"ResourcePath":"Decor/)" + name + R"("}]})";
    };
    // An empty group fills index 0, so that the themes stand at index 1, the value of Group.
    return R"({"themesEnabled":true,"_groups":[{"Ids":[],"Skins":[]},{"Ids":[{"id":"Decor","skinType":2}],"Skins":[)" +
           theme("A") + "," + theme("B") + "," + theme("C") + "]}]}";
}

class ThemeTemplateTest : public ThemesTest {
protected:
    ThemeTemplateTest() {
        for (const char* name : {"A", "B", "C"}) {
            const std::string address = std::string("Decor/") + name;
            // The address is captured by copy because the string ends with each turn of the loop,
            // while the builder is called later. The fixture is captured to reach its record.
            RunLoop().PrefabRegistry().Register(address, [this, address](Engine::SceneObject& parent) -> Engine::SceneObject& {
                built.push_back(address);
                return parent.CreateChild(address);
            });
        }
        RunLoop().PrefabRegistry().SetFailureForTests("Decor/C", true);
    }

    ThemeTemplateBehaviour& Themed(const std::string& name = "Holder") {
        Engine::SceneObject& object = CreateObject(name);
        object.SetActive(false);
        // Slot and group are set while the object is inactive, since activation is when the
        // behaviour looks up its template.
        auto& behaviour = object.AddComponent<ThemeTemplateBehaviour>();
        behaviour.id = "Decor";
        behaviour._groupID = Group;
        object.SetActive(true);
        return behaviour;
    }
    // The names of the object's children that are not being destroyed.
    static std::vector<std::string> Children(const Engine::Component& behaviour) {
        std::vector<std::string> names;
        const Engine::SceneObject& object = behaviour.GameObject();
        for (size_t i = 0; i < object.ChildCount(); ++i) names.push_back(object.Child(i)->Name());
        return names;
    }

    // Addresses in the order their builders ran. A repeated address means that the template was
    // built again, not that an instance was shared.
    std::vector<std::string> built;
};

TEST_F(ThemeTemplateTest, TheThemesTemplateBecomesTheOnlyChildOnALaterFrame) {
    LaunchEngine("", TemplateConfig());
    ThemeTemplateBehaviour& decor = Themed();
    // Added after the behaviour was activated and still alone on the next line, which shows that
    // activation itself made nothing. Two frames later it has been replaced by the theme's
    // template.
    decor.GameObject().CreateChild("Leftover");
    EXPECT_THAT(Children(decor), ElementsAre("Leftover")) << "made by address on a later frame";
    PassFrames(2, Frame);
    EXPECT_THAT(Children(decor), ElementsAre("Decor/A"));
    ASSERT_NE(decor.Instance(), nullptr);
    EXPECT_EQ(decor.Instance()->Name(), "Decor/A");

    SkinsManager::SetActiveSkin(1, Group);
    PassFrames(2, Frame);
    EXPECT_THAT(Children(decor), ElementsAre("Decor/B"));

    // Theme C's template is the one forced to fail. The old child goes all the same, leaving the
    // holder empty and Instance null.
    SkinsManager::SetActiveSkin(2, Group);
    PassFrames(2, Frame);
    EXPECT_TRUE(Children(decor).empty()) << "a failed template still removes what was there";
    EXPECT_EQ(decor.Instance(), nullptr);
}

TEST_F(ThemeTemplateTest, ACachedTemplateIsMadeAtOnceForTheNextObjectOfTheSlot) {
    LaunchEngine("", TemplateConfig());
    ThemeTemplateBehaviour& first = Themed("First");
    // Set after activation but before the frame on which the template is made, and still in time
    // for the result to be cached, as the check on PreloadAsset shows.
    first._cachePreloadedAssets = true;
    PassFrames(2, Frame);
    ASSERT_NE(SkinsManager::GetSkinItem("Decor", Group)->PreloadAsset, nullptr);

    ThemeTemplateBehaviour& second = Themed("Second");
    EXPECT_THAT(Children(second), ElementsAre("Decor/A")) << "no wait for a frame";
    // The second entry comes from the second object: the cache holds something to build from, so
    // the builder runs again for each holder.
    EXPECT_THAT(built, ElementsAre("Decor/A", "Decor/A"));
}

TEST_F(ThemeTemplateTest, TheHandlerPicksTheTemplateOfTheActiveThemeOrItsDefault) {
    LaunchEngine("", TemplateConfig());
    auto& handler = CreateObject("Palette").AddComponent<TemplateBySkinHandler>();
    handler._skin.groupID = Group;
    handler._defaultTemplate = "Cell/Default";
    // Theme 1 is listed twice on purpose. The first match wins, so it gives "Cell/B" and not
    // "Cell/Later"; theme 0 is not listed and gets the default.
    handler._templates = {{1, "Cell/B"}, {2, "Cell/C"}, {1, "Cell/Later"}};
    struct Case {
        int active;
        std::string expected;
    };
    for (const Case& each : {Case{0, "Cell/Default"}, Case{1, "Cell/B"}, Case{2, "Cell/C"}}) {
        SkinsManager::SetActiveSkin(each.active, Group);
        EXPECT_EQ(handler.GetTemplateByCurrentSkin(), each.expected) << each.active;
        // Asking for the template also writes the active index into the handler's own skin id.
        EXPECT_EQ(handler._skin.skinId, each.active);
    }
}

TEST_F(ThemeTemplateTest, TheWarmUpMakesEachChunkTogetherChunkAfterChunkAndReleasesEverythingAtTheEnd) {
    WriteConfig("SkinsManager", TemplateConfig());
    // Pairs each address with the frame on which it was built, so that the order of the chunks can
    // be proved by frame numbers.
    std::vector<std::pair<std::string, int64_t>> made;
    for (const char* name : {"One", "Two", "Three"}) {
        const std::string address = std::string(SkinsManager::ThemeTemplatePrefix) + name;
        RunLoop().PrefabRegistry().Register(address, [this, &made, address](Engine::SceneObject& parent) -> Engine::SceneObject& {
            made.emplace_back(address, RunLoop().FrameTime().FrameCount());
            return parent.CreateChild(address);
        });
    }
    RunLoop().PrefabRegistry().SetFailureForTests("Themes/Two", true);
    auto& engine = CreateService<SkinsManager>("SkinsManager");
    engine._canLoadThemeObjects = true;
    // Names are given without the prefix, which the engine adds: "One" is made as "Themes/One".
    // The first chunk mixes one good name with one forced to fail and one never registered, so the
    // second chunk is reached only if failures do not stop the sequence. Count adds up names and
    // not chunks, here 3 + 1 = 4.
    engine._themeSequence.Chunk = {{{"One", "Two", "Missing"}}, {{"Three"}}};
    EXPECT_EQ(engine._themeSequence.Count(), 4u);
    engine.Load();
    // Checked before any frame has passed: loading does not wait for the templates.
    EXPECT_TRUE(engine.IsLoaded()) << "loaded before the warm-up";
    PassFrames(6, Frame);

    // Neither the forced failure nor the unregistered name leaves a record, so just "One" and
    // "Three" remain.
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].first, "Themes/One");
    EXPECT_EQ(made[1].first, "Themes/Three");
    EXPECT_GT(made[1].second, made[0].second) << "the second chunk starts when the first has ended";
    std::vector<std::string> steps;
    for (const std::string& line : log.Messages(Engine::LogLevel::Info)) {
        if (line.find(" Theme ") != std::string::npos) steps.push_back(line);
    }
    EXPECT_THAT(steps, ElementsAre("Start Load Theme Items", "End Load Theme Items", "Start Load Theme Objects",
                                   "Loaded Theme Items", "Flush ardressable Theme Items"));
    EXPECT_EQ(engine.GameObject().ChildCount(), 0u) << "every instance released, the holder with them";
}

}  // namespace
}  // namespace Tintora::ThemesTests
