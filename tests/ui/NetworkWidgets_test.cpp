/*
 * Runs the connection watcher through minutes of stepped game time and clicks a link button, then
 * reads the outcome from the popups manager, the log and two call counters. The scripted network
 * starts offline and counts how often it is asked, which shows the exact frame of a check.
 * StartPopups() supplies the manager, and the test that leaves it out sees the log line alone. The
 * link test depends on the launcher and the analytics double writing to one log, so that Journal()
 * returns their lines in order.
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "platform/UrlLauncher.h"
#include "support/ScriptedNetworkStatus.h"
#include "ui/InternetConnection.h"
#include "ui/OpenLinkButton.h"
#include "ui/PopupsTestSupport.h"

namespace {

// A frame of game time that adds up exactly.
constexpr double QuarterSecond = 0.25;
// 720 frames of 0.25 s make 180 s. A quarter has an exact binary form, so the sum carries no
// rounding and the check falls on the 720th frame, not a neighbour.
constexpr int FramesPerThreeMinutes = 720;

// Writes each launch into the log, so its order against the analytics journal shows.
class JournalLauncher final : public Core::Platform::IUrlLauncher {
public:
    // The "analytics" prefix is what makes Journal() keep this line. The link is read from the
    // second argument, and at() throws if there is none.
    Engine::OperationResult Launch(const std::vector<std::string>& arguments) override {
        Engine::Log::Info("analytics launch " + arguments.at(1));
        ++launches;
        return Engine::OperationResult::Success();
    }
    int launches = 0;
};

class NetworkWidgets : public UiTests::PopupsTest {
protected:
    NetworkWidgets() { RegisterConnectionProblemPopupPrefab(frames.loop.PrefabRegistry()); }

    InternetConnection& StartWatcher() {
        return frames.Create("InternetConnection").AddComponent<InternetConnection>();
    }

    // Three minutes of game time, then frames for the popup to load.
    void RunThreeMinutes() {
        frames.Step(FramesPerThreeMinutes, QuarterSecond);
        frames.Step(2);
    }

    TestSupport::ScriptedNetworkStatus network{false};
};

}  // namespace

TEST_F(NetworkWidgets, OfflineTheConnectionPopupShowsEveryThreeMinutes) {
    StartPopups();
    StartWatcher();
    // 719 frames come to 179.75 s, just short of a check; the single frame after them reaches 180
    // s.
    frames.Step(FramesPerThreeMinutes - 1, QuarterSecond);
    EXPECT_EQ(network.asks, 0);
    frames.Step(1, QuarterSecond);
    EXPECT_EQ(network.asks, 1);
    frames.Step(2);
    EXPECT_TRUE(log.Contains("Internet : ConnectionProblem"));
    EXPECT_TRUE(manager->IsPopupShowing(POPUP::ConnectionProblem));
    // The first popup is still open here, and the next check opens another on top of it, hence the
    // count of two.
    RunThreeMinutes();
    EXPECT_EQ(manager->GetOpenPopupsCount(), 2);

    // Its button closes it.
    auto* closeButton = manager->GetCurrentPopup()->GameObject().GetComponentInChildren<Engine::UI::Button>();
    ASSERT_NE(closeButton, nullptr);
    EXPECT_EQ(closeButton->GameObject().Name(), "CloseButton");
    closeButton->OnClick().Invoke();
    frames.Step(30);
    EXPECT_EQ(manager->GetOpenPopupsCount(), 1);
}

TEST_F(NetworkWidgets, OnlineTheCheckOnlyResetsItsTimer) {
    network.available = true;
    StartPopups();
    InternetConnection& watcher = StartWatcher();
    RunThreeMinutes();
    EXPECT_FALSE(manager->IsPopupShowing());
    EXPECT_FALSE(log.ContainsSubstring("Internet : "));
    // The check at 180 s set the timer back, so it holds no more than the two short frames stepped
    // afterwards.
    EXPECT_LT(watcher.CurrentTime(), 1.0f);
}

TEST_F(NetworkWidgets, WithoutPopupsServiceTheLossIsOnlyLogged) {
    StartWatcher();
    RunThreeMinutes();
    EXPECT_TRUE(log.Contains("Internet : ConnectionProblem"));
}

TEST_F(NetworkWidgets, LinkButtonReportsItsClickThenOpensOnlySafeLinks) {
    StartPopups();
    JournalLauncher launcher;
    // Declared after the launcher, so it is destroyed first and does not outlive the object it
    // refers to.
    Core::Platform::ScopedUrlLauncher scoped(launcher);
    Engine::SceneObject& object = frames.Create("SupportLink");
    auto& button = object.AddComponent<Engine::UI::Button>();
    auto& link = object.AddComponent<OpenLinkButton>();
    link.url = "https://example.com/help";
    frames.Step();
    // Drops the start-up lines, leaving the journal to the click alone.
    log.Clear();

    button.OnClick().Invoke();
    EXPECT_THAT(Journal(), ::testing::ElementsAre("analytics tn_btn_click SupportLink",
                                                   "analytics launch https://example.com/help"));

    // A shell command is not a web link: the second click launches nothing, and the count stays at
    // the 1 left by the first.
    link.SetLink("sh -c 'rm -rf ~'");
    button.OnClick().Invoke();
    EXPECT_EQ(launcher.launches, 1);
}
