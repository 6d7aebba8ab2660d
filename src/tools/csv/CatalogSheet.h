#pragma once
// The catalogue sheets as records. A sheet is CSV (core/utils/CsvTable.h: quoted cells may hold
// commas, quotes and line breaks; a byte-order mark is skipped); cells count from 0.
//
// Catalogue sheet: row 0 is the header, its cell 2 the file version (0 when it is not a
// number); it needs at least three cells. A later row that is empty, has an empty cell 1 or
// "PREVIEW" in cell 0 is skipped. With an integer in cell 1 the row is a daily row
// [anything, day, ID, type, rarity, lock] (skipped below 6 cells), else a general row
// [anything, ID, type, rarity, lock] (skipped below 5 cells). Type and rarity are exact member
// names; the lock is FREE, ADS, PAY or a ContentCurrencyCostType name. Cells after those are
// not read.
//
// Chunk sheet: only rows whose first cell begins with "#" are chunks: [ID, type (an integer),
// entry IDs...], empty entries dropped; a repeated ID is logged ("CHUNK ALREADY EXIST: " + ID)
// and skipped. Row 0's cell 2 is the version, as above.

#include <string>
#include <string_view>
#include <vector>

#include "content/catalog/CatalogFiles.h"

namespace Tintora::Tools::Csv {

using SheetRow = std::vector<std::string>;

struct SheetRead {
    std::vector<SheetRow> rows;
    std::string error;  // empty when the text was read
};
// The rows of a sheet's text; a row of one empty cell is an empty line.
SheetRead ReadSheet(std::string_view text);

struct CatalogSheet {
    int32_t version = 0;
    std::vector<ContentApp::ContentInfo> records;
    std::string error;  // empty when the sheet was read; then nothing else counts
};
CatalogSheet ReadCatalogSheet(const std::vector<SheetRow>& rows);

struct ChunkSheet {
    int32_t version = 0;
    std::vector<ContentApp::CatalogChunkData> chunks;
    std::string error;
};
ChunkSheet ReadChunkSheet(const std::vector<SheetRow>& rows);

// The lock cell of a record: "ADS" with BlockedAd, else "PAY" with BlockedPurchase, else "FREE"
// for a cost type of 0 or less, else the cost type's member name.
std::string LockText(const ContentApp::ContentInfo& record);

}  // namespace Tintora::Tools::Csv
