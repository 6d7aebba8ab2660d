#pragma once
// The desktop stand-in for the Android side of the app. It answers like a device on which the
// player allows everything:
// - PermissionActivity.verifyPermissions(object name, request code, method type, permissions):
//   for "IsGranted" one IsPermissionGranted / IsPermissionDenied message per permission; for
//   "IsRationale" one IsRationaleGranted / IsRationaleDenied per permission (whether to explain
//   before asking); for "Ask" (and, with a warning, any other method type) the per-permission
//   answers followed by OnGranted(request code) when all are granted, else OnDenied(request code).
//   Permissions are granted unless set otherwise; rationales are not needed unless set.
// - a new ActivityLifeCycleCallbacks(object name), once sent "init", receives the notices that
//   SendLifecycleNotice delivers.
// - System.getProperty answers "os.arch", "os.name" and "os.version" from this machine, nothing
//   for other names.
// - GoogleApiAvailability.getInstance().isGooglePlayServicesAvailable(activity) answers 1 (Play
//   services missing) unless set otherwise.
// Messages go to the first active object of that name on the next frame (the Resume phase of the
// current loop), as the Android side's answers arrive on a later frame. Other classes get the
// do-nothing stubs. Tests make their own instance, script it and install it with
// ScopedPlatformBridge.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/AndroidNames.h"
#include "platform/PlatformBridge.h"

namespace Tintora::Core::Platform {

class DesktopPlatformBridge final : public IPlatformBridge {
public:
    static constexpr std::string_view PermissionActivityClass = AndroidNames::PermissionActivityClass;
    static constexpr std::string_view LifecycleListenerClass = AndroidNames::LifecycleListenerClass;
    static constexpr std::string_view SystemClass = AndroidNames::SystemClass;
    static constexpr std::string_view PlayServicesClass = AndroidNames::PlayServicesClass;
    static constexpr int PlayServicesMissingCode = 1;

    DesktopPlatformBridge();

    std::unique_ptr<IPlatformClass> FindClass(std::string_view className) override;
    std::unique_ptr<IPlatformObject> NewObject(std::string_view className, const PlatformArguments& arguments) override;
    std::shared_ptr<IPlatformObject> CurrentActivity() override;

    // ---- Scripting (tests, desktop options) ----
    void SetPermissionGranted(std::string permission, bool granted);
    void SetPermissionsGrantedByDefault(bool granted);
    void SetRationaleNeeded(std::string permission, bool needed);
    // An empty value is still a value; RemoveSystemProperty makes it answer nothing.
    void SetSystemProperty(std::string name, std::string value);
    void RemoveSystemProperty(std::string_view name);
    void SetPlayServicesResultCode(int code);
    // Every later call fails with this error; an empty text makes calls succeed again.
    void FailCalls(std::string error);
    // Sends the notice (e.g. "onActivityPaused") to every listener that was sent "init".
    void SendLifecycleNotice(std::string_view notice);

    struct State;

private:
    std::shared_ptr<State> _state;
};

}  // namespace Tintora::Core::Platform
