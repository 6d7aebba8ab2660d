#pragma once
// Asks the Android permission activity for runtime permissions. The activity answers with
// messages to this component's object (by name), each with one text argument; every answer is
// logged and, when a callback is set, passed on as (kind of answer, permission, result):
//   IsPermissionGranted / IsPermissionDenied (permission) -> ("IsPermission", permission, true / false)
//   IsRationaleGranted / IsRationaleDenied (permission)   -> ("IsRationale", permission, true / false)
//   OnGranted / OnDenied (request code)                    -> ("OnGranted" / "OnDenied", "", true / false)
// The callback is the one of the latest request: a second request before the first is
// answered takes the answers of both.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "platform/AndroidNames.h"
#include "platform/PermissionMessages.h"
#include "platform/PlatformBridge.h"

namespace Tintora::Core::Platform {

class PermissionProvider : public Engine::Component {
public:
    static constexpr std::string_view IS_RATIONALE = PermissionMessages::IS_RATIONALE;
    static constexpr std::string_view IS_GRANTED = PermissionMessages::IS_GRANTED;
    static constexpr std::string_view IS_PERMISSION = PermissionMessages::IS_PERMISSION;
    static constexpr std::string_view ASK = PermissionMessages::ASK;
    static constexpr std::string_view ON_GRANTED = PermissionMessages::ON_GRANTED;
    static constexpr std::string_view ON_DENIED = PermissionMessages::ON_DENIED;
    static constexpr std::string_view PermissionActivityClass = AndroidNames::PermissionActivityClass;

    using PermissionCallback = std::function<void(const std::string& kind, const std::string& permission, bool result)>;

    // Subscribed by VerifyStorage / VerifyCamera; nothing here raises it.
    static Engine::EventSource<bool>& OnReceiveStoragePermission();

    void Awake() override;

    // Logs the request, makes `action` the callback (replacing any earlier one) and asks the
    // activity with (this object's name, requestCode, methodType, permissions). A failed call
    // is logged as an error.
    void RequestPermissions(int32_t requestCode, std::string methodType, PermissionCallback action,
                            std::vector<std::string> permissions);
    Engine::SubscriptionId VerifyStorage(std::function<void(bool)> action);
    Engine::SubscriptionId VerifyCamera(std::function<void(bool)> action);

    // ---- The activity's answers ----
    void IsPermissionGranted(std::string permission);
    void IsPermissionDenied(std::string permission);
    void IsRationaleGranted(std::string permission);
    void IsRationaleDenied(std::string permission);
    void OnGranted(std::string requestCode);
    void OnDenied(std::string requestCode);

private:
    // The activity's class, found on first use and kept.
    IPlatformClass& Request();
    static void RaiseOnReceivePermission(std::string_view kind, const std::string& permission, bool result);

    std::unique_ptr<IPlatformClass> _request;
};

}  // namespace Tintora::Core::Platform
