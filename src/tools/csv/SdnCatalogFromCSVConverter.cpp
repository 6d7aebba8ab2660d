/*
 * Carries out the four conversions and is where their files are written. Towards a catalogue, the
 * output name is checked, the rows are read into records or chunks, and the result is written as
 * JSON under a name that ends in the version. Towards sheets, the lines are built first and then
 * joined into one text per file. The conversions share WriteInto, which records in a
 * ConversionResult either the path written or the error.
 */
#include "tools/csv/SdnCatalogFromCSVConverter.h"

#include "engine/io/Files.h"
#include "engine/io/SafePath.h"
#include "engine/records/Record.h"
#include "tools/csv/CatalogCsvOut.h"
#include "tools/csv/CatalogMerge.h"

namespace Tintora::Tools::Csv {
namespace {

constexpr const char* ResourcesFolder = "Resources";
constexpr const char* ResultFolderPath = "CSV DATA/Result";
constexpr const char* GeneralSheetName = "CSV_CATALOG.csv";
constexpr const char* DailySheetName = "CSV_CATALOG_DAILY.csv";
constexpr const char* ChunkSheetName = "CSV_CHUNKS.csv";
constexpr const char* LineBreak = "\n";

// Each line gets a break, the last one too; no lines give an empty text.
std::string JoinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + LineBreak;
    return text;
}

// Writes the text (making its folder); adds the path to the result or sets its error.
void WriteInto(ConversionResult& result, const std::filesystem::path& path, const std::string& text) {
    if (const auto made = Engine::Files::CreateDirectories(path.parent_path()); !made.ok) {
        result.error = made.error;
        return;
    }
    const auto written = Engine::Files::WriteTextAtomic(path, text);
    if (!written.ok) {
        result.error = written.error;
        return;
    }
    // Reached only after a successful write, so written never names a file that failed.
    result.written.push_back(path);
}

// The name becomes part of a path below, so it is checked before the rows are even read.
std::string OutputNameProblem(const std::string& outputName) {
    if (Engine::SafePath::IsPlainName(outputName)) return {};
    return "the output name '" + Engine::SafePath::Printable(outputName) + "' is not one plain file name";
}

}  // namespace

SdnCatalogFromCSVConverter::SdnCatalogFromCSVConverter(std::filesystem::path dataFolder)
    : _dataFolder(std::move(dataFolder)) {}

std::filesystem::path SdnCatalogFromCSVConverter::ResultFolder() const {
    // ResultFolderPath holds a slash, so it adds two folder levels under Resources.
    return _dataFolder / ResourcesFolder / ResultFolderPath;
}

ConversionResult SdnCatalogFromCSVConverter::CSVToCatalog(const std::string& outputName,
                                                          const std::vector<SheetRow>& rows,
                                                          const std::vector<ContentApp::ContentInfo>& existing) const {
    ConversionResult result;
    result.error = OutputNameProblem(outputName);
    if (!result.error.empty()) return result;
    CatalogSheet sheet = ReadCatalogSheet(rows);
    // One exit for two outcomes: a sheet that failed passes its error on, while one without
    // records leaves error empty, which the caller sees as success with no path written.
    if (!sheet.error.empty() || sheet.records.empty()) {
        result.error = sheet.error;
        return result;
    }
    ContentApp::CatalogFile file;
    file.Version = sheet.version;
    // Without merging, the sheet's records are moved out and must not be used again. The
    // differences of a merge are dropped here, as MergeContent has already logged them.
    file.Content = mergeWithContent ? MergeContent(existing, sheet.records, contentUpdate).records : std::move(sheet.records);
    // The name "Main_Catalog" with version 3 gives "Main_Catalog_v3", without an extension.
    WriteInto(result, ResultFolder() / (outputName + "_v" + std::to_string(file.Version)), Engine::Records::WriteJsonText(file));
    return result;
}

// Follows the steps of CSVToCatalog with the chunk layout, and has no merge.
ConversionResult SdnCatalogFromCSVConverter::CSVToChunks(const std::string& outputName,
                                                         const std::vector<SheetRow>& rows) const {
    ConversionResult result;
    result.error = OutputNameProblem(outputName);
    if (!result.error.empty()) return result;
    ChunkSheet sheet = ReadChunkSheet(rows);
    if (!sheet.error.empty() || sheet.chunks.empty()) {
        result.error = sheet.error;
        return result;
    }
    ContentApp::CatalogChunksFile file;
    file.Version = sheet.version;
    file.Chunks = std::move(sheet.chunks);
    WriteInto(result, ResultFolder() / (outputName + "_v" + std::to_string(file.Version)), Engine::Records::WriteJsonText(file));
    return result;
}

ConversionResult SdnCatalogFromCSVConverter::CatalogToCSV(const std::vector<ContentApp::ContentInfo>& records) const {
    ConversionResult result;
    const CatalogLines lines = CatalogToCsvLines(records);
    // An empty group writes no file, so a sheet left there by an earlier run stays as it was.
    if (!lines.general.empty()) WriteInto(result, ResultFolder() / GeneralSheetName, JoinedLines(lines.general));
    // The daily sheet is tried only if the general one did not fail, so the error returned is the
    // first.
    if (result.error.empty() && !lines.daily.empty()) {
        WriteInto(result, ResultFolder() / DailySheetName, JoinedLines(lines.daily));
    }
    return result;
}

ConversionResult SdnCatalogFromCSVConverter::ChunksToCSV(const std::vector<ContentApp::CatalogChunkData>& chunks) const {
    ConversionResult result;
    std::vector<std::string> lines;
    for (const auto& chunk : chunks) lines.push_back(CatalogChunkToString(chunk));
    // Goes straight into Resources, not into ResultFolder, and is written even for an empty list.
    WriteInto(result, _dataFolder / ResourcesFolder / ChunkSheetName, JoinedLines(lines));
    return result;
}

}  // namespace Tintora::Tools::Csv
