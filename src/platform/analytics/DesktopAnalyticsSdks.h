/*
 * Three independent classes stand in for the Firebase, ByteBrew and GameAnalytics interfaces. Each
 * owns its own event file, opened under its SdkName, so they share no state and can be made in any
 * order. Calls that would only set up a vendor service have empty bodies, while the event calls
 * are defined out of line. Beyond the file, the Firebase class keeps a collection switch and the
 * GameAnalytics class a set of timers.
 */
#pragma once
// The desktop's analytics SDKs: nothing leaves the machine; each event an SDK would send is a
// line of Analytics/<sdk>.jsonl in the persistent folder.

#include <map>
#include <string>

#include "platform/analytics/AnalyticsEventFile.h"
#include "platform/analytics/IByteBrewSdk.h"
#include "platform/analytics/DesktopFacebookSdk.h"
#include "platform/analytics/IGameAnalyticsSdk.h"
#include "platform/analytics/IFirebaseAnalyticsSdk.h"

namespace Tintora::Core::Platform {

class DesktopFirebaseAnalyticsSdk final : public IFirebaseAnalyticsSdk {
public:
    // Handed to the event file as its name, so changing this text changes which file the events
    // land in.
    static constexpr const char* SdkName = "Firebase";
    DesktopFirebaseAnalyticsSdk() : _events(SdkName) {}

    // There is nothing on the desktop to look for, so a caller that waits for the dependencies can
    // go on at once.
    bool DependenciesAvailable() const override { return true; }
    // Only stores the switch; it starts as false, so collection counts as off until a caller
    // passes true.
    void SetAnalyticsCollectionEnabled(bool enabled) override { _collecting = enabled; }
    void SetCrashlyticsCollectionEnabled(bool) override {}
    void SetSessionTimeoutDuration(int) override {}
    // Parameters is a vector of pairs, so the caller's order and any repeated name reach this
    // call; a value is either text or a double.
    void LogEvent(const std::string& name, const Parameters& parameters) override;

    // How many bytes of event lines the stand-in wrote.
    uintmax_t BytesWritten() const { return _events.BytesWritten(); }

private:
    AnalyticsEventFile _events;
    bool _collecting = false;
};

class DesktopByteBrewSdk final : public IByteBrewSdk {
public:
    static constexpr const char* SdkName = "ByteBrew";
    DesktopByteBrewSdk() : _events(SdkName) {}

    // Changes no state: the event file is already set up by the constructor, so nothing in this
    // object depends on the call.
    void InitializeByteBrew() override {}
    void NewCustomEvent(const std::string& name) override;
    void NewCustomEventWithNumber(const std::string& name, float value) override;
    void NewCustomEventWithText(const std::string& name, const std::string& value) override;
    void NewProgressionEvent(ProgressionType status, const std::string& environment, const std::string& stage) override;
    void NewProgressionEventWithValue(ProgressionType status, const std::string& environment, const std::string& stage,
                                      float value) override;
    void TrackAdEvent(AdType adType, const std::string& adLocation, const std::string& adId,
                      const std::string& adProvider) override;

    // How many bytes of event lines the stand-in wrote.
    uintmax_t BytesWritten() const { return _events.BytesWritten(); }

private:
    AnalyticsEventFile _events;
};

class DesktopGameAnalyticsSdk final : public IGameAnalyticsSdk {
public:
    static constexpr const char* SdkName = "GameAnalytics";
    DesktopGameAnalyticsSdk() : _events(SdkName) {}

    void Initialize() override {}
    void NewDesignEvent(const std::string& name) override;
    void NewDesignEventWithValue(const std::string& name, float value) override;
    // The score needs its own flag because 0 is a valid score and can't mean "none".
    void NewProgressionEvent(ProgressionStatus status, const std::string& progression01, const std::string& progression02,
                             bool hasScore, int score) override;
    void NewResourceEvent(ResourceFlowType flowType, const std::string& currency, float amount,
                          const std::string& itemType, const std::string& itemId) override;
    void NewAdEvent(AdAction action, AdType type, const std::string& sdkName, const std::string& placement) override;
    void NewAdEventWithDuration(AdAction action, AdType type, const std::string& sdkName, const std::string& placement,
                                int64_t duration) override;
    void NewAdEventWithError(AdAction action, AdType type, const std::string& sdkName, const std::string& placement,
                             AdError error) override;
    void NewErrorEvent(ErrorSeverity severity, const std::string& message) override;
    void StartTimer(const std::string& key) override;
    int64_t StopTimer(const std::string& key) override;
    void PauseTimer(const std::string& key) override;
    void ResumeTimer(const std::string& key) override;
    void SubscribeMaxImpressions() override {}

private:
    // The defaults describe a timer that has run for no time and is not paused. Times are held as
    // fractional seconds, while StopTimer hands back a whole number.
    struct Timer {
        double runSeconds = 0.0;
        double since = 0.0;
        bool paused = false;
    };
    // Static, so it depends on no instance: the timers of this class are all measured against the
    // same clock.
    static double NowSeconds();

    AnalyticsEventFile _events;
    // Holds at most one timer per key, so two ads timed at once need different keys.
    std::map<std::string, Timer> _timers;
};

}  // namespace Tintora::Core::Platform
