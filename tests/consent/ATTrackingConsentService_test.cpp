// The tracking gate off the iPhone: it ends at once; its help popup by the configured name.

#include "consent/ATTrackingConsentService.h"

#include <gtest/gtest.h>

#include <string>

#include "consent/ConsentTestSupport.h"
#include "support/RecordingPopups.h"

namespace Tintora::ConsentTests {
namespace {

using Consent::ATTrackingConsentService;

class ATTrackingTest : public ConsentTest {
protected:
    // The order matters: the config is written before the service is created, and the subscription
    // is made before Load, because the gate raises its event during Load.
    ATTrackingConsentService& LoadGate(const std::string& popupName) {
        // The name is pasted in unescaped, so it must not contain quotes. "NoSuchPopup" ends the
        // text with "ConfirmPopupName":"NoSuchPopup"}.
        WriteConfig("ATTrackingConsentService", R"({"AskConfirmOnServiceLoad":true,"ConfirmPopupName":")" + popupName + "\"}");
        auto& gate = CreateService<ATTrackingConsentService>("ATTrackingConsentService");
        ATTrackingConsentService::ConsendAcceptedEvent().Subscribe([this] { ++accepted; });
        gate.Load();
        return gate;
    }
    // Call this after Relaunch, so that the recording belongs to the launch under test.
    TestSupport::RecordingPopups& AddPopups() {
        auto& recording = CreateObject("Popups").AddComponent<TestSupport::RecordingPopups>();
        Core::ServiceLocator::Bind<UI::IPopupsManager>(&recording);
        return recording;
    }

    int accepted = 0;
};

TEST_F(ATTrackingTest, TheGateEndsAtOnceOffTheIPhone) {
    ATTrackingConsentService& gate = LoadGate("PopupATTConsentHelp");
    // No frame is stepped after Load, so the gate has to finish within the call itself.
    EXPECT_TRUE(gate.IsLoaded());
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(log.Contains("AllowTrackingService: Load"));
    EXPECT_TRUE(log.Contains("AllowTrackingService Load Complete"));
}

TEST_F(ATTrackingTest, TheHelpPopupShowsByItsNameAndItsCloseClearsTheMark) {
    struct Case {
        const char* name;
        bool withPopups;
        const char* logLine;
    };
    // Each case stops at a different check: no name, a name that matches no popup, and a valid
    // name without a popups manager. None may leave the gate marked as open.
    const Case cases[] = {
        {"", true, "AllowTrackingService : Popup Name is empty"},
        {"NoSuchPopup", true, "AllowTrackingService : Add POPUP NoSuchPopup to ProjectConstance"},
        {"PopupATTConsentHelp", false, "AllowTrackingService : IPopupsManager is null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logLine);
        // A fresh launch per case keeps the manager bound for the first two from reaching the
        // third, which needs none.
        Relaunch();
        TestSupport::RecordingPopups* recording = c.withPopups ? &AddPopups() : nullptr;
        ATTrackingConsentService& gate = LoadGate(c.name);
        gate.ShowATTrackingHelpPopup();
        EXPECT_TRUE(log.Contains(c.logLine));
        EXPECT_FALSE(gate.IsHelpPopupOpen());
        if (recording) {
            EXPECT_TRUE(recording->shown.empty());
        }
    }

    Relaunch();
    TestSupport::RecordingPopups& recording = AddPopups();
    ATTrackingConsentService& gate = LoadGate("PopupATTConsentHelp_2");
    gate.ShowATTrackingHelpPopup();
    ASSERT_EQ(recording.shown.size(), 1u);
    // The configured text selects the enum value of the same name, here the _2 variant.
    EXPECT_EQ(recording.shown[0].type, POPUP::PopupATTConsentHelp_2);
    EXPECT_EQ(recording.shown[0].option, UI::PopupShow::STACK);
    EXPECT_TRUE(gate.IsHelpPopupOpen());
    // The test calls the close handler itself; the mark stays set until then.
    gate.OnCloseATTrackingHelpPopup();
    EXPECT_FALSE(gate.IsHelpPopupOpen());
}

}  // namespace
}  // namespace Tintora::ConsentTests
