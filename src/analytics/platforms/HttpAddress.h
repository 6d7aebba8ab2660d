#pragma once
// Whether a configured base address can be sent to: it starts with "http://" or "https://"
// (letter case ignored) and names something after the scheme.

#include <string_view>

namespace Tintora::Analytics {

bool IsHttpAddress(std::string_view address);

}  // namespace Tintora::Analytics
