#pragma once
// The Android classes and methods the game calls through the platform bridge, named once for
// the callers and for the desktop stand-in that answers them. The words of the permission
// conversation are in PermissionMessages.h.

#include <string_view>

namespace Tintora::Core::Platform::AndroidNames {

inline constexpr std::string_view PermissionActivityClass = "com.tintora.permissionprovider.PermissionActivity";
inline constexpr std::string_view LifecycleListenerClass = "com.tintora.permissionprovider.ActivityLifeCycleCallbacks";
inline constexpr std::string_view SystemClass = "java.lang.System";
inline constexpr std::string_view PlayServicesClass = "com.google.android.gms.common.GoogleApiAvailability";

// Starts a lifecycle listener.
inline constexpr std::string_view InitMethod = "init";
// System.getProperty(name).
inline constexpr std::string_view GetPropertyMethod = "getProperty";
// GoogleApiAvailability.getInstance(), then isGooglePlayServicesAvailable(activity) on it.
inline constexpr std::string_view GetInstanceMethod = "getInstance";
inline constexpr std::string_view PlayServicesAvailableMethod = "isGooglePlayServicesAvailable";

}  // namespace Tintora::Core::Platform::AndroidNames
