/*
 * Starts the Firebase SDK in a routine and turns analytics events into SDK calls. TryToInit only
 * picks the SDK and launches the routine; collection, the session time-out and InitComplete follow
 * once the dependencies are there. After that, TrackEvent sends ordinary events with text
 * parameters, while the ad revenue event takes its own path and goes out with a numeric value.
 */
#include "analytics/platforms/FirebaseAnalyticServicePlatform.h"

#include <charconv>
#include <exception>

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/text/NumberText.h"
#include "platform/analytics/DesktopAnalyticsSdks.h"

namespace Tintora::Analytics {

namespace {

using Sdk = Core::Platform::IFirebaseAnalyticsSdk;

// A revenue's text as a number; 0 when it is not one.
double ParseRevenue(const std::string& text) {
    double value = 0.0;
    // The whole text must be a number: "12.5" gives 12.5, while "12.5 USD" stops early and gives
    // 0, as do an empty text and one out of double's range. The decimal sign is a point whatever
    // the locale.
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && stop == text.data() + text.size() ? value : 0.0;
}

}  // namespace

void FirebaseAnalyticServicePlatform::LogDebug(const std::string& message) const {
    if (_analyticsManager) _analyticsManager->LogDebug(message, true);
}

void FirebaseAnalyticServicePlatform::TryToInit() {
    // The desktop SDK is the fallback, and it is set before the routine starts because the wait
    // already calls _sdk.
    if (!_sdk) _sdk = std::make_shared<Core::Platform::DesktopFirebaseAnalyticsSdk>();
    StartRoutine(StartWhenDependenciesAreAvailable());
}

Engine::Routine FirebaseAnalyticServicePlatform::StartWhenDependenciesAreAvailable() {
    const auto available = [this] { return _sdk->DependenciesAvailable(); };
    co_await Engine::WaitUntil(available);
    _analyticsManager = Core::ServiceLocator::Get<IAnalyticsManager>(true);
    LogDebug("FirebaseAnalyticServicePlatform init");
    try {
        _sdk->SetAnalyticsCollectionEnabled(true);
        _sdk->SetCrashlyticsCollectionEnabled(true);
        // In milliseconds: the default of 180000 is three minutes.
        _sdk->SetSessionTimeoutDuration(_sessionTimeoutDurationMS);
        // The platform counts as inited from here on, so a throw from one of the events below is
        // logged but doesn't undo the start.
        InitComplete();
        _sdk->LogEvent(Sdk::EventAppOpen, {});
        _sdk->LogEvent(Sdk::EventLogin, {});
        LogDebug("FirebaseAnalyticServicePlatform InitComplete");
    } catch (const std::exception& exception) {
        Engine::Log::Error(std::string("FirebaseAnalyticServicePlatform:Init error ") + exception.what(), this);
    }
}

void FirebaseAnalyticServicePlatform::OnApplicationPause(bool paused) {
    // IsInited also guards the pointer: before TryToInit there may be no SDK to call. The first
    // opening is logged by the start routine, later ones here.
    if (!paused && IsInited()) _sdk->LogEvent(Sdk::EventAppOpen, {});
}

void FirebaseAnalyticServicePlatform::TrackEvent(const AnalyticsEvent& currentEvent) {
    Sdk::Parameters parameters;
    for (const auto& [key, value] : currentEvent.Parameters) {
        // The SDK's own value parameter is the amount, given below.
        if (key != Sdk::ParameterValueName) parameters.emplace_back(key, AnalyticsValueText(value));
    }
    parameters.emplace_back(Sdk::ParameterValueName,
                            Engine::NumberText::FromInt64(currentEvent.GetIntParameter(AnalyticsProperties::pr_amount)));
    // The parameters collected above serve ordinary events only; the revenue event builds its own
    // list below.
    if (currentEvent.EventKey != EnumToString(AnalyticsEvents::tn_ads_revenue)) {
        _sdk->LogEvent(currentEvent.EventKey, parameters);
        return;
    }
    const std::string revenueText = currentEvent.pr_revenue();
    // Both the text and the parsed number are logged, so a revenue that turned into 0 can be
    // traced to its source text.
    const double revenue = ParseRevenue(revenueText);
    Engine::Log::Info(
        Engine::Format("FirebaseAnalyticServicePlatform: AdRevenue currency {0},revenue {1},revenueValue {2},network {3},"
                       "format {4},placement {5}",
                       currentEvent.pr_currency(), revenueText, Engine::NumberText::FromDouble(revenue),
                       currentEvent.pr_ad_network(), currentEvent.pr_ad_format(), currentEvent.pr_placement()),
        this);
    // The revenue is passed as a double, unlike the amount of ordinary events, which goes as text.
    _sdk->LogEvent(Sdk::EventAdImpression, {{Sdk::ParameterAdPlatform, std::string(AdPlatformName)},
                                            {Sdk::ParameterAdSource, currentEvent.pr_ad_network()},
                                            {Sdk::ParameterAdUnitName, currentEvent.pr_placement()},
                                            {Sdk::ParameterAdFormat, currentEvent.pr_ad_format()},
                                            {Sdk::ParameterCurrency, currentEvent.pr_currency()},
                                            {Sdk::ParameterValueName, revenue}});
}

}  // namespace Tintora::Analytics
