// The desktop Facebook SDK's local login: a signed-in session is kept in the data folder for the
// next run until a logout; a damaged session file is kept aside and counts as signed out; without
// a dialog to ask on, a login ends in an error.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "platform/analytics/DesktopFacebookSdk.h"
#include "support/TestPaths.h"

namespace Tintora::SocialTests {
namespace {

using Core::Platform::DesktopFacebookSdk;
using Core::Platform::FacebookLoginOutcome;
using Core::Platform::FacebookLoginResult;

// Answers every dialog at once as the test says; unavailable when told so.
class AnsweringStage final : public Core::Platform::IFacebookLoginStage {
public:
    // Exactly one of the two callbacks runs, and it runs before the call returns; LogIn depends on
    // that to have its outcome at once.
    void ShowLogin(AnswerCallback onAnswer, UnavailableCallback onUnavailable) override {
        ++shown;
        if (available) {
            onAnswer(signIn);
        } else {
            onUnavailable();
        }
    }
    // Passed on as the dialog's answer, true for signing in and false for cancelling; it has no
    // effect while available is false.
    bool signIn = true;
    bool available = true;
    int shown = 0;
};

class DesktopFacebookLogin : public ::testing::Test {
protected:
    // The body runs after all members are built, so the temporary folder and the run context exist
    // before an SDK looks for its session.
    DesktopFacebookLogin() { Engine::PersistentFolder::Set(dir.Path()); }

    // Each call stands for a new run over the same data folder. The stage is set before Init and
    // stays owned by the fixture, which outlives the tests' local SDK pointers.
    std::shared_ptr<DesktopFacebookSdk> StartedSdk() {
        auto sdk = std::make_shared<DesktopFacebookSdk>();
        sdk->SetLoginStage(&stage);
        sdk->Init({});
        return sdk;
    }
    // The callback writes to a local by reference, so the SDK has to answer within the call.
    // Without an answer the result stays empty and equals no expected outcome.
    static std::optional<FacebookLoginOutcome> LogIn(DesktopFacebookSdk& sdk) {
        std::optional<FacebookLoginOutcome> outcome;
        sdk.LogInWithReadPermissions({"public_profile"}, [&outcome](const FacebookLoginResult& result) {
            outcome = result.outcome;
        });
        return outcome;
    }
    std::filesystem::path SessionFile() const { return Engine::PersistentFolder::At(DesktopFacebookSdk::SessionFile); }

    TestSupport::TempDir dir;
    Engine::RunContext run;
    Engine::LogCapture log;
    AnsweringStage stage;
};

TEST_F(DesktopFacebookLogin, ASignedInSessionIsKeptForTheNextRunUntilTheLogout) {
    EXPECT_FALSE(StartedSdk()->IsLoggedIn());
    {
        // The scope ends this SDK before the next one starts, so the next can learn of the login
        // only from the data folder.
        auto sdk = StartedSdk();
        EXPECT_EQ(LogIn(*sdk), FacebookLoginOutcome::Success);
        EXPECT_TRUE(sdk->IsLoggedIn());
    }
    auto next = StartedSdk();
    EXPECT_TRUE(next->IsLoggedIn());
    next->RefreshCurrentAccessToken();
    EXPECT_TRUE(log.ContainsSubstring("access token"));
    next->LogOut();
    EXPECT_FALSE(next->IsLoggedIn());
    EXPECT_FALSE(std::filesystem::exists(SessionFile()));
    // A further start shows that the logout also holds for later runs, not just in the memory of
    // the SDK that signed out.
    EXPECT_FALSE(StartedSdk()->IsLoggedIn());
}

TEST_F(DesktopFacebookLogin, ACancelledDialogKeepsNoSession) {
    stage.signIn = false;
    auto sdk = StartedSdk();
    EXPECT_EQ(LogIn(*sdk), FacebookLoginOutcome::Cancelled);
    EXPECT_FALSE(sdk->IsLoggedIn());
    EXPECT_FALSE(std::filesystem::exists(SessionFile()));
}

TEST_F(DesktopFacebookLogin, WithoutADialogToAskOnTheLoginEndsInAnError) {
    stage.available = false;
    // Here a stage is set but reports itself unavailable. The temporary SDK lives until the end of
    // the full expression, long enough for the login to finish.
    EXPECT_EQ(LogIn(*StartedSdk()), FacebookLoginOutcome::Error);
    // Built by hand because StartedSdk always sets a stage.
    auto sdk = std::make_shared<DesktopFacebookSdk>();
    sdk->Init({});
    EXPECT_EQ(LogIn(*sdk), FacebookLoginOutcome::Error) << "no stage at all";
    EXPECT_FALSE(sdk->IsLoggedIn());
}

TEST_F(DesktopFacebookLogin, ADamagedSessionFileIsKeptAsideAndCountsAsSignedOut) {
    ASSERT_TRUE(Engine::Files::CreateDirectories(SessionFile().parent_path()));
    // The text lacks its closing brace, so it is not complete JSON.
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(SessionFile(), "{\"permissions\": 7"));
    EXPECT_FALSE(StartedSdk()->IsLoggedIn());
    EXPECT_EQ(TestSupport::CorruptCopiesOf(SessionFile()).size(), 1u);
}

}  // namespace
}  // namespace Tintora::SocialTests
