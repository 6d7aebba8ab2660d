/*
 * Computes message digests with OpenSSL's one-shot EVP call and writes them as hex. The public MD5
 * and SHA-256 functions differ only in the algorithm and the input type; DigestHex does the work
 * and the error handling for them.
 */
#include "engine/Hash.h"

#include <openssl/evp.h>

#include "engine/Log.h"

namespace Engine::Hash {
namespace {

std::string DigestHex(const EVP_MD* algorithm, const char* name, const void* data, size_t size) {
    // Large enough for any EVP digest; length receives the bytes really written, 16 for MD5 and 32
    // for SHA-256, which give 32 and 64 hex digits.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (algorithm == nullptr || EVP_Digest(data, size, digest, &length, algorithm, nullptr) != 1) {
        Log::Error(std::string("Hash: ") + name + " failed");
        return {};
    }
    return ToHexLower(std::span<const uint8_t>(digest, length));
}

}  // namespace

std::string ToHexLower(std::span<const uint8_t> bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (uint8_t byte : bytes) {
        // High half first, so the text reads in byte order: 0xAF gives "a" and then "f".
        text += Digits[byte >> 4];
        text += Digits[byte & 0x0F];
    }
    return text;
}

std::string Md5Hex(std::string_view text) { return DigestHex(EVP_md5(), "MD5", text.data(), text.size()); }
std::string Md5Hex(std::span<const uint8_t> bytes) { return DigestHex(EVP_md5(), "MD5", bytes.data(), bytes.size()); }

std::string Sha256Hex(std::string_view text) {
    return DigestHex(EVP_sha256(), "SHA-256", text.data(), text.size());
}

std::string Sha256Hex(std::span<const uint8_t> bytes) {
    return DigestHex(EVP_sha256(), "SHA-256", bytes.data(), bytes.size());
}

}  // namespace Engine::Hash
