/*
 * Checks how a theme colour reaches a lobby tab through an invisible carrier object. The carrier
 * holds an image, a theme behaviour for the slot "Tint" and the component under test, which passes
 * the colour on to the tab's focused or default colour and, if the tab is in that state, to its
 * title. Tab builds the whole tree, and the tests change the active theme and read the tab back.
 */
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/tabs/PagesScrollTabButton.h"
#include "presentation/themes/ThemesTestSupport.h"
#include "presentation/themes/behaviours/TabButtonSetColorBySkin.h"
#include "presentation/themes/behaviours/ThemeKinds.h"
#include "ui/text/UniversalText.h"

namespace Tintora::ThemesTests {
namespace {

using Themes::SkinsManager;
using Themes::TabButtonSetColorBySkin;

// Differs from the 0.3 red of theme C, so a title that was left alone can be told from one that
// took the colour.
constexpr Engine::Color Grey{0.5f, 0.5f, 0.5f, 1.0f};

class TabColorTest : public ThemesTest {
protected:
    // A tab with a title and a focus mark, and the carrier of its theme colour (slot "Tint").
    TabButtonSetColorBySkin& Tab(bool focusedColor, bool focusShown) {
        Engine::SceneObject& root = CreateObject("Tab");
        // The parts refer to each other, so the tree stays inactive until all references are set
        // and is then enabled as a whole.
        root.SetActive(false);
        auto& tab = root.AddComponent<Lobby::PagesScrollTabButton>();
        Engine::SceneObject& title = root.CreateChild("Title");
        title.AddComponent<Engine::UI::Text>().SetColor(Grey);
        tab._tabHeaderText = &title.AddComponent<UI::UniversalText>();
        tab._focusedElement = &root.CreateChild("Focus");
        tab._focusedElement->SetActive(focusShown);
        Engine::SceneObject& carrier = root.CreateChild("Carrier");
        auto& image = carrier.AddComponent<Engine::UI::Image>();
        auto& themed = carrier.AddComponent<Themes::ThemeColorBehaviour>();
        themed.id = "Tint";
        themed._groupID = Group;
        auto& tint = carrier.AddComponent<TabButtonSetColorBySkin>();
        tint._focusedColor = focusedColor;
        tint._button = &tab;
        tint._buttonFocus = tab._focusedElement;
        tint._buttonText = tab._tabHeaderText;
        tint._image = &image;
        root.SetActive(true);
        return tint;
    }
};

TEST_F(TabColorTest, TheThemeColourBecomesTheTabsColourAndItsTitlesWhileTheTabShowsThatState) {
    LaunchEngine();
    struct Case {
        bool focusedColor;
        bool focusShown;
        bool titleTakesIt;
    };
    // The title takes the colour when the state the carrier colours is the one shown, that is,
    // when the two flags are equal.
    for (const Case& each : {Case{false, false, true}, Case{false, true, false}, Case{true, true, true}, Case{true, false, false}}) {
        // Returns to theme A, so that the new tab starts there and the later switch to C is a real
        // change for it.
        SkinsManager::SetActiveSkin(0, Group);
        TabButtonSetColorBySkin& tint = Tab(each.focusedColor, each.focusShown);
        PassFrames(1, 0.02);
        SkinsManager::SetActiveSkin(2, Group);
        const Lobby::PagesScrollTabButton& tab = *tint._button;
        // The tab's own colour is updated even when the title is not, ready for the moment the tab
        // changes state.
        const Engine::Color set = each.focusedColor ? tab._focusedColor : tab._defaultColor;
        EXPECT_FLOAT_EQ(set.r, 0.3f) << each.focusedColor;
        EXPECT_FLOAT_EQ(set.a, 1.0f);
        EXPECT_FLOAT_EQ(tint._buttonText->color().r, each.titleTakesIt ? 0.3f : Grey.r) << each.focusedColor << each.focusShown;
        EXPECT_FLOAT_EQ(tint._image->GetColor().a, 0.0f) << "the carrier is not shown";
        // Removes the tab with its carrier, so it does not follow the theme changes of the next
        // case. The reference tint is dead after this.
        Engine::DestroyImmediate(tint._button->GameObject());
    }
}

// The default colour keeps the 0.1 of theme A, taken while the carrier was enabled, although D
// with 0.4 is now active.
TEST_F(TabColorTest, ADisabledTabColourNoLongerFollowsTheTheme) {
    LaunchEngine();
    TabButtonSetColorBySkin& tint = Tab(false, false);
    PassFrames(1, 0.02);
    tint.GameObject().SetActive(false);
    SkinsManager::SetActiveSkin(3, Group);
    EXPECT_FLOAT_EQ(tint._button->_defaultColor.r, 0.1f);
}

}  // namespace
}  // namespace Tintora::ThemesTests
