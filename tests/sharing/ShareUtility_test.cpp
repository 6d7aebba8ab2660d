// Sharing a text or a file through the share service: what analytics hears and which of the
// caller's actions runs for each outcome the service reports.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/ServiceLocator.h"
#include "core/standins/FakeAnalyticsManager.h"
#include "engine/Log.h"
#include "engine/io/Files.h"
#include "platform/ShareService.h"
#include "sharing/ShareUtility.h"
#include "support/SteppedLoop.h"
#include "support/TestPaths.h"

namespace {

using Tintora::Sharing::ShareUtility;

// Reports the outcome it is told to, at once, and keeps what it was asked to share.
class ScriptedShareService final : public Tintora::Core::Platform::IShareService {
public:
    // One value for each event that a share service can raise; Report turns it into that event.
    enum class Outcome { Complete, Cancel, Fail };

    bool IsSupported() const override { return supported; }
    // Notes only the text; the picture and the last argument are ignored, so no test here says
    // anything about them.
    void ShareText(std::string_view text, const Engine::Texture2D*, std::string_view) override {
        asked.push_back("text " + std::string(text));
        // The event is raised before ShareText returns, so the caller's actions must already be in
        // place when the service is called, and tests can check the result without stepping a
        // frame.
        Report();
    }
    // Keeps the file's name without its folder, because the temporary folder's path isn't known
    // when the expected text is written.
    void ShareFile(const std::filesystem::path& file, std::string_view name, std::string_view) override {
        asked.push_back("file " + file.filename().string() + " as " + std::string(name));
        Report();
    }
    void Report() {
        if (outcome == Outcome::Complete) Completed().Raise();
        if (outcome == Outcome::Cancel) Cancelled().Raise();
        if (outcome == Outcome::Fail) Failed().Raise();
    }

    bool supported = true;
    Outcome outcome = Outcome::Complete;
    std::vector<std::string> asked;
};

class ShareUtilityTest : public ::testing::Test {
protected:
    // Analytics are bound before any test body runs, since ShareUtility is all static calls and
    // finds them through the locator.
    ShareUtilityTest() {
        analytics = &frames.Create("Analytics").AddComponent<Tintora::Analytics::FakeAnalyticsManager>();
        Tintora::Core::ServiceLocator::BindServicesFromComponent(*analytics);
    }

    // The analytics calls since the last look.
    std::vector<std::string> NewCalls() {
        const auto& calls = analytics->Calls();
        // Copies from the first call not yet looked at: after a look that saw 2 calls, seen is 2
        // and the next look starts at index 2. This works only while the list of calls just grows.
        std::vector<std::string> fresh(calls.begin() + static_cast<std::ptrdiff_t>(seen), calls.end());
        seen = calls.size();
        return fresh;
    }

    // The action notes its name in this fixture's list, so it mustn't be run after the fixture is
    // gone.
    ShareUtility::Action Note(std::string what) {
        return [this, what] { ran.push_back(what); };
    }

    TestSupport::TempDir temp;
    TestSupport::SteppedLoop frames;
    Engine::LogCapture log;
    ScriptedShareService service;
    // Declared after the service it installs, so it is taken down first.
    Tintora::Core::Platform::ScopedShareService scope{service};
    Tintora::Analytics::FakeAnalyticsManager* analytics = nullptr;
    std::vector<std::string> ran;
    size_t seen = 0;
};

// Completed is a success; a cancelled or failed share is a failure, never a success.
TEST_F(ShareUtilityTest, EachOutcomeReportsItsEventAndRunsItsAction) {
    using Outcome = ScriptedShareService::Outcome;
    struct Case {
        Outcome outcome;
        std::string report;
        std::string action;
    };
    const Case cases[] = {
        {Outcome::Complete, "ShareSuccess Look at this Progress", "success"},
        {Outcome::Cancel, "ShareFailed Look at this Progress", "failed"},
        {Outcome::Fail, "ShareFailed Look at this Progress", "failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action + " " + c.report);
        // Cleared for each case, while the service's list is left to grow; that is why it holds 3
        // entries after the loop.
        ran.clear();
        service.outcome = c.outcome;
        // The failure action comes before the success action. Swapping them would compile all the
        // same, and the names passed to Note would show it.
        ShareUtility::ShareText("Look at this", Tintora::PLACE::Progress, nullptr, Note("failed"), Note("success"));
        EXPECT_EQ(NewCalls(), (std::vector<std::string>{"ShareCheckout Look at this Progress", c.report}));
        EXPECT_EQ(ran, (std::vector<std::string>{c.action}));
    }
    EXPECT_EQ(service.asked.size(), 3u);
}

TEST_F(ShareUtilityTest, AFileIsSharedUnderItsNameAndAMissingOneIsNotShared) {
    const std::filesystem::path file = temp.Path() / "video.mp4";
    // The file has to exist, as ShareFile looks for it before it asks the service.
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(file, "frames"));
    ShareUtility::ShareFile(file.string(), "My picture", Tintora::PLACE::Progress, Note("failed"), Note("success"));
    EXPECT_EQ(service.asked, (std::vector<std::string>{"file video.mp4 as My picture"}));
    EXPECT_EQ(ran, (std::vector<std::string>{"success"}));

    // Drops the calls of the first share, so the check below sees only those of the missing file.
    NewCalls();
    ShareUtility::ShareFile((temp.Path() / "gone.mp4").string(), "Gone", Tintora::PLACE::Progress, Note("failed"));
    EXPECT_TRUE(log.Contains("File not found"));
    // Still the 1 entry from the first share: the missing file never reached the service.
    EXPECT_EQ(service.asked.size(), 1u);
    // The checkout carries the file's path, not the name "Gone" it would be shared under, and no
    // failure event follows it.
    EXPECT_EQ(NewCalls(), (std::vector<std::string>{"ShareCheckout " + (temp.Path() / "gone.mp4").string() + " Progress"}))
        << "the checkout is reported all the same";
}

TEST_F(ShareUtilityTest, WithoutSupportNothingIsSharedAfterTheCheckout) {
    // The checkout is reported whether or not the platform can share, so a checkout without a
    // success or failure after it is a normal sequence in analytics.
    service.supported = false;
    ShareUtility::ShareText("Look", Tintora::PLACE::Progress);
    EXPECT_TRUE(log.Contains("Share not supported"));
    EXPECT_TRUE(service.asked.empty());
    EXPECT_EQ(analytics->Calls(), (std::vector<std::string>{"ShareCheckout Look Progress"}));
}

// The outcome of an earlier share runs the actions of the last one.
TEST_F(ShareUtilityTest, AnOutcomeRunsTheActionsOfTheLastShare) {
    // Without support neither share gets an outcome, yet each leaves its actions behind. The
    // second call replaces those of the first.
    service.supported = false;
    ShareUtility::ShareText("first", Tintora::PLACE::Progress, nullptr, Note("first failed"));
    ShareUtility::ShareText("second", Tintora::PLACE::Progress, nullptr, Note("second failed"));
    // Raised by hand, as an outcome that comes late. Exactly one action runs, so the first share's
    // caller hears nothing.
    service.Cancelled().Raise();
    EXPECT_EQ(ran, (std::vector<std::string>{"second failed"}));
}

}  // namespace
