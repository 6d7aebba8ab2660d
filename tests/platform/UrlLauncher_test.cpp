// The launcher of URL openers: the scoped replacement tests use, and the desktop launcher, which
// starts real programs without a shell.

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

}  // namespace
