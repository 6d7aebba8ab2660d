// Forget me: every step of the erasure, in its order, and the quit that ends the run, also
// without a save service.

#include "consent/ForgetMe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/events/ITDL.h"
#include "analytics/events/TDLInstance.h"
#include "consent/ConsentStatusOfGate.h"
#include "consent/ConsentTestSupport.h"
#include "consent/GDPRService.h"
#include "consent/UsercentricsConsentService.h"
#include "core/contracts/ConsentEvents.h"
#include "engine/io/Preferences.h"

namespace Tintora::ConsentTests {
namespace {

using Consent::GDPRService;
using Consent::UsercentricsConsentService;

// The event library's forget-me calls; nothing else is used.
class ForgettingLibrary final : public TintoraDL::ITDL {
public:
    void StartSDK(const TintoraDL::ConfigurationTDL&) override {}
    bool HasStarted() const override { return false; }
    // Returns a reference, so the string must outlive the call; the _empty member serves all three
    // getters.
    const std::string& DeviceID() const override { return _empty; }
    void SetDeviceID(std::string) override {}
    const std::string& AdvertisingID() const override { return _empty; }
    void SetAdvertisingID(std::string) override {}
    const std::string& SessionID() const override { return _empty; }
    TintoraDL::EventAction RecordEvent(const TintoraDL::GameEventTDL& gameEvent) override {
        return TintoraDL::EventAction::CreateEmpty(gameEvent);
    }
    // Counts instead of setting a flag, so a repeated call would show as 2.
    void ForgetMe() override { ++forgets; }

    int forgets = 0;

private:
    std::string _empty;
};

class ForgetMeTest : public ConsentTest {
protected:
    // Plants something for each deletion to remove: two preferences and a save entry. Without them
    // the checks for missing keys and an empty save would pass even if nothing was erased. The two
    // subscriptions use different labels to tell which gate raised its event.
    ForgetMeTest() {
        Engine::Preferences::SetInt("VERSION_TOS", 3);
        Engine::Preferences::SetString("LocalisationCurrentLanguage", "de");
        document.root["CurrencyService"] = Core::JsonValue::object();
        Consent::UserForgetedEvent().Subscribe([this] { OnForgotten("consent gate"); });
        GDPRService::UserForgetedEvent().Subscribe([this] { OnForgotten("terms gate"); });
    }

    // A consent gate whose player had given consent.
    UsercentricsConsentService& GivenGate() {
        // The status component joins the gate's object before the services are bound, and the
        // SDK's answer is scripted before Load. The gate therefore starts from given consent, and
        // a later Refused must come from the erasure.
        Engine::SceneObject& object = CreateObject("UsercentricsConsentService");
        auto& gate = object.AddComponent<UsercentricsConsentService>();
        object.AddComponent<Consent::ConsentStatusOfGate>();
        Core::ServiceLocator::BindServicesFromComponent(gate);
        sdk->ready = {.shouldCollectConsent = false, .consents = {{"Gx9iMF__f", true}}};
        gate.UseSdk(sdk);
        gate.Load();
        return gate;
    }

    // Runs the erasure to its end.
    void Forget(Engine::Task<void> (*forgetMe)()) {
        const Engine::Task<void> erasure = forgetMe();
        // Steps at most five frames, so an erasure that never ends fails the check below and does
        // not hang the test.
        for (int frame = 0; frame < 5 && !erasure.IsCompleted(); ++frame) World().Step();
        // Being a fatal check inside a helper, it returns only from Forget; the calling test goes
        // on with its own checks.
        ASSERT_EQ(erasure.Status(), Engine::TaskStatus::Succeeded);
    }
    // Takes a snapshot at the moment of the event. Comparing it with the state after the run
    // proves the order: save deleted, event raised, then quit.
    void OnForgotten(const char* gate) {
        forgotten.push_back(gate);
        quitsBeforeEvent = quit->quits;
        saveEmptyAtEvent = document.root.empty();
    }

    std::shared_ptr<ForgettingLibrary> library = std::make_shared<ForgettingLibrary>();
    // Declared after library because members are initialised in declaration order and this one
    // takes it as its argument.
    TintoraDL::ScopedTDL scopedLibrary{library};
    std::vector<std::string> forgotten;
    // Stays -1 if no event arrives, which sets that apart from an event raised before any quit
    // (0).
    int quitsBeforeEvent = -1;
    bool saveEmptyAtEvent = false;
};

TEST_F(ForgetMeTest, EveryStepRunsAndTheApplicationQuitsAfterTheEvent) {
    UsercentricsConsentService& gate = GivenGate();
    Forget(&UsercentricsConsentService::ForgetMe);

    // Compares the whole journal, so an extra analytics event would fail as well.
    EXPECT_EQ(journal, std::vector<std::string>{"tn_gdpr_forgeted 0"});
    EXPECT_EQ(gate.Answer(), Consent::ConsentAnswer::Refused) << "the ads network and analytics are told no";
    // Looks at the last SDK call only; earlier calls from loading the gate are not compared.
    EXPECT_EQ(sdk->calls.back(), "ClearUserSession") << "the next start asks again";
    EXPECT_EQ(library->forgets, 1);
    EXPECT_EQ(attribution->stops, std::vector<bool>{true});
    EXPECT_FALSE(Engine::Preferences::HasKey("VERSION_TOS"));
    EXPECT_FALSE(Engine::Preferences::HasKey("LocalisationCurrentLanguage"));
    EXPECT_TRUE(document.root.empty());
    EXPECT_EQ(forgotten, std::vector<std::string>{"consent gate"});
    EXPECT_TRUE(saveEmptyAtEvent) << "the event follows the deletion of the save";
    EXPECT_EQ(quitsBeforeEvent, 0);
    // Together with the 0 seen at the event, a total of 1 shows that the single quit came
    // afterwards.
    EXPECT_EQ(quit->quits, 1);
}

// Without a save service or an analytics service the erasure still raises its event and quits;
// the terms gate's forget-me raises its own event.
TEST_F(ForgetMeTest, WithoutASaveServiceTheEventAndTheQuitStillFollow) {
    struct Case {
        Engine::Task<void> (*forgetMe)();
        const char* gate;
    };
    // No gate object is created in this test: both forget-me functions are called through plain
    // function pointers and have to work with neither service bound.
    Core::ServiceLocator::Unbind<Core::ISaveService>();
    Core::ServiceLocator::Unbind<Analytics::IAnalyticsManager>();
    for (const Case c : {Case{&UsercentricsConsentService::ForgetMe, "consent gate"},
                         Case{&GDPRService::ForgetMe, "terms gate"}}) {
        SCOPED_TRACE(c.gate);
        Forget(c.forgetMe);

        EXPECT_EQ(forgotten, std::vector<std::string>{c.gate});
        EXPECT_EQ(quit->quits, 1);
        // The save entry planted by the fixture must survive both rounds.
        EXPECT_FALSE(document.root.empty()) << "no save service, nothing deleted";
        EXPECT_TRUE(journal.empty());
        // Both records are cleared so that the second gate is also held to exactly one quit and
        // one event of its own.
        quit->quits = 0;
        forgotten.clear();
    }
}

}  // namespace
}  // namespace Tintora::ConsentTests
