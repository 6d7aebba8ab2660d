#pragma once
// The social login's tests: a Facebook SDK whose answers the test gives, a network that is there
// or not, and a run with its own data folder and a stepped loop.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Preferences.h"
#include "platform/analytics/IFacebookSdk.h"
#include "social/FacebookManager.h"
#include "support/ScriptedNetworkManager.h"
#include "support/SteppedLoop.h"
#include "support/TestPaths.h"

namespace Tintora::SocialTests {

using Core::Platform::FacebookLoginOutcome;
using namespace Social;

// Starts at once; a login waits until the test answers it. Its raw result texts must never reach
// the game's log.
class ScriptedFacebookSdk final : public Core::Platform::IFacebookSdk {
public:
    static constexpr const char* RawResultText = "raw SDK result {token: secret}";

    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onInitComplete) override {
        ++inits;
        initialized = true;
        if (onInitComplete) onInitComplete();
    }
    void ActivateApp() override {}
    void LogAppEvent(const std::string&, std::optional<float>, const Parameters&) override {}
    bool AutoLogAppEventsEnabled() const override { return false; }
    bool IsLoggedIn() const override { return loggedIn; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback onResult) override {
        ++logins;
        requestedPermissions = permissions;
        pending = std::move(onResult);
    }
    void LogOut() override {
        ++logouts;
        loggedIn = false;
    }
    void RefreshCurrentAccessToken() override { ++refreshes; }

    void Answer(FacebookLoginOutcome outcome) {
        ASSERT_TRUE(pending) << "no login waits for an answer";
        auto onResult = std::move(pending);
        pending = nullptr;
        if (outcome == FacebookLoginOutcome::Success) loggedIn = true;
        onResult({outcome, RawResultText});
    }

    bool initialized = false;
    bool loggedIn = false;
    int inits = 0;
    int logins = 0;
    int logouts = 0;
    int refreshes = 0;
    std::vector<std::string> requestedPermissions;
    LoginCallback pending;
};

using ScriptedNetwork = CoreTests::ScriptedNetworkManager;

class SocialTest : public ::testing::Test {
protected:
    SocialTest() { Engine::PersistentFolder::Set(dir.Path()); }

    // The manager on the scripted SDK, counting its events; it starts at the next frame.
    FacebookManager& MakeManager() {
        manager = &world.Create("FacebookManager").AddComponent<FacebookManager>();
        manager->UseSdk(sdk);
        manager->InitCompleted.Subscribe([this] { ++initCompleted; });
        manager->LoginSuccessed.Subscribe([this] { ++loginSucceeded; });
        manager->LoginFailed.Subscribe([this] { ++loginFailed; });
        manager->LogoutSuccessed.Subscribe([this] { ++logoutSucceeded; });
        return *manager;
    }
    FacebookManager& StartManager() {
        MakeManager();
        world.Step();
        return *manager;
    }
    static int StoredLoginState() { return Engine::Preferences::GetInt(FacebookManager::KEY_LOGINED, -1); }

    TestSupport::TempDir dir;
    Engine::RunContext run;
    TestSupport::SteppedLoop world;
    Engine::LogCapture log;
    std::shared_ptr<ScriptedFacebookSdk> sdk = std::make_shared<ScriptedFacebookSdk>();
    FacebookManager* manager = nullptr;
    int initCompleted = 0;
    int loginSucceeded = 0;
    int loginFailed = 0;
    int logoutSucceeded = 0;
};

}  // namespace Tintora::SocialTests
