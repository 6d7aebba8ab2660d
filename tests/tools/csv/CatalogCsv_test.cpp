/*
 * Follows catalogue data from CSV text to records, to output files and back to CSV lines. Rows
 * turns text into cells, ReadCatalogSheet and ReadChunkSheet turn the cells into records or
 * chunks, and the converter writes those as versioned JSON below a data folder. Merging new
 * records into existing ones is tested on hand-made records. The last test then uses the same
 * merge to compare the shipped catalogue with its source sheet, so a change in how merging reports
 * differences affects that test as well.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/io/Files.h"
#include "support/TestPaths.h"
#include "tools/csv/CatalogCsvOut.h"
#include "tools/csv/CatalogMerge.h"
#include "tools/csv/CatalogSheet.h"
#include "tools/csv/SdnCatalogFromCSVConverter.h"

namespace Tintora::Tools::Csv {
namespace {

using ContentApp::ContentInfo;

// A read error is reported together with the text, but the rows are still returned, as ASSERT
// cannot be used in a function with a result.
std::vector<SheetRow> Rows(const std::string& text) {
    const SheetRead read = ReadSheet(text);
    EXPECT_EQ(read.error, "") << text;
    return read.rows;
}

// Fields not listed here, such as Complexity, keep their defaults. A day of -1 marks a record that
// belongs to no day.
ContentInfo Record(std::string id, int32_t day, int32_t type, int32_t rarity, bool ad = false, int32_t cost = 0) {
    ContentInfo record;
    record.ID = std::move(id);
    record.ClosedForDay = day;
    record.ContentTypeIndex = type;
    record.ContentRaretyIndex = rarity;
    record.BlockedAd = ad;
    record.CurrencyCostTypeIndex = cost;
    return record;
}

// Puts the day in front of the record's own text, so that one string comparison covers both.
std::string Described(const ContentInfo& record) {
    return record.ID + " day " + std::to_string(record.ClosedForDay) + " " + ContentInfoToString(record);
}

// In the header, the third cell is the version. In a record line the first cell is a free note,
// and the second is either the ID or a day number followed by the ID: "a, b",7,pic_1 gives day 7,
// while a line without a number gives -1.
TEST(CatalogSheetTest, CellsReadAsCsvWhateverTheyHold) {
    const struct {
        const char* name;
        std::string sheet;
        std::string expected;
    } cases[] = {
        {"plain", "h,v,3\n,pic_1,GENERAL,NONE,FREE\n", "pic_1 day -1 pic_1,GENERAL,NONE,FREE"},
        {"a byte-order mark", "\xEF\xBB\xBF" "h,v,3\r\n,pic_1,STORY,GOLD,ADS\r\n", "pic_1 day -1 pic_1,STORY,GOLD,ADS"},
        {"quotes", "h,v,3\n\"note \"\"x\"\"\",\"pic_1\",GENERAL,SILVER,PAY\n", "pic_1 day -1 pic_1,GENERAL,SILVER,PAY"},
        {"a comma in a cell", "h,v,3\n\"a, b\",7,pic_1,GENERAL,NONE,FREE\n", "pic_1 day 7 pic_1,GENERAL,NONE,FREE"},
        {"a new line in a cell", "h,v,3\n\"line\nbreak\",pic_1,ALBUM,NONE,COIN_PATTERN\n",
         "pic_1 day -1 pic_1,ALBUM,NONE,COIN_PATTERN"},
        {"an unknown column", "h,v,3\n,pic_1,GENERAL,NONE,FREE,extra column\n", "pic_1 day -1 pic_1,GENERAL,NONE,FREE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CatalogSheet sheet = ReadCatalogSheet(Rows(c.sheet));
        ASSERT_EQ(sheet.error, "");
        EXPECT_EQ(sheet.version, 3);
        // Exactly one record: a new line or a comma inside quotes must not split the line or add a
        // cell.
        ASSERT_EQ(sheet.records.size(), 1u);
        EXPECT_EQ(Described(sheet.records[0]), c.expected);
    }
}

TEST(CatalogSheetTest, DailyAndGeneralLinesGoBackToTheirSheets) {
    // Two of the lines give records. The PREVIEW line, the one without an ID, the one that stops
    // before its lock cell and the blank one are passed over without an error.
    const CatalogSheet sheet = ReadCatalogSheet(
        Rows("head,x,notanumber\nPREVIEW,pic_0,GENERAL,NONE,FREE\n,,skipped\n,12,pic_12,GENERAL,SILVER,ADS\n"
             ",pic_7,STORY,NONE,COIN_PATTERN\n,3,short,GENERAL,NONE\n\n"));
    ASSERT_EQ(sheet.error, "");
    // A version cell that is no number reads as 0 and does not end the conversion.
    EXPECT_EQ(sheet.version, 0);
    ASSERT_EQ(sheet.records.size(), 2u);
    EXPECT_EQ(sheet.records[0].ClosedForDay, 12);
    // The lock cell feeds different fields: ADS sets BlockedAd here, and COIN_PATTERN sets the
    // currency index of the second record to 1.
    EXPECT_TRUE(sheet.records[0].BlockedAd);
    EXPECT_EQ(sheet.records[0].ContentRaretyIndex, 1);
    EXPECT_EQ(sheet.records[1].ClosedForDay, ContentInfo::NotDaily);
    EXPECT_EQ(sheet.records[1].CurrencyCostTypeIndex, 1);

    const CatalogLines lines = CatalogToCsvLines(sheet.records);
    // Lines written back have no note cell and end with a comma. General lines start with the ID,
    // daily ones with the day.
    EXPECT_EQ(lines.general, std::vector<std::string>{"pic_7,STORY,NONE,COIN_PATTERN,"});
    EXPECT_EQ(lines.daily, std::vector<std::string>{"12,pic_12,GENERAL,SILVER,ADS,"});
}

// Type, rarity and lock names must match exactly, upper case included; an unknown one stops the
// whole sheet rather than just its line.
TEST(CatalogSheetTest, ABadSheetEndsTheConversionAndWritesNothing) {
    const struct {
        const char* name;
        const char* sheet;
        bool chunks;
    } cases[] = {
        {"a short header", "head,1\n,pic_1,GENERAL,NONE,FREE\n", false},
        {"a type in the wrong case", "h,v,1\n,pic_1,General,NONE,FREE\n", false},
        {"an unknown rarity", "h,v,1\n,pic_1,GENERAL,PLATINUM,FREE\n", false},
        {"an unknown lock", "h,v,1\n,pic_1,GENERAL,NONE,LOCKED\n", false},
        {"a line without a comma", "h,v,1\njust text\n", false},
        {"a chunk type that is no integer", "h,v,1\n#animals,zero,pic_1\n", true},
    };
    // All the cases share one folder, so the last check of this test covers every conversion in
    // it.
    TestSupport::TempDir data;
    const SdnCatalogFromCSVConverter converter(data.Path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ConversionResult result =
            c.chunks ? converter.CSVToChunks("Main_Catalog_Daily", Rows(c.sheet)) : converter.CSVToCatalog("Main_Catalog_Daily", Rows(c.sheet), {});
        EXPECT_NE(result.error, "");
        EXPECT_TRUE(result.written.empty());
    }
    // A sheet with nothing but preview lines is no error, yet it gives no file either.
    const ConversionResult previewOnly = converter.CSVToCatalog("Main", Rows("h,v,1\nPREVIEW,pic_1,GENERAL,NONE,FREE\n"), {});
    EXPECT_EQ(previewOnly.error, "");
    EXPECT_TRUE(previewOnly.written.empty());
    EXPECT_FALSE(std::filesystem::exists(data / "Resources"));
}

TEST(CatalogSheetTest, TheFilesLandUnderTheDataFolderAndAnOutputNameIsOnePlainSegment) {
    TestSupport::TempDir data;
    SdnCatalogFromCSVConverter converter(data.Path());
    const auto sheet = Rows("h,v,4\n,pic_1,GENERAL,NONE,FREE\n");
    const ConversionResult written = converter.CSVToCatalog("Main_Catalog_Daily", sheet, {});
    ASSERT_EQ(written.error, "");
    // The file name is the output name, "_v" and the version from the sheet's header, with no
    // extension.
    const auto text = Engine::Files::ReadText(data / "Resources/CSV DATA/Result/Main_Catalog_Daily_v4");
    ASSERT_TRUE(text.ok) << text.error;
    // Only the first 32 characters are compared, up to the first letter of the ID, so the test
    // does not depend on the record's later fields.
    EXPECT_EQ(text.value.substr(0, 32), "{\"Version\":4,\"Content\":[{\"ID\":\"p");

    // In a chunk sheet, a line that does not start with # is skipped, whereas a line without a
    // comma is an error in a catalogue sheet. The empty cell between the two pictures is dropped.
    const auto chunks = converter.CSVToChunks("Chunks", Rows("h,v,2\nnot a chunk\n#a,1,pic_1,,pic_2\n"));
    ASSERT_EQ(chunks.error, "");
    EXPECT_EQ(Engine::Files::ReadText(data / "Resources/CSV DATA/Result/Chunks_v2").value,
              "{\"Version\":2,\"Chunks\":[{\"ID\":\"#a\",\"ChunkType\":1,\"ContentIDs\":[\"pic_1\",\"pic_2\"]}]}");

    // The name becomes part of a path, so an empty one, "..", either kind of slash and a line
    // break are refused before anything is written.
    for (const std::string& name : std::vector<std::string>{"", "..", "../up", "a/b", "a\\b", "line\nbreak"}) {
        const ConversionResult refused = converter.CSVToCatalog(name, sheet, {});
        EXPECT_NE(refused.error, "") << name;
        EXPECT_TRUE(refused.written.empty()) << name;
    }
}

TEST(CatalogSheetTest, RepeatedChunksAndDaysAreLoggedAndTheLaterOneIsDropped) {
    Engine::LogCapture log;
    // The first row counts as a chunk when it starts with #, so #first is chunk 0 and the first #a
    // is chunk 1. The second #a, with y, is dropped.
    const ChunkSheet sheet = ReadChunkSheet(Rows("#first,0,a\n#a,1,x\n#a,2,y\n"));
    ASSERT_EQ(sheet.error, "");
    ASSERT_EQ(sheet.chunks.size(), 2u);
    EXPECT_EQ(sheet.chunks[1].ContentIDs, std::vector<std::string>{"x"});
    EXPECT_TRUE(log.Contains("CHUNK ALREADY EXIST: #a"));

    // The days go in as 5, 2, 5 and come out as 2, 5. For day 5 the earlier record, pic_b, stays.
    const CatalogLines lines = CatalogToCsvLines({Record("pic_b", 5, 0, 0), Record("pic_a", 2, 0, 0), Record("pic_c", 5, 0, 0)});
    EXPECT_EQ(lines.daily, (std::vector<std::string>{"2,pic_a,GENERAL,NONE,FREE,", "5,pic_b,GENERAL,NONE,FREE,"}));
    EXPECT_TRUE(log.Contains("pic_c NOT ADDED, 5,pic_b,GENERAL,NONE,FREE, ALREADY EXIST FOR DAY 5"));
}

TEST(CatalogMergeTest, AnUpdateLogsTheSixFieldsOfARecordThatChanged) {
    Engine::LogCapture log;
    // Complexity has no column in the sheet, so an update has to leave it as it was.
    ContentInfo kept = Record("pic_1", -1, 0, 0);
    kept.Complexity = 0.5f;
    const std::vector<ContentInfo> existing = {kept, Record("pic_2", 3, 0, 0)};

    // The last argument chooses between updating records with the same ID (true) and simply
    // appending (false).
    const MergeResult same = MergeContent(existing, {Record("pic_1", -1, 0, 0)}, true);
    EXPECT_TRUE(same.differences.empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);

    // pic_1 is updated in place, pic_2 stays and pic_9 goes to the end, which makes three records.
    const MergeResult changed = MergeContent(existing, {Record("pic_1", -1, 0, 2), Record("pic_9", -1, 0, 0)}, true);
    ASSERT_EQ(changed.records.size(), 3u);
    EXPECT_EQ(changed.records[0].ContentRaretyIndex, 2);
    EXPECT_EQ(changed.records[0].Complexity, 0.5f);
    EXPECT_EQ(changed.records[2].ID, "pic_9");
    // All six fields are listed, and a changed one is marked NEW with its old value and a trailing
    // space. The added pic_9 makes no entry of its own.
    const std::string expected =
        "Content ID: pic_1\nBlockedAd: False\nBlockedPurchase: False\nClosedForDay: -1\nCurrencyCostTypeIndex: 0\n"
        "ContentTypeIndex: 0\nNEW ContentRaretyIndex: 2(old 0) \n";
    EXPECT_EQ(changed.differences, std::vector<std::string>{expected});
    EXPECT_TRUE(log.Contains(expected));

    // Without updating, the repeated ID is not looked at: the new pic_1 lands at index 2 and the
    // old one keeps its rarity of 0.
    const MergeResult appended = MergeContent(existing, {Record("pic_1", -1, 0, 2)}, false);
    ASSERT_EQ(appended.records.size(), 3u);
    EXPECT_EQ(appended.records[2].ID, "pic_1");
    EXPECT_EQ(appended.records[0].ContentRaretyIndex, 0);
}

TEST(CatalogFileNameTest, TheOutputNameComesFromTheSheetName) {
    const struct {
        const char* sheet;
        const char* output;
    } cases[] = {
        {"Main_Data - Daily.csv", "Main_Catalog_Daily"},
        {"Main - General.csv", "Main_Catalog_General"},
        {"Story_Part - One - Two.csv", "Story_Catalog_One"},
        {"Main_Data.csv", "Main_Catalog"},
        {"Sheet", "Sheet_Catalog"},
    };
    for (const auto& c : cases) EXPECT_EQ(GetFileName(c.sheet), c.output) << c.sheet;
}

// The catalogue files that ship are what the sheets in content-src give: every record in the
// sheet's order, each of its sheet fields the same, and the same chunks.
TEST(BundledCatalogueTest, TheCatalogueFilesAreWhatTheirSheetsGive) {
    const auto sheetText = Engine::Files::ReadText(TINTORA_SOURCE_DIR "/content-src/catalog.csv");
    const auto fileText = Engine::Files::ReadText(TINTORA_SOURCE_DIR "/assets/Catalog/catalog.json");
    ASSERT_TRUE(sheetText.ok && fileText.ok);
    const CatalogSheet sheet = ReadCatalogSheet(Rows(sheetText.value));
    ASSERT_EQ(sheet.error, "") << "content-src/catalog.csv";
    std::string error;
    const auto file = ContentApp::ReadCatalogFile(fileText.value, "catalog.json", error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(file->Version, sheet.version) << "the version of assets/Catalog/catalog.json differs from its sheet's";

    // The file plays the existing records and the sheet the new ones, so a difference reads as
    // "new in the sheet, old in the file".
    const MergeResult merged = MergeContent(file->Content, sheet.records, true);
    std::ostringstream differences;
    for (const auto& difference : merged.differences) differences << difference;
    // Merging only ever adds at the end, so whatever lies past the file's own count exists in the
    // sheet alone.
    for (size_t i = file->Content.size(); i < merged.records.size(); ++i) {
        differences << "only in content-src/catalog.csv: " << merged.records[i].ID << "\n";
    }
    std::vector<std::string> fileOrder, sheetOrder;
    // A record found only in the file leaves no trace in the merge, and neither does a changed
    // order. Comparing the two ID lists catches both.
    for (const auto& record : file->Content) fileOrder.push_back(record.ID);
    for (const auto& record : sheet.records) sheetOrder.push_back(record.ID);
    EXPECT_EQ(differences.str(), "") << "assets/Catalog/catalog.json differs from content-src/catalog.csv "
                                        "(regenerate it: scripts/catalog-csv from-csv ... --merge ... --update)";
    EXPECT_EQ(fileOrder, sheetOrder) << "the pictures of assets/Catalog/catalog.json are not those of its sheet, in order";

    const auto chunkSheetText = Engine::Files::ReadText(TINTORA_SOURCE_DIR "/content-src/chunks.csv");
    const auto chunkFileText = Engine::Files::ReadText(TINTORA_SOURCE_DIR "/assets/Catalog/chunks.json");
    ASSERT_TRUE(chunkSheetText.ok && chunkFileText.ok);
    const ChunkSheet chunkSheet = ReadChunkSheet(Rows(chunkSheetText.value));
    ASSERT_EQ(chunkSheet.error, "");
    const auto chunkFile = ContentApp::ReadCatalogChunksFile(chunkFileText.value, "chunks.json", error);
    ASSERT_TRUE(chunkFile) << error;
    EXPECT_EQ(chunkFile->Version, chunkSheet.version);
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(chunkFile->Chunks.size(), chunkSheet.chunks.size()) << "assets/Catalog/chunks.json and content-src/chunks.csv";
    for (size_t i = 0; i < chunkSheet.chunks.size(); ++i) {
        EXPECT_EQ(CatalogChunkToString(chunkFile->Chunks[i]), CatalogChunkToString(chunkSheet.chunks[i]))
            << "chunk " << i << " of assets/Catalog/chunks.json differs from content-src/chunks.csv";
    }
}

}  // namespace
}  // namespace Tintora::Tools::Csv
