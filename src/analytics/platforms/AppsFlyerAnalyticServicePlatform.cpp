/*
 * Starts the attribution SDK and translates queued events and paid ad impressions into its calls.
 * TryToInit repeats itself through a one-second routine until the user service exists, then sets
 * the player's id and starts the SDK. Completing the start lets the base class drain its queue
 * into TrackEvent, while a second routine subscribes to the ad revenue events a second later.
 * Those subscriptions hold a pointer to the adapter, so OnDestroy has to end them.
 */
#include "analytics/platforms/AppsFlyerAnalyticServicePlatform.h"

#include <algorithm>
#include <exception>

#include "core/services/ServiceLocator.h"
#include "core/user/IUserInfoService.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "platform/analytics/RunAppsFlyerSdk.h"

namespace Tintora::Analytics {

namespace {

using Values = Core::Platform::IAppsFlyerSdk::Values;

// The event's parameters as the SDK takes them: every value as text.
Values EventValues(const AnalyticsEvent& event) {
    Values values;
    for (const auto& [key, value] : event.Parameters) values.emplace(key, AnalyticsValueText(value));
    return values;
}

}  // namespace

bool AppsFlyerAnalyticServicePlatform::ValidateSettings() const {
    bool valid = true;
    if (AppsflyerDevKey.empty()) {
        Engine::Log::Error("AppsFlyerAnalyticServicePlatform: AppsflyerDevKey is not setuped!", this);
        valid = false;
    }
    return valid;
}

// Silent until TryToInit has found a manager; a run without one goes on without these lines.
void AppsFlyerAnalyticServicePlatform::LogDebug(const std::string& message, bool force) const {
    if (_analyticsManager) _analyticsManager->LogDebug(message, force);
}

void AppsFlyerAnalyticServicePlatform::TryToInit() {
    // A retry gets past this check, because the flag is set only at the end of a successful start.
    if (IsInited()) return;
    _analyticsManager = Core::ServiceLocator::Get<IAnalyticsManager>(true);
    LogDebug("AppsFlyerAnalyticServicePlatform init", false);
    try {
        // No retry is scheduled on this path: the adapter stays uninitialised, and registered
        // events wait in the queue unless TryToInit is called again.
        if (!ValidateSettings()) {
            Engine::Log::Error("AppsFlyerAnalyticServicePlatform: appsflyer ValidateSettings error", this);
            return;
        }
        // An SDK given through UseSdk, or kept from an earlier attempt, is used again.
        if (!_sdk) _sdk = Core::Platform::RunAppsFlyerSdk();
        _sdk->SetIsDebug(true);
        auto* userInfo = Core::ServiceLocator::Get<Core::IUserInfoService>(true);
        // The user service may not be registered yet, so its absence is not final: the whole start
        // is tried again a second later, and events keep queuing meanwhile.
        if (!userInfo) {
            LogDebug("AppsFlyerAnalyticServicePlatform can't start, cause IUserInfoService Is Null", true);
            StartRoutine(RetryInitAfterASecond());
            return;
        }
        // The id is set before the SDK starts, so the start already runs under this player.
        setCustomerUserID(userInfo->UserID());
        StartSdk();
    } catch (const std::exception& exception) {
        Engine::Log::Error(std::string("AppsflyerAnalyticsServicePlatform:Init error ") + exception.what(), this);
    }
}

// Expects _sdk to be set and the player's id to be given to it. An exception from the SDK ends up
// in TryToInit's handler, and InitComplete is then not reached.
void AppsFlyerAnalyticServicePlatform::StartSdk() {
    _sdk->InitSdk(AppsflyerDevKey, AppIdentifier);
    _sdk->StartSdk();
    StartRoutine(StartAdRevenueConnectorAfterASecond());
    LogDebug("AppsFlyerAnalyticServicePlatform:: AdRevenueConnector: invoke StartAdRevenueConnectorIfNeed 1s", false);
    // Has to come after the SDK's start, because from here on queued events may be sent through
    // it.
    InitComplete();
    LogDebug("AppsFlyerAnalyticServicePlatform InitComplete IosAppNumberID: " + IosAppNumberID + " UwpAppID: " +
                 UwpAppID + " AppIdentifier: " + AppIdentifier +
                 " DebugLogging: " + (_analyticsManager && _analyticsManager->IsTesterUser() ? "True" : "False"),
             true);
}

Engine::Routine AppsFlyerAnalyticServicePlatform::StartAdRevenueConnectorAfterASecond() {
    co_await Engine::WaitForRealSeconds{AdRevenueConnectorDelaySeconds};
    StartAdRevenueConnector();
}

void AppsFlyerAnalyticServicePlatform::StartAdRevenueConnector() {
    // Existing subscriptions mean the connector already runs; subscribing again would report each
    // paid impression twice.
    if (!_revenueSubscriptions.empty()) return;
    _sdk->StartAdRevenue();
    LogDebug("AppsFlyerAnalyticServicePlatform:: AdRevenueConnector: AppsFlyerAdRevenue.start()", false);
    _sdk->SetAdRevenueIsDebug(false);
    for (const Ads::AdRevenueFormat format :
         {Ads::AdRevenueFormat::Rewarded, Ads::AdRevenueFormat::Interstitial, Ads::AdRevenueFormat::Banner}) {
        // The callback captures this adapter, and the id is kept with its format because
        // unsubscribing goes through the same per-format event.
        const Engine::SubscriptionId id =
            Ads::AdRevenuePaidEvent(format).Subscribe([this](const Ads::AdRevenuePaid& paid) { OnAdRevenuePaidEvent(paid); });
        _revenueSubscriptions.emplace_back(format, id);
    }
    LogDebug("AppsFlyerAnalyticServicePlatform:: AdRevenueConnector: Callbacks", false);
}

// Runs for each paid impression of a subscribed format and passes the ad unit and ad type along as
// extra values.
void AppsFlyerAnalyticServicePlatform::OnAdRevenuePaidEvent(const Ads::AdRevenuePaid& paid) {
    _sdk->LogAdRevenue(paid.networkName, MediationNetwork, paid.revenue, RevenueCurrency,
                       {{"ad_unit", paid.adUnitIdentifier}, {"ad_type", paid.adFormat}});
    LogDebug("AppsFlyerAnalyticServicePlatform:: AdRevenueConnector: OnAdRevenuePaidEvent", false);
}

void AppsFlyerAnalyticServicePlatform::OnDestroy() {
    for (const auto& [format, id] : _revenueSubscriptions) Ads::AdRevenuePaidEvent(format).Unsubscribe(id);
    // With the list emptied, a repeated call finds nothing to unsubscribe.
    _revenueSubscriptions.clear();
    AnalyticsServicePlatform::OnDestroy();
}

Engine::Routine AppsFlyerAnalyticServicePlatform::RetryInitAfterASecond() {
    co_await Engine::WaitForRealSeconds{UserInfoRetrySeconds};
    // Goes through the whole start again, so a user service that is still missing leads to another
    // wait of a second.
    TryToInit();
}

void AppsFlyerAnalyticServicePlatform::setCustomerUserID(const std::string& userID) {
    _sdk->SetCustomerUserId(userID);
    LogDebug("AppsFlyerAnalyticServicePlatform::setCustomerUserID - User ID is " + userID, true);
}

void AppsFlyerAnalyticServicePlatform::TrackEvent(const AnalyticsEvent& currentEvent) {
    const std::string& key = currentEvent.EventKey;
    // Paid impressions already reach the service through OnAdRevenuePaidEvent; sending this event
    // too would report the revenue a second time.
    if (key == EnumToString(AnalyticsEvents::tn_ads_revenue)) return;
    // A copy, because the quantity and revenue are rewritten below. The quantity is the amount
    // read as an integer: "5" gives 5, while a missing or non-integer amount gives 0.
    AnalyticsEvent event = currentEvent;
    // Written over a value of the same name, so such an event still goes out.
    event.Parameters.insert_or_assign(QuantityKey, int64_t{event.GetIntParameter(AnalyticsProperties::pr_amount)});
    if (auto revenue = event.Parameters.find(EnumToString(AnalyticsProperties::pr_revenue)); revenue != event.Parameters.end()) {
        std::string text = AnalyticsValueText(revenue->second);
        // A revenue text written with a decimal comma, such as "1,99", goes out as "1.99".
        std::replace(text.begin(), text.end(), ',', '.');
        revenue->second = text;
    }
    // The standard events carry just the values named in their branch; the quantity and the
    // rewritten revenue go out only with the last branch.
    if (key == EnumToString(AnalyticsEvents::tn_tutorial_completed)) {
        _sdk->SendEvent("af_tutorial_completion", {{"af_success", "true"}});
    } else if (key == EnumToString(AnalyticsEvents::tn_user_level)) {
        // An event without a level is sent with level "0".
        _sdk->SendEvent("af_level_achieved", {{"af_level", std::to_string(event.pr_level())}});
    } else if (key == EnumToString(AnalyticsEvents::tn_achievement)) {
        _sdk->SendEvent("af_achievement_unlocked", {{"af_content_id", event.pr_content_id()}});
    } else if (key == EnumToString(AnalyticsEvents::tn_social_signup)) {
        _sdk->SendEvent("af_login", {});
    } else {
        _sdk->SendEvent(key, EventValues(event));
    }
    LogDebug("AppsFlyerAnalyticServicePlatform: TrackEvent : " + key, true);
}

void AppsFlyerAnalyticServicePlatform::onConversionDataSuccess(const std::string& conversionData) {
    _sdk->Log("onConversionDataSuccess", conversionData);
    Engine::Log::Info("AppsFlyerAnalyticServicePlatform: onConversionDataSuccess = " + conversionData, this);
}

void AppsFlyerAnalyticServicePlatform::onConversionDataFail(const std::string& error) {
    // Failures go to the SDK's own log only, while the success callbacks also write an engine log
    // line.
    _sdk->Log("onConversionDataFail", error);
}

void AppsFlyerAnalyticServicePlatform::onAppOpenAttribution(const std::string& attributionData) {
    _sdk->Log("onAppOpenAttribution", attributionData);
    Engine::Log::Info("AppsFlyerAnalyticServicePlatform: onAppOpenAttribution = " + attributionData, this);
}

void AppsFlyerAnalyticServicePlatform::onAppOpenAttributionFailure(const std::string& error) {
    _sdk->Log("onAppOpenAttributionFailure", error);
}

void AppsFlyerAnalyticServicePlatform::onDeepLinking(const std::string& response) {
    // Goes to the engine log only, so it does not need the SDK to be set.
    Engine::Log::Info("AppsFlyerAnalyticServicePlatform: onDeepLinking = " + response, this);
}

}  // namespace Tintora::Analytics
