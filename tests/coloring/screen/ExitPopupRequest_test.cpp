// The play screen's exit popup through the real popups manager and the popup's own template: one
// at a time, whether it is on its way, shown or leaving, and gone with the screen.

#include <gtest/gtest.h>

#include "coloring/build/ColoringPrefabs.h"
#include "coloring/screen/ExitPopupRequest.h"
#include "coloring/screen/PopupContentExit.h"
#include "core/services/ServiceLocator.h"
#include "engine/Find.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Resources.h"
#include "support/SteppedLoop.h"
#include "support/TestPaths.h"
#include "ui/popups/PopupsLayer.h"
#include "ui/popups/PopupsManager.h"

namespace ColoringTests {
namespace {

using Tintora::Coloring::ExitPopupRequest;
using Tintora::Coloring::PopupContentExit;

// Frames the popup's show or hide animation takes at the most.
constexpr int AnimationFrames = 60;

class ExitPopupOfAScreen : public ::testing::Test {
protected:
    ExitPopupOfAScreen() {
        Engine::PersistentFolder::Set(temp.Path());
        Engine::Resources::SetRoot(TINTORA_ASSETS_DIR);
        Tintora::Coloring::RegisterColoringPopupPrefabs(frames.loop.PrefabRegistry());
        popups = &Tintora::UI::BuildPopupsLayer(frames.Create("PopupsLayer"));
        frames.Step();
    }
    static int Popups() { return static_cast<int>(Engine::FindObjectsOfType<PopupContentExit>(true).size()); }
    PopupContentExit* Current() const { return popups->GetCurrentPopup<PopupContentExit>(); }

    TestSupport::TempDir temp;
    TestSupport::SteppedLoop frames;
    Tintora::UI::PopupsManager* popups = nullptr;
    ExitPopupRequest request;
};

TEST_F(ExitPopupOfAScreen, IsOpenFromTheAskUntilItHasGoneAndLetsThePlayerChooseOnlyWhileShown) {
    request.Ask(*popups, 0.25f);
    EXPECT_TRUE(request.IsOpen()) << "on its way";
    EXPECT_FALSE(request.IsChoosing(*popups));
    frames.Step(AnimationFrames);
    ASSERT_NE(Current(), nullptr);
    EXPECT_TRUE(request.IsOpen());
    EXPECT_TRUE(request.IsChoosing(*popups)) << "shown";

    Current()->OnClickBack();
    EXPECT_TRUE(request.IsOpen()) << "leaving";
    EXPECT_FALSE(request.IsChoosing(*popups));
    frames.Step(AnimationFrames);
    EXPECT_EQ(Popups(), 0);
    EXPECT_FALSE(request.IsOpen()) << "gone";
}

// The screen goes while its popup is still on its way, on the frame it is shown (before its show
// animation has begun), or once it is shown: the popup goes too, and none is left.
TEST_F(ExitPopupOfAScreen, GoesWithItsScreenWhetherShownOrStillOnItsWay) {
    enum class When { OnItsWay, JustShown, Shown };
    for (When when : {When::OnItsWay, When::JustShown, When::Shown}) {
        SCOPED_TRACE(static_cast<int>(when));
        request.Ask(*popups, 0.5f);
        if (when == When::JustShown) {
            for (int frame = 0; frame < AnimationFrames && !Current(); ++frame) frames.Step();
            ASSERT_NE(Current(), nullptr);
        } else if (when == When::Shown) {
            frames.Step(AnimationFrames);
            ASSERT_NE(Current(), nullptr);
        }
        request.CloseWithTheScreen();
        frames.Step(2 * AnimationFrames);
        EXPECT_EQ(Popups(), 0);
        EXPECT_FALSE(popups->IsPopupShowing());
    }
}

}  // namespace
}  // namespace ColoringTests
