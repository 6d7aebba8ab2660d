// The desktop attribution SDK's consent record, its uninstall token, and its stop: nothing is
// written after it.

#include "platform/analytics/DesktopAppsFlyerSdk.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "support/TestPaths.h"

namespace PlatformTests {
namespace {

using Tintora::Core::Platform::DesktopAppsFlyerSdk;

// Both calls after the stop would leave their own trace in the file: an event name, and a consent
// of true where the first record says false. That difference is what lets a plain text search tell
// a late record from the early one.
TEST(DesktopAppsFlyerSdk, TheConsentRecordIsWrittenAndAStoppedSdkWritesNothingMore) {
    Engine::RunContext run;
    // Declared before the SDK, so it is destroyed after it and the folder outlives whatever the
    // SDK does at its end.
    TestSupport::TempDir temp;
    Engine::PersistentFolder::Set(temp.Path());
    DesktopAppsFlyerSdk sdk;
    sdk.StartSdk();
    sdk.SetConsentData({.isUserSubjectToGDPR = true, .hasConsentForDataUsage = false, .hasConsentForAdsPersonalization = false});
    sdk.StopSDK(true);
    sdk.SendEvent("af_level_achieved", {});
    sdk.SetConsentData({.isUserSubjectToGDPR = true, .hasConsentForDataUsage = true, .hasConsentForAdsPersonalization = true});

    const auto text = Engine::Files::ReadText(temp.Path() / "Analytics" / "AppsFlyer.jsonl");
    ASSERT_TRUE(text.ok) << text.error;
    // The consent values are stored as the quoted strings "false" and "true", not as JSON
    // booleans, so the search includes the quotes.
    EXPECT_NE(text.value.find(R"("has_consent_for_data_usage":"false")"), std::string::npos) << text.value;
    EXPECT_EQ(text.value.find("af_level_achieved"), std::string::npos) << text.value;
    EXPECT_EQ(text.value.find(R"("has_consent_for_data_usage":"true")"), std::string::npos) << text.value;
    EXPECT_TRUE(sdk.IsStopped());
}

TEST(DesktopAppsFlyerSdk, TheUninstallTokenIsWrittenToTheFileOnlyWithConsentAndNeverToTheLog) {
    Engine::RunContext run;
    TestSupport::TempDir temp;
    Engine::PersistentFolder::Set(temp.Path());
    Engine::LogCapture log;
    // The SDK is neither started nor given a consent here: the first token is expected in the file
    // even so. The log capture already exists, so it covers the SDK's construction too.
    DesktopAppsFlyerSdk sdk;
    sdk.UpdateServerUninstallToken("token-1234");

    const auto text = Engine::Files::ReadText(temp.Path() / "Analytics" / "AppsFlyer.jsonl");
    ASSERT_TRUE(text.ok) << text.error;
    EXPECT_NE(text.value.find(R"("event":"uninstall_token")"), std::string::npos) << text.value;
    EXPECT_NE(text.value.find(R"("token":"token-1234")"), std::string::npos) << text.value;
    EXPECT_FALSE(log.ContainsSubstring("token-1234"));

    // Without consent for data usage the SDK sends no data, the token neither.
    sdk.SetConsentData({.isUserSubjectToGDPR = true, .hasConsentForDataUsage = false, .hasConsentForAdsPersonalization = false});
    // A second, different token is needed because the first one is still in the file and would be
    // found again.
    sdk.UpdateServerUninstallToken("token-5678");
    const auto after = Engine::Files::ReadText(temp.Path() / "Analytics" / "AppsFlyer.jsonl");
    ASSERT_TRUE(after.ok) << after.error;
    EXPECT_EQ(after.value.find("token-5678"), std::string::npos) << after.value;
}

}  // namespace
}  // namespace PlatformTests
