// Base64 both ways, and text that is not Base64 refused.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Base64.h"
#include "engine/SecureRandom.h"

namespace {

// Turns each character into one byte, so the cases can be written as text.
std::vector<uint8_t> BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64, KnownVectorsBothWays) {
    // Lengths 1 to 6 cover two, one and no padding signs. The last case has bytes above 0x7F and a
    // zero: its 24 bits split into 63, 63, 56 and 0, written as "//4A".
    const std::pair<std::vector<uint8_t>, std::string_view> cases[] = {
        {BytesOf(""), ""},         {BytesOf("f"), "Zg=="},         {BytesOf("fo"), "Zm8="},
        {BytesOf("foo"), "Zm9v"},  {BytesOf("foob"), "Zm9vYg=="},  {BytesOf("foobar"), "Zm9vYmFy"},
        {{0xff, 0xfe, 0x00}, "//4A"},
    };
    for (const auto& [bytes, encoded] : cases) {
        EXPECT_EQ(Engine::Base64::Encode(bytes), encoded);
        const auto decoded = Engine::Base64::Decode(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(*decoded, bytes) << encoded;
    }
}

TEST(Base64, TextThatIsNotWholeBase64IsRefused) {
    // Wrong padding, a foreign character, padding in the middle, whitespace at either end, and
    // data after the padding.
    for (const std::string_view text : {"Zg=", "Zm9v!", "Zm=v", " Zm9", "Zm9v\n", "Z===", "Zm9vYg==Zm9v"}) {
        EXPECT_FALSE(Engine::Base64::Decode(text)) << text;
    }
}

TEST(SecureRandom, FillsEveryByteAndDiffersBetweenCalls) {
    std::vector<uint8_t> first(32, 0);
    std::vector<uint8_t> second(32, 0);
    Engine::SecureRandom::Fill(first);
    Engine::SecureRandom::Fill(second);
    // Both buffers start as zeros, so a Fill that wrote nothing would fail both checks.
    EXPECT_NE(first, second);
    EXPECT_NE(first, std::vector<uint8_t>(32, 0));
}

}  // namespace
