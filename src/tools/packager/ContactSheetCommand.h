#pragma once
// The contact sheet tool: reads the packages of a CDN folder (every folder in it, or the named
// addresses) and writes the sheet of their previews as a PNG, with one font file for the text.
// A package that can't be read still gets its cell, with the reason; the run then ends in failure.

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Tintora::Tools::Packager {

struct ContactSheetOptions {
    std::filesystem::path cdnDir;
    std::filesystem::path fontFile;
    std::filesystem::path output;
    // Empty: every folder of the CDN folder, in name order.
    std::vector<std::string> addresses;
};

struct ParsedContactSheetOptions {
    std::optional<ContactSheetOptions> options;  // empty when the command line is wrong
    std::string error;
};

ParsedContactSheetOptions ParseContactSheetOptions(const std::vector<std::string>& arguments);
const char* ContactSheetUsage();

struct ContactSheetSummary {
    int pictures = 0;
    // "<address>: <reason>" per package that can't be shown.
    std::vector<std::string> unreadable;
    std::string error;  // set when no sheet was written
    bool Succeeded() const { return error.empty() && unreadable.empty(); }
};

// Prints a line per unreadable package and one for the sheet written.
ContactSheetSummary RunContactSheet(const ContactSheetOptions& options, std::ostream& out);

}  // namespace Tintora::Tools::Packager
