#pragma once
// Runs another program with an argument vector (no shell), its standard error written to a
// file, and waits for it to end.

#include <filesystem>
#include <string>
#include <vector>

namespace Tintora::Atlas {

struct ProcessOutcome {
    bool started = false;
    int exitStatus = -1;  // when it exited on its own
    int signal = 0;       // when a signal ended it
    std::string startError;

    bool Succeeded() const { return started && signal == 0 && exitStatus == 0; }
    // "exited with status 1", "was ended by signal 9", "could not be started: No such file..."
    std::string Describe() const;
};

// arguments[0] is the program, looked up on PATH when it has no slash. Standard input and
// output are /dev/null; standard error goes to `stderrPath` (replaced).
ProcessOutcome RunProcess(const std::vector<std::string>& arguments, const std::filesystem::path& stderrPath);

}  // namespace Tintora::Atlas
