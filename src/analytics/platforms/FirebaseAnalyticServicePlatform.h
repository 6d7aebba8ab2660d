#pragma once
// The Firebase adapter: it waits for the SDK's dependencies, turns collection on, logs the app's
// opening and the login, and sends every event under its own key with its parameters as text;
// ad revenue becomes the SDK's ad-impression event.

#include <memory>

#include "analytics/platform/AnalyticsServicePlatform.h"
#include "core/contracts/IAnalyticsManager.h"
#include "platform/analytics/IFirebaseAnalyticsSdk.h"

namespace Tintora::Analytics {

class FirebaseAnalyticServicePlatform final : public AnalyticsServicePlatform {
public:
    static constexpr const char* AdPlatformName = "AppLovin";

    void UseSdk(std::shared_ptr<Core::Platform::IFirebaseAnalyticsSdk> sdk) { _sdk = std::move(sdk); }

    void TryToInit() override;
    void OnApplicationPause(bool paused) override;

    // The analytics session's time-out.
    int _sessionTimeoutDurationMS = 180000;

protected:
    void TrackEvent(const AnalyticsEvent& currentEvent) override;

private:
    Engine::Routine StartWhenDependenciesAreAvailable();
    void LogDebug(const std::string& message) const;

    std::shared_ptr<Core::Platform::IFirebaseAnalyticsSdk> _sdk;
    IAnalyticsManager* _analyticsManager = nullptr;
};

}  // namespace Tintora::Analytics
