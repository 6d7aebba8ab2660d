#pragma once
// What the game calls of the Firebase analytics and crash-report SDKs, with the SDK's own event
// and parameter names. Its desktop stand-in writes the events it would log to its event file.

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Tintora::Core::Platform {

class IFirebaseAnalyticsSdk {
public:
    using ParameterValue = std::variant<std::string, double>;
    using Parameters = std::vector<std::pair<std::string, ParameterValue>>;

    static constexpr const char* EventAppOpen = "app_open";
    static constexpr const char* EventLogin = "login";
    static constexpr const char* EventAdImpression = "ad_impression";
    static constexpr const char* ParameterValueName = "value";
    static constexpr const char* ParameterAdPlatform = "ad_platform";
    static constexpr const char* ParameterAdSource = "ad_source";
    static constexpr const char* ParameterAdUnitName = "ad_unit_name";
    static constexpr const char* ParameterAdFormat = "ad_format";
    static constexpr const char* ParameterCurrency = "currency";

    virtual ~IFirebaseAnalyticsSdk() = default;

    // Whether the SDK's dependencies on the device are there and usable.
    virtual bool DependenciesAvailable() const = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetCrashlyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetSessionTimeoutDuration(int milliseconds) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace Tintora::Core::Platform
