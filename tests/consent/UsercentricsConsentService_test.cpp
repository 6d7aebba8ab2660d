// The consent gate over a scripted consent SDK: the first layer only when consent must be
// collected, the decisions handed on per vendor (AppsFlyer's to the attribution SDK), the end of
// the gate whatever happens, and the consent answer the game follows.

#include "consent/UsercentricsConsentService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "consent/ConsentStatusOfGate.h"
#include "consent/ConsentTestSupport.h"
#include "consent/ConsentVendors.h"
#include "core/contracts/IConsentStatus.h"

namespace Tintora::ConsentTests {
namespace {

using Consent::UsercentricsConsentService;
using Core::Platform::ConsentUserResponse;
using Core::Platform::ServiceConsent;

// Template ids as the consent SDK reports them. They have to equal the entries of the vendor table
// letter for letter, or the gate skips the decision.
constexpr const char* Firebase = "42vRvlulK96R-F";
constexpr const char* AppsFlyer = "Gx9iMF__f";
constexpr const char* GameAnalytics = "bQTbuxnTb";

// Runs the gate against the scripted SDK of the base fixture. A test sets what the SDK will
// answer, loads the gate, and, where the layer is shown, plays the player's decision with Dismiss.
class UsercentricsConsentTest : public ConsentTest {
protected:
    // The gate with its consent state on one object, bound and resolved, not yet loaded.
    UsercentricsConsentService& CreateGate() {
        Engine::SceneObject& object = CreateObject("UsercentricsConsentService");
        auto& gate = object.AddComponent<UsercentricsConsentService>();
        auto& status = object.AddComponent<Consent::ConsentStatusOfGate>();
        // The gate goes first, so its bindings are already in the locator when the status
        // component beside it is resolved.
        for (Core::Service* service : {static_cast<Core::Service*>(&gate), static_cast<Core::Service*>(&status)}) {
            service->MarkAsLoadedByLoader();
            Core::ServiceLocator::BindServicesFromComponent(*service);
            Core::ServiceLocator::ResolveServicesInComponent(*service, true);
        }
        // The scripted SDK has to be in place before Load, since Load is what initialises it.
        gate.UseSdk(sdk);
        // For a player who has already decided, the event comes inside Load, so the counter must
        // be attached before the gate is handed to the test.
        UsercentricsConsentService::ConsendAcceptedEvent().Subscribe([this] { ++accepted; });
        return gate;
    }
    // Dereferences what the locator holds, so it may be called only after CreateGate has bound the
    // status.
    Consent::IConsentStatus& Status() const { return *Core::ServiceLocator::Get<Consent::IConsentStatus>(); }

