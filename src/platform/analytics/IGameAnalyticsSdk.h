#pragma once
// What the game calls of the GameAnalytics SDK, with the SDK's enumerations. Its desktop stand-in
// writes each event to its event file and times ads on the run's clock.

#include <cstdint>
#include <string>

namespace Tintora::Core::Platform {

class IGameAnalyticsSdk {
public:
    enum class ProgressionStatus { Start = 1, Complete = 2, Fail = 3 };
    enum class ResourceFlowType { Undefined = 0, Source = 1, Sink = 2 };
    enum class AdAction { Clicked = 1, Show = 2, FailedShow = 3, RewardReceived = 4 };
    enum class AdType { RewardedVideo = 2, Interstitial = 4, Banner = 6 };
    enum class AdError { InternalError = 4 };
    enum class ErrorSeverity { Error = 4, Critical = 5 };

    virtual ~IGameAnalyticsSdk() = default;

    virtual void Initialize() = 0;
    virtual void NewDesignEvent(const std::string& name) = 0;
    virtual void NewDesignEventWithValue(const std::string& name, float value) = 0;
    // progression02 empty: a one-level progression; a score only with hasScore.
    virtual void NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                     const std::string& progression02, bool hasScore, int score) = 0;
    virtual void NewResourceEvent(ResourceFlowType flowType, const std::string& currency, float amount,
                                  const std::string& itemType, const std::string& itemId) = 0;
    virtual void NewAdEvent(AdAction action, AdType type, const std::string& sdkName, const std::string& placement) = 0;
    virtual void NewAdEventWithDuration(AdAction action, AdType type, const std::string& sdkName,
                                        const std::string& placement, int64_t duration) = 0;
    virtual void NewAdEventWithError(AdAction action, AdType type, const std::string& sdkName,
                                     const std::string& placement, AdError error) = 0;
    virtual void NewErrorEvent(ErrorSeverity severity, const std::string& message) = 0;
    virtual void StartTimer(const std::string& key) = 0;
    // The seconds the timer ran, pauses left out; 0 for a timer never started.
    virtual int64_t StopTimer(const std::string& key) = 0;
    virtual void PauseTimer(const std::string& key) = 0;
    virtual void ResumeTimer(const std::string& key) = 0;
    // Impression-level ad revenue of the ads mediation SDK, reported by the SDK itself.
    virtual void SubscribeMaxImpressions() = 0;
};

}  // namespace Tintora::Core::Platform
