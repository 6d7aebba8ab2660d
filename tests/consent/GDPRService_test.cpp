// The terms gate: the stored terms version against the configured one, the terms popup with its
// age toggle and its accept press, and a gate that can't show its popup.

#include "consent/GDPRService.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "consent/ConsentTestSupport.h"
#include "consent/GDPRPopup.h"
#include "engine/io/Preferences.h"

namespace Tintora::ConsentTests {
namespace {

using Consent::GDPRPopup;
using Consent::GDPRService;

// Popups are not started here. A test that wants the terms shown calls StartPopups before
// LoadGate, because the gate decides on its popup inside Load; the last test leaves the call out
// on purpose.
class GDPRServiceTest : public ConsentTest {
protected:
    // Takes the two toggle settings as 0 or 1, as the config stores them. The config is written
    // before the service exists, and the subscription comes before Load: a gate with nothing to
    // ask raises its event inside Load, so a later subscriber would count 0.
    GDPRService& LoadGate(int versionTos, int toggleActive = 0, int toggleChecked = 0) {
        WriteConfig("GDPRService", "{\"versionTos\":" + std::to_string(versionTos) + ",\"eighteenToggleActive\":" +
                                       std::to_string(toggleActive) + ",\"eighteenToggleChecked\":" +
                                       std::to_string(toggleChecked) + "}");
        auto& gate = CreateService<GDPRService>("GDPRService");
        GDPRService::GDPRAcceptedEvent().Subscribe([this] { ++accepted; });
        gate.Load();
        return gate;
    }
    // Null both when no popup manager was started and when the current popup is not the terms
    // popup.
    GDPRPopup* Terms() const { return popups ? popups->GetCurrentPopup<GDPRPopup>() : nullptr; }

    int accepted = 0;
};

TEST_F(GDPRServiceTest, TheTermsAreAskedUntilTheConfiguredVersionWasAccepted) {
    struct Case {
        const char* name;
        // No value means that the key is absent from the preferences, which differs from a stored
        // 0.
        std::optional<int> stored;
        int versionTos;
        bool asked;
    };
    // The terms are asked when the stored version is below the configured one, with an absent key
    // counting as 0. So nothing stored against 0 passes, 1 against 2 asks, and 3 against 2 passes
    // because a newer acceptance covers an older text.
    const std::vector<Case> cases = {
        {"nothing stored, version 0", std::nullopt, 0, false},
        {"nothing stored, version 1", std::nullopt, 1, true},
        {"an older version accepted", 1, 2, true},
        {"this version accepted", 2, 2, false},
        {"a newer version accepted", 3, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Relaunch();
        accepted = 0;
        journal.clear();
        // An accept press stores a version, so a value left from an earlier case would turn
        // "nothing stored" into a different case.
        Engine::Preferences::DeleteAll();
        if (c.stored) Engine::Preferences::SetInt(GDPRService::VersionTosKey, *c.stored);
        StartPopups();
        GDPRService& gate = LoadGate(c.versionTos);
        if (!c.asked) {
            // The gate that has nothing to ask still raises the accepted event once, but reports
            // neither a show nor an accept to analytics.
            EXPECT_EQ(Terms(), nullptr);
            EXPECT_TRUE(gate.IsLoaded());
            EXPECT_EQ(accepted, 1);
            EXPECT_TRUE(ConsentEvents().empty());
            continue;
        }
        ASSERT_NE(Terms(), nullptr);
        EXPECT_FALSE(gate.IsLoaded()) << "the gate waits for the accept press";
        EXPECT_EQ(ConsentEvents(), std::vector<std::string>{"tn_gdpr_show 0"});
        World().Step();
        Click(Terms()->_acceptButton.Get());
        EXPECT_TRUE(gate.IsLoaded());
        EXPECT_EQ(accepted, 1);
        // The press stores the configured version, so the case with 1 stored and 2 configured ends
        // with 2 and would pass at the next start.
        EXPECT_EQ(Engine::Preferences::GetInt(GDPRService::VersionTosKey), c.versionTos);
        EXPECT_EQ(ConsentEvents(), (std::vector<std::string>{"tn_gdpr_show 0", "tn_gdpr_accept 0"}));
    }
}

TEST_F(GDPRServiceTest, TheAgeToggleShowsAndIsCheckedAsConfigured) {
    struct Case {
        int active;
        int checked;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{1, 1}}) {
        SCOPED_TRACE(std::to_string(c.active) + "," + std::to_string(c.checked));
        Relaunch();
        StartPopups();
        LoadGate(1, c.active, c.checked);
        ASSERT_NE(Terms(), nullptr);
        // With the toggle switched off in the config the component is still there; its object is
        // merely inactive, which is why the pointer must be non-null for {0, 0} too.
        const Engine::UI::Toggle* toggle = Terms()->_eighteenToggle.Get();
        ASSERT_NE(toggle, nullptr);
        EXPECT_EQ(toggle->GameObject().ActiveSelf(), c.active == 1);
        EXPECT_EQ(toggle->IsOn(), c.checked == 1);
    }
}

// Start-up would wait for a press that can never come: the gate ends, and asks at the next start.
TEST_F(GDPRServiceTest, WithoutAPopupToShowTheGateEndsWithoutStoringAnAcceptance) {
    // Version 1 with nothing stored would normally ask, but no popup manager runs in this test.
    GDPRService& gate = LoadGate(1);
    EXPECT_TRUE(gate.IsLoaded());
    // The event marks the end of the gate here, not a real acceptance; the absent key below is
    // what tells the two apart.
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(Engine::Preferences::HasKey(GDPRService::VersionTosKey));
    EXPECT_TRUE(log.Contains("GDPRService: the terms popup can't be shown; the terms are asked again at the next start"));
}

}  // namespace
}  // namespace Tintora::ConsentTests
