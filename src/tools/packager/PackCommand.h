#pragma once
// The command-line packer: packs the source folders of DIR/Content (every one, or the named
// addresses) into DIR/Packaged, one picture at a time, printing progress. A picture that fails
// prints the packager's message and the run goes on with the next one.

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Engine {
class Loop;
}

namespace Tintora::Tools::Packager {

struct PackCommandOptions {
    std::filesystem::path dataDir;
    // Empty: every folder of DIR/Content, in name order.
    std::vector<std::string> addresses;
};

struct ParsedPackOptions {
    std::optional<PackCommandOptions> options;  // empty when the command line is wrong
    std::string error;
};

ParsedPackOptions ParsePackOptions(const std::vector<std::string>& arguments);
const char* PackUsage();

struct PackSummary {
    int packed = 0;
    // "<address>: <message>" per failed picture.
    std::vector<std::string> failures;
    std::string error;  // set when the run could not start (no Content folder)
};

// Runs the packager on the loop (stepping its frames) for each address.
PackSummary RunPack(const PackCommandOptions& options, Engine::Loop& loop, std::ostream& out);

}  // namespace Tintora::Tools::Packager
