#include "platform/UrlLauncher.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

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

DesktopUrlLauncher::~DesktopUrlLauncher() { CollectEndedChildren(); }

Engine::OperationResult DesktopUrlLauncher::Launch(const std::vector<std::string>& arguments) {
    CollectEndedChildren();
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
    _children.push_back(child);
    return Engine::OperationResult::Success();
}

void DesktopUrlLauncher::CollectEndedChildren() {
    std::erase_if(_children, [](pid_t child) {
        int status = 0;
        const pid_t result = ::waitpid(child, &status, WNOHANG);
        return result == child || result < 0;
    });
}

IUrlLauncher*& UrlLauncherSlot() { return Engine::DefaultedSlot<IUrlLauncher, DesktopUrlLauncher>(); }

}  // namespace Tintora::Core::Platform
