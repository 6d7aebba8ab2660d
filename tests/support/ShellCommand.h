#pragma once
// Runs a shell command line for tests that check a whole program or script (its exit code and
// what it prints), with standard output and error read together.

#include <string>
#include <vector>

namespace TestSupport {

struct CommandResult {
    int exitCode = -1;   // -1 when it did not exit on its own
    std::string output;  // standard output and error together
};

CommandResult RunShellCommand(const std::string& commandLine);
// The words quoted for the shell, each as one argument.
std::string ShellWords(const std::vector<std::string>& words);

}  // namespace TestSupport
