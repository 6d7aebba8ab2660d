#include "platform/PermissionProvider.h"

#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/SceneObject.h"
#include "engine/text/NumberText.h"

namespace Tintora::Core::Platform {
namespace {

struct PermissionRunState {
    PermissionProvider::PermissionCallback onReceivePermission;
    Engine::EventSource<bool> onReceiveStoragePermission;
};

PermissionRunState& RunState() { return Engine::RunContext::Current().State<PermissionRunState>(); }

}  // namespace

Engine::EventSource<bool>& PermissionProvider::OnReceiveStoragePermission() {
    return RunState().onReceiveStoragePermission;
}


void PermissionProvider::Awake() {
    RegisterMessage(std::string(PermissionMessages::PermissionGranted), &PermissionProvider::IsPermissionGranted);
    RegisterMessage(std::string(PermissionMessages::PermissionDenied), &PermissionProvider::IsPermissionDenied);
    RegisterMessage(std::string(PermissionMessages::RationaleGranted), &PermissionProvider::IsRationaleGranted);
    RegisterMessage(std::string(PermissionMessages::RationaleDenied), &PermissionProvider::IsRationaleDenied);
    RegisterMessage(std::string(ON_GRANTED), &PermissionProvider::OnGranted);
    RegisterMessage(std::string(ON_DENIED), &PermissionProvider::OnDenied);
}

IPlatformClass& PermissionProvider::Request() {
    if (!_request) _request = CurrentPlatformBridge().FindClass(PermissionActivityClass);
    return *_request;
}

void PermissionProvider::RequestPermissions(int32_t requestCode, std::string methodType, PermissionCallback action,
                                            std::vector<std::string> permissions) {
    std::string line = "[PermissionProvider] Requesting permissions: " + Engine::NumberText::FromInt64(requestCode);
    for (const std::string& permission : permissions) line += permission;
    Engine::Log::Info(line, this);
    RunState().onReceivePermission = std::move(action);
    const PlatformReply reply = Request().CallStatic(
        PermissionMessages::VerifyPermissionsMethod,
        {GameObject().Name(), static_cast<int>(requestCode), std::move(methodType), std::move(permissions)});
    if (!reply.Succeeded()) Engine::Log::Error("[PermissionProvider] verifyPermissions failed: " + reply.error, this);
}

Engine::SubscriptionId PermissionProvider::VerifyStorage(std::function<void(bool)> action) {
    Engine::Log::Info("[PermissionProvider] VerifyStorage", this);
    return RunState().onReceiveStoragePermission.Subscribe(std::move(action));
}

Engine::SubscriptionId PermissionProvider::VerifyCamera(std::function<void(bool)> action) {
    return VerifyStorage(std::move(action));
}

void PermissionProvider::RaiseOnReceivePermission(std::string_view kind, const std::string& permission, bool result) {
    // A copy: the callback may make a new request, which replaces it.
    const PermissionCallback callback = RunState().onReceivePermission;
    if (callback) callback(std::string(kind), permission, result);
}

void PermissionProvider::IsPermissionGranted(std::string permission) {
    Engine::Log::Info("granted: " + permission, this);
    RaiseOnReceivePermission(IS_PERMISSION, permission, true);
}

void PermissionProvider::IsPermissionDenied(std::string permission) {
    Engine::Log::Info("Denied: " + permission, this);
    RaiseOnReceivePermission(IS_PERMISSION, permission, false);
}

void PermissionProvider::IsRationaleGranted(std::string permission) {
    Engine::Log::Info(" IsRationaleGranted: " + permission, this);
    RaiseOnReceivePermission(IS_RATIONALE, permission, true);
}

void PermissionProvider::IsRationaleDenied(std::string permission) {
    Engine::Log::Info("IsRationaleDenied: " + permission, this);
    RaiseOnReceivePermission(IS_RATIONALE, permission, false);
}

void PermissionProvider::OnGranted(std::string requestCode) {
    Engine::Log::Info("OnGranted: " + requestCode, this);
    RaiseOnReceivePermission(ON_GRANTED, {}, true);
}

void PermissionProvider::OnDenied(std::string requestCode) {
    Engine::Log::Info("OnDenied: " + requestCode, this);
    RaiseOnReceivePermission(ON_DENIED, {}, false);
}

}  // namespace Tintora::Core::Platform
