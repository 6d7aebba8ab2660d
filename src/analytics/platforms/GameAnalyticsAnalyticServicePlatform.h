#pragma once
// The GameAnalytics adapter: common events become the SDK's progression, design, resource and ad
// events, rewarded and interstitial ads are timed (pauses left out), and every error or exception
// the game logs becomes an error event. A game-specific mapper on the same object sees each event
// first and may handle it alone.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "analytics/platform/AnalyticsServicePlatform.h"
#include "core/contracts/IAnalyticsManager.h"
#include "engine/Log.h"
#include "platform/analytics/IGameAnalyticsSdk.h"

namespace Tintora::Analytics {

// A mapper of a game's own events.
class GameAnalyticsCustomTrackEventBase : public Engine::Component {
public:
    // False when it handled the event alone; true when the platform goes on with its own mapping.
    virtual bool SendEventIfItCustom(const AnalyticsEvent& analyticsEvent, Core::Platform::IGameAnalyticsSdk& sdk) = 0;
};

class GameAnalyticsAnalyticServicePlatform final : public AnalyticsServicePlatform {
public:
    void UseSdk(std::shared_ptr<Core::Platform::IGameAnalyticsSdk> sdk) { _sdk = std::move(sdk); }

    void TryToInit() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    const std::string& CurrentRewardedVideoPlacement() const { return currentRewardedVideoPlacement; }

protected:
    void TrackEvent(const AnalyticsEvent& currentEvent) override;

private:
    // Collects the game's error lines, from any thread, for the next frame to send.
    class ErrorLines final : public Engine::ILogSink {
    public:
        void Write(const Engine::LogRecord& record) override;
        std::vector<Engine::LogRecord> Take();
        bool empty();

    private:
        std::mutex _mutex;
        std::vector<Engine::LogRecord> _pending;
    };

    bool TrackAdEvent(const AnalyticsEvent& event);
    bool TrackProgressionEvent(const AnalyticsEvent& event);
    void SendErrorLines();
    void LogDebug(const std::string& message) const;

    std::shared_ptr<Core::Platform::IGameAnalyticsSdk> _sdk;
    std::shared_ptr<ErrorLines> _errorLines;
    GameAnalyticsCustomTrackEventBase* _mapper = nullptr;
    IAnalyticsManager* _analyticsManager = nullptr;
    std::string currentRewardedVideoPlacement;
};

}  // namespace Tintora::Analytics
