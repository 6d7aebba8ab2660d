/*
 * Checks the MD5 and SHA-256 digests against known values, and the making, printing and parsing of
 * GUIDs. Each digest is taken from text and from bytes, which must agree. The GUID tests parse one
 * fixed value in all its accepted spellings, then check that malformed text is refused without
 * changing the caller's variable.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/Guid.h"
#include "engine/Hash.h"
#include "engine/Log.h"
#include "engine/text/Format.h"

using namespace Engine;

namespace {

struct DigestCase {
    std::string_view text;
    const char* md5;
    const char* sha256;
};

}  // namespace

TEST(Hash, KnownVectors) {
    const DigestCase cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6",
         "d7a8fbb307d7809469ca9abcb0082e4f8d5651e46d3cdb762d02d0bf37c9e592"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Hash::Md5Hex(c.text), c.md5) << c.text;
        EXPECT_EQ(Hash::Sha256Hex(c.text), c.sha256) << c.text;
        const std::vector<uint8_t> bytes(c.text.begin(), c.text.end());
        EXPECT_EQ(Hash::Md5Hex(bytes), c.md5) << c.text;
        EXPECT_EQ(Hash::Sha256Hex(bytes), c.sha256) << c.text;
    }
    // The whole view is hashed, not up to the first NUL.
    const std::vector<uint8_t> withNul = {'a', 0, 'b'};
    // The length is given because a plain literal would end at the zero. Hashing only up to the
    // zero would give the digest of "a", which the next line rules out.
    EXPECT_EQ(Hash::Md5Hex(std::string_view("a\0b", 3)), Hash::Md5Hex(withNul));
    EXPECT_NE(Hash::Md5Hex(std::string_view("a\0b", 3)), Hash::Md5Hex("a"));
    // 0x0A must keep its leading zero.
    EXPECT_EQ(Hash::ToHexLower(std::vector<uint8_t>{0x0A, 0xFF, 0x00}), "0aff00");
}

TEST(Guid, NewGuidsAreRandomVersionFourInLowerCase) {
    std::set<Guid> seen;
    for (int i = 0; i < 100; ++i) {
        const Guid guid = Guid::NewGuid();
        const std::string text = guid.ToString();
        ASSERT_EQ(text.size(), 36u);
        // The dashes split the digits into groups of 8, 4, 4, 4 and 12.
        for (size_t position : {8u, 13u, 18u, 23u}) EXPECT_EQ(text[position], '-') << text;
        EXPECT_EQ(text[14], '4') << text;
        // The top two bits of this digit are fixed at 10, which leaves 8, 9, a and b.
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
        EXPECT_EQ(text.find_first_not_of("0123456789abcdef-"), std::string::npos) << text;
        EXPECT_EQ(guid.ToString("N").size(), 32u);
        seen.insert(guid);
    }
    // The set drops duplicates, so 100 entries mean no value came twice.
    EXPECT_EQ(seen.size(), 100u);
}

TEST(Guid, TextFormsRoundTrip) {
    Guid guid;
    ASSERT_TRUE(Guid::TryParse("3F2504E0-4F89-41D3-9A0C-0305E82C3301", guid));
    EXPECT_EQ(guid.ToString(), "3f2504e0-4f89-41d3-9a0c-0305e82c3301");
    EXPECT_EQ(guid.ToString("N"), "3f2504e04f8941d39a0c0305e82c3301");
    // Bytes follow the order of the text; a little-endian first field would start with 0xE0.
    EXPECT_EQ(guid.ToBytes()[0], 0x3F);
    EXPECT_EQ(Format("id={0:N}", guid), "id=3f2504e04f8941d39a0c0305e82c3301");

    // Accepted as well: no dashes, braces, parentheses, and whitespace around the value.
    for (const char* text : {"3f2504e04f8941d39a0c0305e82c3301", "{3f2504e0-4f89-41d3-9a0c-0305e82c3301}",
                             "(3f2504e0-4f89-41d3-9a0c-0305e82c3301)", "  3f2504e0-4f89-41d3-9a0c-0305e82c3301\n"}) {
        Guid parsed;
        ASSERT_TRUE(Guid::TryParse(text, parsed)) << text;
        EXPECT_EQ(parsed, guid) << text;
    }
    const Guid fresh = Guid::NewGuid();
    Guid parsed;
    ASSERT_TRUE(Guid::TryParse(fresh.ToString(), parsed));
    EXPECT_EQ(parsed, fresh);
    EXPECT_TRUE(Guid::Empty().IsEmpty());
    EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");

    // One digit short, one too many, a wrong separator, a digit that is not hex, braces without
    // dashes, mismatched brackets, and a dash one place late.
    for (const char* text : {"", "3f2504e0-4f89-41d3-9a0c-0305e82c330", "3f2504e0-4f89-41d3-9a0c-0305e82c33011",
                             "3f2504e0x4f89-41d3-9a0c-0305e82c3301", "3f2504e0-4f89-41d3-9a0c-0305e82c330g",
                             "{3f2504e04f8941d39a0c0305e82c3301}", "{3f2504e0-4f89-41d3-9a0c-0305e82c3301)",
                             "3f2504e04-f89-41d3-9a0c-0305e82c3301"}) {
        // Starts with a known value, so a failed parse that cleared or half filled it would show.
        Guid kept = guid;
        EXPECT_FALSE(Guid::TryParse(text, kept)) << text;
        EXPECT_EQ(kept, guid);
    }

    LogCapture log;
    // An unknown format falls back to the default form and is logged.
    EXPECT_EQ(guid.ToString("X"), guid.ToString());
    EXPECT_TRUE(log.Contains("Guid: invalid format 'X'"));
}
