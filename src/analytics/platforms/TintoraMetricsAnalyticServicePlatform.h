#pragma once
// The metrics adapter: one HTTP GET per event to the maker's metrics endpoint, naming the app and
// the event key, while the network is reachable. Requests run side by side; the answer is not
// read beyond its failure, and nothing is retried. A domain that is not an http or https address
// is reported once, and the events are then dropped instead of sent.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "analytics/platform/AnalyticsServicePlatform.h"

namespace Tintora::Analytics {

class TintoraMetricsAnalyticServicePlatform final : public AnalyticsServicePlatform {
public:
    static constexpr std::string_view InputPath = "/input";
    static constexpr const char* AppIdQueryName = "appid";
    static constexpr const char* EventIdQueryName = "eventid";
    // A request the endpoint never answers ends as a failure after this long.
    static constexpr double RequestTimeoutSeconds = 30.0;

    TintoraMetricsAnalyticServicePlatform();

    void TryToInit() override;
    // Stops the requests still running; their answers are never looked at.
    void OnDestroy() override;

    // The product name, a blank and the build's store.
    const std::string& AppId() const { return _appId; }
    // domain + "/input?appid=...&eventid=...", the query values percent-encoded.
    std::string EventAddress(const std::string& eventKey) const;
    size_t RunningRequestCount() const;

    // Template setting: the endpoint's base address, "https://" and the host, without a trailing "/".
    std::string domain;

protected:
    void TrackEvent(const AnalyticsEvent& currentEvent) override;

private:
    struct RunningRequests;

    void SendEventRequest(const std::string& address);

    std::string _appId;
    bool _domainUsable = false;
    // Shared with the requests' completions, which find it gone once the adapter is destroyed.
    std::shared_ptr<RunningRequests> _running;
};

}  // namespace Tintora::Analytics
