#include "platform/GooglePlayServicesState.h"

#include <memory>
#include <string>

#include "engine/Log.h"
#include "platform/AndroidNames.h"
#include "platform/PlatformBridge.h"

namespace Tintora::Core::Platform {
namespace {

constexpr int InvalidCode = 9;
constexpr int UpdatingCode = 18;

using State = GooglePlayServicesState::PlayServicesState;

State Failed(const std::string& error) {
    Engine::Log::Error("GooglePlayServicesState: " + error);
    return State::Null;
}

}  // namespace

State GooglePlayServicesState::FromResultCode(int resultCode) {
    switch (resultCode) {
        case 0: return State::Available;
        case 1: return State::Service_missing;
        case 2: return State::UpdateRequired;
        case 3: return State::ServiceDisabled;
        case InvalidCode: return State::Invalid;
        case UpdatingCode: return State::Updating;
        default: return State::Null;
    }
}

State GooglePlayServicesState::GetPlayServicesState() {
    IPlatformBridge& bridge = CurrentPlatformBridge();
    const std::unique_ptr<IPlatformClass> availabilityClass = bridge.FindClass(AndroidNames::PlayServicesClass);
    const PlatformReply instance = availabilityClass->CallStatic(AndroidNames::GetInstanceMethod, {});
    if (!instance.Succeeded()) return Failed(instance.error);
    const auto* availability = std::get_if<std::shared_ptr<IPlatformObject>>(&instance.value);
    if (!availability || !*availability) return Failed("getInstance gave no object");
    const PlatformReply code =
        (*availability)->Call(AndroidNames::PlayServicesAvailableMethod, {bridge.CurrentActivity()});
    if (!code.Succeeded()) return Failed(code.error);
    const auto* resultCode = std::get_if<int>(&code.value);
    if (!resultCode) return Failed("isGooglePlayServicesAvailable gave no result code");
    return FromResultCode(*resultCode);
}

bool GooglePlayServicesState::IsAvaliable() { return GetPlayServicesState() == State::Available; }

}  // namespace Tintora::Core::Platform
