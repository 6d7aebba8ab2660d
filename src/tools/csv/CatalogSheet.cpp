/*
 * Turns sheet text into rows, and rows into catalogue records or chunks. ReadSheet splits the
 * text; ReadCatalogSheet or ReadChunkSheet then takes the rows, checks the header and goes through
 * them in order. Catalogue rows too short for their layout are passed over, while a cell that
 * names no known member stops the reading with an error that gives the row. LockText goes the
 * other way, from a record's lock fields to the cell text that ReadNamedCells understands.
 */
#include "tools/csv/CatalogSheet.h"

#include <charconv>
#include <optional>
#include <set>

#include "content/ContentAppConstants.h"
#include "core/constants/EnumNames.h"
#include "core/utils/CsvTable.h"
#include "engine/Log.h"

namespace Tintora::Tools::Csv {
namespace {

using ContentApp::ContentInfo;

// Keeps VersionCell inside row 0: three cells make index 2 the last one that must exist.
constexpr size_t HeaderCells = 3;
constexpr size_t VersionCell = 2;
constexpr size_t GeneralCells = 5;
constexpr size_t DailyCells = 6;
constexpr std::string_view PreviewMarker = "PREVIEW";
constexpr std::string_view FreeLock = "FREE";
constexpr std::string_view AdsLock = "ADS";
constexpr std::string_view PayLock = "PAY";
constexpr char ChunkMarker = '#';

std::optional<int32_t> ParseInteger(std::string_view text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be the number: "12" gives 12, while "12a" stops early, " 12" and "+12"
    // do not parse, and "3000000000" is out of range for int32_t.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// The value of the member named exactly `name`; case and spaces count.
template <NamedEnum E>
std::optional<int32_t> ExactMember(std::string_view name) {
    for (const EnumMember& member : EnumNamesOf<E>.members) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}

bool IsEmptyRow(const SheetRow& row) { return row.empty() || (row.size() == 1 && row[0].empty()); }

std::string RowError(size_t index, const std::string& message) {
    return "sheet line " + std::to_string(index) + ": " + message;
}

int32_t VersionOf(const SheetRow& header) { return ParseInteger(header[VersionCell]).value_or(0); }

// Fills type, rarity and lock from the three cells from `first`; the problem, or empty.
std::string ReadNamedCells(const SheetRow& row, size_t first, ContentInfo& record) {
    // The cells up to first + 2 are read without a size test, so the caller checks the row length:
    // first is 3 in a daily row of six cells and 2 in a general row of five.
    const auto type = ExactMember<ContentApp::ContentAppConstants::ContentDataType>(row[first]);
    if (!type) return "'" + row[first] + "' is no content type";
    const auto rarity = ExactMember<ContentApp::ContentRaretyType>(row[first + 1]);
    if (!rarity) return "'" + row[first + 1] + "' is no rarity";
    record.ContentTypeIndex = *type;
    record.ContentRaretyIndex = *rarity;
    const std::string& lock = row[first + 2];
    // FREE sets nothing: the record keeps the lock fields it was created with.
    if (lock == FreeLock) return {};
    if (lock == AdsLock) {
        record.BlockedAd = true;
    } else if (lock == PayLock) {
        record.BlockedPurchase = true;
    } else {
        const auto cost = ExactMember<ContentApp::ContentCurrencyCostType>(lock);
        if (!cost) return "'" + lock + "' is no lock (FREE, ADS, PAY or a cost type)";
        record.CurrencyCostTypeIndex = *cost;
    }
    return {};
}

}  // namespace

SheetRead ReadSheet(std::string_view text) {
    auto read = Core::Utils::ReadCsv(text);
    if (const auto* error = std::get_if<Core::Utils::CsvError>(&read)) {
        return {{}, "sheet line " + std::to_string(error->line) + ": " + error->message};
    }
    SheetRead sheet;
    for (auto& row : std::get<std::vector<Core::Utils::CsvRow>>(read)) sheet.rows.push_back(std::move(row.fields));
    return sheet;
}

CatalogSheet ReadCatalogSheet(const std::vector<SheetRow>& rows) {
    CatalogSheet sheet;
    if (rows.empty() || rows[0].size() < HeaderCells) {
        sheet.error = "the header line needs at least three cells (its third is the version)";
        return sheet;
    }
    sheet.version = VersionOf(rows[0]);
    for (size_t index = 1; index < rows.size(); ++index) {
        const SheetRow& row = rows[index];
        // Has to come before the one-cell test, as a blank line is a row of one empty cell and
        // would be reported as an error.
        if (IsEmptyRow(row)) continue;
        if (row.size() == 1) {
            sheet.error = RowError(index, "a line without any \",\"");
            return sheet;
        }
        if (row[1].empty() || row[0] == PreviewMarker) continue;
        const std::optional<int32_t> day = ParseInteger(row[1]);
        // Whether cell 1 is an integer picks the layout: "7" makes a daily row for day 7 with its
        // ID in cell 2, "hat_01" a general row with that ID in cell 1. The length test guards the
        // cell reads below.
        if (row.size() < (day ? DailyCells : GeneralCells)) continue;
        ContentInfo record;
        record.ClosedForDay = day.value_or(ContentInfo::NotDaily);
        const size_t idCell = day ? 2 : 1;
        record.ID = row[idCell];
        const std::string problem = ReadNamedCells(row, idCell + 1, record);
        if (!problem.empty()) {
            sheet.error = RowError(index, problem);
            return sheet;
        }
        sheet.records.push_back(std::move(record));
    }
    return sheet;
}

ChunkSheet ReadChunkSheet(const std::vector<SheetRow>& rows) {
    ChunkSheet sheet;
    if (rows.empty() || rows[0].size() < HeaderCells) {
        sheet.error = "the header line needs at least three cells (its third is the version)";
        return sheet;
    }
    sheet.version = VersionOf(rows[0]);
    std::set<std::string> seen;
    // Starts at row 0, unlike ReadCatalogSheet: the marker alone decides what is a chunk, so a
    // header without it is passed over.
    for (size_t index = 0; index < rows.size(); ++index) {
        const SheetRow& row = rows[index];
        if (row.empty() || row[0].empty() || row[0].front() != ChunkMarker) continue;
        // A row that holds only its ID gets no type and ends in the error below, without a read
        // past its end.
        const std::optional<int32_t> type = row.size() > 1 ? ParseInteger(row[1]) : std::nullopt;
        if (!type) {
            sheet.error = RowError(index, "the chunk type of " + row[0] + " is not an integer");
            return sheet;
        }
        // The first chunk with an ID is kept. The type is tested before this, so a repeated row
        // with a bad type is still an error.
        if (!seen.insert(row[0]).second) {
            Engine::Log::Error("CHUNK ALREADY EXIST: " + row[0]);
            continue;
        }
        ContentApp::CatalogChunkData chunk{row[0], *type, {}};
        // A row "#3,1,a,,b" gives the entry IDs a and b.
        for (size_t cell = 2; cell < row.size(); ++cell) {
            if (!row[cell].empty()) chunk.ContentIDs.push_back(row[cell]);
        }
        sheet.chunks.push_back(std::move(chunk));
    }
    return sheet;
}

std::string LockText(const ContentInfo& record) {
    // The order settles a record with more than one lock field set: the ad flag hides the purchase
    // flag, and both hide the cost type.
    if (record.BlockedAd) return std::string(AdsLock);
    if (record.BlockedPurchase) return std::string(PayLock);
    if (record.CurrencyCostTypeIndex <= 0) return std::string(FreeLock);
    return record.CurrencyCostType();
}

}  // namespace Tintora::Tools::Csv
