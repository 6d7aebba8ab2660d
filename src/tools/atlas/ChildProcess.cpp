/*
 * Starts a program and blocks until it has ended and been reaped. RunProcess queues the stream
 * redirections in a FileActions, builds argv, spawns and waits, and puts what happened into a
 * ProcessOutcome. Describe then words that outcome as a phrase to follow the program's name.
 */
#include "tools/atlas/ChildProcess.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tools/atlas/AtlasText.h"

extern char** environ;

namespace Tintora::Atlas {
namespace {

constexpr mode_t StderrFileMode = 0644;

// posix_spawn's file actions, released however the spawn ends.
class FileActions final {
public:
    // The result is kept so that after a failed init Open refuses and the destructor leaves the
    // object alone.
    FileActions() { _ready = posix_spawn_file_actions_init(&_actions) == 0; }
    ~FileActions() {
        if (_ready) posix_spawn_file_actions_destroy(&_actions);
    }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;

    bool Open(int fd, const char* path, int flags, mode_t mode) {
        return _ready && posix_spawn_file_actions_addopen(&_actions, fd, path, flags, mode) == 0;
    }
    const posix_spawn_file_actions_t* Get() const { return &_actions; }

private:
    posix_spawn_file_actions_t _actions{};
    bool _ready = false;
};

}  // namespace

std::string ProcessOutcome::Describe() const {
    // The order matters: a child that never ran still has signal 0, and one ended by a signal
    // still has exitStatus -1.
    if (!started) return "could not be started: " + startError;
    if (signal != 0) return "was ended by signal " + IntText(signal);
    return "exited with status " + IntText(exitStatus);
}

ProcessOutcome RunProcess(const std::vector<std::string>& arguments, const std::filesystem::path& stderrPath) {
    ProcessOutcome outcome;
    if (arguments.empty() || arguments[0].empty()) {
        outcome.startError = "no program given";
        return outcome;
    }
    FileActions actions;
    const std::string stderrText = stderrPath.string();
    // These calls only queue the opens; the child performs them, so a bad stderr path shows up
    // later, at the spawn.
    if (!actions.Open(STDIN_FILENO, "/dev/null", O_RDONLY, 0) || !actions.Open(STDOUT_FILENO, "/dev/null", O_WRONLY, 0) ||
        !actions.Open(STDERR_FILENO, stderrText.c_str(), O_WRONLY | O_CREAT | O_TRUNC, StderrFileMode)) {
        outcome.startError = "can't set up its standard streams";
        return outcome;
    }

    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // The pointers borrow from `arguments`, which must stay unchanged until the spawn returns.
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int spawnError = posix_spawnp(&pid, argv[0], actions.Get(), nullptr, argv.data(), environ);
    // posix_spawnp returns the error number itself, so errno is not consulted here.
    if (spawnError != 0) {
        outcome.startError = std::strerror(spawnError);
        return outcome;
    }
    outcome.started = true;

    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        // An interrupted wait is simply repeated; after another error the exit status is unknown,
        // so `started` is withdrawn and Succeeded() is false.
        if (errno != EINTR) {
            outcome.started = false;
            outcome.startError = std::string("lost track of it: ") + std::strerror(errno);
            return outcome;
        }
    }
    if (WIFSIGNALED(status)) {
        outcome.signal = WTERMSIG(status);
    } else {
        outcome.exitStatus = WEXITSTATUS(status);
    }
    return outcome;
}

}  // namespace Tintora::Atlas