    int accepted = 0;
};

TEST_F(UsercentricsConsentTest, ADecidedPlayerSeesNoLayerAndTheGateEndsAtOnceWithTheStoredAnswer) {
    struct Case {
        bool given;
        Consent::ConsentAnswer answer;
    };
    for (const Case c : {Case{true, Consent::ConsentAnswer::Given}, Case{false, Consent::ConsentAnswer::Refused}}) {
        // Both vendors carry the same decision, so the stored answer is plainly Given or Refused.
        // This has to be set before Load reads it.
        sdk->ready = {.shouldCollectConsent = false, .consents = {{Firebase, c.given}, {AppsFlyer, c.given}}};
        sdk->calls.clear();
        UsercentricsConsentService& gate = CreateGate();
        gate.Load();

        // The whole call list is compared, so a request to show the layer, or a second
        // initialisation, would fail here.
        EXPECT_EQ(sdk->calls, std::vector<std::string>{"Initialize"});
        EXPECT_TRUE(gate.IsLoaded());
        EXPECT_EQ(accepted, 1);
        EXPECT_TRUE(attribution->consents.empty()) << "decisions already stored are not handed on again";
        EXPECT_EQ(Status().Answer(), c.answer);
        EXPECT_TRUE(log.Contains("[USERCENTRICS] OnInitSuccess shouldCollectConsent False"));
        EXPECT_TRUE(log.Contains("UsercentricsConsentService Load Complete"));
        Relaunch();
        // The counter belongs to the fixture and outlives the gate; without the reset the second
        // round would count 2.
        accepted = 0;
    }
}

TEST_F(UsercentricsConsentTest, TheLayerWaitsForThePlayerAndItsAnswerEndsTheGate) {
    UsercentricsConsentService& gate = CreateGate();
    std::vector<Consent::ConsentAnswer> changes;
    // Subscribed before Load so that an announcement made during the start would be recorded too.
    // The list ends with the single entry Given, which shows that the initial Pending is a state
    // to read and not a change to announce.
    Status().AnswerChanged().Subscribe([&changes](Consent::ConsentAnswer answer) { changes.push_back(answer); });
    gate.Load();
    // The test leaves the SDK's ready answer as the fixture set it, which asks for consent, so the
    // layer is up as soon as Load returns.
    ASSERT_TRUE(sdk->LayerShown());
    EXPECT_FALSE(gate.IsLoaded());
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(Status().Answer(), Consent::ConsentAnswer::Pending);

    // The answer is worked through inside Dismiss: the gate is loaded and the event raised with no
    // frame stepped in between.
    ASSERT_TRUE(sdk->Dismiss({{{Firebase, true}, {AppsFlyer, true}, {GameAnalytics, true}}}));

    EXPECT_TRUE(gate.IsLoaded());
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(changes, std::vector<Consent::ConsentAnswer>{Consent::ConsentAnswer::Given});
    EXPECT_TRUE(log.Contains("[USERCENTRICS] OnInitSuccess shouldCollectConsent True"));
}

// What reaches the attribution SDK and the log for a response, and the answer the game follows.
TEST_F(UsercentricsConsentTest, EachRecognisedVendorIsLoggedAndOnlyAppsFlyersDecisionReachesTheAttributionSdk) {
    struct Case {
        const char* name;
        std::vector<ServiceConsent> response;
        // Empty means that the attribution SDK was not called, which is not the same as {false}, a
        // refusal handed on.
        std::vector<bool> handedOn;  // the one flag given for data usage and ad personalisation
        Consent::ConsentAnswer answer;
    };
    // One refusal is enough to refuse the whole: Firebase true with AppsFlyer false gives Refused.
    // A vendor missing from the response is no refusal, so the third case is Given although
    // nothing is handed on.
    const std::vector<Case> cases = {
        {"all given", {{Firebase, true}, {AppsFlyer, true}}, {true}, Consent::ConsentAnswer::Given},
        {"AppsFlyer refused", {{Firebase, true}, {AppsFlyer, false}}, {false}, Consent::ConsentAnswer::Refused},
        {"no AppsFlyer entry", {{Firebase, true}, {GameAnalytics, true}}, {}, Consent::ConsentAnswer::Given},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UsercentricsConsentService& gate = CreateGate();
        gate.Load();
        // Drops the lines of the start, so the exact comparison below covers just what Dismiss
        // logs.
        log.Clear();
        ASSERT_TRUE(sdk->Dismiss({c.response}));

        std::vector<bool> handedOn;
        for (const auto& consent : attribution->consents) {
            EXPECT_TRUE(consent.isUserSubjectToGDPR);
            EXPECT_EQ(consent.hasConsentForDataUsage, consent.hasConsentForAdsPersonalization);
            handedOn.push_back(consent.hasConsentForDataUsage);
        }
        EXPECT_EQ(handedOn, c.handedOn);
        std::vector<std::string> expected = {"UsercentricsConsentService UpdateServices"};
        // The vendor lines are expected in the order of the response. The lookup result is
        // dereferenced unchecked, so a case may list only ids that the vendor table knows.
        for (const ServiceConsent& consent : c.response) expected.emplace_back(Consent::FindConsentVendor(consent.templateId)->logLine);
        expected.emplace_back("UsercentricsConsentService Load Complete");
        EXPECT_EQ(log.Messages(), expected);
        EXPECT_EQ(Status().Answer(), c.answer);
        // The last case expects no decision handed on and would fail on one left from the case
        // before.
        attribution->consents.clear();
        Relaunch();
    }
}

TEST_F(UsercentricsConsentTest, AnUnknownTemplateIdIsSkippedWithoutALogLine) {
    UsercentricsConsentService& gate = CreateGate();
    gate.Load();
    log.Clear();
    // The second id is AppsFlyer's in lower case. Both unknown ids are passed over and the entry
    // after them is still handled.
    ASSERT_TRUE(sdk->Dismiss({{{"someOtherVendor", true}, {"gx9imf__f", true}, {Firebase, true}}}));

    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"UsercentricsConsentService UpdateServices",
                                                        "UsercentricsConsentService pass consent to Firebase",
                                                        "UsercentricsConsentService Load Complete"}));
    EXPECT_TRUE(attribution->consents.empty()) << "ids are compared case-sensitively";
}

// A failed start holds nobody up, hands nothing on and sends nothing for a player whose
// decisions are unknown.
TEST_F(UsercentricsConsentTest, AnInitialisationErrorStillRaisesTheEventAndCountsAsARefusal) {
    // Makes the scripted initialisation fail. It must be set before Load, which then ends the gate
    // in the same call.
    sdk->initError = "no network";
    UsercentricsConsentService& gate = CreateGate();
    gate.Load();

    EXPECT_TRUE(gate.IsLoaded());
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(sdk->LayerShown());
    EXPECT_TRUE(attribution->consents.empty());
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error), std::vector<std::string>{"[USERCENTRICS] OnInitError is no network"});
    // The answer has to leave Pending even though no decision was ever read; anything that waits
    // for an answer would otherwise wait for the whole session.
    EXPECT_EQ(Status().Answer(), Consent::ConsentAnswer::Refused);
}

}  // namespace
}  // namespace Tintora::ConsentTests
