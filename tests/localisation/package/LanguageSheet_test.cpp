// The language sheet: CSV as RFC 4180 writes it, the header of codes, the row of names, one row
// per term; malformed sheets name the line at fault.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Files.h"
#include "localisation/package/LanguageSheet.h"

namespace Tintora::LocalisationTests {
namespace {

using Localisation::LanguageSheet;
using Localisation::ReadLanguageSheet;
using ::testing::ElementsAre;
using ::testing::Field;

// Reads the sheet from the source tree, so the tests do not depend on the working directory. A
// failed read is not reported here; it shows up in the assertions on the parsed sheet.
std::string FixtureSheet() {
    return Engine::Files::ReadText(std::string(TINTORA_SOURCE_DIR) + "/tests/localisation/data/language-source.csv")
        .value;
}

TEST(LanguageSheet, ReadsCodesNamesAndQuotedTextsOfEachLanguage) {
    const auto read = ReadLanguageSheet(FixtureSheet());
    ASSERT_TRUE(read.result.ok) << read.result.error;
    const LanguageSheet& sheet = read.sheet;
    EXPECT_THAT(sheet.languages, ElementsAre(Field(&Localisation::SheetLanguage::name, "English"),
                                             Field(&Localisation::SheetLanguage::name, "German"),
                                             Field(&Localisation::SheetLanguage::name, "Arabic")));
    EXPECT_EQ(sheet.languages[1].code, "de");
    // Language indexes follow the header's order without the key column: English 0, German 1,
    // Arabic 2.
    const int german = sheet.LanguageIndex("german");
    EXPECT_EQ(german, 1) << "names compare ignoring letter case";
    EXPECT_EQ(sheet.Text("Greeting", german), "Hallo, {0}!");
    EXPECT_EQ(sheet.Text("Quote", 0), "Say \"cheese\"\nand smile");
    // An empty cell, a cell missing from a short row and an unknown term give the same empty text,
    // so a caller cannot tell them apart by Text alone.
    EXPECT_EQ(sheet.Text("Quote", german), "");
    EXPECT_EQ(sheet.Text("EnglishOnly", sheet.LanguageIndex("Arabic")), "") << "a short row's missing texts";
    EXPECT_EQ(sheet.Text("OK", sheet.LanguageIndex("Arabic")), "حسنا");
    EXPECT_EQ(sheet.Text("NoSuchTerm", 0), "");
    // An unknown language gives -1, which must be checked before it is used as an index into
    // languages.
    EXPECT_EQ(sheet.LanguageIndex("Klingon"), -1);
}

TEST(LanguageSheet, AByteOrderMarkCrLfLineEndsAndBlankLinesAreNoPartOfTheTexts) {
    // The mark must go before the header is compared, or the first cell would not equal "key". The
    // blank third line makes no row, so two terms remain, A and B.
    const auto read = ReadLanguageSheet("\xEF\xBB\xBFkey,en\r\n@name,English\r\n\r\nA,a\r\nB,\"b\r\nc\"\r\n");
    ASSERT_TRUE(read.result.ok) << read.result.error;
    EXPECT_EQ(read.sheet.languages.at(0).code, "en");
    EXPECT_EQ(read.sheet.Text("A", 0), "a");
    EXPECT_EQ(read.sheet.Text("B", 0), "b\r\nc") << "a quoted line break is the text's own";
    EXPECT_EQ(read.sheet.terms.size(), 2u);
}

struct MalformedSheet {
    // Becomes the test's name through the generator below, so it must be unique in the list and
    // hold only letters, digits or underscores.
    const char* what;
    const char* text;
    const char* error;
};

class MalformedSheets : public ::testing::TestWithParam<MalformedSheet> {};

TEST_P(MalformedSheets, FailWithTheLineAtFault) {
    const auto read = ReadLanguageSheet(GetParam().text);
    EXPECT_FALSE(read.result.ok);
    EXPECT_EQ(read.result.error, GetParam().error);
    EXPECT_TRUE(read.sheet.terms.empty());
}

INSTANTIATE_TEST_SUITE_P(
    LanguageSheet, MalformedSheets,
    ::testing::Values(MalformedSheet{"OpenQuote", "key,en\n@name,English\nA,\"never closed\nB,b\n",
                                     "line 3: a quoted field is not closed"},
                      MalformedSheet{"QuoteInside", "key,en\n@name,English\nA,sa\"y\n",
                                     "line 3: a quote inside a field that is not quoted"},
                      MalformedSheet{"TextAfterQuote", "key,en\n@name,English\nA,\"x\"y\n",
                                     "line 3: text after the closing quote of a field"},
                      MalformedSheet{"NoKeyHeader", "term,en\n@name,English\n",
                                     "line 1: the header row does not begin with \"key\""},
                      MalformedSheet{"Empty", "", "line 1: the header row does not begin with \"key\""},
                      MalformedSheet{"NoNameRow", "key,en\nA,a\n", "line 2: no \"@name\" row after the header"},
                      MalformedSheet{"LongRow", "key,en\n@name,English\n\"A\nB\",a\nC,c,extra\n",
                                     "line 5: more cells than the header has"},
                      MalformedSheet{"TwiceGiven", "key,en\n@name,English\nA,a\nA,b\n", "line 4: a term given twice"},
                      MalformedSheet{"NoTerm", "key,en\n@name,English\n,a\n", "line 3: a row without a term"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace Tintora::LocalisationTests
