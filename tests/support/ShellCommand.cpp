/*
 * Builds quoted command lines and runs them through popen, collecting output until the pipe ends
 * before asking for the exit status.
 */
#include "support/ShellCommand.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace TestSupport {

CommandResult RunShellCommand(const std::string& commandLine) {
    CommandResult result;
    const std::string withErrors = commandLine + " 2>&1";
    FILE* pipe = popen(withErrors.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer;
    while (const size_t read = fread(buffer.data(), 1, buffer.size(), pipe)) result.output.append(buffer.data(), read);
    const int status = pclose(pipe);
    // A command ended by a signal keeps the initial -1.
    if (status != -1 && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

std::string ShellWords(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words) {
        if (!line.empty()) line += ' ';
        line += '\'';
        // Nothing can be escaped inside single quotes, so a quote closes the string, adds an
        // escaped quote and reopens it: it's becomes 'it'\''s'.
        for (const char c : word) line += c == '\'' ? std::string("'\\''") : std::string(1, c);
        line += '\'';
    }
    return line;
}

}  // namespace TestSupport
