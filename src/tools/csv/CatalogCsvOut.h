#pragma once
// Catalogue records back to sheet lines, and the output name of a sheet file.

#include <string>
#include <string_view>
#include <vector>

#include "content/catalog/CatalogFiles.h"

namespace Tintora::Tools::Csv {

// ID, type name, rarity name and lock text joined by ",".
std::string ContentInfoToString(const ContentApp::ContentInfo& record);
// ID + "," + type + "," and each entry ID followed by ",".
std::string CatalogChunkToString(const ContentApp::CatalogChunkData& chunk);

struct CatalogLines {
    // One line per general record (ClosedForDay -1), in list order: ContentInfoToString + ",".
    std::vector<std::string> general;
    // One line per day, sorted by day: day + "," + ContentInfoToString + ",". A second record
    // for a day is logged and left out.
    std::vector<std::string> daily;
};
CatalogLines CatalogToCsvLines(const std::vector<ContentApp::ContentInfo>& records);

// The output name of a sheet file: spaces removed; the part before the first "-" cut at its
// first "_", the part between it and the next "-" cut at its first "."; then first + "_Catalog_" + second.
// "Main_Data - Daily.csv" gives "Main_Catalog_Daily". A name without "-" gives its part before
// the first "." cut at the first "_", + "_Catalog" ("Main_Data.csv": "Main_Catalog").
std::string GetFileName(std::string_view sheetFileName);

}  // namespace Tintora::Tools::Csv
