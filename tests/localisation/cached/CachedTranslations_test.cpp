/*
 * Checks the grid of translations, with a row for each language and a column for each term. The
 * first answer added fixes the columns, and later ones are matched to them by key. GetTranslation
 * reads a cell and gives the key with a leading "!" when there is no text. ToJson and FromJson
 * carry the grid to a file and back, and a failed AddLanguage or FromJson has to leave the grid as
 * it was.
 */
#include "localisation/cached/CachedTranslations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tintora::Localisation {
namespace {

// One answer entry; an absent content is an entry without a translation.
TermsData Term(std::string key, std::optional<std::string> content) {
    TermsData term;
    term.term = std::move(key);
    // Without content the translation itself stays unset, which is a different input from a
    // translation with an empty text.
    if (content) term.translation.emplace().content = *content;
    return term;
}

// German has a row but no answer yet, so a test can add one or read the empty row. The columns are
// Hello, Bye, Yes, in this order.
CachedTranslations EnglishAndGerman() {
    CachedTranslations grid(std::vector<Language>{{"English", "en"}, {"Deutsch", "de"}});
    EXPECT_TRUE(grid.AddLanguage("en", {Term("Hello", "Hello"), Term("Bye", "Bye"), Term("Yes", "Yes")}));
    return grid;
}

TEST(CachedTranslationsTest, TheFirstAnswerFixesTheColumnsAndLaterOnesFillTheirRow) {
    CachedTranslations grid = EnglishAndGerman();
    // Fewer terms, and one named twice: the last entry's text stays.
    ASSERT_TRUE(grid.AddLanguage("de", {Term("Bye", "Tschau"), Term("Hello", "Hallo"), Term("Bye", "Tschüss")}));

    EXPECT_EQ(grid.Terms(), (std::vector<std::string>{"Hello", "Bye", "Yes"}));
    // The German answer starts with "Bye", so this holds only if texts are placed by key and not
    // by position.
    EXPECT_EQ(grid.GetTranslation("de", "Hello"), "Hallo");
    EXPECT_EQ(grid.GetTranslation("de", "Bye"), "Tschüss");
    EXPECT_EQ(grid.GetTranslation("de", "Yes"), "!Yes");
    EXPECT_EQ(grid.GetTranslation("en", "Yes"), "Yes");
}

TEST(CachedTranslationsTest, AnAnswerTheGridCannotTakeFailsAndChangesNothing) {
    CachedTranslations grid = EnglishAndGerman();
    // "Hello" would fit, but "Unknown" has no column, so the whole answer is refused. The next
    // check shows that "Hello" was not stored either.
    EXPECT_FALSE(grid.AddLanguage("de", {Term("Hello", "Hallo"), Term("Unknown", "Neu")}));
    EXPECT_EQ(grid.GetTranslation("de", "Hello"), "!Hello");
    // "fr" is not among the languages the grid was made with, so there is no row to fill.
    EXPECT_FALSE(grid.AddLanguage("fr", {Term("Hello", "Salut")}));

    CachedTranslations repeated(std::vector<Language>{{"English", "en"}});
    // In the first answer a repeated key would make two columns of the same name, so it is
    // refused. In a later answer a repeat only overwrites its cell.
    EXPECT_FALSE(repeated.AddLanguage("en", {Term("Hello", "Hello"), Term("Hello", "Hi")}));
    EXPECT_FALSE(repeated.HasTerms());
    EXPECT_FALSE(repeated.HasContents());
}

TEST(CachedTranslationsTest, AMissingLanguageTermOrTextGivesTheMarkedKey) {
    CachedTranslations grid(std::vector<Language>{{"English", "en"}});
    // An empty text and a missing translation are both accepted, and both read back as the marked
    // key.
    ASSERT_TRUE(grid.AddLanguage("en", {Term("Found", "Text"), Term("Empty", ""), Term("NoTranslation", std::nullopt)}));
    const struct {
        const char* code;
        const char* key;
        const char* expected;
    } cases[] = {
        {"en", "Found", "Text"},        {"en", "Empty", "!Empty"}, {"en", "NoTranslation", "!NoTranslation"},
        {"en", "Unknown", "!Unknown"}, {"xx", "Found", "!Found"},  {"", "Found", "!Found"},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(grid.GetTranslation(entry.code, entry.key), entry.expected) << entry.code << " " << entry.key;
    }
}

TEST(CachedTranslationsTest, ValidOnlyWithLanguagesCellsAndTerms) {
    // No languages at all, an empty list of them, and a language without terms: each lacks
    // something a valid grid needs.
    EXPECT_FALSE(CachedTranslations().IsValid());
    EXPECT_FALSE(CachedTranslations(std::vector<Language>{}).IsValid());
    EXPECT_FALSE(CachedTranslations(std::vector<Language>{{"English", "en"}}).IsValid());
    // A language whose query failed keeps a row of empty cells.
    CachedTranslations grid = EnglishAndGerman();
    // One filled row is enough, since it brings the terms and gives the other languages their
    // empty cells.
    EXPECT_TRUE(grid.IsValid());
    EXPECT_EQ(grid.GetTranslation("de", "Hello"), "!Hello");
}

TEST(CachedTranslationsTest, TheJsonFormIsAsciiWithEscapesAndReadsBack) {
    CachedTranslations grid(std::vector<Language>{{"Русский", "ru"}, {"日本語", "ja"}});
    ASSERT_TRUE(grid.AddLanguage("ru", {Term("Hello", "Привет"), Term("Smile", "😀")}));

    const std::string json = grid.ToJson();
    EXPECT_EQ(json.find_first_of("\x80\xFF"), std::string::npos);
    // The Japanese row was not filled and is written as one null for each of the two terms. The
    // smile, U+1F600, lies beyond 16 bits and becomes the surrogate pair d83d, de00.
    EXPECT_EQ(json,
              R"({"Languages":[{"name":"\u0420\u0443\u0441\u0441\u043a\u0438\u0439","code":"ru"},)"
              R"({"name":"\u65e5\u672c\u8a9e","code":"ja"}],"Contents":[["\u041f\u0440\u0438\u0432\u0435\u0442",)"
              R"("\ud83d\ude00"],[null,null]],"Terms":["Hello","Smile"]})");

    CachedTranslations read;
    ASSERT_TRUE(CachedTranslations::FromJson(json, read));
    EXPECT_EQ(read.Languages(), grid.Languages());
    EXPECT_EQ(read.GetTranslation("ru", "Smile"), "😀");
    EXPECT_EQ(read.GetTranslation("ja", "Hello"), "!Hello");
    EXPECT_TRUE(read.IsValid());
}

TEST(CachedTranslationsTest, AGridNeverFilledIsWrittenWithNullsAndIsNotValidReadBack) {
    const std::string json = CachedTranslations(std::vector<Language>{}).ToJson();
    EXPECT_EQ(json, R"({"Languages":[],"Contents":null,"Terms":null})");
    CachedTranslations read;
    // Reading succeeds because nulls are an allowed form. Whether the grid can be used is a
    // separate question, answered by IsValid.
    ASSERT_TRUE(CachedTranslations::FromJson(json, read));
    EXPECT_FALSE(read.IsValid());
}

TEST(CachedTranslationsTest, ACopyThatCannotBeRestoredIsRefused) {
    // In order: no JSON, no object, more cells than terms, rows of different length, a repeated
    // language code, a repeated term, and a cell that is not text.
    const char* refused[] = {
        "not json",
        "[]",
        R"({"Languages":[{"name":"E","code":"en"}],"Contents":[["a","b"]],"Terms":["A"]})",
        R"({"Languages":[{"name":"E","code":"en"},{"name":"D","code":"de"}],"Contents":[["a"],["b","c"]],"Terms":["A"]})",
        R"({"Languages":[{"name":"E","code":"en"},{"name":"E2","code":"en"}],"Contents":[["a"],["b"]],"Terms":["A"]})",
        R"({"Languages":[{"name":"E","code":"en"}],"Contents":[["a","b"]],"Terms":["A","A"]})",
        R"({"Languages":[{"name":"E","code":"en"}],"Contents":[[1]],"Terms":["A"]})",
    };
    for (const char* json : refused) {
        // A filled grid is made for each case, so a refused copy that had already overwritten part
        // of it would show.
        CachedTranslations grid = EnglishAndGerman();
        EXPECT_FALSE(CachedTranslations::FromJson(json, grid)) << json;
        EXPECT_EQ(grid.GetTranslation("en", "Hello"), "Hello") << "the grid is left as it was";
    }
}

}  // namespace
}  // namespace Tintora::Localisation
