// Dotted versions compared part by part, and the audit's verdict on the app's version against
// the store's minimum and released versions.

#include "services/support/version/ClientVersion.h"

#include <gtest/gtest.h>

#include <compare>
#include <string>

#include "engine/Log.h"
#include "services/support/version/AuditClientVersionService.h"

namespace Tintora::SupportTests {
namespace {

using Support::AuditClientVersionService;
using Support::ClientVersion;
using Support::VersionVerdict;

// A part that isn't there ranks below a written zero, so 1.2 < 1.2.0 < 1.2.0.0. Whoever fills in
// the project settings has to write as many parts as the app's own version has.
TEST(ClientVersion, ComparesPartByPartAndAMissingPartIsLowerThanZero) {
    struct Case {
        const char* left;
        const char* right;
        std::strong_ordering order;
    };
    // Parts are compared as numbers from the left and the first difference decides: 1.10 is above
    // 1.9 because 10 > 9, though as text it would sort lower, and 2 is above 1.99.99.99. Leading
    // zeros don't count, so 01.002 equals 1.2.
    const Case cases[] = {
        {"1.4.0", "1.5.0", std::strong_ordering::less},
        {"1.5.0", "1.5.0", std::strong_ordering::equal},
        {"1.6", "1.5.9", std::strong_ordering::greater},
        {"1.10", "1.9", std::strong_ordering::greater},
        {"1.2", "1.2.0", std::strong_ordering::less},
        {"1.2.0", "1.2.0.0", std::strong_ordering::less},
        {"2", "1.99.99.99", std::strong_ordering::greater},
        {"01.002", "1.2", std::strong_ordering::equal},
        {"0.0.0", "0", std::strong_ordering::greater},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.left) + " vs " + c.right);
        const auto left = ClientVersion::TryParse(c.left);
        const auto right = ClientVersion::TryParse(c.right);
        // Both optionals must hold a value before they are dereferenced below.
        ASSERT_TRUE(left && right);
        EXPECT_EQ(*left <=> *right, c.order);
        // Comparing 0 with an ordering turns it round, less into greater, so this checks that
        // swapping the two sides gives the opposite answer.
        EXPECT_EQ(*right <=> *left, 0 <=> (*left <=> *right));
    }
}

// Only digits and single dots between them are accepted: no empty part, sign, space, letter or
// comma, and no fifth part. "99999999999" is all digits but doesn't fit a 32-bit number, and is
// refused like the rest.
TEST(ClientVersion, TextsThatAreNoDottedVersionAreRefused) {
    for (const char* text : {"", "1.", ".1", "1..2", "1.2.3.4.5", "v1.2", "1.2a", " 1.2", "1.2 ", "-1.2", "+1", "1,2",
                             "99999999999", "1.2-beta"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ClientVersion::TryParse(text).has_value());
    }
    // Four parts are the most allowed, the counterpart of "1.2.3.4.5" above.
    EXPECT_EQ(ClientVersion::TryParse("1.2.3.4")->PartCount(), 4);
}

TEST(AuditVerdict, BelowTheMinimumIsHardBelowTheReleaseSoftElseUpToDate) {
    struct Case {
        const char* app;
        const char* minimum;
        const char* released;
        VersionVerdict verdict;
    };
    // The missing-part rule decides three rows. App 1.5 is below the minimum 1.5.0 and gets the
    // hard update; app 1.6 is below the release 1.6.0 and gets the soft one; app 1.6.0 is above
    // the release 1.6 and is up to date. Settings of 0.0.0 ask nothing of a 1.0.0 app.
    const Case cases[] = {
        {"1.4.0", "1.5.0", "1.5.0", VersionVerdict::HardUpdate},
        {"1.5", "1.5.0", "1.6", VersionVerdict::HardUpdate},
        {"1.5.0", "1.5.0", "1.6", VersionVerdict::SoftUpdate},
        {"1.5.9", "1.5.0", "1.6.0", VersionVerdict::SoftUpdate},
        {"1.6", "1.5.0", "1.6.0", VersionVerdict::SoftUpdate},
        {"1.6.0", "1.5.0", "1.6", VersionVerdict::UpToDate},
        {"2.0", "1.5.0", "1.6.0", VersionVerdict::UpToDate},
        {"1.0.0", "0.0.0", "0.0.0", VersionVerdict::UpToDate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.app) + " min " + c.minimum + " released " + c.released);
        EXPECT_EQ(AuditClientVersionService::Judge(c.app, c.minimum, c.released), c.verdict);
    }
}

TEST(AuditVerdict, AnyTextThatIsNoVersionGivesNoVerdictAndNamesIt) {
    struct Case {
        const char* app;
        const char* minimum;
        const char* released;
        const char* logged;
    };
    // Each row has one bad text among good ones, so the message must name the right one of the
    // three and quote it. An empty text counts as bad too and is quoted as ''.
    const Case cases[] = {
        {"1.0-beta", "1.0.0", "1.0.0", "AuditClientVersionService: the app version '1.0-beta' is not a version; the audit is skipped"},
        {"1.0.0", "latest", "1.0.0", "AuditClientVersionService: the minimum version 'latest' is not a version; the audit is skipped"},
        {"1.0.0", "1.0.0", "", "AuditClientVersionService: the released version '' is not a version; the audit is skipped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        // A new capture for each row, so the list below can't hold an earlier row's message.
        Engine::LogCapture log;
        EXPECT_EQ(AuditClientVersionService::Judge(c.app, c.minimum, c.released), VersionVerdict::Unknown);
        // The whole list is compared: one bad text gives exactly one error.
        EXPECT_EQ(log.Messages(Engine::LogLevel::Error), std::vector<std::string>{c.logged});
    }
}

}  // namespace
}  // namespace Tintora::SupportTests
