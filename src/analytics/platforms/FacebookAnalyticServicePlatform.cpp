/*
 * Forwards analytics events to the Facebook SDK and takes part in a start-up that goes through the
 * shared state in FacebookUtils. TryToInit finishes at once when the SDK is already up; otherwise
 * it subscribes to the shared initialized event and Inited completes the work later. Resume can
 * start the SDK too, by the same guarded path. Both event handlers capture this, so OnDestroy has
 * to unsubscribe them before the object goes away. TrackEvent drops whatever arrives before the
 * SDK is initialized.
 */
#include "analytics/platforms/FacebookAnalyticServicePlatform.h"

#include <exception>

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "platform/FacebookUtils.h"

namespace Tintora::Analytics {

namespace {

using Core::Platform::FacebookUtils;

Core::Platform::IFacebookSdk::Parameters TextParameters(const AnalyticsEvent& event) {
    Core::Platform::IFacebookSdk::Parameters parameters;
    for (const auto& [key, value] : event.Parameters) parameters.emplace(key, AnalyticsValueText(value));
    return parameters;
}

}  // namespace

Core::Platform::IFacebookSdk& FacebookAnalyticServicePlatform::Sdk() {
    // An SDK given through UseSdk wins; without one, the shared SDK is fetched on first use and
    // kept.
    if (!_sdk) _sdk = FacebookUtils::Sdk();
    return *_sdk;
}

void FacebookAnalyticServicePlatform::LogDebug(const std::string& message) const {
    if (_analyticsManager) _analyticsManager->LogDebug(message, true);
}

void FacebookAnalyticServicePlatform::TryToInit() {
    if (IsInited()) return;
    _analyticsManager = Core::ServiceLocator::Get<IAnalyticsManager>(true);
    try {
        if (Sdk().IsInitialized()) {
            LogDebug("FacebookAnalyticsServicePlatform already inited");
            Inited();
            return;
        }
        // The handler is in place before Init can be called, so an answer that comes during that
        // call is still heard. The check keeps a repeated TryToInit from subscribing twice.
        if (!_initSubscription) {
            _initSubscription = FacebookUtils::FacebookInitializedEvent().Subscribe([this] { Inited(); });
        }
        if (FacebookUtils::IsFacebookInitializingStarted()) {
            LogDebug("FacebookAnalyticsServicePlatform initializing already started");
            return;
        }
        LogDebug("FacebookAnalyticsServicePlatform start FB.Init");
        StartSdkIfNobodyDid();
    } catch (const std::exception& exception) {
        Engine::Log::Error(std::string("FacebookAnalyticsServicePlatform:Init error ") + exception.what(), this);
    }
}

void FacebookAnalyticServicePlatform::StartSdkIfNobodyDid() {
    if (FacebookUtils::IsFacebookInitializingStarted()) return;
    // The flag is raised before Init, so a caller that arrives while the SDK is starting returns
    // early. The callback captures nothing of the adapter and stays valid if the adapter is
    // destroyed before the SDK answers.
    FacebookUtils::SetFacebookInitializingStarted(true);
    Sdk().Init([] { FacebookUtils::OnFacebookInitialized(); });
}

void FacebookAnalyticServicePlatform::Inited() {
    LogDebug("FacebookAnalyticsServicePlatform Inited ");
    // The install and launch events are sent by hand only while the SDK's automatic logging is
    // off, so they aren't counted twice.
    if (!Sdk().AutoLogAppEventsEnabled()) {
        if (TrackInstall && !Engine::Preferences::HasKey(APP_INSTALL)) {
            // Marked before sending: an install event whose send throws isn't tried again at the
            // next start.
            Engine::Preferences::SetInt(APP_INSTALL, 1);
            Sdk().LogAppEvent(APP_INSTALL, std::nullopt, {});
        }
        if (TrackAppLaunch) Sdk().LogAppEvent(APP_LAUNCH, std::nullopt, {});
    }
    Sdk().ActivateApp();
    InitComplete();
}

void FacebookAnalyticServicePlatform::OnApplicationPause(bool paused) {
    if (!paused) Resume();
}

void FacebookAnalyticServicePlatform::Resume() {
    if (Sdk().IsInitialized()) {
        if (!Sdk().AutoLogAppEventsEnabled() && TrackAppLaunch) Sdk().LogAppEvent(APP_LAUNCH, std::nullopt, {});
        Sdk().ActivateApp();
        return;
    }
    // One subscription serves however many resumes happen while the SDK is still starting.
    if (!_resumeSubscription) {
        _resumeSubscription = FacebookUtils::FacebookInitializedEvent().Subscribe([this] {
            Sdk().ActivateApp();
            InitComplete();
        });
    }
    StartSdkIfNobodyDid();
}

void FacebookAnalyticServicePlatform::OnDestroy() {
    // The start-up notice belongs to the run; a handler left on it would outlive the adapter.
    if (_initSubscription) FacebookUtils::FacebookInitializedEvent().Unsubscribe(*_initSubscription);
    if (_resumeSubscription) FacebookUtils::FacebookInitializedEvent().Unsubscribe(*_resumeSubscription);
    // With the ids cleared, a second call finds nothing to unsubscribe.
    _initSubscription.reset();
    _resumeSubscription.reset();
}

void FacebookAnalyticServicePlatform::TrackEvent(const AnalyticsEvent& currentEvent) {
    if (!Sdk().IsInitialized()) return;
    const std::string& key = currentEvent.EventKey;
    // A float holds whole numbers exactly up to 16777216; 16777217 would go out as 16777216.
    const auto amount = static_cast<float>(currentEvent.GetIntParameter(AnalyticsProperties::pr_amount));
    Sdk().LogAppEvent(key, amount, TextParameters(currentEvent));
    // The standard events come on top of the plain one: a tn_user_level event with level 7 is sent
    // under its own key with its parameters, then again as fb_mobile_level_achieved with fb_level
    // "7".
    if (key == EnumToString(AnalyticsEvents::tn_tutorial_completed)) {
        Sdk().LogAppEvent("fb_mobile_tutorial_completion", static_cast<float>(currentEvent.pr_step()), {});
    } else if (key == EnumToString(AnalyticsEvents::tn_user_level)) {
        Sdk().LogAppEvent("fb_mobile_level_achieved", 0.0f, {{"fb_level", std::to_string(currentEvent.pr_level())}});
    } else if (key == EnumToString(AnalyticsEvents::tn_achievement)) {
        Sdk().LogAppEvent("fb_mobile_achievement_unlocked", 0.0f, {{"fb_description", currentEvent.pr_content_id()}});
    }
}

}  // namespace Tintora::Analytics
