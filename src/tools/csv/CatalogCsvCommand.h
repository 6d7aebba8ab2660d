#pragma once
// tintora-catalog-csv: the catalogue sheet converter on the command line.
//   from-csv SHEET.csv --data-dir DIR [--chunks] [--merge CATALOG.json [--update]]
//       writes the catalogue (or, with --chunks, the chunk) file the sheet gives, named after
//       the sheet (GetFileName), into DIR/Resources/CSV DATA/Result; --merge keeps the fields of
//       an existing catalogue the sheet does not hold, --update overwrites its records.
//   to-csv CATALOG.json [CHUNKS.json] --data-dir DIR
//       writes the general and daily sheets of the catalogue (and the chunk sheet).

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Tintora::Tools::Csv {

struct CatalogCsvOptions {
    bool toCsv = false;
    std::vector<std::string> inputs;
    std::string dataDir;
    bool chunks = false;
    std::string mergeCatalog;
    bool update = false;
};

struct ParsedCatalogCsvOptions {
    std::optional<CatalogCsvOptions> options;
    std::string error;
};

ParsedCatalogCsvOptions ParseCatalogCsvOptions(const std::vector<std::string>& arguments);
const char* CatalogCsvUsage();

// Runs the conversion, printing each written file to `out`; the error, or empty on success.
std::string RunCatalogCsv(const CatalogCsvOptions& options, std::ostream& out);

}  // namespace Tintora::Tools::Csv
