#pragma once
// Reading text files written by other tools: the byte-order mark names the encoding (UTF-8,
// UTF-16 or UTF-32, little or big endian); without one the bytes are UTF-8.

#include <cstdint>
#include <span>
#include <string>

namespace Tintora::Core::Files::TextEncodings {

// The text as UTF-8, without its byte-order mark. Malformed UTF-16 / UTF-32 units and a cut-off
// last unit become U+FFFD.
std::string DecodeByByteOrderMark(std::span<const uint8_t> bytes);

}  // namespace Tintora::Core::Files::TextEncodings
