/*
 * Drives the command-line converter in two stages: the argument list is parsed into
 * CatalogCsvOptions, then a run takes one of two directions. From a sheet, the text is split into
 * rows and handed to SdnCatalogFromCSVConverter, with the records of an existing catalogue when
 * merging; towards sheets, one or two JSON files are read and written out as CSV. Errors travel as
 * strings, an empty one meaning success, and the first one ends the run. The parser has to come
 * first, since the run reads its first input without testing that there is one.
 */
#include "tools/csv/CatalogCsvCommand.h"

#include <filesystem>

#include "engine/io/Files.h"
#include "tools/csv/CatalogCsvOut.h"
#include "tools/csv/SdnCatalogFromCSVConverter.h"

namespace Tintora::Tools::Csv {
namespace {

// Also tells ToCsv whether a chunk file was given: fewer inputs than this means the catalogue
// alone.
constexpr size_t MaxToCsvInputs = 2;

// Gives nullopt with error filled when the file cannot be read or parsed. The path is put before a
// parse error only; a read error is passed on as ReadText gives it.
template <class TFile>
std::optional<TFile> ReadFile(const std::string& path, std::string& error) {
    const auto text = Engine::Files::ReadText(path);
    if (!text.ok) {
        error = text.error;
        return std::nullopt;
    }
    std::optional<TFile> file = ContentApp::ReadCatalogText<TFile>(text.value, path, error);
    if (!file) error = path + ": " + error;
    return file;
}

// The written paths are printed even when there is an error, so a run that stopped after its first
// file still names that file.
std::string Report(const ConversionResult& result, std::ostream& out) {
    for (const auto& path : result.written) out << "wrote " << path.string() << "\n";
    return result.error;
}

std::string FromCsv(const CatalogCsvOptions& options, std::ostream& out) {
    const std::string& sheetPath = options.inputs.front();
    const auto text = Engine::Files::ReadText(sheetPath);
    if (!text.ok) return text.error;
    const SheetRead sheet = ReadSheet(text.value);
    if (!sheet.error.empty()) return sheetPath + ": " + sheet.error;
    SdnCatalogFromCSVConverter converter(options.dataDir);
    // Only the file name goes in: a "-" or "." in a folder name would change where GetFileName
    // cuts.
    const std::string outputName = GetFileName(std::filesystem::path(sheetPath).filename().string());
    if (options.chunks) return Report(converter.CSVToChunks(outputName, sheet.rows), out);
    std::vector<ContentApp::ContentInfo> existing;
    if (!options.mergeCatalog.empty()) {
        std::string error;
        const auto catalog = ReadFile<ContentApp::CatalogFile>(options.mergeCatalog, error);
        if (!catalog) return error;
        existing = catalog->Content;
        converter.mergeWithContent = true;
        converter.contentUpdate = options.update;
    }
    const ConversionResult result = converter.CSVToCatalog(outputName, sheet.rows, existing);
    // No error and no path together mean a readable sheet without records, which would otherwise
    // end in silence.
    if (result.error.empty() && result.written.empty()) out << "the sheet holds no catalogue line: nothing written\n";
    return Report(result, out);
}

std::string ToCsv(const CatalogCsvOptions& options, std::ostream& out) {
    const SdnCatalogFromCSVConverter converter(options.dataDir);
    std::string error;
    const auto catalog = ReadFile<ContentApp::CatalogFile>(options.inputs[0], error);
    if (!catalog) return error;
    error = Report(converter.CatalogToCSV(catalog->Content), out);
    // The string returned here is the error, or the empty success value when only the catalogue
    // was given. The catalogue's sheets are written before the chunk file is opened, so a bad
    // chunk file does not undo them.
    if (!error.empty() || options.inputs.size() < MaxToCsvInputs) return error;
    const auto chunks = ReadFile<ContentApp::CatalogChunksFile>(options.inputs[1], error);
    if (!chunks) return error;
    return Report(converter.ChunksToCSV(chunks->Chunks), out);
}

}  // namespace

const char* CatalogCsvUsage() {
    return "usage: tintora-catalog-csv from-csv SHEET.csv --data-dir DIR [--chunks] [--merge CATALOG.json [--update]]\n"
           "       tintora-catalog-csv to-csv CATALOG.json [CHUNKS.json] --data-dir DIR";
}

ParsedCatalogCsvOptions ParseCatalogCsvOptions(const std::vector<std::string>& arguments) {
    if (arguments.empty() || (arguments[0] != "from-csv" && arguments[0] != "to-csv")) {
        return {std::nullopt, "the first argument is from-csv or to-csv"};
    }
    CatalogCsvOptions options;
    options.toCsv = arguments[0] == "to-csv";
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--data-dir" && hasValue) {
            // The extra step of i consumes the value, so it is not read again as an input file. A
            // flag in last place has no value and falls through to the "unexpected argument" case.
            options.dataDir = arguments[++i];
        } else if (argument == "--merge" && hasValue && !options.toCsv) {
            options.mergeCatalog = arguments[++i];
        } else if (argument == "--chunks" && !options.toCsv) {
            options.chunks = true;
        } else if (argument == "--update" && !options.toCsv) {
            options.update = true;
        } else if (!argument.starts_with("--")) {
            options.inputs.push_back(argument);
        } else {
            return {std::nullopt, "unexpected argument '" + argument + "'"};
        }
    }
    const size_t maxInputs = options.toCsv ? MaxToCsvInputs : 1;
    if (options.inputs.empty() || options.inputs.size() > maxInputs) return {std::nullopt, "wrong number of input files"};
    if (options.dataDir.empty()) return {std::nullopt, "no --data-dir"};
    if (options.chunks && !options.mergeCatalog.empty()) return {std::nullopt, "--merge is for catalogue sheets"};
    return {options, {}};
}

std::string RunCatalogCsv(const CatalogCsvOptions& options, std::ostream& out) {
    return options.toCsv ? ToCsv(options, out) : FromCsv(options, out);
}

}  // namespace Tintora::Tools::Csv
