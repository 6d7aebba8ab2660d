#pragma once
// Text helpers.

#include <string>
#include <string_view>

namespace Tintora::Core::Utils {

// The last tail_length characters (UTF-8 code points, never a split one) of the text, or the
// whole text when it is not longer; empty for a negative length.
std::string GetLast(std::string_view source, int tail_length);

}  // namespace Tintora::Core::Utils
