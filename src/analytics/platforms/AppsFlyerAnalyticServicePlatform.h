#pragma once
// The attribution service's adapter: it starts the SDK under the player's id, sends four common
// events as the service's standard events and every other one under its own key (ad revenue
// excepted, which reaches the service through the ads' own revenue reports), and logs the SDK's
// attribution callbacks.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analytics/platform/AnalyticsServicePlatform.h"
#include "core/contracts/AdRevenueEvents.h"
#include "core/contracts/IAnalyticsManager.h"
#include "platform/analytics/IAppsFlyerSdk.h"

namespace Tintora::Analytics {

class AppsFlyerAnalyticServicePlatform final : public AnalyticsServicePlatform {
public:
    static constexpr const char* QuantityKey = "af_quantity";
    static constexpr double UserInfoRetrySeconds = 1.0;
    static constexpr double AdRevenueConnectorDelaySeconds = 1.0;
    // How paid impressions reach the attribution service: served by this mediation, in dollars.
    static constexpr const char* MediationNetwork = "applovin_max";
    static constexpr const char* RevenueCurrency = "USD";

    // The SDK the adapter talks to; the run's (RunAppsFlyerSdk) when none is given before TryToInit.
    void UseSdk(std::shared_ptr<Core::Platform::IAppsFlyerSdk> sdk) { _sdk = std::move(sdk); }

    void TryToInit() override;
    void OnDestroy() override;
    virtual void setCustomerUserID(const std::string& userID);

    // The SDK's callbacks: logged, nothing else changes.
    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);
    void onDeepLinking(const std::string& response);

    // Template settings. The developer key is never written to a log.
    std::string AppsflyerDevKey;
    std::string IosAppNumberID;
    std::string UwpAppID;
    std::string AppIdentifier;

protected:
    void TrackEvent(const AnalyticsEvent& currentEvent) override;

private:
    bool ValidateSettings() const;
    void StartSdk();
    Engine::Routine RetryInitAfterASecond();
    // The ad-revenue connector starts a second after the SDK and passes on every paid rewarded,
    // interstitial and banner impression until the adapter goes.
    Engine::Routine StartAdRevenueConnectorAfterASecond();
    void StartAdRevenueConnector();
    void OnAdRevenuePaidEvent(const Ads::AdRevenuePaid& paid);
    void LogDebug(const std::string& message, bool force) const;

    std::shared_ptr<Core::Platform::IAppsFlyerSdk> _sdk;
    IAnalyticsManager* _analyticsManager = nullptr;
    std::vector<std::pair<Ads::AdRevenueFormat, Engine::SubscriptionId>> _revenueSubscriptions;
};

}  // namespace Tintora::Analytics
