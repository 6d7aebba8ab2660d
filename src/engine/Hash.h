#pragma once
// Message digests as lower-case hex, through OpenSSL's EVP interface: MD5 (content and cache
// checks, not security) and SHA-256. A digest that OpenSSL refuses logs
// "Hash: <name> failed" and returns an empty text.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Engine::Hash {

std::string Md5Hex(std::string_view text);
std::string Md5Hex(std::span<const uint8_t> bytes);
std::string Sha256Hex(std::string_view text);
std::string Sha256Hex(std::span<const uint8_t> bytes);

// "0aff..." for the bytes {0x0A, 0xFF, ...}.
std::string ToHexLower(std::span<const uint8_t> bytes);

}  // namespace Engine::Hash
