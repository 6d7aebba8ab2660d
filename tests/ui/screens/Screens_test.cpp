// The screen service: the back stack and returned shows, removal of the screen left, screens that
// stay, sorting orders, a failed load on the way back, and the back key with popups.

#include <gmock/gmock.h>

#include <string>

#include "../PopupsTestSupport.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "ui/UiBuild.h"
#include "ui/screens/Screen.h"
#include "ui/screens/ScreenButtons.h"
#include "ui/screens/ScreenService.h"
#include "ui/screens/ScreensLayer.h"

using namespace UiTests;
using ::testing::ElementsAre;

namespace {

// A screen that keeps the data it was shown with and can refuse the back key.
class TestScreen : public UI::Screen {
public:
    void Show(const std::any& data, bool returnedShow) override {
        shownData.push_back(data);
        UI::Screen::Show(data, returnedShow);
    }
    bool CanClose() const override { return canClose; }

    // One entry for each show of this instance. A screen that was removed and loaded again starts
    // with an empty list, so at(0) is then the first show of the new instance.
    std::vector<std::any> shownData;
    bool canClose = true;
};

constexpr SCREEN Lobby = SCREEN::Lobby;
constexpr SCREEN Coloring = SCREEN::Coloring;
// Stays on the scene when closed.
constexpr SCREEN Kept = SCREEN::Project;

// A load by address is shown two frames after it is asked for.
constexpr int LoadFrames = 2;
// The screen animation lasts 0.3 s: 20 frames of 0.02 s get past it.
constexpr int PastAnimation = 20;

// Puts the real screen service on top of the popup fixture, with a prefab for each of three
// screens. Tests ask for a screen, step frames by hand and then look at the current screen, the
// back stack and the log.
class Screens : public PopupsTest {
protected:
    Screens() {
        for (SCREEN id : {Lobby, Coloring, Kept}) {
            const bool stays = id == Kept;
            // Registered under the address the service itself loads from, which also lets a test
            // make the load of one chosen screen fail.
            frames.loop.PrefabRegistry().Register(
                ScreenService::ScreenAddress(id), [stays](Engine::SceneObject& parent) -> Engine::SceneObject& {
                    ScreenFrame frame = BuildScreenFrame(parent, "TestScreen", Palette::Cream);
                    frame.root.AddComponent<TestScreen>()._alwaysStayOnScene = stays;
                    return frame.root;
                });
        }
        StartPopups();
        service = &BuildScreensLayer(frames.Create("ScreensLayer"));
        frames.Step();
    }

    // Shows a screen and waits until it has settled: 2 frames to load and 0.3 / 0.02 = 15 frames
    // of animation fit into the 20 stepped. The returned pointer is good only until that screen is
    // left and removed.
    TestScreen* Show(SCREEN id, std::any data = {}) {
        service->ShowScreenAsync(id, std::move(data));
        frames.Step(PastAnimation);
        return Current();
    }
    // Null while no screen is current, so tests assert it before use.
    TestScreen* Current() const { return dynamic_cast<TestScreen*>(service->GetCurrentScreen()); }
    size_t StackSize() const { return service->BackStack().size(); }
    static int SortingOrder(const UI::Screen* screen) { return screen->GetCanvas()->SortingOrder(); }
    // Keeps just the show and close lines in their logged order, so that other messages can't
    // disturb an exact comparison.
    std::vector<std::string> Shows() const {
        std::vector<std::string> lines;
        for (const std::string& line : log.Messages()) {
            if (line.starts_with("ScreenService: Show screen") || line.starts_with("Screen: closed")) lines.push_back(line);
        }
        return lines;
    }

    ScreenService* service = nullptr;
};

}  // namespace

