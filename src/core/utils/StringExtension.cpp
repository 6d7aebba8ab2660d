/*
 * Cuts the end off a UTF-8 text by stepping backwards over whole characters.
 */
#include "core/utils/StringExtension.h"

namespace Tintora::Core::Utils {
namespace {

constexpr bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

}  // namespace

std::string GetLast(std::string_view source, int tail_length) {
    if (tail_length <= 0) return {};
    size_t start = source.size();
    for (int taken = 0; taken < tail_length && start > 0; ++taken) {
        // For "aé" and length 1, start goes from 3 to 2, then past the continuation byte to 1.
        --start;
        while (start > 0 && IsContinuationByte(source[start])) --start;
    }
    return std::string(source.substr(start));
}

}  // namespace Tintora::Core::Utils
