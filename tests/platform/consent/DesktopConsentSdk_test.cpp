// The desktop consent SDK: the decision kept in the data folder across starts, the layer's one
// answer for every vendor, a damaged decision file set aside, and no decision stored when the
// layer can't ask.

#include "platform/consent/DesktopConsentSdk.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "support/TestPaths.h"

namespace PlatformTests {
namespace {

using Tintora::Core::Platform::ConsentReadyStatus;
using Tintora::Core::Platform::ConsentUserResponse;
using Tintora::Core::Platform::DesktopConsentSdk;
using Tintora::Core::Platform::IConsentLayerStage;

// A stage that answers at once, or can't show the layer.
class AnsweringStage final : public IConsentLayerStage {
public:
    std::optional<bool> answer;  // none: the layer can't be shown
    int shown = 0;
    // Calls exactly one of the two callbacks before it returns, which lets the fixture's ShowLayer
    // hand back the response straight away.
    void ShowLayer(AnswerCallback onAnswer, UnavailableCallback onUnavailable) override {
        ++shown;
        if (answer) {
            onAnswer(*answer);
        } else {
            onUnavailable();
        }
    }
};

// The order matters: the tests compare the consents with this list index by index.
const std::vector<std::string> Vendors = {"42vRvlulK96R-F", "Gx9iMF__f"};

// Gives each test its own data folder, a log capture and an SDK for both vendors, but no stage: a
// test that wants the layer shown sets one itself.
class DesktopConsentSdkTest : public ::testing::Test {
protected:
    // The body runs once the members are built, so the SDK is constructed before the folder is
    // set. What it reads from the folder has to wait for its later calls.
    DesktopConsentSdkTest() { Engine::PersistentFolder::Set(temp.Path()); }

    // The callbacks write to locals by reference, so this works only because Initialize answers
    // before it returns; a later answer would write to variables that are gone.
    ConsentReadyStatus Start() {
        ConsentReadyStatus ready;
        bool failed = false;
        sdk.Initialize([&ready](const ConsentReadyStatus& status) { ready = status; },
                       [&failed](const std::string&) { failed = true; });
        EXPECT_FALSE(failed);
        return ready;
    }
    // Like Start, depends on the answer coming during the call. Without one, the default response
    // is returned and the size checks in the tests fail.
    ConsentUserResponse ShowLayer() {
        ConsentUserResponse response;
        sdk.ShowFirstLayer([&response](const ConsentUserResponse& given) { response = given; });
        return response;
    }
    std::filesystem::path DecisionFile() const { return temp.Path() / "Consent" / "decision.json"; }

    Engine::RunContext run;
    // Comes before the SDK so that it is destroyed after it.
    TestSupport::TempDir temp;
    Engine::LogCapture log;
    DesktopConsentSdk sdk{Vendors};
    AnsweringStage stage;
};

TEST_F(DesktopConsentSdkTest, TheLayersAnswerIsGivenForEveryVendorAndKeptForTheNextStart) {
    for (const bool accepted : {true, false}) {
        SCOPED_TRACE(accepted ? "accepted" : "refused");
        // Removes the decision of the pass before; otherwise the refused pass would find the
        // accepted one stored and not ask.
        sdk.ClearUserSession();
        sdk.SetStage(&stage);
        EXPECT_TRUE(Start().shouldCollectConsent);
        stage.answer = accepted;
        const ConsentUserResponse response = ShowLayer();
        ASSERT_EQ(response.consents.size(), Vendors.size());
        for (size_t i = 0; i < Vendors.size(); ++i) {
            EXPECT_EQ(response.consents[i].templateId, Vendors[i]);
            EXPECT_EQ(response.consents[i].status, accepted);
        }

        // Stands for the next start of the game: it shares only the data folder with the first SDK
        // and has no stage, so its consents must come from the stored decision.
        DesktopConsentSdk nextStart(Vendors);
        ConsentReadyStatus ready;
        nextStart.Initialize([&ready](const ConsentReadyStatus& status) { ready = status; }, {});
        EXPECT_FALSE(ready.shouldCollectConsent);
        ASSERT_EQ(ready.consents.size(), Vendors.size());
        // Looks at the second vendor, which shows that the one answer was kept for more than the
        // first entry.
        EXPECT_EQ(ready.consents[1].status, accepted);
    }
    sdk.ClearUserSession();
    EXPECT_FALSE(Engine::Files::Exists(DecisionFile()));
    EXPECT_TRUE(Start().shouldCollectConsent) << "a cleared session asks again";
}

TEST_F(DesktopConsentSdkTest, ADamagedDecisionIsSetAsideAndThePlayerIsAskedAgain) {
    // The first text can't be parsed at all; the second is valid JSON but holds no consent for
    // either vendor. Both count as damaged.
    for (const char* text : {"{not json", R"({"consents":[]})"}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(Engine::Files::CreateDirectories(DecisionFile().parent_path()));
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(DecisionFile(), text));
        EXPECT_TRUE(Start().shouldCollectConsent);
        EXPECT_FALSE(Engine::Files::Exists(DecisionFile()));
        // The damaged file isn't just deleted: a copy of it stays next to the original path.
        EXPECT_FALSE(TestSupport::CorruptCopiesOf(DecisionFile()).empty());
    }
}

// Nobody was asked: every vendor is refused for the run, and the next start asks.
TEST_F(DesktopConsentSdkTest, ALayerThatCantBeShownRefusesWithoutStoringADecision) {
    struct Case {
        bool withStage;
        const char* error;
    };
    for (const Case c : {Case{false, "DesktopConsentSdk: no stage to show the consent layer on; every vendor is refused for this run"},
                         Case{true, "DesktopConsentSdk: the consent layer could not be shown; every vendor is refused for this run"}}) {
        SCOPED_TRACE(c.error);
        // With a stage, the case relies on its answer being unset, so it reports the layer as
        // unavailable. Without one, the SDK has nothing to call.
        sdk.SetStage(c.withStage ? &stage : nullptr);
        const ConsentUserResponse response = ShowLayer();
        ASSERT_EQ(response.consents.size(), Vendors.size());
        EXPECT_FALSE(response.consents[0].status);
        EXPECT_FALSE(Engine::Files::Exists(DecisionFile()));
        // The log isn't cleared between the passes, so the two cases need different lines to be
        // told apart.
        EXPECT_TRUE(log.Contains(c.error));
    }
}

}  // namespace
}  // namespace PlatformTests
