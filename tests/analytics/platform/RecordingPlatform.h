#pragma once
// A platform adapter for tests: it records each event it is handed, and its SDK is ready when
// the test says so (or at once, with initAtOnce).

#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/platform/AnalyticsServicePlatform.h"

namespace AnalyticsTests {

class RecordingPlatform final : public Tintora::Analytics::AnalyticsServicePlatform {
public:
    void TryToInit() override {
        ++initCalls;
        if (initAtOnce) InitComplete();
    }
    bool CanTesterBeTracked() const override { return tracksTesters; }

    bool initAtOnce = true;
    bool tracksTesters = false;
    int initCalls = 0;
    // An event with this key makes TrackEvent throw, as a failing SDK call would.
    std::string throwOnKey;
    std::vector<Tintora::Analytics::AnalyticsEvent> tracked;

protected:
    void TrackEvent(const Tintora::Analytics::AnalyticsEvent& currentEvent) override {
        if (currentEvent.EventKey == throwOnKey) throw std::runtime_error("the SDK refused it");
        tracked.push_back(currentEvent);
    }
};

}  // namespace AnalyticsTests
