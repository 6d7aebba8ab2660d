/*
 * Checks two text conversions by comparing whole strings. The first part runs tables through
 * SaveTextEscaping: one table must hold in both directions, the other feeds Unescape input that
 * Escape would not write. The second part builds JSON values and compares the exact text from
 * SaveJson::ConvertToJsonString, once with a changed global locale. The tests share no data, but
 * that locale belongs to the whole process, so it has to be put back.
 */
#include <gtest/gtest.h>

#include <locale>
#include <string>

#include <nlohmann/json.hpp>

#include "core/save/SaveJsonWriter.h"
#include "core/save/SaveTextEscaping.h"

using Tintora::Core::JsonValue;
using Tintora::Core::SaveJson;
using Tintora::Core::SaveTextEscaping;

namespace {

TEST(SaveTextEscaping, EscapesEveryByteOutsideTheKeptSet) {
    struct Case {
        std::string text;
        std::string escaped;
    };
    // Escaping works per byte: é is C3 A9 and gives two marks. The last row passes its length,
    // because a plain literal would end at the zero byte.
    const Case cases[] = {
        {"", ""},
        {"a b", "a+b"},
        {R"({"a":1})", "%7b%22a%22%3a1%7d"},
        {"\xC3\xA9", "%c3%a9"},
        {"a~b.c", "a~b.c"},
        {"AZaz09()*-._~", "AZaz09()*-._~"},
        {"@&;:<>=?'/\\!#%+$,{}|^[]\"`", "%40%26%3b%3a%3c%3e%3d%3f%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%22%60"},
        {std::string("\x00\x1F\x7F", 3), "%00%1f%7f"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(SaveTextEscaping::Escape(test.text), test.escaped) << test.text;
        EXPECT_EQ(SaveTextEscaping::Unescape(test.escaped), test.text) << test.escaped;
    }
}

TEST(SaveTextEscaping, UnescapesTolerantly) {
    struct Case {
        std::string escaped;
        std::string text;
    };
    // A percent sign with fewer than two characters after it stays as it is. With two, both are
    // consumed even when they are no digits, so "%zz1" gives "?1".
    const Case cases[] = {
        {"%7B%22", "{\""},
        {"%7b%22", "{\""},
        {"100%", "100%"},
        {"100%4", "100%4"},
        {"%zz1", "?1"},
        {"%4z", "?"},
        {"a+b", "a b"},
        {"plain text, no marks", "plain text, no marks"},
        // Bytes below 0x10 count as the digit of their own value.
        {std::string("%\x01\x02", 3), "\x12"},
        // Malformed UTF-8 after decoding becomes U+FFFD, one per broken sequence.
        {"%ff+%c3", "\xEF\xBF\xBD \xEF\xBF\xBD"},
        {"%e2%82x", "\xEF\xBF\xBDx"},
        {"%ed%a0%80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"%f0%9f%98%80", "\xF0\x9F\x98\x80"},
        {"%f0%9f%98x", "\xEF\xBF\xBDx"},
        // A U+FFFD that was written stays one.
        {"%ef%bf%bd%ff", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Case& test : cases) EXPECT_EQ(SaveTextEscaping::Unescape(test.escaped), test.text) << test.escaped;
    // Without '%' or '+' the text is returned unchanged, malformed bytes and all.
    EXPECT_EQ(SaveTextEscaping::Unescape("\xFF"), "\xFF");
}

TEST(SaveJsonWriter, WritesTheCompactFormInInsertionOrder) {
    JsonValue data = JsonValue::object();
    // The space after \x01 ends the hex escape; a following "c" would be read as one more digit.
    data["zeta"] = "say \"hi\"\\ \n\t\x01 caf\xC3\xA9 </>";
    data["alpha"] = JsonValue::array({1, -42, 2.5, 0.1, true, false, nullptr});
    data["nested"] = JsonValue::object({{"b", JsonValue::object()}, {"a", JsonValue::array()}});
    // The largest unsigned 64-bit value, which neither a signed integer nor a double holds
    // exactly.
    data["big"] = 18446744073709551615ULL;
    // A whole double is written without a fraction, as 3; the library's own dump would give 3.0.
    data["whole"] = 3.0;
    EXPECT_EQ(SaveJson::ConvertToJsonString(data),
              R"({"zeta":"say \"hi\"\\ \n\t\u0001 café </>","alpha":[1,-42,2.5,0.1,true,false,null],)"
              R"("nested":{"b":{},"a":[]},"big":18446744073709551615,"whole":3})");
}

// A regional setting with a decimal comma and a group separator, as on many devices.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The byte value 3, not the character '3': groups of three digits, so a stream would print
    // 1234567 as 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

TEST(SaveJsonWriter, FractionsUseAPointWhateverTheRegionalSettings) {
    // The locale owns the facet and deletes it, so the new needs no matching delete.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    const std::string written = SaveJson::ConvertToJsonString(JsonValue::array({1.25, -0.5, 1234567, 1234.5}));
    // Put back before the check, so that a failing comparison is already printed under the old
    // locale.
    std::locale::global(previous);
    EXPECT_EQ(written, "[1.25,-0.5,1234567,1234.5]");
}

}  // namespace
