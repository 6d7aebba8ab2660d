/*
 * Fills the caller's span in place: an empty one returns before OpenSSL is asked, and after a
 * failed draw every byte is written anew.
 */
#include "engine/SecureRandom.h"

#include <openssl/rand.h>

#include <random>

#include "engine/Log.h"

namespace Engine::SecureRandom {

void Fill(std::span<uint8_t> bytes) {
    if (bytes.empty() || RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) == 1) return;
    Log::Error("SecureRandom: the cryptographic random source failed");
    std::random_device device;
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(device());
}

}  // namespace Engine::SecureRandom
