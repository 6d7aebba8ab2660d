#pragma once
// Command-line options of the game executable.

#include <optional>
#include <string>
#include <vector>

namespace Tintora::App {

struct AppOptions {
    bool headless = false;
    // Frames to run before exiting; 0 runs until the game quits.
    long frames = 0;
    std::string dataDir;    // persistent folder; empty: the default location
    std::string assetsDir;  // built-in asset folder; empty: "assets" in the working directory
};

struct ParsedOptions {
    std::optional<AppOptions> options;  // empty when the command line is wrong
    std::string error;
};

ParsedOptions ParseAppOptions(const std::vector<std::string>& arguments);
const char* AppUsage();

}  // namespace Tintora::App
