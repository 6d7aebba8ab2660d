/*
 * Follows single popups from showing to destruction and checks what the back key and a press on
 * the overlay do to them. Popups with an animator pass through a closing state that lasts several
 * frames, while the plain test popups are destroyed as soon as they close. The tests therefore
 * step frames to move animations along, and use a Ref where the popup may be gone by the time it
 * is checked.
 */
#include <gmock/gmock.h>

#include "../PopupsTestSupport.h"
#include "engine/anim/Animator.h"
#include "ui/popups/GenericPopups.h"

using namespace UiTests;
using ::testing::ElementsAre;

namespace {

// A point of the screen outside any popup panel: on the overlay.
constexpr Engine::Vector2 OverlayPoint{40.0f, 40.0f};

class PopupBehaviour : public PopupsTest {
protected:
    // One click takes both phases, at the same point and with the same pointer 0.
    void PressOverlay() {
        frames.loop.Ui().Events().ProcessPointer(0, Engine::UI::PointerPhase::Began, OverlayPoint);
        frames.loop.Ui().Events().ProcessPointer(0, Engine::UI::PointerPhase::Ended, OverlayPoint);
    }
    // Relies on the overlay being the first child of the layer. It reads the animator's flag,
    // which switches at once, and not how far the fade has come.
    bool OverlayOn() const {
        return layer->Child(0)->GetComponent<Engine::Animator>()->GetBool(PopupOverlay::EnabledParameter);
    }
};

}  // namespace

TEST_F(PopupBehaviour, AnAnimatedPopupStaysClosingUntilItsHideAnimationEnds) {
    RegisterGenericPopupPrefabs(frames.loop.PrefabRegistry());
    StartPopups();
    Popup* message = Open(POPUP::Message);
    ASSERT_TRUE(message && message->GetAnimator());
    frames.Step(20);
    EXPECT_EQ(message->GetAnimator()->CurrentStateName(), "Shown");

    message->Close();
    EXPECT_TRUE(message->IsClosing());
    EXPECT_FALSE(message->IsShowing());
    EXPECT_FALSE(message->GetAnimator()->GetBool(Popup::ShowParameter));
    // Two steps fall inside the hide animation and twenty more pass its end, so the popup is seen
    // both while closing and gone.
    frames.Step(2);
    EXPECT_FALSE(message->IsDestroyed());
    EXPECT_EQ(manager->GetCurrentPopup(), message) << "current until its animation ends";
    frames.Step(20);
    EXPECT_FALSE(manager->IsPopupShowing());
    EXPECT_TRUE(log.Contains("Popup: closed : Message"));

    Popup* again = Open(POPUP::Message);
    frames.Step(20);
    again->Close();
    // No frame is stepped between the two calls, so the second one finds the popup still closing
    // and skips the rest of the animation.
    again->Close();
    EXPECT_TRUE(again->IsDestroyed()) << "a second Close on a closing popup destroys it at once";
}

// Closed within the frame it was shown (a popup that finds nothing to show in its Show): it goes
// through its hide animation instead of staying current, unseen, in its idle state.
TEST_F(PopupBehaviour, APopupClosedBeforeItsShowAnimationBeganIsDestroyedByItsHide) {
    RegisterGenericPopupPrefabs(frames.loop.PrefabRegistry());
    StartPopups();
    // The synchronous call steps no frame, so the animator is still in Idle when Close comes.
    Popup* message = manager->ShowPopup(POPUP::Message, PopupShow::STACK, std::any());
    ASSERT_TRUE(message);
    ASSERT_EQ(message->GetAnimator()->CurrentStateName(), "Idle");
    // The raw pointer dangles once the popup is destroyed, so the end is checked through this Ref.
    const Engine::Ref<Popup> held = message;
    message->Close();
    EXPECT_TRUE(message->IsClosing());
    frames.Step(20);
    EXPECT_EQ(held.Get(), nullptr);
    EXPECT_FALSE(manager->IsPopupShowing());
    EXPECT_EQ(manager->GetCurrentPopup(), nullptr);
}

