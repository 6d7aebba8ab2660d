/*
 * Checks UTF-8 decoding and encoding against literal bytes, including malformed input, which turns
 * into U+FFFD.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Utf8.h"

using namespace Engine;

TEST(Utf8Test, DecodesValidTextAndReplacesEachMalformedSequenceOnce) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string expected;
    };
    // E6 97 is a correct start that breaks off, so it gives one replacement. In E0 80 AF the 80
    // may not follow E0, so each byte is replaced alone. The nul case passes its length, since the
    // literal would otherwise end at the nul.
    const Case cases[] = {
        {"ascii", "Az", U"Az"},
        {"two, three and four bytes", "\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80", U"\u00E9\u65E5\U0001F600"},
        {"stray continuation", "a\x80" "b", U"a\uFFFDb"},
        {"invalid lead bytes", "\xFF\xC0", U"\uFFFD\uFFFD"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"overlong three bytes", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"truncated at the end", "a\xE6\x97", U"a\uFFFD"},
        {"truncated before ascii", "\xE6\x97z", U"\uFFFDz"},
        {"nul kept", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
    };
    for (const Case& test : cases) {
        std::vector<char32_t> decoded;
        DecodeUtf8(test.bytes, decoded);
        EXPECT_EQ(std::u32string(decoded.begin(), decoded.end()), test.expected) << test.name;
    }
}

TEST(Utf8Test, EncodesEachLengthAndReplacesWhatIsNotACharacter) {
    const std::u32string characters = U"A\u00E9\u65E5\U0001F600";
    std::string encoded;
    for (char32_t c : characters) AppendUtf8(c, encoded);
    EXPECT_EQ(encoded, "A\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80");

    std::string replaced;
    // A surrogate and the first value past U+10FFFF each append EF BF BD, the encoding of U+FFFD.
    AppendUtf8(0xD800, replaced);
    AppendUtf8(0x110000, replaced);
    EXPECT_EQ(replaced, "\xEF\xBF\xBD\xEF\xBF\xBD");
}
