/*
 * Follows themed objects through their life: waiting for the engine, registering with
 * SkinsManager, being dressed at each theme change and leaving when destroyed. Themed builds an
 * object with an image and one behaviour, and the tests read the image's colour or sprite to learn
 * which theme it shows. The same fixture covers slots of a wrong kind, an override of the theme
 * and the caching of loaded sprites.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "presentation/themes/ThemesTestSupport.h"
#include "presentation/themes/behaviours/ThemeKinds.h"

namespace Tintora::ThemesTests {
namespace {

using Themes::SkinsManager;
using Themes::ThemeColorBehaviour;
using Themes::ThemeImageBehaviour;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ThemedObjectTest : public ThemesTest {
protected:
    template <class TKind>
    TKind& Themed(const std::string& slot, const std::string& name = "Themed") {
        // Made inactive and enabled once set up, as a template's objects are.
        Engine::SceneObject& object = CreateObject(name);
        object.SetActive(false);
        object.AddComponent<Engine::UI::Image>();
        auto& behaviour = object.AddComponent<TKind>();
        behaviour.id = slot;
        behaviour._groupID = Group;
        object.SetActive(true);
        return behaviour;
    }
    // Red identifies the theme in these tests: 0.1 is A, 0.3 is C and 0.4 is D. The object must
    // carry an Image, which Themed adds.
    static float Red(const Engine::Component& behaviour) { return behaviour.GetComponent<Engine::UI::Image>()->GetColor().r; }
    static std::string SpriteOf(const Engine::Component& behaviour) {
        const auto& sprite = behaviour.GetComponent<Engine::UI::Image>()->GetSprite();
        return sprite ? sprite->Name() : "";
    }
};

TEST_F(ThemedObjectTest, ThemedObjectsAreReDressedBeforeTheActivationEventIsRaised) {
    LaunchEngine();
    auto& tint = Themed<ThemeColorBehaviour>("Tint");
    auto& picture = Themed<ThemeImageBehaviour>("Picture");
    EXPECT_FLOAT_EQ(Red(tint), 0.1f);
    EXPECT_EQ(SpriteOf(picture), "pic_a");

    float redAtEvent = 0.0f;
    std::string spriteAtEvent;
    // The values are taken inside the handler. If the event came before the dressing, they would
    // still be 0.1 and "pic_a".
    SkinsManager::SkinActivatedEvent().Subscribe([&] {
        redAtEvent = Red(tint);
        spriteAtEvent = SpriteOf(picture);
    });
    SkinsManager::SetActiveSkin("C", Group);
    EXPECT_FLOAT_EQ(redAtEvent, 0.3f);
    EXPECT_EQ(spriteAtEvent, "pic_c");
}

TEST_F(ThemedObjectTest, ASlotOfAnotherKindIsAnErrorNamingBothKindsAndNothingIsApplied) {
    LaunchEngine();
    auto& wrong = Themed<ThemeColorBehaviour>("Picture");
    // A red that the slot's themes do not use here, so finding it unchanged at the end proves that
    // SetTheme applied nothing.
    wrong.GetComponent<Engine::UI::Image>()->SetColor({0.9f, 0.9f, 0.9f, 1.0f});
    wrong.SetTheme();
    Themed<ThemeColorBehaviour>("Nothing", "Lost");
    // The whole error log in order: the wrong kind is reported when the object is enabled and
    // again by the direct SetTheme call, then the unknown slot is reported for Lost.
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error),
                ElementsAre(R"([ThemeBehaviour] The theme id "Picture" is set to type "Image" but we were expecting it to be "Color")",
                            R"([ThemeBehaviour] The theme id "Picture" is set to type "Image" but we were expecting it to be "Color")",
                            "[ThemeBehaviour] Could not find theme id Nothing, group1, object Lost"));
    EXPECT_FLOAT_EQ(Red(wrong), 0.9f);
}

TEST_F(ThemedObjectTest, AnObjectWaitsForTheEngineAndIsNeverRegisteredWhenDestroyedMeanwhile) {
    auto& kept = Themed<ThemeColorBehaviour>("Tint", "Kept");
    auto& gone = Themed<ThemeColorBehaviour>("Tint", "Gone");
    auto& disabled = Themed<ThemeColorBehaviour>("Tint", "Disabled");
    // The engine is not launched yet, so the behaviour is enabled but has no theme to take.
    EXPECT_TRUE(kept.IsWaiting());
    Engine::DestroyImmediate(gone.GameObject());
    disabled.GameObject().SetActive(false);
    PassFrames(2, 0.02);

    LaunchEngine("A");
    PassFrames(2, 0.02);
    EXPECT_TRUE(SkinsManager::IsRegistered(kept));
    EXPECT_FLOAT_EQ(Red(kept), 0.1f);
    // All three were enabled before the launch, so a wait that outlived its object or its
    // disabling would raise this count.
    EXPECT_EQ(SkinsManager::RegisteredCount(), 1u) << "neither the destroyed nor the disabled object";

    // The engine is up by now, so the object registers within this call, with no frame needed.
    disabled.GameObject().SetActive(true);
    EXPECT_EQ(SkinsManager::RegisteredCount(), 2u) << "registered at its next enabling";
    Engine::DestroyImmediate(kept.GameObject());
    EXPECT_EQ(SkinsManager::RegisteredCount(), 1u);
}

// An unknown theme is logged and leaves the object without an override. With D it keeps 0.4,
// although the group moves to C with 0.3.
TEST_F(ThemedObjectTest, AnOverriddenObjectShowsItsThemeFromThenOnEvenWhileThemesCannotChange) {
    LaunchEngine();
    auto& tint = Themed<ThemeColorBehaviour>("Tint");
    tint.OvverideSkin("nope");
    EXPECT_THAT(log.Messages(Engine::LogLevel::Warning), ElementsAre("ThemeBehaviour theme item=Tint or theme=nopenot founded"));
    EXPECT_FALSE(tint.IsOverrided());

    tint.OvverideSkin("D");
    SkinsManager::SetActiveSkin("C", Group);
    EXPECT_FLOAT_EQ(Red(tint), 0.4f);
}

TEST_F(ThemedObjectTest, ALoadedSpriteIsCachedForTheNextObjectOfTheSlotWhenAsked) {
    LaunchEngine("A");
    // The default theme given at launch makes the group's entry, so this set is not ignored.
    SkinsManager::SetActiveSkin("C", Group);
    ASSERT_EQ(SkinsManager::GetSkinItem("Picture", Group)->PreloadAsset, nullptr);
    auto& first = Themed<ThemeImageBehaviour>("Picture");
    EXPECT_EQ(SkinsManager::GetSkinItem("Picture", Group)->PreloadAsset, nullptr) << "not asked to cache";
    first._cachePreloadedAssets = true;
    // The sprite is loaded again, this time with the flag set, and stored in the slot's item,
    // where other objects can find it.
    first.SetTheme();
    ASSERT_NE(SkinsManager::GetSkinItem("Picture", Group)->PreloadAsset, nullptr);

    // The atlas is gone: the next object can only show the slot from the cache.
    RunLoop().Atlases().Bind(std::make_shared<Engine::SpriteAtlas>(UI::UiAtlasName, std::vector<std::shared_ptr<Engine::Sprite>>{}));
    // This object does not ask for caching itself; using an asset that is already stored needs no
    // flag.
    auto& second = Themed<ThemeImageBehaviour>("Picture", "Second");
    EXPECT_EQ(SpriteOf(second), "pic_c");
    // D has no cached sprite and the atlas is empty, so the load fails.
    SkinsManager::SetActiveSkin("D", Group);
    EXPECT_EQ(SpriteOf(second), "pic_c") << "a failed load keeps what the object showed";
}

}  // namespace
}  // namespace Tintora::ThemesTests
