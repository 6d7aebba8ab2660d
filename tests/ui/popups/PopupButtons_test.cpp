/*
 * Puts each popup button behaviour on a plain button object, clicks it and checks what the manager
 * shows or closes. The tests share one order: create the behaviour, set its fields, step a frame
 * so that it starts, then click. Opening takes a further step, because the popup is loaded after
 * the click.
 */
#include <gmock/gmock.h>

#include "../PopupsTestSupport.h"
#include "ui/popups/GenericPopups.h"
#include "ui/popups/PopupButtons.h"

using namespace UiTests;

namespace {

class PopupButtonsTest : public PopupsTest {
protected:
    // A button object with the behaviour, started on the next frame.
    template <class T>
    T& MakeButton() {
        // The Button is added before the behaviour, so it is already on the object when the
        // behaviour starts and looks for it.
        Engine::SceneObject& object = frames.Create("Button");
        object.AddComponent<Engine::UI::Button>();
        return object.AddComponent<T>();
    }
    static void Click(Engine::Component& behaviour) {
        behaviour.GameObject().GetComponent<Engine::UI::Button>()->OnClick().Invoke();
    }
};

// Counts the calls of the handler, so a test can tell one delivered click from none.
class CountingButton : public ButtonClickListener {
public:
    void OnButtonClick() override { ++clicks; }
    int clicks = 0;
};

}  // namespace

TEST_F(PopupButtonsTest, ClicksReachTheHandlerOnlyWithAutoButtonClick) {
    StartPopups();
    auto& bound = MakeButton<CountingButton>();
    auto& unbound = MakeButton<CountingButton>();
    // Set before the step that starts the behaviour, as are the fields in the other tests.
    unbound.AutoButtonClick = false;
    frames.Step();
    Click(bound);
    Click(unbound);
    EXPECT_EQ(bound.clicks, 1);
    EXPECT_EQ(unbound.clicks, 0);
}

TEST_F(PopupButtonsTest, OpenAndCloseButtonsDriveTheManager) {
    RegisterGenericPopupPrefabs(frames.loop.PrefabRegistry());
    StartPopups();
    auto& open = MakeButton<ButtonOpenPopup>();
    open.PopupUniqueID = A;
    auto& message = MakeButton<ButtonOpenPopupMessage>();
    message.title = "t";
    // With SHOW_OVER the message lies on top of A and both stay open, hence the count of 2 below.
    message.PopupShowType = PopupShow::SHOW_OVER;
    auto& close = MakeButton<ButtonCloseCurrent>();
    frames.Step();

    Click(open);
    frames.Step();
    EXPECT_TRUE(manager->IsPopupShowing(A));
    const auto& data = dynamic_cast<TestPopup&>(*manager->GetCurrentPopup()).shownData.at(0);
    EXPECT_EQ(std::any_cast<PopupArgs>(data).size(), 1u) << "one empty element";
    Click(message);
    frames.Step();
    EXPECT_TRUE(manager->IsPopupShowing(POPUP::Message));
    EXPECT_TRUE(manager->GetCurrentPopup<MessagePopup>());
    EXPECT_EQ(manager->GetOpenPopupsCount(), 2);
    // The message is current and has a hide animation, so it is still there, in its closing state,
    // right after the click.
    Click(close);
    EXPECT_TRUE(manager->GetCurrentPopup()->IsClosing());
}

TEST_F(PopupButtonsTest, OpenByNameIgnoresCaseAndAnUnknownNameMakesTheButtonInert) {
    StartPopups();
    auto& lower = MakeButton<ButtonOpenPopupByName>();
    // "ratEUS" resolves to the popup B, whose name in the log is RateUs.
    lower.PopupUniqueID = "ratEUS";
    auto& unknown = MakeButton<ButtonOpenPopupByName>();
    unknown.PopupUniqueID = "NoSuchPopup";
    frames.Step();
    // The name is looked up when the behaviour starts: the error is logged before the first click,
    // and the click then opens nothing.
    EXPECT_TRUE(log.Contains("ButtonOpenPopupByName: Can't find popup NoSuchPopup"));
    Click(unknown);
    frames.Step();
    EXPECT_FALSE(manager->IsPopupShowing());
    Click(lower);
    frames.Step();
    EXPECT_TRUE(manager->IsPopupShowing(B));
}

TEST_F(PopupButtonsTest, CloseWithAnimationOfLengthZeroClosesOnTheNextFrame) {
    StartPopups(true);  // time stands still while a popup is open: the wait is in real time
    // The Ref turns empty once the popup is destroyed, so the last check can ask it without
    // touching a dead object.
    Engine::Ref<Popup> a = Open(A);
    auto& button = MakeButton<ButtonCloseCurrentWithAnimation>();
    auto& animator = button.GameObject().AddComponent<Engine::Animator>();
    animator.SetController(Engine::AnimatorBuilder().State("Idle", 0.0).State("Press", 0.2).Build());
    button._animator = &animator;
    button._animationName = "Press";
    frames.Step();
    Click(button);
    // The animation has begun but the popup is still showing, so the closing comes after the click
    // and not inside it.
    EXPECT_EQ(animator.CurrentStateName(), "Press");
    EXPECT_TRUE(a->IsShowing());
    frames.Step();
    EXPECT_FALSE(a);
}

TEST_F(PopupButtonsTest, OpenPopupAsksTheLocatorOnClick) {
    StartPopups();
    Engine::SceneObject& object = frames.Create("Opener");
    auto& button = object.AddComponent<Engine::UI::Button>();
    auto& opener = object.AddComponent<OpenPopup>();
    // The opener gets an id and a button but no manager, so C can only show if it finds the
    // manager by itself.
    opener._popup = C;
    opener._button = &button;
    frames.Step();
    button.OnClick().Invoke();
    frames.Step();
    EXPECT_TRUE(manager->IsPopupShowing(C));
}
