// The ads network and the player's consent answer: no request while it is pending, a start told
// the answer (a refusal gets ads that are not personalised), and each later change passed on.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/AdsTestSupport.h"
#include "core/contracts/IConsentStatus.h"
#include "core/services/Service.h"

namespace Tintora::AdsTests {

// A consent gate whose answer the test gives.
class AdsConsentGate final : public Core::Service, public Consent::IConsentStatus {
    TINTORA_LOCATOR_CLASS(Tintora::AdsTests::AdsConsentGate)
    TINTORA_SERVICE_BIND(Tintora::Consent::IConsentStatus)
public:
    Consent::ConsentAnswer Answer() const override { return _answer; }
    Engine::EventSource<Consent::ConsentAnswer>& AnswerChanged() override { return _changed; }
    void Give(Consent::ConsentAnswer answer) {
        _answer = answer;
        _changed.Raise(answer);
    }

private:
    Consent::ConsentAnswer _answer = Consent::ConsentAnswer::Pending;
    Engine::EventSource<Consent::ConsentAnswer> _changed;
};

namespace {

using Consent::ConsentAnswer;

class AdsConsentTest : public AdsTest {
protected:
    Ads::AdsService& LaunchWithGate() {
        return LaunchWith(ConfigWith(""), [this] {
            RegisterPlatform();
            gate = &CreateService<AdsConsentGate>("Consent");
            if (answerAtLaunch != ConsentAnswer::Pending) gate->Give(answerAtLaunch);
        });
    }
    // The SDK's calls about consent and its start, in order.
    std::vector<std::string> ConsentCalls() const {
        std::vector<std::string> calls = sdk->Calls();
        std::erase_if(calls, [](const std::string& call) {
            return !call.starts_with("SetHasUserConsent") && call != "InitializeSdk";
        });
        return calls;
    }

    // The consent the SDK was told last before its start; empty when it was not started.
    std::string ConsentAtStart() const {
        std::string told;
        for (const std::string& call : ConsentCalls()) {
            if (call == "InitializeSdk") return told;
            told = call;
        }
        return {};
    }

    ConsentAnswer answerAtLaunch = ConsentAnswer::Pending;
    AdsConsentGate* gate = nullptr;
};

TEST_F(AdsConsentTest, NoRequestWhileTheAnswerIsPendingAndTheAnswerComesBeforeTheStart) {
    struct Case {
        ConsentAnswer answer;
        const char* consentCall;
    };
    for (const Case c : {Case{ConsentAnswer::Given, "SetHasUserConsent true"},
                         Case{ConsentAnswer::Refused, "SetHasUserConsent false"}}) {
        SCOPED_TRACE(c.consentCall);
        LaunchWithGate();
        EXPECT_TRUE(ConsentCalls().empty()) << "the network is not started before the answer";
        EXPECT_FALSE(platform->isInitialized());

        gate->Give(c.answer);
        Settle();
        EXPECT_EQ(ConsentAtStart(), c.consentCall);
        EXPECT_TRUE(platform->isInitialized());
    }
}

TEST_F(AdsConsentTest, AnAnswerKnownAtTheStartIsToldAtOnceAndALaterChangeIsPassedOn) {
    answerAtLaunch = ConsentAnswer::Given;
    LaunchWithGate();
    EXPECT_EQ(ConsentAtStart(), "SetHasUserConsent true");

    gate->Give(ConsentAnswer::Refused);
    EXPECT_EQ(ConsentCalls().back(), "SetHasUserConsent false");
}

}  // namespace
}  // namespace Tintora::AdsTests
