#pragma once
// What the game calls of the attribution SDK. Its desktop stand-in writes what it would send to
// the SDK's event file; tests record the calls.

#include <map>
#include <string>

namespace Tintora::Core::Platform {

// The consent record of the SDK's consent-data call.
struct AppsFlyerConsent {
    bool isUserSubjectToGDPR = false;
    bool hasConsentForDataUsage = false;
    bool hasConsentForAdsPersonalization = false;
};

class IAppsFlyerSdk {
public:
    using Values = std::map<std::string, std::string>;
    virtual ~IAppsFlyerSdk() = default;

    virtual void SetIsDebug(bool debug) = 0;
    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void InitSdk(const std::string& devKey, const std::string& appId) = 0;
    virtual void StartSdk() = 0;
    virtual void SendEvent(const std::string& name, const Values& values) = 0;
    // The SDK's own log of a callback it received.
    virtual void Log(const std::string& method, const std::string& text) = 0;
    // The player's consent as the SDK is to respect it from now on.
    virtual void SetConsentData(const AppsFlyerConsent& consent) = 0;
    // true: the SDK sends nothing more (until it is told false).
    virtual void StopSDK(bool isSdkStopped) = 0;
    // The push registration token, by which the SDK tells an uninstall.
    virtual void UpdateServerUninstallToken(const std::string& token) = 0;

    // The ad-revenue connector, a module of its own beside the SDK (a build may leave it out,
    // so its calls do nothing unless an SDK carries it).
    virtual void StartAdRevenue() {}
    virtual void SetAdRevenueIsDebug(bool /*debug*/) {}
    // One paid impression: its network, the mediation that served it, the revenue in the currency.
    virtual void LogAdRevenue(const std::string& /*networkName*/, const std::string& /*mediationNetwork*/,
                              double /*revenue*/, const std::string& /*currency*/, const Values& /*additional*/) {}
};

}  // namespace Tintora::Core::Platform
