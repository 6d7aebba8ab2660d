#pragma once
// The ByteBrew adapter: level, loading and ad events become the SDK's progression and ad events,
// everything else a custom event, with names composed from the key and the event's parameters
// (every character kept).

#include <memory>

#include "analytics/platform/AnalyticsServicePlatform.h"
#include "platform/analytics/IByteBrewSdk.h"

namespace Tintora::Analytics {

class ByteBrewAnalyticsPlatform final : public AnalyticsServicePlatform {
public:
    void UseSdk(std::shared_ptr<Core::Platform::IByteBrewSdk> sdk) { _sdk = std::move(sdk); }

    void TryToInit() override;

protected:
    void TrackEvent(const AnalyticsEvent& currentEvent) override;

private:
    // True when the key is a level or loading event, which it then sends.
    bool TrackProgression(const AnalyticsEvent& event);
    // True when the key is an ad event, which it then sends (or leaves out).
    bool TrackAd(const AnalyticsEvent& event);

    std::shared_ptr<Core::Platform::IByteBrewSdk> _sdk;
};

}  // namespace Tintora::Analytics
