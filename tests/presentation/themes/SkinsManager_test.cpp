/*
 * Checks the static theme manager through whole launches: a test prepares the save document or the
 * theme configuration, launches the engine, then reads back the active index, the unlocked names,
 * the events and the log. SkinsManager keeps its state behind static calls, so cases that need a
 * new start call RestartRun and launch again. The save document is replaced where a case must
 * begin as a new player and kept where a second load is the point.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "presentation/themes/ThemesTestSupport.h"

namespace Tintora::ThemesTests {
namespace {

using Themes::SkinGroupVO;
using Themes::SkinsManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// With no default theme the group gets no entry and reads as index 0; with "C" the entry starts at
// index 2 with C unlocked; an unknown name falls back to index 0 and unlocks A.
TEST_F(ThemesTest, AFreshPlayerStartsOnTheDefaultThemeUnlockedOrOnThemeZero) {
    struct Case {
        const char* defaultTheme;
        bool entryMade;
        int active;
        std::vector<std::string> unlocked;
    };
    for (const Case& each : {Case{"", false, 0, {}}, Case{"C", true, 2, {"C"}}, Case{"nope", true, 0, {"A"}}}) {
        RestartRun();
        // Groups left in the document by the previous case would take the place of the default
        // entry.
        document.root = Core::JsonValue::object();
        LaunchEngine(each.defaultTheme);
        PassFrames(1, 0.02);
        // Asked before the getters below, because a read of the group can change how later calls
        // treat it, as the next test shows for group 5.
        ASSERT_EQ(SkinsManager::Save().HasGroup(Group), each.entryMade) << each.defaultTheme;
        EXPECT_EQ(SkinsManager::GetActiveSkinIndex(Group), each.active) << each.defaultTheme;
        EXPECT_EQ(SkinsManager::Save().GetGroup(Group).UnlockedSkins, each.unlocked) << each.defaultTheme;
        EXPECT_EQ(SkinsManager::GetActiveSkin(Group)->name, std::string(1, static_cast<char>('A' + each.active)));
    }
    EXPECT_THAT(log.Messages(Engine::LogLevel::Info), ::testing::Contains("End Load Theme Items"));
}

TEST_F(ThemesTest, ASetActiveSkinBeforeAnythingReadItsGroupIsIgnoredAndTakesEffectAfterARead) {
    LaunchEngine();
    int raised = 0;
    SkinsManager::SkinActivatedEvent().Subscribe([&raised] { ++raised; });

    SkinsManager::SetActiveSkin(2, 5);
    EXPECT_FALSE(SkinsManager::Save().HasGroup(5));
    EXPECT_EQ(raised, 0);

    // This read is what lets the same call, ignored a moment ago, take effect and raise the event
    // once.
    EXPECT_EQ(SkinsManager::GetActiveSkinIndex(5), 0);
    SkinsManager::SetActiveSkin(2, 5);
    EXPECT_EQ(SkinsManager::GetActiveSkinIndex(5), 2);
    EXPECT_EQ(raised, 1);
}

TEST_F(ThemesTest, TheLegacyUnlockedListJoinsGroupZeroOnEveryLoadEachNameOnce) {
    document.root["theme_manager"] = nlohmann::ordered_json::parse(
        R"({"Groups":[{"GroupIndex":0,"ActiveSkinIndex":0,"UnlockedSkins":["a"]}],"unlocked_themes":["a","b"]})");
    // The document is not reset between the launches, so the second one merges the legacy list
    // again and must still end with "a" and "b" once each.
    for (int launch = 0; launch < 2; ++launch) {
        RestartRun();
        LaunchEngine("C");
        PassFrames(1, 0.02);
        EXPECT_THAT(SkinsManager::Save().GetGroup(SkinsManager::LegacyGroup).UnlockedSkins, ElementsAre("a", "b"));
        EXPECT_FALSE(SkinsManager::Save().HasGroup(Group)) << "the stored groups replace the default entry";
    }
}

TEST_F(ThemesTest, AnActiveIndexOutsideTheThemesResolvesNothing) {
    LaunchEngine();
    for (const int index : {-1, 4}) {
        // Without this read the set could be ignored and the index would stay at 0, which resolves
        // to a theme. Themes A to D hold indices 0 to 3, so -1 and 4 are the nearest values
        // outside.
        SkinsManager::GetActiveSkinIndex(Group);
        SkinsManager::SetActiveSkin(index, Group);
        EXPECT_EQ(SkinsManager::GetActiveSkin(Group), nullptr) << index;
        EXPECT_EQ(SkinsManager::GetSkinItem("Tint", Group), nullptr) << index;
        EXPECT_EQ(SkinsManager::GetSkinItem("Picture", Group), nullptr) << index;
    }
}

TEST_F(ThemesTest, LockedThemesOpenByUnlockWhichAlwaysRequestsASaveAndRaisesItsEvent) {
    LaunchEngine();
    int raised = 0;
    SkinsManager::SkinUnlockedEvent().Subscribe([&raised] { ++raised; });
    EXPECT_FALSE(SkinsManager::IsSkinLocked("A", Group));
    EXPECT_TRUE(SkinsManager::IsSkinLocked("B", Group));
    EXPECT_TRUE(SkinsManager::IsSkinLocked("nope", Group));

    // The second pass unlocks a theme that is already open: the request and the event come again,
    // yet the stored list still holds B once.
    for (int time = 1; time <= 2; ++time) {
        const int requests = save->SaveRequests();
        SkinsManager::UnlockSkin("B", Group);
        EXPECT_EQ(save->SaveRequests(), requests + 1);
        EXPECT_EQ(raised, time);
    }
    EXPECT_FALSE(SkinsManager::IsSkinLocked("B", Group));
    EXPECT_THAT(SkinsManager::Save().GetGroup(Group).UnlockedSkins, ElementsAre("B"));
    EXPECT_EQ(SkinsManager::GetActiveSkinIndex(Group), 0) << "unlocking does not activate";
}

TEST_F(ThemesTest, PreloadingTakesSpritesByTheirLowerCaseSuffixOnlyAndOtherAssetsWhole) {
    const std::filesystem::path capitals = temp.Path() / "assets" / "UI" / "pic_a.PNG";
    Engine::Files::CreateDirectories(capitals.parent_path());
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(capitals, "bytes"));
    for (const char* path : {"UI/pic_a.png", "UI/pic_a.PNG"}) {
        RestartRun();
        LaunchEngine("", EngineConfig(path, true));
        const std::shared_ptr<void> asset = SkinsManager::GetSkinItem("Picture", Group, "A")->PreloadAsset;
        ASSERT_NE(asset, nullptr) << path;
        const auto bytes = Engine::Resources::LoadBytes(path);
        // Pointers are compared, not contents: for .PNG the preloaded asset must be the very
        // object LoadBytes returns, for .png it must be another one.
        EXPECT_EQ(asset == std::const_pointer_cast<std::vector<uint8_t>>(bytes), std::string(path).ends_with(".PNG")) << path;
        EXPECT_EQ(SkinsManager::GetSkinItem("Picture", Group, "B")->PreloadAsset, nullptr) << "not marked";
    }
}

TEST_F(ThemesTest, LookUpsByIdTakeTheLastThemeOfANameAndByNameTheFirst) {
    const std::string config = R"({"_groups":[{"Ids":[],"Skins":[]},{"Ids":[{"id":"Tint","skinType":0}],"Skins":[)"
                               R"({"name":"X","themeItems":[{"color":{"r":0.5}}]},{"name":"X","themeItems":[{"color":{"r":0.7}}]}]}]})";
    LaunchEngine("", config);
    // Held by reference, since both themes are named X and only their addresses tell them apart; a
    // copy would have other addresses.
    const auto& all = SkinsManager::GetAllSkinsByGroupID(Group);
    EXPECT_EQ(SkinsManager::GetSkinByID("X", Group), &all[1]);
    EXPECT_EQ(SkinsManager::GetSkinByName("X", Group), &all[0]);
    EXPECT_THAT(SkinsManager::GetAllSkinsByGroupID(7), IsEmpty());
    // The look-up of an item by theme name follows the ID look-up: 0.7 belongs to the last X, 0.5
    // to the first.
    EXPECT_FLOAT_EQ(SkinsManager::GetSkinItem("Tint", Group, "X")->color.r, 0.7f);
}

}  // namespace
}  // namespace Tintora::ThemesTests
