/*
 * Covers three ways of changing the active theme: a default setup that acts after a wait, an
 * on/off tumbler and a plain switch button. Each test starts with theme A, index 0 of Group,
 * active. The helpers build their object inactive, fill in its fields and only then activate it,
 * so that the component starts with its final settings. Results are read from SkinsManager, from
 * the count of save requests and, for the tumbler, from the animator's flag.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "presentation/themes/ThemesTestSupport.h"
#include "presentation/themes/behaviours/ThemeSwitches.h"

namespace Tintora::ThemesTests {
namespace {

using Themes::ButtonSkinSwitch;
using Themes::DefaultSkinSetup;
using Themes::SkinId;
using Themes::SkinsManager;
using Themes::SkinSwitchTumbler;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr double Frame = 0.1;

class ThemeSwitchTest : public ThemesTest {
protected:
    ThemeSwitchTest() { LaunchEngine("A"); }

    DefaultSkinSetup& Setup(std::vector<SkinId> skins) {
        Engine::SceneObject& object = CreateObject("DefaultSkins");
        object.SetActive(false);
        auto& setup = object.AddComponent<DefaultSkinSetup>();
        setup._autoChangeSkin = true;
        setup.Skins = std::move(skins);
        // Activation comes last because the setup's wait runs from here; the frames a test passes
        // afterwards are measured against it.
        object.SetActive(true);
        return setup;
    }
    SkinSwitchTumbler& Tumbler(bool enabled) {
        Engine::SceneObject& object = CreateObject("Tumbler");
        object.SetActive(false);
        auto& animator = object.AddComponent<Engine::Animator>();
        // The controller has one looping state and no transitions. It is there to carry the flag
        // that the tumbler sets, which Drawn reads back.
        animator.SetController(Engine::AnimatorBuilder()
                                   .Bool(SkinSwitchTumbler::StateParameter)
                                   .DefaultState("Idle")
                                   .State("Idle", 1.0)
                                   .Looping()
                                   .Build());
        auto& tumbler = object.AddComponent<SkinSwitchTumbler>();
        tumbler._enabled = enabled;
        // On stands for theme 2 and off for theme 0, both of the same group, so the active index
        // alone tells which side the tumbler is on.
        tumbler._onModeSkin = {"", 2, Group};
        tumbler._offModeSkin = {"", 0, Group};
        tumbler._animator = &animator;
        object.SetActive(true);
        return tumbler;
    }
    static bool Drawn(const SkinSwitchTumbler& tumbler) { return tumbler._animator->GetBool(SkinSwitchTumbler::StateParameter); }
};

TEST_F(ThemeSwitchTest, TheDefaultSetupChangesOnlyWhatDiffersAfterItsWaitAndSavesOnlyThen) {
    struct Case {
        std::vector<SkinId> skins;
        int activeAfter;
        std::vector<std::string> logged;
    };
    // The first case asks for the theme already active, so nothing is logged or saved. In the
    // second, the entry for 0 is again no change, and the entry for 2 gives the single logged
    // change.
    const std::vector<Case> cases{
        {{{"", 0, Group}}, 0, {}},
        {{{"", 0, Group}, {"", 2, Group}}, 2, {"Skin group 1 change to 2"}},
    };
    for (const Case& each : cases) {
        // Undoes the change of the previous case. The log is cleared after this, not before, so
        // that a line written by the reset is not counted as the setup's work.
        SkinsManager::SetActiveSkin(0, Group);
        log.Clear();
        const int requests = save->SaveRequests();
        Setup(each.skins);
        // 15 frames of 0.1 make 1.5 seconds, when nothing may have changed yet; the 10 frames
        // further down bring it to 2.5 seconds, by which time the change must be done. The wait
        // has to end between the two.
        PassFrames(15, Frame);
        EXPECT_EQ(SkinsManager::GetActiveSkinIndex(Group), 0) << "not before the wait";
        PassFrames(10, Frame);
        EXPECT_EQ(SkinsManager::GetActiveSkinIndex(Group), each.activeAfter);
        std::vector<std::string> infos;
        for (const std::string& line : log.Messages(Engine::LogLevel::Info)) {
            if (line.starts_with("Skin group")) infos.push_back(line);
        }
        EXPECT_EQ(infos, each.logged);
        EXPECT_EQ(save->SaveRequests() > requests, !each.logged.empty());
    }
}

TEST_F(ThemeSwitchTest, TheDefaultSetupSwitchedOffDuringItsWaitChangesNothing) {
    DefaultSkinSetup& setup = Setup({{"", 3, Group}});
    PassFrames(5, Frame);
    // Cleared 0.5 seconds into the wait. The 30 further frames bring the total to 3.5 seconds,
    // well past the 2.5 at which the test above sees the change, so the flag has to be looked at
    // again after the wait has begun.
    setup._autoChangeSkin = false;
    PassFrames(30, Frame);
    EXPECT_EQ(SkinsManager::GetActiveSkinIndex(Group), 0);
}

TEST_F(ThemeSwitchTest, ADisabledTumblerIsHiddenAtStartAndDoesNothingElse) {
    SkinSwitchTumbler& tumbler = Tumbler(false);
    PassFrames(1, Frame);
    // Hiding happens when the object starts, which is why one frame is passed first.
    EXPECT_FALSE(tumbler.GameObject().ActiveSelf());
    EXPECT_FALSE(Drawn(tumbler));
}

TEST_F(ThemeSwitchTest, TheTumblerStartsFromTheActiveThemeAndEachToggleSwitchesDrawsAndSaves) {
    // Set before the tumbler exists, so its starting state has to be taken from the active theme;
    // 2 is its on theme.
    SkinsManager::SetActiveSkin(2, Group);
    SkinSwitchTumbler& tumbler = Tumbler(true);
    PassFrames(1, Frame);
    EXPECT_TRUE(tumbler.IsEnabled());
    EXPECT_TRUE(Drawn(tumbler));

    const int requests = save->SaveRequests();
    tumbler.OnToggle();
    EXPECT_FALSE(Drawn(tumbler));
    EXPECT_EQ(SkinsManager::GetActiveSkinIndex(Group), 0);
    tumbler.OnToggle();
    EXPECT_TRUE(Drawn(tumbler));
    EXPECT_EQ(SkinsManager::GetActiveSkinIndex(Group), 2);
    // One request for each of the two toggles, whichever way they went.
    EXPECT_EQ(save->SaveRequests(), requests + 2);
}

TEST_F(ThemeSwitchTest, TheSwitchButtonActivatesItsThemeAndRequestsASave) {
    // Group 5: one that nothing has read yet, whose first tap must not be lost.
    for (const SkinId& skin : {SkinId{"", 3, Group}, SkinId{"", 1, 5}}) {
        // Confirms the starting point: Group already has an entry and group 5 has none. HasGroup
        // is used because reading the active index would create the entry and spoil the second
        // case.
        ASSERT_EQ(SkinsManager::Save().HasGroup(skin.groupID), skin.groupID == Group);
        Engine::SceneObject& object = CreateObject("Switch");
        auto& button = object.AddComponent<ButtonSkinSwitch>();
        button.skinId = skin;
        const int requests = save->SaveRequests();
        button.OnButtonClick();
        EXPECT_EQ(SkinsManager::GetActiveSkinIndex(skin.groupID), skin.skinId) << skin.groupID;
        EXPECT_EQ(save->SaveRequests(), requests + 1);
    }
}

}  // namespace
}  // namespace Tintora::ThemesTests
