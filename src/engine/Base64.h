#pragma once
// Standard Base64 (RFC 4648, "+" and "/", "=" padding) through OpenSSL. Decode refuses text that
// is not whole Base64 (a length that is not a multiple of 4, a character outside the alphabet,
// padding in the middle) and answers nothing.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Base64 {

std::string Encode(std::span<const uint8_t> bytes);
std::optional<std::vector<uint8_t>> Decode(std::string_view text);

}  // namespace Engine::Base64
