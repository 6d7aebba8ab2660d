// tintora-contact-sheet: the sheet of every packed picture's preview (see ContactSheetCommand.h).

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "engine/RunContext.h"
#include "tools/packager/ContactSheetCommand.h"

// Parses the arguments, builds the contact sheet and maps the outcome to the exit code: 2 with the
// usage for arguments that give no options, 1 for a run that failed, 0 otherwise.
int main(int argc, char** argv) {
    using namespace Tintora::Tools::Packager;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const ParsedContactSheetOptions parsed = ParseContactSheetOptions(arguments);
    if (!parsed.options) {
        std::fprintf(stderr, "tintora-contact-sheet: %s\n%s\n", parsed.error.c_str(), ContactSheetUsage());
        return 2;
    }
    Engine::RunContext run;
    const ContactSheetSummary summary = RunContactSheet(*parsed.options, std::cout);
    if (!summary.error.empty()) {
        std::fprintf(stderr, "tintora-contact-sheet: %s\n", summary.error.c_str());
        return 1;
    }
    // A run without an error text can still have failed by its summary, and exits with 1 too.
    return summary.Succeeded() ? 0 : 1;
}
