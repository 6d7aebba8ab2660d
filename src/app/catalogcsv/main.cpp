// tintora-catalog-csv: converts catalogue sheets to catalogue files and back (CatalogCsvCommand.h).

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "engine/RunContext.h"
#include "tools/csv/CatalogCsvCommand.h"

// Turns the command line into options, runs the catalogue conversion with them and reports through
// the exit code: 2 for arguments that give no options, with the usage on stderr, 1 when the
// conversion returns an error text, 0 when that text is empty.
int main(int argc, char** argv) {
    using namespace Tintora::Tools::Csv;
    const ParsedCatalogCsvOptions parsed = ParseCatalogCsvOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "tintora-catalog-csv: %s\n%s\n", parsed.error.c_str(), CatalogCsvUsage());
        return 2;
    }
    Engine::RunContext run;
    const std::string error = RunCatalogCsv(*parsed.options, std::cout);
    if (!error.empty()) {
        std::fprintf(stderr, "tintora-catalog-csv: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
