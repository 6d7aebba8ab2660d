#pragma once
// The device's processor architecture, from the Android runtime's system property "os.arch".

#include <string>
#include <string_view>

#include "platform/AndroidNames.h"

namespace Tintora::Core::Platform::AndroidUtils {

inline constexpr std::string_view SystemClassName = AndroidNames::SystemClass;
inline constexpr const char* ArchitectureProperty = "os.arch";

// The property's text; empty, with an error logged, when the call fails, and empty when the
// property is not set. The class handle is released in every case.
std::string GetArchitecture();
// Whether the architecture text contains "64".
bool IsArch64();

}  // namespace Tintora::Core::Platform::AndroidUtils
