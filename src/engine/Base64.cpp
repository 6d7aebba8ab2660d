/*
 * Sizes each buffer up front, lets OpenSSL's block functions convert, then trims the result.
 * Decode checks length, padding and alphabet before OpenSSL sees the text.
 */
#include "engine/Base64.h"

#include <openssl/evp.h>

namespace Engine::Base64 {
namespace {

constexpr size_t GroupChars = 4;
constexpr size_t GroupBytes = 3;

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

size_t PaddingOf(std::string_view text) {
    size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    return padding;
}

}  // namespace

std::string Encode(std::span<const uint8_t> bytes) {
    // Four bytes round up to 2 groups, so 8 characters; the extra one holds the NUL that
    // EVP_EncodeBlock appends, and the resize below drops it.
    std::string text((bytes.size() + GroupBytes - 1) / GroupBytes * GroupChars + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(written > 0 ? static_cast<size_t>(written) : 0);
    return text;
}

std::optional<std::vector<uint8_t>> Decode(std::string_view text) {
    if (text.size() % GroupChars != 0) return std::nullopt;
    const size_t padding = PaddingOf(text);
    for (const char c : text.substr(0, text.size() - padding)) {
        if (!IsAlphabet(c)) return std::nullopt;
    }
    std::vector<uint8_t> bytes(text.size() / GroupChars * GroupBytes);
    const int written = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (written < 0 || static_cast<size_t>(written) != bytes.size()) return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes: "TQ==" yields 3, and removing 2 leaves the
    // single real byte.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace Engine::Base64
