#pragma once
// Converts between the catalogue files and sheets, under one data folder:
//   catalogue sheet -> "<data>/Resources/CSV DATA/Result/<output name>_v<version>" (a catalogue file)
//   chunk sheet     -> the same pattern (a chunk file)
//   catalogue       -> ".../Result/CSV_CATALOG.csv" (general) and ".../Result/CSV_CATALOG_DAILY.csv"
//   chunks          -> "<data>/Resources/CSV_CHUNKS.csv"
// A sheet that does not read writes nothing and says why. The output name must be one plain
// path segment.

#include <filesystem>
#include <string>
#include <vector>

#include "content/catalog/CatalogFiles.h"
#include "tools/csv/CatalogSheet.h"

namespace Tintora::Tools::Csv {

struct ConversionResult {
    std::vector<std::filesystem::path> written;
    std::string error;  // empty on success (also when there was nothing to write)
};

class SdnCatalogFromCSVConverter {
public:
    explicit SdnCatalogFromCSVConverter(std::filesystem::path dataFolder);

    // Merge converted records into the existing catalogue, and while merging overwrite records
    // that exist already.
    bool mergeWithContent = false;
    bool contentUpdate = false;

    ConversionResult CSVToCatalog(const std::string& outputName, const std::vector<SheetRow>& rows,
                                  const std::vector<ContentApp::ContentInfo>& existing) const;
    ConversionResult CSVToChunks(const std::string& outputName, const std::vector<SheetRow>& rows) const;
    ConversionResult CatalogToCSV(const std::vector<ContentApp::ContentInfo>& records) const;
    ConversionResult ChunksToCSV(const std::vector<ContentApp::CatalogChunkData>& chunks) const;

    std::filesystem::path ResultFolder() const;

private:
    std::filesystem::path _dataFolder;
};

}  // namespace Tintora::Tools::Csv
