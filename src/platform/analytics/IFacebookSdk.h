#pragma once
// What the game calls of the Facebook SDK's start-up and app events. Its desktop stand-in starts
// at once and writes the app events it would log to its event file.

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Tintora::Core::Platform {

class IFacebookSdk {
public:
    using Parameters = std::map<std::string, std::string>;
    virtual ~IFacebookSdk() = default;

    virtual bool IsInitialized() const = 0;
    // Starts the SDK; onInitComplete runs on the main thread once it is up.
    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const Parameters& parameters) = 0;
    // Whether the SDK logs the install and activation app events by itself.
    virtual bool AutoLogAppEventsEnabled() const = 0;
};

}  // namespace Tintora::Core::Platform
