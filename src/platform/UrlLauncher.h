#pragma once
// Starting the platform's URL opener. The launcher gets a ready argument vector and starts the
// program without a shell, so nothing in a URL is ever interpreted as a command. The desktop
// launcher starts "xdg-open"; tests swap in their own with ScopedUrlLauncher.

#include <string>
#include <sys/types.h>
#include <vector>

#include "engine/OperationResult.h"
#include "engine/ScopedReplacement.h"

namespace Tintora::Core::Platform {

class IUrlLauncher {
public:
    virtual ~IUrlLauncher() = default;
    // Starts the program arguments[0] (looked up on PATH) with the whole vector as its argv.
    virtual Engine::OperationResult Launch(const std::vector<std::string>& arguments) = 0;
};

// posix_spawnp with the argument vector; does not wait for the program. Children that have
// ended are collected at the next launch, which warns of each one that failed (a non-zero exit
// code: the opener found no program for the link), and when the launcher goes away.
class DesktopUrlLauncher final : public IUrlLauncher {
public:
    DesktopUrlLauncher() = default;
    ~DesktopUrlLauncher() override;
    DesktopUrlLauncher(const DesktopUrlLauncher&) = delete;
    DesktopUrlLauncher& operator=(const DesktopUrlLauncher&) = delete;

    Engine::OperationResult Launch(const std::vector<std::string>& arguments) override;

private:
    struct Child {
        pid_t pid;
        std::string program;
    };
    void CollectEndedChildren(bool logFailures);
    static void LogFailure(const std::string& program, int status);

    std::vector<Child> _children;
};

// The launcher in use: the desktop one unless a ScopedUrlLauncher is alive.
IUrlLauncher*& UrlLauncherSlot();
using ScopedUrlLauncher = Engine::ScopedReplacement<IUrlLauncher, &UrlLauncherSlot>;

class UrlLauncherFactory final {
public:
    UrlLauncherFactory() = delete;
    static IUrlLauncher& Launcher() { return *UrlLauncherSlot(); }
};

}  // namespace Tintora::Core::Platform
