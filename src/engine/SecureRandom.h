#pragma once
// Bytes from the cryptographic random source (OpenSSL), for salts and secrets. When the source
// fails, the error "SecureRandom: the cryptographic random source failed" is logged and the
// bytes come from the system random device instead, so the caller always gets unpredictable bytes.

#include <cstdint>
#include <span>

namespace Engine::SecureRandom {

void Fill(std::span<uint8_t> bytes);

}  // namespace Engine::SecureRandom
