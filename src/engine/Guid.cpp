/*
 * Makes, reads and writes GUIDs as 16 bytes whose order is that of the hex digits in the text.
 * Parsing strips the white space and one pair of brackets, then reduces both accepted forms to 32
 * digits for ReadDigits. Writing goes the other way, from the digits of Hash::ToHexLower to the
 * hyphenated form, with the same hyphen table used in both directions.
 */
#include "engine/Guid.h"

#include <openssl/rand.h>

#include <algorithm>
#include <random>

#include "engine/Hash.h"
#include "engine/Log.h"
#include "engine/text/AsciiText.h"

namespace Engine {
namespace {

constexpr size_t HyphenatedLength = 36;
constexpr size_t DigitsLength = 32;
constexpr std::array<size_t, 4> HyphenPositions = {8, 13, 18, 23};
constexpr uint8_t VersionFour = 0x40;
constexpr uint8_t VariantRfc4122 = 0x80;

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ReadDigits(std::string_view digits, Guid::Bytes& bytes) {
    if (digits.size() != DigitsLength) return false;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const int high = HexValue(digits[2 * i]);
        const int low = HexValue(digits[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        // Two digits make one byte, the first being the high half: "3f" gives 3 << 4 | 15 = 0x3F.
        bytes[i] = static_cast<uint8_t>(high << 4 | low);
    }
    return true;
}

bool IsHyphenPosition(size_t position) {
    return std::find(HyphenPositions.begin(), HyphenPositions.end(), position) != HyphenPositions.end();
}

bool ReadHyphenated(std::string_view text, Guid::Bytes& bytes) {
    if (text.size() != HyphenatedLength) return false;
    std::string digits;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool hyphenPlace = IsHyphenPosition(i);
        // Checked both ways: a hyphen elsewhere fails as much as a missing one, so exactly 32
        // characters are left for ReadDigits.
        if (hyphenPlace != (text[i] == '-')) return false;
        if (!hyphenPlace) digits += text[i];
    }
    return ReadDigits(digits, bytes);
}

}  // namespace

Guid Guid::NewGuid() {
    Bytes bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        Log::Error("Guid: the cryptographic random source failed; using the system random device");
        std::random_device device;
        for (auto& byte : bytes) byte = static_cast<uint8_t>(device());
    }
    // The high half of byte 6 holds the version and the top two bits of byte 8 the variant; the
    // other 122 bits stay random. For example 0xAB becomes 0x4B in byte 6, and 0xFF becomes 0xBF
    // in byte 8.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | VersionFour);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | VariantRfc4122);
    return Guid(bytes);
}

bool Guid::TryParse(std::string_view text, Guid& out) {
    std::string_view value = AsciiText::Trim(text);
    // Brackets count only as a matching pair around 36 characters, so "{...)" and 32 digits in
    // braces are both refused.
    const bool wrapped = value.size() == HyphenatedLength + 2 &&
                         ((value.front() == '{' && value.back() == '}') || (value.front() == '(' && value.back() == ')'));
    if (wrapped) value = value.substr(1, HyphenatedLength);
    // Parsed into a local array, since a failure can come after some bytes are already written and
    // out must then keep its value.
    Bytes bytes{};
    const bool read = value.size() == DigitsLength ? !wrapped && ReadDigits(value, bytes) : ReadHyphenated(value, bytes);
    if (!read) return false;
    out = Guid(bytes);
    return true;
}

std::string Guid::ToString() const {
    std::string text;
    text.reserve(HyphenatedLength);
    for (char digit : Hash::ToHexLower(_bytes)) {
        // The positions are those in the finished text, hyphens included, so the current length
        // tells whether a hyphen is due: after 8 digits one goes in at index 8, and after 4 more
        // the length is 13.
        if (IsHyphenPosition(text.size())) text += '-';
        text += digit;
    }
    return text;
}

std::string Guid::ToString(std::string_view format) const {
    if (format.empty() || format == "D" || format == "d") return ToString();
    if (format == "N" || format == "n") return Hash::ToHexLower(_bytes);
    Log::Error("Guid: invalid format '" + std::string(format) + "'");
    return ToString();
}

}  // namespace Engine
