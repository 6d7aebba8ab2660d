#pragma once
// The game as a process of its own, for tests that run the built binary: started with its
// arguments and some environment variables replaced, its standard output and error going to one
// file, signalled, and read line by line from that file as it writes. Every wait gives up after
// a generous cap and asserts nothing about how long it took. The game's usual words: headless,
// colouring a picture by itself in a data folder of the test's.

#include "SeenPromos.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "PackedPictures.h"

extern char** environ;

namespace AppTests {

// Every wait gives up after this long: far more than a slow machine needs.
inline constexpr std::chrono::seconds GameWaitCap{300};
inline constexpr std::chrono::milliseconds GamePollInterval{50};

class GameProcess {
public:
    // `environment` entries ("NAME=value") replace the variables of the same names.
    GameProcess(const std::vector<std::string>& arguments, const std::filesystem::path& output,
                const std::vector<std::string>& environment = {}) {
        std::vector<std::string> variables;
        for (char** entry = environ; *entry; ++entry) {
            const std::string text = *entry;
            bool replaced = false;
            for (const std::string& own : environment) {
                replaced = replaced || text.starts_with(own.substr(0, own.find('=') + 1));
            }
            if (!replaced) variables.push_back(text);
        }
        variables.insert(variables.end(), environment.begin(), environment.end());
        std::vector<char*> argv, envp;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        for (const std::string& entry : variables) envp.push_back(const_cast<char*>(entry.c_str()));
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        _started = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~GameProcess() {
        if (!_started || _exited) return;
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Started() const { return _started; }
    pid_t Pid() const { return _pid; }
    // Whether it has ended; its exit status once it has.
    bool Ended() {
        if (!_exited && waitpid(_pid, &_status, WNOHANG) == _pid) _exited = true;
        return _exited;
    }
    int ExitCode() const { return WIFEXITED(_status) ? WEXITSTATUS(_status) : -1; }
    // The signal that ended it; 0 when it exited.
    int EndSignal() const { return WIFSIGNALED(_status) ? WTERMSIG(_status) : 0; }
    void Signal(int signal) const {
        if (_started) kill(_pid, signal);
    }
    // Waits for the end, within the cap; false when it did not end.
    bool WaitForEnd() {
        const auto deadline = std::chrono::steady_clock::now() + GameWaitCap;
        while (!Ended() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(GamePollInterval);
        return Ended();
    }

private:
    pid_t _pid = 0;
    int _status = 0;
    bool _started = false;
    bool _exited = false;
};

// The groups of a matched line, copied out of it.
using Groups = std::vector<std::string>;

inline Groups GroupsOf(const std::smatch& match) {
    Groups groups;
    for (const auto& group : match) groups.push_back(group.str());
    return groups;
}

// The lines a game process has written so far.
class GameLog {
public:
    GameLog(std::filesystem::path path, GameProcess& game) : _path(std::move(path)), _game(game) {}

    // Waits for a line after the last one waited for that matches; the match's groups.
    Groups WaitFor(const std::string& pattern) {
        const std::regex expression(pattern);
        const auto deadline = std::chrono::steady_clock::now() + GameWaitCap;
        while (std::chrono::steady_clock::now() < deadline) {
            const bool ended = _game.Ended();
            ReadNewLines();
            for (; _next < _lines.size(); ++_next) {
                std::smatch match;
                if (std::regex_search(_lines[_next], match, expression)) {
                    ++_next;
                    return GroupsOf(match);
                }
            }
            if (ended) break;
            std::this_thread::sleep_for(GamePollInterval);
        }
        ADD_FAILURE() << "no line of the game's log matched '" << pattern << "'; its last lines:\n" << LastLines();
        return {};
    }

    // The last lines read, one a line, to show where a game that did not get on stood.
    std::string LastLines() const {
        constexpr size_t Shown = 40;
        std::string text;
        for (size_t i = _lines.size() > Shown ? _lines.size() - Shown : 0; i < _lines.size(); ++i) text += _lines[i] + "\n";
        return text;
    }

    // Every line read so far that matches.
    std::vector<Groups> All(const std::string& pattern) {
        const std::regex expression(pattern);
        std::vector<Groups> found;
        for (const std::string& line : _lines) {
            std::smatch match;
            if (std::regex_search(line, match, expression)) found.push_back(GroupsOf(match));
        }
        return found;
    }
    // Reads the lines the process finished since the last read. A last line without its newline
    // is still being written: it is read whole next time.
    void ReadNewLines() {
        std::ifstream file(_path);
        std::string line;
        for (size_t number = 0; std::getline(file, line) && !file.eof(); ++number) {
            if (number >= _lines.size()) _lines.push_back(line);
        }
    }
    const std::vector<std::string>& Lines() const { return _lines; }

private:
    std::filesystem::path _path;
    GameProcess& _game;
    std::vector<std::string> _lines;
    size_t _next = 0;
};

// The game unloads its GL drivers with its window, and the drivers' memory they free at exit
// would show as leaked: the leak check is the in-process tests' business.
inline const std::vector<std::string> GameProcessEnvironment{"ASAN_OPTIONS=detect_leaks=0:intercept_tls_get_addr=0"};

// The built game, headless, colouring `picture` by itself (the autoplay) in the data folder, on
// the packed pictures and the repository's assets. These runs are about the picture and its
// saves: the day's daily bonus is taken as seen.
inline std::vector<std::string> AutoplayPictureArguments(const std::filesystem::path& data, const std::string& picture) {
    DailyBonusAlreadySeen(data);
    return {TINTORA_GAME_EXECUTABLE, "--headless",  "--autoplay-picture", picture, "--data-dir", data.string(),
            "--assets-dir",          TINTORA_ASSETS_DIR, "--cdn-dir",      PackedPictures().string()};
}

}  // namespace AppTests
