// The counted touch lock: the overlay, the spinner, the lock / unlock events, the log lines,
// the count that never goes below zero, and the event system that delivers no touches while
// locked. Also the show / hide component.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/screen/UITouchBlockerHandler.h"
#include "core/utils/ShowHideObjectScript.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "support/SteppedLoop.h"

using Engine::LogCapture;
using Engine::LogLevel;
using Tintora::Core::UITouchBlockerHandler;
using ::testing::ElementsAre;

namespace {

// The lock functions are static, so the tests call them without holding a handler. The world is
// declared first because the overlay and the spinner are objects created in it.
class TouchLock : public ::testing::Test {
protected:
    UITouchBlockerHandler& CreateHandler() {
        // The component has to exist before the two binds below: without a handler, a bind logs
        // "TouchBlocker not setup" instead.
        auto& handler = world.Create("TouchBlocker").AddComponent<UITouchBlockerHandler>(overlay, spinner);
        UITouchBlockerHandler::BindOnTouchLockEvent([this] { ++locks; });
        UITouchBlockerHandler::BindOnTouchUnlockEvent([this] { ++unlocks; });
        return handler;
    }
    bool EventsBlocked() { return world.loop.Ui().Events().TouchBlocked(); }

    TestSupport::SteppedLoop world;
    Engine::SceneObject& overlay = world.Create("Overlay");
    Engine::SceneObject& spinner = world.Create("Spinner");
    LogCapture log;
    int locks = 0;
    int unlocks = 0;
};

TEST_F(TouchLock, TheOverlayStaysUntilEveryLockIsUndone) {
    CreateHandler();
    EXPECT_FALSE(overlay.ActiveSelf());
    // Drops what was logged during setup, so the exact list at the end starts with the first lock.
    log.Clear();

    // The count runs 1, 2, 1 here. The lock event belongs to the step from 0 to 1, so the second
    // lock raises no event, and the unlock for Shop leaves the unnamed lock standing.
    UITouchBlockerHandler::LockTouch("Shop");
    UITouchBlockerHandler::LockTouch();
    UITouchBlockerHandler::UnlockTouch("Shop");
    EXPECT_TRUE(UITouchBlockerHandler::TouchLocked());
    EXPECT_TRUE(overlay.ActiveSelf());
    EXPECT_TRUE(EventsBlocked());
    EXPECT_EQ(locks, 1);
    EXPECT_EQ(unlocks, 0);

    // Takes the count from 1 to 0, which hides the overlay, lets touches through and raises the
    // unlock event.
    UITouchBlockerHandler::UnlockTouch();
    EXPECT_FALSE(UITouchBlockerHandler::TouchLocked());
    EXPECT_FALSE(overlay.ActiveSelf());
    EXPECT_FALSE(EventsBlocked());
    EXPECT_EQ(unlocks, 1);
    EXPECT_THAT(log.Messages(),
                ElementsAre("UITouchBlocker: Touch Lock! place: Shop count: 1", "UITouchBlocker: Touch Locked!",
                            "UITouchBlocker: Touch Lock! count: 2", "UITouchBlocker: Touch UnLock! place: Shop count: 1",
                            "UITouchBlocker: Touch UnLock! count: 0", "UITouchBlocker: Touch UnLocked!"));
}

TEST_F(TouchLock, AnUnlockWithoutALockWarnsAndClampsTheCountToZero) {
    CreateHandler();
    // The count drops to -1, the number in the warning, and is then put back to 0. The unlock
    // event is raised even though nothing was locked.
    UITouchBlockerHandler::UnlockTouch("Popup");
    EXPECT_THAT(log.Messages(LogLevel::Warning), ElementsAre("UITouchBlocker: Touch lock count bellow zero : -1"));
    EXPECT_EQ(UITouchBlockerHandler::ActiveLockCount(), 0);
    EXPECT_EQ(unlocks, 1);

    // Had the count stayed at -1, this lock would bring it to 0 and the overlay would stay hidden.
    UITouchBlockerHandler::LockTouch();
    EXPECT_TRUE(overlay.ActiveSelf());  // one lock is one lock again
    EXPECT_EQ(locks, 1);
}

TEST_F(TouchLock, APlainUnlockEndsASpinnerLockButTheSpinnerWaitsForItsOwnUnlock) {
    CreateHandler();
    UITouchBlockerHandler::LockTouchBySpinner("Load");
    EXPECT_TRUE(spinner.ActiveSelf());
    // Brings the total from 1 to 0 and clears the spinner count with it, but leaves the spinner
    // object active.
    UITouchBlockerHandler::UnlockTouch("Load");
    EXPECT_FALSE(overlay.ActiveSelf());
    EXPECT_EQ(UITouchBlockerHandler::LockWithSpinnerCount(), 0);
    EXPECT_TRUE(spinner.ActiveSelf());
    // Both counts are already 0, yet this call still has to hide the spinner, and the total must
    // not end below zero.
    UITouchBlockerHandler::UnlockTouchBySpinner("Load");
    EXPECT_FALSE(spinner.ActiveSelf());
    EXPECT_EQ(UITouchBlockerHandler::ActiveLockCount(), 0);
}

TEST_F(TouchLock, ASpinnerUnlockWithoutASpinnerLockDoesNotHideTheNextSpinner) {
    CreateHandler();
    UITouchBlockerHandler::LockTouch();
    UITouchBlockerHandler::LockTouch();
    // The spinner count is 0 at this point and must stay there. At -1, the spinner lock below
    // would only bring it back to 0.
    UITouchBlockerHandler::UnlockTouchBySpinner();
    EXPECT_EQ(UITouchBlockerHandler::LockWithSpinnerCount(), 0);
    UITouchBlockerHandler::LockTouchBySpinner();
    EXPECT_TRUE(spinner.ActiveSelf());
}

TEST_F(TouchLock, ALockOutlivesItsHandlerAndANewHandlerShowsIt) {
    UITouchBlockerHandler::BindOnTouchLockEvent([] {});
    UITouchBlockerHandler::UnbindOnTouchUnlockEvent(1);
    EXPECT_THAT(log.Messages(LogLevel::Error), ElementsAre("TouchBlocker not setup", "TouchBlocker not setup"));

    UITouchBlockerHandler::LockTouchBySpinner();  // no handler yet: counted, and touches blocked
    EXPECT_TRUE(EventsBlocked());
    // The new handler takes over the standing count, so overlay and spinner appear without another
    // lock call.
    CreateHandler();
    EXPECT_TRUE(overlay.ActiveSelf());
    EXPECT_TRUE(spinner.ActiveSelf());
    UITouchBlockerHandler::UnlockTouchBySpinner();
    EXPECT_FALSE(overlay.ActiveSelf());
    EXPECT_FALSE(spinner.ActiveSelf());
    EXPECT_EQ(unlocks, 1);
}

TEST(ShowHideObject, TellsTheListenerOnlyOfChanges) {
    TestSupport::SteppedLoop world;
    auto& shown = world.Create("Panel");
    auto& script = shown.AddComponent<Tintora::Core::ShowHideObjectScript>();
    std::vector<bool> told;
    script.OnChangeVisible = [&told](bool visible) { told.push_back(visible); };

    // The panel starts active, so this call changes nothing and is not reported. Of the five
    // calls, the first Hide reports false and the Show after the second Hide reports true.
    script.Show();
    script.Hide();
    script.Hide();
    EXPECT_FALSE(shown.ActiveSelf());
    script.Show();
    script.Show();
    EXPECT_TRUE(shown.ActiveSelf());
    EXPECT_THAT(told, ElementsAre(false, true));

    script.OnChangeVisible = nullptr;
    script.Hide();  // no listener: still hides
    EXPECT_FALSE(shown.ActiveSelf());
}

}  // namespace
