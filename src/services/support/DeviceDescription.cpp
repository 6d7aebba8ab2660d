/*
 * Gathers the description afresh on every call, from the platform's device identity, the current
 * loop's screen and the app version; nothing is kept between calls.
 */
#include "services/support/DeviceDescription.h"

#include "analytics/events/DeviceFacts.h"
#include "engine/LoopServices.h"
#include "engine/render/RenderService.h"
#include "platform/AppVersion.h"
#include "platform/DeviceIdentity.h"

namespace Tintora::Support {
namespace {

TintoraDL::DeviceFacts CurrentDeviceFacts() {
    if (Engine::Loop* loop = Engine::Loop::Current()) return TintoraDL::DeviceFacts::FromScreen(loop->Render().GetScreen());
    return TintoraDL::DeviceFacts::FromScreen(Engine::Screen(0, 0));
}

}  // namespace

DeviceDescription DeviceDescription::Current() {
    const Core::Platform::IDeviceIdentity& device = Core::Platform::CurrentDeviceIdentity();
    TintoraDL::DeviceFacts facts = CurrentDeviceFacts();
    // The values follow the order in which the header declares the fields; all five are strings,
    // so a swapped pair would still compile.
    return {device.ProductName(), std::move(facts.model), std::move(facts.operatingSystem),
            Core::Platform::CurrentAppVersion(), device.DeviceUniqueIdentifier()};
}

}  // namespace Tintora::Support
