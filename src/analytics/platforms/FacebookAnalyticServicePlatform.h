#pragma once
// The Facebook adapter: it shares the SDK's start-up with the Facebook login, logs the install
// (once per device) and the activation, sends every event under its own key with its amount as
// the value to sum, and adds the SDK's standard events for the tutorial, levels and achievements.

#include <memory>
#include <optional>

#include "analytics/platform/AnalyticsServicePlatform.h"
#include "core/contracts/IAnalyticsManager.h"
#include "engine/EventSource.h"
#include "platform/analytics/IFacebookSdk.h"

namespace Tintora::Analytics {

class FacebookAnalyticServicePlatform final : public AnalyticsServicePlatform {
public:
    static constexpr const char* APP_INSTALL = "fb_mobile_first_app_launch";
    static constexpr const char* APP_LAUNCH = "fb_mobile_activate_app";

    void UseSdk(std::shared_ptr<Core::Platform::IFacebookSdk> sdk) { _sdk = std::move(sdk); }

    void TryToInit() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    bool TrackAppLaunch = true;
    bool TrackInstall = true;

protected:
    void TrackEvent(const AnalyticsEvent& currentEvent) override;

private:
    void Inited();
    void Resume();
    void StartSdkIfNobodyDid();
    void LogDebug(const std::string& message) const;
    Core::Platform::IFacebookSdk& Sdk();

    std::shared_ptr<Core::Platform::IFacebookSdk> _sdk;
    IAnalyticsManager* _analyticsManager = nullptr;
    std::optional<Engine::SubscriptionId> _initSubscription;
    std::optional<Engine::SubscriptionId> _resumeSubscription;
};

}  // namespace Tintora::Analytics
