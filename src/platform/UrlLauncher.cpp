#include "platform/UrlLauncher.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/Log.h"
#include "engine/text/NumberText.h"

extern char** environ;

namespace Tintora::Core::Platform {

namespace {

std::string SpawnFailureText(const std::string& program, int error) {
    if (error == ENOENT) return program + " was not found";
    return program + " could not be started: " + std::strerror(error) + " (" +
           Engine::NumberText::FromInt64(error) + ")";
}

}  // namespace

// Said without the log: the launcher may go after it, at the program's end.
DesktopUrlLauncher::~DesktopUrlLauncher() { CollectEndedChildren(false); }

Engine::OperationResult DesktopUrlLauncher::Launch(const std::vector<std::string>& arguments) {
    CollectEndedChildren(true);
    if (arguments.empty() || arguments.front().empty()) {
        return Engine::OperationResult::Failure("no program to start");
    }
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t child = 0;
    const int error = ::posix_spawnp(&child, argv.front(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) return Engine::OperationResult::Failure(SpawnFailureText(arguments.front(), error));
    _children.push_back({child, arguments.front()});
    return Engine::OperationResult::Success();
}

void DesktopUrlLauncher::CollectEndedChildren(bool logFailures) {
    std::erase_if(_children, [logFailures](const Child& child) {
        int status = 0;
        const pid_t result = ::waitpid(child.pid, &status, WNOHANG);
        if (result == child.pid && logFailures) LogFailure(child.program, status);
        return result == child.pid || result < 0;
    });
}

void DesktopUrlLauncher::LogFailure(const std::string& program, int status) {
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
        Engine::Log::Warning("DesktopUrlLauncher: " + program + " failed with exit code " +
                             Engine::NumberText::FromInt64(WEXITSTATUS(status)));
    } else if (WIFSIGNALED(status)) {
        Engine::Log::Warning("DesktopUrlLauncher: " + program + " ended by signal " +
                             Engine::NumberText::FromInt64(WTERMSIG(status)));
    }
}

IUrlLauncher*& UrlLauncherSlot() { return Engine::DefaultedSlot<IUrlLauncher, DesktopUrlLauncher>(); }

}  // namespace Tintora::Core::Platform
