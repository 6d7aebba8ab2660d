#pragma once
// Adapters of analytics services this build does not carry. Each keeps the settings of its
// template, says at start that its service is not built in, sends nothing and never reports
// itself ready, so the events its mask lets through stay in its queue.

#include <string>
#include <vector>

#include "analytics/platform/AnalyticsServicePlatform.h"
#include "core/contracts/AnalyticsEvents.h"

namespace Tintora::Analytics {

class AdjustAnalyticServicePlatform final : public AnalyticsServicePlatform {
public:
    static constexpr const char* NotBuiltInError = "Insert SDK_ADJUST scriptable symbol in project settings";

    struct BaseEventToken {
        AnalyticsEvents EventKey{};
        std::string EventToken;
    };
    struct CustomEventToken {
        std::string EventKey;
        std::string EventToken;
    };

    void TryToInit() override;

    std::string _appToken;
    std::vector<BaseEventToken> _baseEventsTokens;
    std::vector<CustomEventToken> _customEventsTokens;
    bool _tokenSent = false;

protected:
    void TrackEvent(const AnalyticsEvent&) override {}
};

class DeltaDNAAnalyticServicePlatform final : public AnalyticsServicePlatform {
public:
    static constexpr const char* NotBuiltInError = "Insert SDK_DELTADNA scriptable symbol in project settings";

    struct Configuration {
        std::string environmentKeyDev;
        std::string environmentKeyLive;
        std::string collectUrl;
        std::string engageUrl;
        std::string hashSecret;
    };

    void TryToInit() override;
    bool CanTesterBeTracked() const override { return true; }

    Configuration configuration;

protected:
    void TrackEvent(const AnalyticsEvent&) override {}
};

class CloudAnalyticServicePlatform final : public AnalyticsServicePlatform {
public:
    static constexpr const char* NotBuiltInError =
        "CloudAnalyticServicePlatform: the engine's cloud analytics is disabled in this build";

    void TryToInit() override;

protected:
    void TrackEvent(const AnalyticsEvent&) override {}
};

}  // namespace Tintora::Analytics
