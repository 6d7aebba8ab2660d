/*
 * Checks which links OpenURL hands to the system opener and what it logs when it refuses one or
 * the start fails. The fixture installs a recording launcher, so a test reads the arguments that
 * would have been started and sets the answer OpenURL gets back. A log capture in the same fixture
 * holds the other half of each result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/links/UrlUtils.h"
#include "engine/Log.h"
#include "platform/UrlLauncher.h"

using Engine::LogCapture;
using Engine::LogLevel;
using Tintora::Core::Platform::IUrlLauncher;
using Tintora::Core::Platform::ScopedUrlLauncher;
using Tintora::Core::UrlUtils;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// Writes down what it is asked to start and answers with a set result.
class RecordingLauncher final : public IUrlLauncher {
public:
    // Records before it answers, so a start that fails is still listed.
    Engine::OperationResult Launch(const std::vector<std::string>& arguments) override {
        launches.push_back(arguments);
        return result;
    }
    std::vector<std::vector<std::string>> launches;
    Engine::OperationResult result = Engine::OperationResult::Success();
};

class OpenUrl : public ::testing::Test {
protected:
    RecordingLauncher launcher;
    // Declared after the launcher it is given, so the scope ends before that launcher is
    // destroyed.
    ScopedUrlLauncher launcherScope{launcher};
    LogCapture log;
};

TEST_F(OpenUrl, OpenableLinksGoToTheOpenerAsOneArgument) {
    // Schemes match in either letter case, and shell characters, spaces and semicolons must arrive
    // unchanged within the one argument, neither split nor quoted.
    const char* links[] = {
        "https://example.com/page?a=1&b=$(whoami)",
        "HTTP://EXAMPLE.COM",
        "mailto:support@example.com?subject=Hello World; rm -rf ~",
        "market://details?id=com.tintora.paint",
        "Market://details?id=x",
    };
    for (const char* link : links) {
        SCOPED_TRACE(link);
        // The launcher lives through the whole loop; without this the second link would find two
        // launches.
        launcher.launches.clear();
        EXPECT_TRUE(UrlUtils::OpenURL(link, "_blank"));
        EXPECT_THAT(launcher.launches, ElementsAre(ElementsAre("xdg-open", link)));
    }
    EXPECT_THAT(log.Messages(), IsEmpty());
}

TEST_F(OpenUrl, OtherLinksAreRefusedWithAnError) {
    struct Case {
        std::string link;
        std::string logged;
    };
    const Case cases[] = {
        {"javascript:alert(1)", "javascript:alert(1)"},
        {"file:///etc/passwd", "file:///etc/passwd"},
        {"; rm -rf /", "; rm -rf /"},
        {"", ""},
        {"https:", "https:"},
        {"ftp://example.com", "ftp://example.com"},
        {"httpx://example.com", "httpx://example.com"},
        {" https://example.com", " https://example.com"},
        {"intent://scan#Intent;end", "intent://scan#Intent;end"},
        {"--help", "--help"},
        // Control characters are refused and never reach the log line as they are.
        {"https://example.com\n[Info] forged", "https://example.com?[Info] forged"},
        {std::string("https://a\0b", 11), "https://a?b"},
    };
    for (const Case& c : cases) {
        // Traces the logged form, which has no control characters to garble the test output.
        SCOPED_TRACE(c.logged);
        log.Clear();
        EXPECT_FALSE(UrlUtils::OpenURL(c.link, ""));
        EXPECT_THAT(log.Messages(LogLevel::Error),
                    ElementsAre("UrlUtils: refused to open '" + c.logged +
                                "': only http, https, mailto and market links are opened"));
    }
    // The launches are not cleared between cases, so this one check covers every refused link.
    EXPECT_THAT(launcher.launches, IsEmpty());
}

TEST_F(OpenUrl, AFailedStartIsLoggedAndReturned) {
    launcher.result = Engine::OperationResult::Failure("xdg-open was not found");
    const Engine::OperationResult result = UrlUtils::OpenURL("https://example.com", "");
    EXPECT_FALSE(result);
    EXPECT_THAT(log.Messages(LogLevel::Error),
                ElementsAre("UrlUtils: could not open 'https://example.com': xdg-open was not found"));
}

}  // namespace
