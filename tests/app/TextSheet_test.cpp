// The game's text sheet holds every text in every language: a text in each column of each row,
// the English text's placeholders in every translation, each key once, and every term key the
// code names. Also how the sheet's CSV is read.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "TextSheet.h"
#include "support/TestPaths.h"

namespace AppTests {
namespace {

// Checks the real text sheet and, on small made-up inputs, the helpers that read it and scan the
// code. The helper tests use literal CSV, literal texts and one planted source file, so their
// results do not depend on the game's content. The two tests of the real sheet collect their
// faults in a list and report them together at the end.
constexpr const char* SheetPath = TINTORA_SOURCE_DIR "/content-src/texts/texts.csv";
// The order is the sheet's column order. The key column counts, so a full row has six fields.
const std::vector<std::string> LanguageCodes{"key", "en", "de", "ru", "ar", "ja"};
const std::vector<std::string> LanguageNames{"@name", "English", "Deutsch", "Русский", "العربية", "日本語"};
constexpr size_t EnglishColumn = 1;
// Rows 0 and 1 are the language codes and names, so terms start at index 2.
constexpr size_t FirstTermRow = 2;

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(TextSheet, QuotedFieldsKeepTheirCommasQuotesAndLineBreaksAndAnOpenQuoteNamesItsLine) {
    struct Case {
        const char* csv;
        std::vector<std::vector<std::string>> rows;
    };
    // In order: a comma inside quotes; doubled quotes, CRLF ends and an empty last field; a line
    // break inside quotes with no newline at the end of the file; a UTF-8 byte order mark, which
    // must not become part of the first field.
    const Case cases[] = {
        {"key,en\nA,\"One, two\"\n", {{"key", "en"}, {"A", "One, two"}}},
        {"A,\"Say \"\"hi\"\"\"\r\nB,\r\n", {{"A", "Say \"hi\""}, {"B", ""}}},
        {"A,\"two\nlines\"\nB,x", {{"A", "two\nlines"}, {"B", "x"}}},
        {"\xEF\xBB\xBFkey,en\n", {{"key", "en"}}},
    };
    for (const Case& c : cases) {
        const TextSheet sheet = ParseCsv(c.csv);
        EXPECT_EQ(sheet.error, "") << c.csv;
        std::vector<std::vector<std::string>> rows;
        for (const SheetRow& row : sheet.rows) rows.push_back(row.fields);
        EXPECT_EQ(rows, c.rows) << c.csv;
    }
    EXPECT_EQ(ParseCsv("key,en\nA,ok\nB,\"open\nC,x\n").error, "line 3: a quoted field is not closed");
    EXPECT_EQ(ParseCsv("A,\"closed\"x\n").error, "line 1: text after the closing quote of a field");
    EXPECT_EQ(ParseCsv("A,\"x\"\nB,\"y\"\n").rows.at(1).line, 2);
}

TEST(TextSheet, PlaceholdersAreTheBracedPartsButNotDoubledBraces) {
    EXPECT_EQ(PlaceholdersOf("Finish {0} picture(s) in {1:00}"), (std::multiset<std::string>{"{0}", "{1:00}"}));
    // The result is a multiset, so {0} written twice is found twice, and the order in the text
    // does not matter.
    EXPECT_EQ(PlaceholdersOf("Hello {[NAME]}, {{literal}} {0}{0}"),
              (std::multiset<std::string>{"{0}", "{0}", "{[NAME]}"}));
    EXPECT_TRUE(PlaceholdersOf("No placeholder").empty());
}

TEST(TextSheet, EveryKeyHasATextInEveryLanguageWithTheEnglishPlaceholdersAndIsThereOnce) {
    const TextSheet sheet = ReadTextSheet(SheetPath);
    ASSERT_EQ(sheet.error, "");
    // Guards the two header rows read below and makes sure there is at least one term row to
    // check.
    ASSERT_GT(sheet.rows.size(), FirstTermRow);
    EXPECT_EQ(sheet.rows[0].fields, LanguageCodes);
    EXPECT_EQ(sheet.rows[1].fields, LanguageNames);
    std::vector<std::string> faults;
    std::map<std::string, int> firstLine;
    for (size_t r = FirstTermRow; r < sheet.rows.size(); ++r) {
        const SheetRow& row = sheet.rows[r];
        const std::string at = "line " + std::to_string(row.line) + ": ";
        // A row of the wrong width is reported and skipped, because the checks below index its
        // fields by column.
        if (row.fields.size() != LanguageCodes.size()) {
            faults.push_back(at + std::to_string(row.fields.size()) + " columns");
            continue;
        }
        const std::string& key = row.fields[0];
        if (const auto [seen, added] = firstLine.emplace(key, row.line); !added) {
            faults.push_back(at + key + " is also on line " + std::to_string(seen->second));
        }
        const auto english = PlaceholdersOf(row.fields[EnglishColumn]);
        // Starts at column 0, so an empty key is reported too.
        for (size_t column = 0; column < LanguageCodes.size(); ++column) {
            const std::string& text = row.fields[column];
            if (text.empty()) faults.push_back(at + key + " has no " + LanguageCodes[column] + " text");
            // Order is free but spelling and count are not: "{1}: {0}" matches "{0} of {1}", while
            // "{0:00}" does not match "{0}".
            if (column > EnglishColumn && PlaceholdersOf(text) != english) {
                faults.push_back(at + key + ": the " + LanguageCodes[column] + " text's placeholders differ from the English");
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

// What the code scan finds: literal keys of lookups and labels, and keys held by named constants.
TEST(TextSheet, TheCodeScanFindsLiteralKeysAndTheKeysOfNamedConstantsWithTheirLines) {
    TestSupport::TempDir folder;
    std::filesystem::create_directories(folder / "ui");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the scan. The label's first argument holds commas inside a nested call and a string,
    // which must not split it. The lowercase message is no named constant, so its lookup gives no
    // key.
    std::ofstream(folder / "ui" / "Planted.cpp") << "namespace {\n"
                                                  "constexpr const char* TitleKey = \"Planted/Constant\";\n"
                                                  "const std::string message = \"a local, not a key\";\n"
                                                  "}\n"
                                                  "void Build(Object& o) {\n"
                                                  "    Build::Localised(Label(o, \"English, text\").GameObject(),\n"
                                                  "                     \"Planted/Label\");\n"
                                                  "    text->SetText(UI::Translated(Screen::TitleKey, {count}));\n"
                                                  "    text->SetText(localisation->GetTranslation(message));\n"
                                                  "    label.mTerm = \"Planted/Term\";\n"
                                                  "}\n";
    std::vector<std::string> found;
    for (const KeyUse& use : TermKeysInCode(folder.Path())) found.push_back(use.where + " " + use.key);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"ui/Planted.cpp:10 Planted/Term", "ui/Planted.cpp:6 Planted/Label",
                                               "ui/Planted.cpp:8 Planted/Constant"}));
}

// Covers keys the scan can resolve, which are plain literals and named constants; an argument
// computed at run time gives no use to compare.
TEST(TextSheet, EveryTermKeyTheCodeNamesIsInTheSheet) {
    const TextSheet sheet = ReadTextSheet(SheetPath);
    ASSERT_EQ(sheet.error, "");
    std::set<std::string> keys;
    for (size_t r = FirstTermRow; r < sheet.rows.size(); ++r) keys.insert(sheet.rows[r].fields.at(0));
    const std::vector<KeyUse> uses = TermKeysInCode(TINTORA_SOURCE_DIR "/src");
    // Without this, a scan that found nothing would let the test pass.
    ASSERT_FALSE(uses.empty());
    std::vector<std::string> missing;
    for (const KeyUse& use : uses) {
        // Listed once per use, so a missing key shows each place that names it.
        if (!keys.contains(use.key)) missing.push_back(use.where + ": " + use.key);
    }
    EXPECT_TRUE(missing.empty()) << Joined(missing);
}

}  // namespace
}  // namespace AppTests
