// The project settings: the build's store entry (the first whose name matches, any letter
// case), its fallbacks, the contacts without surrounding white space, and the missing code.

#include "services/support/ProjectConfig.h"

#include <gtest/gtest.h>

#include "services/support/SupportTestSupport.h"

namespace Tintora::SupportTests {
namespace {

// Adds nothing to SupportTest, whose LoadProjectConfig() writes the given JSON before it loads the
// service.
class ProjectConfigTest : public SupportTest {};

// The second entry matches despite its small letters and wins over the third, whose spelling is
// exact. Every entry has its own versions, so a value from the wrong one would show at once.
TEST_F(ProjectConfigTest, TheFirstEntryOfTheBuildsStoreGivesTheAppIdAndVersions) {
    Support::ProjectConfig& project = LoadProjectConfig(R"({"ProjectCode":"TNTR","StoresConfigs":[
        {"StoreStringID":"Appstore","AppID":"apple","VersionReleased":"9.0","VersionMinimum":"9.0"},
        {"StoreStringID":"googleplay","AppID":"com.tintora.colorbynumber","VersionReleased":"1.2","VersionMinimum":"1.1"},
        {"StoreStringID":"GooglePlay","AppID":"second","VersionReleased":"3.0","VersionMinimum":"3.0"}]})");
    EXPECT_TRUE(log.Contains("ProjectConfig: Load"));
    EXPECT_EQ(project.ProjectCode(), "TNTR");
    EXPECT_EQ(project.AppID(), "com.tintora.colorbynumber");
    EXPECT_EQ(project.VersionReleased(), "1.2");
    EXPECT_EQ(project.VersionMinimum(), "1.1");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(ProjectConfigTest, WithoutTheStoresEntryOrItsVersionsTheAppIdIsEmptyAndTheVersionsNone) {
    struct Case {
        const char* stores;
        const char* appId;
    };
    // The cases are no entries, an entry of another store, and a matching entry with empty
    // versions. In the last the app id is still taken, while both versions fall back to "0.0.0".
    const Case cases[] = {
        {"[]", ""},
        {R"([{"StoreStringID":"Amazon","AppID":"amazon"}])", ""},
        {R"([{"StoreStringID":"GooglePlay","AppID":"x","VersionReleased":"","VersionMinimum":""}])", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stores);
        // Every case gets a run of its own, so no settings from the case before remain.
        Restart();
        Support::ProjectConfig& project =
            LoadProjectConfig(std::string(R"({"ProjectCode":"TNTR","StoresConfigs":)") + c.stores + "}");
        EXPECT_EQ(project.AppID(), c.appId);
        EXPECT_EQ(project.VersionReleased(), "0.0.0");
        EXPECT_EQ(project.VersionMinimum(), "0.0.0");
    }
}

TEST_F(ProjectConfigTest, ContactsLoseSurroundingWhiteSpaceAndAMissingCodeIsAnErrorThatStopsNothing) {
    // In these raw strings \t and \n are JSON escapes. They become a real tab and line break when
    // the config is parsed, so more than plain spaces is trimmed.
    Support::ProjectConfig& project = LoadProjectConfig(
        R"({"ProjectCode":"","SupportEmail":" support@tintora.invalid\t","SupportForm":"\nhttps://tintora.invalid/support ",)"
        R"("GDPREmail":"  privacy@tintora.invalid  "})");
    // An empty code is reported in the log, yet the load completes and the contacts can be read.
    EXPECT_TRUE(project.IsLoaded());
    EXPECT_EQ(project.SupportEmail(), "support@tintora.invalid");
    EXPECT_EQ(project.SupportForm(), "https://tintora.invalid/support");
    EXPECT_EQ(project.GDPREmail(), "privacy@tintora.invalid");
    EXPECT_TRUE(log.Contains(Support::ProjectConfig::MissingCodeError));
}

}  // namespace
}  // namespace Tintora::SupportTests
