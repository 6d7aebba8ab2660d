// The library's settings and log levels, the collect address rule and the start configuration
// read from XML.

#include "analytics/events/Settings.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "analytics/events/ConfigurationReader.h"
#include "analytics/events/Logger.h"
#include "analytics/events/Utils.h"
#include "engine/Log.h"

namespace Tintora::AnalyticsTests {
namespace {

using TintoraDL::ConfigurationReader;
using TintoraDL::ConfigurationTDL;
using TintoraDL::Logger;
using TintoraDL::Settings;
using TintoraDL::Utils;

// Writes one line per level, from lowest to highest, so the captured messages show where the
// current level cuts off.
void LogOneOfEach() {
    Logger::LogDebug("d");
    Logger::LogInfo("i");
    Logger::LogWarning("w");
    Logger::LogError("e");
}

TEST(TdlLogger, NewSettingsLeaveOnlyWarningsAndErrorsAndDebugModeShowsEverything) {
    Engine::LogCapture log;
    // The level is shared by the whole Logger class and not held per object. Creating a Settings
    // object on the next line changes it from INFO to WARNING.
    EXPECT_EQ(Logger::LogLevel(), Logger::Level::INFO) << "before any settings";
    Settings settings;
    LogOneOfEach();
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"[TNSDK] [WARNING] w", "[TNSDK] [ERROR] e"}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);

    log.Clear();
    settings.SetDebugMode(true);
    LogOneOfEach();
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"[TNSDK] [DEBUG] d", "[TNSDK] [INFO] i", "[TNSDK] [WARNING] w",
                                                        "[TNSDK] [ERROR] e"}));
    // The engine's log receives both debug and info lines at its Info level, hence 2; only the
    // text in brackets tells them apart.
    EXPECT_EQ(log.Count(Engine::LogLevel::Info), 2u);
    // Leaving debug mode goes back to WARNING, the level of new settings, and not to the INFO seen
    // at the beginning.
    settings.SetDebugMode(false);
    EXPECT_EQ(Logger::LogLevel(), Logger::Level::WARNING);
}

TEST(TdlUtils, TheCollectAddressIsMadeToUseHttpsExceptOnTheLoopbackInterface) {
    struct Case {
        const char* url;
        const char* fixed;
        bool warned;
    };
    const Case cases[] = {
        {"HTTP://collect.example.com/x", "https://collect.example.com/x", true},
        {"http://collect.example.com", "https://collect.example.com", true},
        {"HTTPS://collect.example.com", "HTTPS://collect.example.com", false},
        {"collect.example.com", "https://collect.example.com", false},
        {"", "https://", false},
        {"http://127.0.0.1:8080/collect", "http://127.0.0.1:8080/collect", false},
        {"http://localhost/collect", "http://localhost/collect", false},
        {"http://[::1]:9000", "http://[::1]:9000", false},
        {"http://127.0.0.1.example.com/", "https://127.0.0.1.example.com/", true},
        {"http://localhost@evil.example.com/", "https://localhost@evil.example.com/", true},
        {"http://localhostx/", "https://localhostx/", true},
    };
    // New settings put the level at WARNING, which lets the warnings checked below through.
    Settings settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        Engine::LogCapture log;
        EXPECT_EQ(Utils::FixURL(c.url), c.fixed);
        EXPECT_EQ(log.Contains("[TNSDK] [WARNING] Changing " + std::string(c.url) + " to use HTTPS"), c.warned);
    }
}

TEST(TdlSettings, OnlyAnAddressWithAHostAfterItsSchemeNamesOne) {
    // A scheme alone does not name a host. In the rows with a third slash or a question mark right
    // after the scheme, the path or query begins where the host should be, and an address without
    // a scheme is not accepted either.
    const std::pair<const char*, bool> cases[] = {
        {"https://collect.example.com/x", true}, {"http://127.0.0.1:8080/collect", true},
        {"HTTPS://c.example", true},             {"https://", false},
        {"https:///stat_core/tdlqueue.php", false}, {"https://?app_name=k", false},
        {"collect.example.com", false},
    };
    for (const auto& [url, named] : cases) EXPECT_EQ(Utils::NamesHost(url), named) << url;
}

TEST(TdlConfiguration, AnXmlConfigurationFillsItsElementsAndKeepsTheDefaultsOfTheRest) {
    // Only two elements are given. The others must keep the values of a default ConfigurationTDL,
    // among them useApplicationVersion, which is true.
    const char* xml =
        "<configuration><environment_key>1</environment_key>"
        "<environment_key_live>live-key</environment_key_live></configuration>";
    const std::optional<ConfigurationTDL> config = ConfigurationReader::Read(xml);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->environmentKey, 1);
    EXPECT_EQ(config->environmentKeyLive, "live-key");
    EXPECT_EQ(config->environmentKeyDev, "");
    EXPECT_EQ(config->collectUrl, "");
    EXPECT_TRUE(config->useApplicationVersion);

    // The elements need no fixed order: environment_key comes after the two keys here. The last
    // element is given as false because true is the default and would not show that it was read.
    const std::optional<ConfigurationTDL> full = ConfigurationReader::Read(
        "<configuration><environment_key_dev>d</environment_key_dev><environment_key_live>l</environment_key_live>"
        "<environment_key>0</environment_key><collect_url>https://c</collect_url><hash_secret>s</hash_secret>"
        "<client_version>1.2</client_version><use_application_version>false</use_application_version>"
        "</configuration>");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->environmentKeyDev, "d");
    EXPECT_EQ(full->collectUrl, "https://c");
    EXPECT_EQ(full->hashSecret, "s");
    EXPECT_EQ(full->clientVersion, "1.2");
    EXPECT_FALSE(full->useApplicationVersion);
}

TEST(TdlConfiguration, AMalformedConfigurationGivesNothingSaysWhyAndTheResourceFallsBackToDefaults) {
    // Four separate ways to fail: a root that is never closed, a root with another name, a word
    // where a number belongs, and \"yes\", which is not taken as a boolean. Each gives no
    // configuration at all, not a partly filled one.
    const char* texts[] = {
        "<configuration><environment_key>1</environment_key>",  // not closed
        "<settings><environment_key>1</environment_key></settings>",
        "<configuration><environment_key>one</environment_key></configuration>",
        "<configuration><use_application_version>yes</use_application_version></configuration>",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Engine::LogCapture log;
        EXPECT_FALSE(ConfigurationReader::Read(text));
        // Exactly one warning for each text, so a failure is neither silent nor reported twice.
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
    }
    Engine::LogCapture log;
    // Unlike Read, this returns a configuration in any case, so a caller gets the defaults and
    // learns of the absent resource only from the warning.
    const ConfigurationTDL config = ConfigurationReader::LoadResource();
    EXPECT_TRUE(log.Contains("[TNSDK] [WARNING] Failed to find TDL SDK configuration")) << "the game ships none";
    EXPECT_EQ(config.environmentKey, 0);
    EXPECT_TRUE(config.useApplicationVersion);
}

}  // namespace
}  // namespace Tintora::AnalyticsTests
