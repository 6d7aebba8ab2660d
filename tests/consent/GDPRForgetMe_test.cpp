// The forget-me button and its popup: the click report and the popup with the erasure, the
// network check before the erasure, the locked popup while it runs and its close after.

#include "consent/GDPRForgetMe.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "consent/ConsentTestSupport.h"
#include "engine/tasks/TaskWaits.h"

namespace Tintora::ConsentTests {
namespace {

using Consent::GDPRForgetMeButton;
using Consent::GDPRForgetMePopup;
using Consent::GDPRForgetMePopupData;

// An erasure that ends when the test says so.
Engine::Task<void> ErasureUntil(const bool* done, int* runs) {
    ++*runs;
    std::function<bool()> finished = [done] { return *done; };
    co_await Engine::Tasks::WaitUntil(finished);
}

class GDPRForgetMeTest : public ConsentTest {
protected:
    GDPRForgetMeTest() { StartPopups(); }

    GDPRForgetMePopup* Shown() const { return popups->GetCurrentPopup<GDPRForgetMePopup>(); }
    GDPRForgetMePopup& Open() {
        GDPRForgetMePopupData data{[this] { return ErasureUntil(&erasureDone, &erasures); }};
        popups->ShowPopupAsync(POPUP::GDPRForget, UI::PopupShow::STACK, std::any(data)).Forget();
        World().Step(2);
        EXPECT_NE(Shown(), nullptr);
        return *Shown();
    }

    bool erasureDone = false;
    int erasures = 0;
};

TEST_F(GDPRForgetMeTest, TheButtonReportsItsClickAndOpensThePopupWithTheErasure) {
    Engine::SceneObject& object = CreateObject("ForgetMeButton");
    auto& button = object.AddComponent<Engine::UI::Button>();
    object.AddComponent<GDPRForgetMeButton>();
    World().Step();
    Click(&button);
    World().Step(2);

    EXPECT_EQ(ConsentEvents(), std::vector<std::string>{"tn_gdpr_forget_click 0"});
    EXPECT_TRUE(popups->IsPopupShowing(POPUP::GDPRForget));
}

TEST_F(GDPRForgetMeTest, WithoutANetworkTheAcceptDoesNothingAndTheNetworkManagerTellsThePlayer) {
    ScriptedNetwork& network = AddNetwork();
    network.connected = false;
    GDPRForgetMePopup& popup = Open();
    Click(popup._acceptButton.Get());
    World().Step();

    EXPECT_EQ(erasures, 0);
    EXPECT_EQ(network.toldPlayer, 1);
    EXPECT_EQ(Shown(), &popup);
    EXPECT_TRUE(popup._acceptButton->IsInteractable());
    EXPECT_TRUE(popup._closeButton->IsInteractable());
    EXPECT_TRUE(popup.CloseByBackButton);
}

// With a network, or with none to ask (which is logged), the popup locks, runs the erasure and
// closes once it is done.
TEST_F(GDPRForgetMeTest, TheAcceptLocksThePopupWhileTheErasureRunsAndClosesItAfter) {
    for (const bool withNetwork : {true, false}) {
        SCOPED_TRACE(withNetwork ? "with a network" : "without a network manager");
        Relaunch();
        StartPopups();
        erasures = 0;
        erasureDone = false;
        if (withNetwork) AddNetwork();
        GDPRForgetMePopup& popup = Open();
        Click(popup._acceptButton.Get());
        World().Step(3);

        EXPECT_EQ(erasures, 1);
        EXPECT_FALSE(popup._acceptButton->IsInteractable());
        EXPECT_FALSE(popup._closeButton->IsInteractable());
        EXPECT_FALSE(popup.CloseByBackButton);
        EXPECT_FALSE(popup.CloseByBackgroundClick);
        EXPECT_TRUE(popup._loader->ActiveSelf());
        EXPECT_EQ(Shown(), &popup) << "open while the erasure runs";
        EXPECT_EQ(log.Contains("For correct operation, you need to add INetworkManager to the loader"), !withNetwork);

        erasureDone = true;
        World().Step(30);
        EXPECT_FALSE(popups->IsPopupShowing(POPUP::GDPRForget));
    }
}

}  // namespace
}  // namespace Tintora::ConsentTests
