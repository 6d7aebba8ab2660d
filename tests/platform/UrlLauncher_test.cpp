// The launcher of URL openers: the scoped replacement tests use, and the desktop launcher, which
// starts real programs without a shell.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "platform/UrlLauncher.h"

using Tintora::Core::Platform::DesktopUrlLauncher;
using Tintora::Core::Platform::IUrlLauncher;
using Tintora::Core::Platform::ScopedUrlLauncher;
using Tintora::Core::Platform::UrlLauncherFactory;

namespace {

// Starts nothing; the tests only look at which launcher is in use.
class RecordingLauncher final : public IUrlLauncher {
public:
    Engine::OperationResult Launch(const std::vector<std::string>&) override {
        return Engine::OperationResult::Success();
    }
};

TEST(UrlLauncherFactory, TheScopedLauncherIsUndoneAtItsEnd) {
    IUrlLauncher& desktop = UrlLauncherFactory::Launcher();
    EXPECT_NE(dynamic_cast<DesktopUrlLauncher*>(&desktop), nullptr);
    {
        RecordingLauncher outer;
        const ScopedUrlLauncher outerScope(outer);
        {
            RecordingLauncher inner;
            const ScopedUrlLauncher innerScope(inner);
            EXPECT_EQ(&UrlLauncherFactory::Launcher(), &inner);
        }
        EXPECT_EQ(&UrlLauncherFactory::Launcher(), &outer);
    }
    EXPECT_EQ(&UrlLauncherFactory::Launcher(), &desktop);
}

// Starts real programs, never an opener: a missing one fails cleanly, a present one runs.
TEST(DesktopUrlLauncher, StartsProgramsWithoutAShell) {
    DesktopUrlLauncher launcher;
    const Engine::OperationResult missing = launcher.Launch({"tintora-no-such-opener", "https://example.com"});
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.error, "tintora-no-such-opener was not found");
    EXPECT_TRUE(launcher.Launch({"true", "https://example.com; false"}));
    EXPECT_FALSE(launcher.Launch({}));
}

// An opener that fails (xdg-open finding no program for a link exits non-zero) is reported once
// it has ended, at the next launch.
TEST(DesktopUrlLauncher, AProgramThatFailedIsReportedAtTheNextLaunch) {
    Engine::LogCapture log;
    DesktopUrlLauncher launcher;
    ASSERT_TRUE(launcher.Launch({"false", "mailto:someone@tintora.invalid"}));
    constexpr const char* reported = "DesktopUrlLauncher: false failed with exit code 1";
    // The program runs on its own: wait (a generous while at most) for it to end.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!log.Contains(reported) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(launcher.Launch({"true"}));
    }
    EXPECT_TRUE(log.Contains(reported));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u) << "the programs that succeeded are not reported";
}

}  // namespace
