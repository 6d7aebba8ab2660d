/*
 * Builds the lines of the sheets written from a catalogue, and derives the output name for a sheet
 * read the other way. Records pass through ContentInfoToString, and CatalogToCsvLines splits the
 * resulting lines into a general and a daily group by ClosedForDay. No file is touched here; the
 * converter joins and writes the lines.
 */
#include "tools/csv/CatalogCsvOut.h"

#include <algorithm>
#include <map>

#include "content/ContentAppConstants.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "tools/csv/CatalogSheet.h"

namespace Tintora::Tools::Csv {
namespace {

using ContentApp::ContentInfo;

constexpr const char* CatalogInfix = "_Catalog";
constexpr const char* DuplicateDayError = "{0} NOT ADDED, {1} ALREADY EXIST FOR DAY {2}";

// Without the stop character, find gives npos and the whole text comes back. The result is a view,
// so the text behind it must outlive it.
std::string_view CutAt(std::string_view text, char stop) { return text.substr(0, text.find(stop)); }

}  // namespace

std::string ContentInfoToString(const ContentInfo& record) {
    return record.ID + "," + record.ContentType() + "," + record.ContentRarety() + "," + LockText(record);
}

std::string CatalogChunkToString(const ContentApp::CatalogChunkData& chunk) {
    std::string line = chunk.ID + "," + std::to_string(chunk.ChunkType) + ",";
    for (const std::string& id : chunk.ContentIDs) line += id + ",";
    return line;
}

CatalogLines CatalogToCsvLines(const std::vector<ContentInfo>& records) {
    CatalogLines lines;
    // Keyed by the number, so day 2 comes before day 10, which sorting the line text would
    // reverse.
    std::map<int32_t, std::string> byDay;
    for (const ContentInfo& record : records) {
        if (record.ClosedForDay == ContentInfo::NotDaily) {
            lines.general.push_back(ContentInfoToString(record) + ",");
            continue;
        }
        const std::string line = std::to_string(record.ClosedForDay) + "," + ContentInfoToString(record) + ",";
        // emplace changes nothing when the day is taken, so the first record of a day wins; held
        // then points at its line, which the error quotes.
        const auto [held, added] = byDay.emplace(record.ClosedForDay, line);
        if (!added) Engine::Log::Error(Engine::Format(DuplicateDayError, record.ID, held->second, record.ClosedForDay));
    }
    for (auto& [day, line] : byDay) lines.daily.push_back(std::move(line));
    return lines;
}

std::string GetFileName(std::string_view sheetFileName) {
    std::string name(sheetFileName);
    // The spaces go before any view into name is taken, since erasing shifts the characters under
    // it.
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    const size_t dash = name.find('-');
    if (dash == std::string::npos) return std::string(CutAt(CutAt(name, '.'), '_')) + CatalogInfix;
    const std::string_view first = CutAt(std::string_view(name).substr(0, dash), '_');
    // A second "-" ends this part: "Shop_A - Week - 2.csv" loses its spaces, its parts are cut to
    // "Shop" and "Week", and the name is "Shop_Catalog_Week".
    const std::string_view second = CutAt(CutAt(std::string_view(name).substr(dash + 1), '-'), '.');
    return std::string(first) + CatalogInfix + "_" + std::string(second);
}

}  // namespace Tintora::Tools::Csv
