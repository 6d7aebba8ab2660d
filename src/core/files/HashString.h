#pragma once
// Names of cache files: the MD5 digest of a text's ASCII bytes as 32 lower-case hex digits.
// Each character outside ASCII (one UTF-8 sequence) counts as the byte of '?', so the name is
// the same on every device whatever the text's encoding quirks.

#include <cstddef>
#include <string>
#include <string_view>

namespace Tintora::Core::Files {

class HashString final {
public:
    static constexpr size_t HashLength = 32;

    static std::string Hash(std::string_view text);
    // The text as ASCII bytes: each non-ASCII character (one UTF-8 sequence, or one malformed
    // piece as engine/text/Utf8.h reads it) becomes one '?'.
    static std::string ToAsciiBytes(std::string_view text);
    // Whether the text has the form of a Hash result (32 lower-case hex digits).
    static bool IsHash(std::string_view text);
};

}  // namespace Tintora::Core::Files
