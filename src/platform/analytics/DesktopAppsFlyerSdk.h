#pragma once
// The desktop's attribution SDK: nothing leaves the machine; each event it would send is a line
// of Analytics/AppsFlyer.jsonl in the persistent folder. Once stopped it writes nothing more.

#include <optional>

#include "platform/analytics/AnalyticsEventFile.h"
#include "platform/analytics/IAppsFlyerSdk.h"

namespace Tintora::Core::Platform {

class DesktopAppsFlyerSdk final : public IAppsFlyerSdk {
public:
    static constexpr const char* SdkName = "AppsFlyer";

    DesktopAppsFlyerSdk() : _events(SdkName) {}

    void SetIsDebug(bool) override {}
    void SetCustomerUserId(const std::string& userId) override { _customerUserId = userId; }
    void InitSdk(const std::string&, const std::string&) override {}
    void StartSdk() override { _started = true; }
    void SendEvent(const std::string& name, const Values& values) override;
    void Log(const std::string& method, const std::string& text) override;
    // One line "consent_data" with the three flags.
    void SetConsentData(const AppsFlyerConsent& consent) override;
    void StopSDK(bool isSdkStopped) override { _stopped = isSdkStopped; }
    bool IsStopped() const { return _stopped; }
    // One line "uninstall_token" with the token (the file stands for what the SDK sends); none
    // for a player under GDPR without consent for data usage, whose data the SDK does not send.
    void UpdateServerUninstallToken(const std::string& token) override;
    void StartAdRevenue() override { _adRevenueStarted = true; }
    void SetAdRevenueIsDebug(bool) override {}
    // One line "ad_revenue" with the revenue as invariant text; a revenue that is no finite
    // number is refused with a warning.
    void LogAdRevenue(const std::string& networkName, const std::string& mediationNetwork, double revenue,
                      const std::string& currency, const Values& additional) override;

    static constexpr const char* AdRevenueEvent = "ad_revenue";
    static constexpr const char* ConsentDataEvent = "consent_data";
    static constexpr const char* UninstallTokenEvent = "uninstall_token";

    // How many bytes of event lines the stand-in wrote.
    uintmax_t BytesWritten() const { return _events.BytesWritten(); }

private:
    AnalyticsEventFile _events;
    std::string _customerUserId;
    std::optional<AppsFlyerConsent> _consent;
    bool _started = false;
    bool _adRevenueStarted = false;
    bool _stopped = false;
};

}  // namespace Tintora::Core::Platform