TEST_F(Screens, GoingBackShowsThePreviousScreenAgainWithItsDataAndWithoutItsShowAnimation) {
    frames.Create("Start").AddComponent<ShowScreenOnStart>()._startScreen = Lobby;
    frames.Step(1 + LoadFrames);  // it asks in its first frame
    TestScreen* lobby = Current();
    ASSERT_TRUE(lobby);
    EXPECT_EQ(lobby->GetAnimator()->CurrentStateName(), "Show");
    frames.Step(PastAnimation);
    // Taken while the lobby is still alive, because the plain pointer can't tell later whether its
    // object was destroyed.
    const Engine::Ref<TestScreen> firstLobby = lobby;
    EXPECT_EQ(StackSize(), 1u);

    // A std::string and not a literal: std::any would store a literal as const char*, and the cast
    // to std::string below would give null.
    const std::string picture = "picture 7";
    TestScreen* coloring = Show(Coloring, picture);
    EXPECT_EQ(StackSize(), 2u);
    EXPECT_EQ(service->GetLoadedScreen(Lobby), nullptr) << "removed once the new screen has opened";
    // The service has already let go of the lobby; its object is gone after one more frame.
    frames.Step();
    EXPECT_FALSE(firstLobby);
    EXPECT_EQ(*std::any_cast<std::string>(&coloring->shownData.at(0)), picture);

    const Engine::Ref<TestScreen> leaving = coloring;
    service->CloseCurrentScreen().Forget();
    frames.Step(LoadFrames);
    TestScreen* lobbyAgain = Current();
    ASSERT_TRUE(lobbyAgain);
    // The first show of the lobby was in "Show" right after loading. A returned show has to be in
    // "Idle" at the same point, which is why only the load frames are stepped.
    EXPECT_EQ(lobbyAgain->GetAnimator()->CurrentStateName(), "Idle");
    EXPECT_EQ(StackSize(), 1u);
    frames.Step();
    EXPECT_FALSE(leaving) << "the left screen is removed after the previous one opened";

    EXPECT_FALSE(lobbyAgain->shownData.at(0).has_value()) << "the lobby was shown with no data";

    // Coming back to the picture from a later screen carries its data again.
    Show(Coloring, picture);
    // Leaving Coloring removes its instance, so on the way back a new one is loaded and the
    // picture has to come from what the service kept.
    Show(Kept);
    service->CloseCurrentScreen().Forget();
    frames.Step(LoadFrames);
    ASSERT_EQ(Current()->GetScreenUniqueID(), Coloring);
    EXPECT_EQ(*std::any_cast<std::string>(&Current()->shownData.at(0)), picture);
    // A screen's closed line follows the show line of its successor, because the old screen is
    // removed only after the new one has opened.
    EXPECT_THAT(Shows(), ElementsAre("ScreenService: Show screen Lobby", "ScreenService: Show screen Coloring",
                                     "Screen: closed : Lobby", "ScreenService: Show screen Lobby",
                                     "Screen: closed : Coloring", "ScreenService: Show screen Coloring",
                                     "Screen: closed : Lobby", "ScreenService: Show screen Project",
                                     "Screen: closed : Coloring", "ScreenService: Show screen Coloring"))
        << "a screen that stays is only hidden";
    EXPECT_TRUE(log.Contains("analytics tn_screen_opened Lobby"));
}

TEST_F(Screens, TheLastScreenIsNeverClosedAndShowingTheCurrentOneAgainChangesNothing) {
    TestScreen* lobby = Show(Lobby);
    service->CloseCurrentScreen().Forget();
    // With a single entry on the stack, the back key meets the same refusal as the direct call, so
    // the message is expected twice.
    PressBack();
    const std::vector<std::string> lines = log.Messages();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "ScreenService: can't close last screen in the app"), 2)
        << "by the call and by the back key";
    EXPECT_EQ(StackSize(), 1u);
    EXPECT_EQ(Current(), lobby);

    // No frame is stepped after this call: the current screen is recognised at once, and no second
    // Lobby entry is pushed.
    service->ShowScreenAsync(Lobby);
    EXPECT_TRUE(log.Contains("ScreenService: Lobby already showed and active!")) << "shown within the call";
    EXPECT_EQ(StackSize(), 1u);
}

TEST_F(Screens, AFailedLoadOnTheWayBackKeepsTheBackStackAndThePlayerOnTheirScreen) {
    // The two settings make the failed load meet Coloring at different stages of its closing. Both
    // have to end with Coloring fully shown again.
    for (const bool waitForClose : {false, true}) {
        SCOPED_TRACE(waitForClose ? "closing first" : "closing after");
        service->SetEnabledWaitAnim(waitForClose);
        while (StackSize() > 1) {
            service->CloseCurrentScreen().Forget();
            frames.Step(PastAnimation);
        }
        // The first pass starts with an empty stack and has to show Lobby; the second finds Lobby
        // left over from the successful return.
        if (StackSize() == 0) Show(Lobby);
        Show(Coloring);
        ASSERT_EQ(StackSize(), 2u);

        // Works because Lobby is not a screen that stays: it was removed when Coloring opened, so
        // going back has to load it again.
        frames.loop.PrefabRegistry().SetFailureForTests(ScreenService::ScreenAddress(Lobby), true);
        log.Clear();
        service->CloseCurrentScreen().Forget();
        // Twice the usual wait leaves room for a closing animation and a load that run one after
        // the other.
        frames.Step(PastAnimation * 2);
        EXPECT_TRUE(log.Contains("Screens from address Screens/Lobby can't be loaded"));
        EXPECT_TRUE(log.Contains("ScreenService: Try to show null screen!"));
        EXPECT_TRUE(log.Contains("ScreenService: can't go back to Lobby, the back stack is kept"));
        // Asserted and not just expected, since the entries are indexed next.
        ASSERT_EQ(StackSize(), 2u);
        EXPECT_EQ(service->BackStack()[0].ScreenType(), Lobby);
        EXPECT_EQ(service->BackStack()[1].ScreenType(), Coloring);
        TestScreen* current = Current();
        ASSERT_TRUE(current);
        EXPECT_EQ(current->GetScreenUniqueID(), Coloring);
        EXPECT_TRUE(current->IsShowing());
        EXPECT_TRUE(current->GameObject().ActiveInHierarchy());
        // Closing moves a screen to the leaving order, so after the failure it has to be put back,
        // or it would keep drawing as a screen on its way out.
        EXPECT_EQ(SortingOrder(current), ScreenService::CurrentSortingOrder);

        // Once the template loads again, going back works.
        frames.loop.PrefabRegistry().SetFailureForTests(ScreenService::ScreenAddress(Lobby), false);
        // The same call now succeeds, so the failed attempt must not leave the service stuck in a
        // half-finished change.
        service->CloseCurrentScreen().Forget();
        frames.Step(PastAnimation * 2);
        EXPECT_EQ(StackSize(), 1u);
        ASSERT_TRUE(Current());
        EXPECT_EQ(Current()->GetScreenUniqueID(), Lobby);
    }
}

