// The exit popup: the percent done, the icon that never repeats, and the two ways out.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "coloring/ColoringTestSupport.h"
#include "coloring/screen/PopupContentExit.h"
#include "core/services/ServiceLocator.h"
#include "core/standins/FakeLocalisationManager.h"
#include "engine/Random.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Text.h"
#include "support/SteppedLoop.h"
#include "support/TestPaths.h"
#include "ui/popups/PopupShow.h"
#include "ui/text/UniversalText.h"

namespace ColoringTests {
namespace {

using Tintora::Coloring::IconPopupContentExit;
using Tintora::Coloring::PopupContentExit;
using Tintora::Core::ServiceLocator;

// Supplies the services the popup works with, a localisation holding one format and a screen
// service that counts close requests, then lets each test make popups by hand without the popups
// manager.
class ExitPopup : public ::testing::Test {
protected:
    ExitPopup() {
        Engine::PersistentFolder::Set(temp.Path());
        localisation = &frames.Create("Localisation").AddComponent<Tintora::Localisation::FakeLocalisationManager>();
        localisation->Load();
        // The text must contain {0}, the place where the popup's whole percent goes, for the
        // labels expected below to come out.
        localisation->SetTranslation("ExitPercent", "{0}% done");
        ServiceLocator::BindServicesFromComponent(*localisation);
        screens = &frames.Create("Screens").AddComponent<FakeScreens>();
        ServiceLocator::Bind<Tintora::UI::IScreenService>(screens);
    }

    // Each call makes another popup and points the popup member at it, while earlier ones stay
    // until they close themselves. The label is wired before the caller runs Show(), which writes
    // to it.
    PopupContentExit& MakePopup() {
        Engine::SceneObject& object = frames.Create("PopupContentExit");
        Engine::SceneObject& label = object.CreateChild("Percent");
        label.AddComponent<Engine::UI::Text>();
        popup = &object.AddComponent<PopupContentExit>();
        popup->_percentLabelText = "ExitPercent";
        popup->_percentLabelTmp = &label.AddComponent<Tintora::UI::UniversalText>();
        return *popup;
    }
    std::string Label() const { return popup->_percentLabelTmp->text(); }

    // Members are destroyed in reverse order, so the folder declared first outlives the loop and
    // the components in it.
    TestSupport::TempDir temp;
    TestSupport::SteppedLoop frames;
    Tintora::Localisation::FakeLocalisationManager* localisation = nullptr;
    FakeScreens* screens = nullptr;
    PopupContentExit* popup = nullptr;
};

TEST_F(ExitPopup, ShowsTheWholePercentDoneThroughItsTextFormat) {
    // The percent is cut down, not rounded: 0.999 is 99.9 percent and gives 99, so 100 appears
    // only for a finished picture. 0.014 is 1.4 percent and gives 1.
    const std::vector<std::pair<float, std::string>> cases = {
        {0.999f, "99% done"}, {0.5f, "50% done"}, {0.0f, "0% done"}, {1.0f, "100% done"}, {0.014f, "1% done"}};
    for (const auto& [progress, text] : cases) {
        // No frame is stepped between Show() and the check, so the label has to be filled inside
        // Show() itself.
        MakePopup().Show(Tintora::UI::PopupArgs{progress});
        EXPECT_EQ(Label(), text) << progress;
    }
}

TEST_F(ExitPopup, BackClosesOnlyThePopupAndLeaveClosesTheScreenFirst) {
    MakePopup().Show(Tintora::UI::PopupArgs{0.3f});
    frames.Step();
    // The Ref turns false once the popup is destroyed. The raw popup pointer can't tell, and must
    // not be used after that frame.
    Engine::Ref<PopupContentExit> first(popup);
    popup->OnClickBack();
    frames.Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(screens->closeRequests, 0);

    MakePopup().Show(Tintora::UI::PopupArgs{0.3f});
    frames.Step();
    Engine::Ref<PopupContentExit> second(popup);
    popup->OnClickGoToLobby();
    // Checked before the next frame: the close request goes out within the click, and the popup
    // itself is gone one frame later.
    EXPECT_EQ(screens->closeRequests, 1);
    frames.Step();
    EXPECT_FALSE(second);
}

// The icon choice with a given saved index.
TEST(ExitPopupIcon, NeverRepeatsTheLastIconAndGivesEveryOtherOne) {
    // A fixed seed keeps the draws, and so the set of icons seen, the same on every run.
    Engine::Random random(7);
    for (int count : {2, 3, 5}) {
        // Runs one step past both ends. With 3 icons, last takes -1, 0, 1, 2 and 3, where -1 and 3
        // name no icon and so exclude nothing.
        for (int last = -1; last <= count; ++last) {
            std::set<int> seen;
            // Enough draws for each permitted icon to turn up: even with 5 icons, an even draw
            // would miss a given one with a chance of 0.8 to the power 400.
            for (int i = 0; i < 400; ++i) {
                const int chosen = IconPopupContentExit::ChooseIcon(count, last, random);
                ASSERT_GE(chosen, 0);
                ASSERT_LT(chosen, count);
                seen.insert(chosen);
            }
            const bool inRange = last >= 0 && last < count;
            // With 5 icons and last 2, four different values are expected; with last 5, all five.
            EXPECT_EQ(seen.size(), static_cast<size_t>(inRange ? count - 1 : count)) << count << " icons, last " << last;
            if (inRange) {
                EXPECT_FALSE(seen.contains(last));
            }
        }
    }
    // With a single icon, leaving out the last one would leave nothing to choose, so the repeat is
    // allowed here.
    EXPECT_EQ(IconPopupContentExit::ChooseIcon(1, 0, random), 0);
}

TEST_F(ExitPopup, TheIconAlternatesBetweenOpeningsThroughThePreferences) {
    Engine::SceneObject& iconsObject = frames.Create("Icons");
    // Kept inactive while the list is filled, because the icon is chosen on activation and would
    // otherwise be chosen from an empty list.
    iconsObject.SetActive(false);
    auto& icons = iconsObject.AddComponent<IconPopupContentExit>();
    std::vector<Engine::SceneObject*> objects;
    for (int i = 0; i < 2; ++i) {
        objects.push_back(&iconsObject.CreateChild("Icon" + std::to_string(i)));
        icons._icons.push_back(objects.back());
    }
    Engine::Preferences::SetInt(IconPopupContentExit::_saveIconNum, 5);  // outside the list: either
    int previous = -1;
    for (int opening = 0; opening < 6; ++opening) {
        iconsObject.SetActive(true);
        // Reads only the first icon, which is enough because the next check requires that exactly
        // one of the two is active.
        const int shown = objects[0]->ActiveSelf() ? 0 : 1;
        EXPECT_NE(objects[0]->ActiveSelf(), objects[1]->ActiveSelf());
        EXPECT_EQ(Engine::Preferences::GetInt(IconPopupContentExit::_saveIconNum), shown);
        // Skipped on the first opening, as the saved 5 rules out neither icon. From then on,
        // leaving out the last of two icons leaves one, so the openings strictly alternate.
        if (previous >= 0) {
            EXPECT_NE(shown, previous);
        }
        previous = shown;
        // Switching off prepares the next SetActive(true) to count as a new opening; activating an
        // object that is already active would choose nothing.
        iconsObject.SetActive(false);
    }
}

}  // namespace
}  // namespace ColoringTests
