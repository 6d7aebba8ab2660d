#include "platform/analytics/DesktopAnalyticsSdks.h"

#include "engine/text/NumberText.h"

namespace Tintora::Core::Platform {

namespace {

struct ParameterText {
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(double number) const { return Engine::NumberText::FromDouble(number); }
};

const char* ProgressionName(IByteBrewSdk::ProgressionType status) {
    switch (status) {
        case IByteBrewSdk::ProgressionType::Started: return "Started";
        case IByteBrewSdk::ProgressionType::Completed: return "Completed";
        case IByteBrewSdk::ProgressionType::Failed: return "Failed";
    }
    return "Unknown";
}

const char* AdTypeName(IByteBrewSdk::AdType adType) {
    switch (adType) {
        case IByteBrewSdk::AdType::Interstitial: return "Interstitial";
        case IByteBrewSdk::AdType::Reward: return "Reward";
        case IByteBrewSdk::AdType::Banner: return "Banner";
    }
    return "Unknown";
}

}  // namespace

void DesktopFirebaseAnalyticsSdk::LogEvent(const std::string& name, const Parameters& parameters) {
    // With collection off the SDK keeps nothing.
    if (!_collecting) return;
    std::map<std::string, std::string> params;
    for (const auto& [key, value] : parameters) params.emplace(key, std::visit(ParameterText{}, value));
    _events.Write(name, params);
}

void DesktopByteBrewSdk::NewCustomEvent(const std::string& name) { _events.Write(name, {}); }

void DesktopByteBrewSdk::NewCustomEventWithNumber(const std::string& name, float value) {
    _events.Write(name, {{"value", Engine::NumberText::FromFloat(value)}});
}

void DesktopByteBrewSdk::NewCustomEventWithText(const std::string& name, const std::string& value) {
    _events.Write(name, {{"value", value}});
}

void DesktopByteBrewSdk::NewProgressionEvent(ProgressionType status, const std::string& environment,
                                             const std::string& stage) {
    _events.Write("progression", {{"status", ProgressionName(status)}, {"environment", environment}, {"stage", stage}});
}

void DesktopByteBrewSdk::NewProgressionEventWithValue(ProgressionType status, const std::string& environment,
                                                      const std::string& stage, float value) {
    _events.Write("progression", {{"status", ProgressionName(status)},
                                  {"environment", environment},
                                  {"stage", stage},
                                  {"value", Engine::NumberText::FromFloat(value)}});
}

void DesktopByteBrewSdk::TrackAdEvent(AdType adType, const std::string& adLocation, const std::string& adId,
                                      const std::string& adProvider) {
    _events.Write("ad", {{"type", AdTypeName(adType)}, {"location", adLocation}, {"id", adId}, {"provider", adProvider}});
}

void DesktopFacebookSdk::Init(std::function<void()> onInitComplete) {
    _initialized = true;
    if (onInitComplete) onInitComplete();
}

void DesktopFacebookSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                     const Parameters& parameters) {
    Parameters params = parameters;
    if (valueToSum) params.insert_or_assign("_valueToSum", Engine::NumberText::FromFloat(*valueToSum));
    _events.Write(name, params);
}

}  // namespace Tintora::Core::Platform
