#include "platform/analytics/DesktopAppsFlyerSdk.h"

#include "engine/Log.h"

namespace Tintora::Core::Platform {

void DesktopAppsFlyerSdk::SendEvent(const std::string& name, const Values& values) {
    // The SDK sends nothing before it is started; neither does its stand-in.
    if (!_started) {
        Engine::Log::Warning("DesktopAppsFlyerSdk: " + name + " sent before the SDK was started; dropped");
        return;
    }
    _events.Write(name, values);
}

void DesktopAppsFlyerSdk::Log(const std::string& method, const std::string& text) {
    Engine::Log::Info("AFLog " + method + ": " + text);
}

}  // namespace Tintora::Core::Platform
