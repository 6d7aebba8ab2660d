#pragma once
// The words of the permission conversation between PermissionProvider and the Android
// permission activity: the kinds of answer (also the method types of a request) and the
// messages the activity sends back to the requesting object.

#include <string_view>

namespace Tintora::Core::Platform::PermissionMessages {

inline constexpr std::string_view IS_RATIONALE = "IsRationale";
inline constexpr std::string_view IS_GRANTED = "IsGranted";
inline constexpr std::string_view IS_PERMISSION = "IsPermission";
inline constexpr std::string_view ASK = "Ask";
inline constexpr std::string_view ON_GRANTED = "OnGranted";
inline constexpr std::string_view ON_DENIED = "OnDenied";

inline constexpr std::string_view VerifyPermissionsMethod = "verifyPermissions";
inline constexpr std::string_view PermissionGranted = "IsPermissionGranted";
inline constexpr std::string_view PermissionDenied = "IsPermissionDenied";
inline constexpr std::string_view RationaleGranted = "IsRationaleGranted";
inline constexpr std::string_view RationaleDenied = "IsRationaleDenied";

}  // namespace Tintora::Core::Platform::PermissionMessages
