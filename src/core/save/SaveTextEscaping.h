#pragma once
// The escaping of every object text stored in the save document. Stored saves depend on it byte
// for byte: the space becomes '+', letters, digits and ( ) * - . _ ~ stay, every other byte of
// the UTF-8 text becomes '%' and two lower-case hexadecimal digits.

#include <string>
#include <string_view>

namespace Tintora::Core {

class SaveTextEscaping final {
public:
    static std::string Escape(std::string_view text);
    // '+' becomes a space and "%hh" the byte hh (either case); a '%' with fewer than two bytes
    // after it stays, a pair that is not hexadecimal gives '?'. Malformed UTF-8 in the result
    // becomes U+FFFD.
    static std::string Unescape(std::string_view text);
};

}  // namespace Tintora::Core
