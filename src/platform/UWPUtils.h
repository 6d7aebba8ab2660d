#pragma once
// Sharing on the Windows store platform; this build has none, so it does nothing.

#include <string_view>

namespace Tintora::Core::Platform::UWPUtils {

inline void Share(std::string_view /*shareText*/, std::string_view /*imagePath*/, std::string_view /*url*/,
                  std::string_view /*subject*/) {}

}  // namespace Tintora::Core::Platform::UWPUtils
