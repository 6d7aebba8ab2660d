/*
 * Checks the CSV reader on its own and then the sheet reader that turns rows into a grid of
 * translations. Both return a variant, either the result or an error with its line, so each test
 * asks for the expected side with get_if before using it. The last test reads the game's real
 * sheet.
 */
#include "localisation/sheet/TextsSheet.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "engine/io/Files.h"

namespace Tintora::Localisation {
namespace {

TEST(CsvTableTest, QuotedFieldsHoldCommasQuotesAndLineBreaks) {
    // The literal is split after the mark because "a" is a hex digit and would be taken into the
    // escape.
    const auto read = ReadCsv("\xEF\xBB\xBF" "a,\"b, c\",\"say \"\"hi\"\"\"\r\n\"two\nlines\",,x\n");
    const auto* rows = std::get_if<std::vector<CsvRow>>(&read);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].fields, (std::vector<std::string>{"a", "b, c", "say \"hi\""}));
    EXPECT_EQ((*rows)[1].fields, (std::vector<std::string>{"two\nlines", "", "x"}));
    EXPECT_EQ((*rows)[1].line, 2);
}

TEST(TextsSheetTest, TheSheetBecomesAGridOfItsLanguagesAndKeys) {
    const auto read = ReadTextsSheet("key,en,de\n@name,English,Deutsch\nHello,Hello,Hallo\n\nCount,\"{0} of {1}\",\n");
    const auto* grid = std::get_if<CachedTranslations>(&read);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Languages(), (std::vector<Language>{{"English", "en"}, {"Deutsch", "de"}}));
    EXPECT_EQ(grid->Terms(), (std::vector<std::string>{"Hello", "Count"}));
    EXPECT_EQ(grid->GetTranslation("de", "Hello"), "Hallo");
    EXPECT_EQ(grid->GetTranslation("en", "Count"), "{0} of {1}");
    // The grid does not fall back to English for the empty German cell; it marks the key.
    EXPECT_EQ(grid->GetTranslation("de", "Count"), "!Count");
}

TEST(TextsSheetTest, AMalformedSheetNamesTheLineThatBreaksIt) {
    const struct {
        const char* csv;
        int line;
    } cases[] = {
        {"", 1},
        {"name,en\n@name,English\n", 1},
        {"key\n@name\n", 1},
        {"key,en,en\n@name,English,English\n", 1},
        {"key,en\nHello,Hello\n", 2},
        {"key,en\n@name,English\nHello,Hello\nBye\n", 4},
        {"key,en\n@name,English\nHello,Hello\nHello,Hi\n", 4},
        {"key,en\n@name,English\n,Empty key\n", 3},
        {"key,en\n@name,English\nA,a\"b\n", 3},
        {"key,en\n@name,English\nA,\"open\n\n", 3},
        {"key,en\n@name,English\nA,\"closed\"x\n", 3},
    };
    for (const auto& entry : cases) {
        const auto read = ReadTextsSheet(entry.csv);
        const auto* error = std::get_if<CsvError>(&read);
        ASSERT_NE(error, nullptr) << entry.csv;
        EXPECT_EQ(error->line, entry.line) << entry.csv << ": " << error->message;
    }
}

TEST(TextsSheetTest, TheGamesSheetIsAValidGrid) {
    const auto text = Engine::Files::ReadText(TINTORA_SOURCE_DIR "/content-src/texts/texts.csv");
    ASSERT_TRUE(text.ok) << text.error;
    const auto read = ReadTextsSheet(text.value);
    const auto* error = std::get_if<CsvError>(&read);
    // The message reads through error only when the assertion fails, and then error is not null. A
    // failure also leaves the test before std::get, which would throw on an error.
    ASSERT_EQ(error, nullptr) << "texts.csv:" << error->line << ": " << error->message;
    EXPECT_TRUE(std::get<CachedTranslations>(read).IsValid());
}

}  // namespace
}  // namespace Tintora::Localisation