TEST_F(Screens, TheCurrentScreenDrawsAboveThePreviousAndALeavingOneStaysOnTopUntilTheNextOpens) {
    TestScreen* lobby = Show(Lobby);
    service->ShowScreenAsync(Coloring);
    // Only the load frames are stepped: past the animation the lobby would be removed and its
    // sorting order could no longer be read.
    frames.Step(LoadFrames);
    TestScreen* coloring = Current();
    ASSERT_NE(coloring, lobby);
    EXPECT_EQ(SortingOrder(coloring), ScreenService::CurrentSortingOrder);
    EXPECT_EQ(SortingOrder(lobby), ScreenService::PreviousSortingOrder);
    frames.Step(PastAnimation);

    service->CloseCurrentScreen().Forget();
    // Checked before any frame passes, so the order has to change within the close call itself.
    EXPECT_EQ(SortingOrder(coloring), ScreenService::LeavingSortingOrder);
    const Engine::SceneObject& layer = *coloring->GameObject().Parent();
    // The leaving screen also has to be the last child of the layer: with n children its index is
    // n - 1.
    EXPECT_EQ(coloring->GameObject().SiblingIndex(), layer.ChildCount() - 1);
    frames.Step(LoadFrames);
    EXPECT_EQ(SortingOrder(Current()), ScreenService::CurrentSortingOrder);
}

TEST_F(Screens, AScreenThatStaysIsDeactivatedWhenLeftAndShownAgainWithoutLoading) {
    TestScreen* kept = Show(Kept);
    Show(Lobby);
    frames.Step();
    ASSERT_TRUE(Engine::Ref<TestScreen>(kept));
    EXPECT_FALSE(kept->GameObject().ActiveSelf());
    EXPECT_FALSE(kept->IsShowing());
    // Unlike a screen that is removed when left, this one remains known to the service after
    // another has opened.
    EXPECT_EQ(service->GetLoadedScreen(Kept), kept);

    service->ShowScreenAsync(Kept);
    EXPECT_EQ(Current(), kept) << "shown within the call, from the kept instance";
    EXPECT_TRUE(kept->GameObject().ActiveSelf());
    // Going forward to a kept screen plays its show animation again, as this is not a return
    // through the back stack.
    EXPECT_EQ(kept->GetAnimator()->CurrentStateName(), "Show");
    // The stack reads Project, Lobby, Project: showing a screen that is already further down adds
    // a new entry and doesn't unwind to the old one.
    EXPECT_EQ(StackSize(), 3u);
}

TEST_F(Screens, ALaterLoadOfAnIdAlreadyLoadingIsDiscarded) {
    Show(Lobby);
    service->ShowScreenAsync(Coloring);
    // Asked for again before the first load has finished, so two loads of the same id are under
    // way.
    service->ShowScreenAsync(Coloring);
    frames.Step(PastAnimation);
    EXPECT_EQ(StackSize(), 2u);
    // One instance is left: Lobby was removed once Coloring had opened, and the second Coloring
    // was thrown away.
    EXPECT_EQ(service->GameObject().GetComponentsInChildren<TestScreen>(true).size(), 1u);
}

TEST_F(Screens, TheBackKeyClosesTheCurrentPopupAndGoesBackAScreenInOnePress) {
    struct Case {
        bool backButton;
        bool canClose;
        size_t stackAfter;
    };
    // The screen goes back only if the back button is enabled and the screen agrees to close,
    // which takes the stack from 2 to 1. Either refusal leaves it at 2.
    const Case cases[] = {{true, true, 1u}, {false, true, 2u}, {true, false, 2u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("back button ") + (c.backButton ? "on" : "off") + ", can close " +
                     (c.canClose ? "yes" : "no"));
        // Unwinds with the direct call, which still works when the previous case has switched the
        // back button off.
        while (StackSize() > 1) {
            service->CloseCurrentScreen().Forget();
            frames.Step(PastAnimation);
        }
        if (StackSize() == 0) Show(Lobby);
        Show(Coloring)->canClose = c.canClose;
        service->SetEnabledBackButton(c.backButton);
        Open(A);
        ASSERT_EQ(manager->GetOpenPopupsCount(), 1);

        PressBack();
        frames.Step(PastAnimation);
        EXPECT_EQ(manager->GetOpenPopupsCount(), 0) << "the popup closes on every press";
        EXPECT_EQ(StackSize(), c.stackAfter);
    }
}