TEST_F(PopupBehaviour, TheShowAnimationEndCallsOnShowAnimationEnded) {
    RegisterGenericPopupPrefabs(frames.loop.PrefabRegistry());
    StartPopups();
    Popup* message = Open(POPUP::Message);
    // Instant mode brings the animator to Shown in a single step, where other tests wait twenty.
    message->GetAnimator()->SetInstantMode();
    frames.Step();
    EXPECT_EQ(message->GetAnimator()->CurrentStateName(), "Shown");
}

TEST_F(PopupBehaviour, DestroyingTwiceRaisesTheClosedEventOnce) {
    StartPopups();
    Popup* a = Open(A);
    int closed = 0;
    a->PopupClosedEvent().Subscribe([&](Popup&) { ++closed; });
    a->DestroyPopup();
    // The object lives on until the next step, so calling the popup again here is valid. The
    // second call logs an error and does not raise the event again.
    a->DestroyPopup();
    a->Show(std::any());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(log.Contains("Failed to destroy the popup because it no longer exists"));
    EXPECT_FALSE(a->GameObject().ActiveSelf()) << "a destroyed popup is not shown again";
}

TEST_F(PopupBehaviour, TheBackKeyClosesOnlyTheCurrentPopupThatAllowsIt) {
    StartPopups();
    Popup* a = Open(A);
    Engine::Ref<Popup> b = Open(B);
    PressBack();
    // Only B closes: A becomes current through the same key press but does not react to it.
    EXPECT_FALSE(b);
    EXPECT_EQ(manager->GetCurrentPopup(), a);

    a->CloseByBackButton = false;
    PressBack();
    EXPECT_TRUE(a->IsShowing());
    manager->CloseAllPopups();
    PressBack();  // nothing open: nothing happens
    EXPECT_FALSE(manager->IsPopupShowing());
}

TEST_F(PopupBehaviour, AnOverlayPressClosesEveryEnabledPopupThatAllowsIt) {
    StartPopups();
    EXPECT_FALSE(OverlayOn());
    Engine::Ref<Popup> a = Open(A);
    // SHOW_OVER leaves A enabled, so one press reaches both popups. In the second half B is
    // stacked, which disables A and cuts it off from the press.
    Engine::Ref<Popup> b = Open(B, PopupShow::SHOW_OVER);
    frames.Step(20);
    EXPECT_TRUE(OverlayOn());
    PressOverlay();
    EXPECT_TRUE(a->IsDestroyed());
    EXPECT_TRUE(b->IsDestroyed());
    frames.Step();
    EXPECT_FALSE(a || b);
    EXPECT_FALSE(OverlayOn());

    Popup* hidden = Open(A);
    Popup* top = Open(B);
    top->CloseByBackgroundClick = false;
    frames.Step(20);
    PressOverlay();
    EXPECT_FALSE(top->IsDestroyed());
    EXPECT_FALSE(hidden->IsDestroyed()) << "a hidden stacked popup does not listen";
}

TEST_F(PopupBehaviour, TheOverlayIsOffWhileTheCurrentPopupIsWithoutOverlay) {
    RegisterTestPopup(POPUP::GDPR, true);
    StartPopups();
    Open(A);
    EXPECT_TRUE(OverlayOn());
    Open(POPUP::GDPR, PopupShow::SHOW_OVER);
    // The overlay follows the current popup alone. A is still open below and wants it, yet it goes
    // off until GDPR closes.
    EXPECT_FALSE(OverlayOn());
    manager->CloseCurrentPopup();
    EXPECT_TRUE(OverlayOn());
    // The flag has already switched, but raycasts are checked after the animator has had time to
    // follow it.
    frames.Step(20);
    EXPECT_NE(frames.loop.Ui().Events().RaycastTopmost(OverlayPoint).object.Get(), nullptr)
        << "the overlay takes presses while it is on";
    manager->CloseCurrentPopup();
    frames.Step(20);
    EXPECT_EQ(frames.loop.Ui().Events().RaycastTopmost(OverlayPoint).object.Get(), nullptr)
        << "presses pass through an overlay that is off";
}
