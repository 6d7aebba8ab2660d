/*
 * Turns attribution calls into event lines once each call has passed its gates. The stop flag is
 * tested first and drops a call silently; a missing start is dropped with a warning. Events wait
 * for StartSdk and ad revenue for StartAdRevenue, two flags that don't imply each other, while
 * consent and the uninstall token need neither. Consent is remembered for the token call, so it
 * has to be set before the token to have an effect on it.
 */
#include "platform/analytics/DesktopAppsFlyerSdk.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/text/NumberText.h"

namespace Tintora::Core::Platform {

namespace {

const char* Flag(bool value) { return value ? "true" : "false"; }

}  // namespace

void DesktopAppsFlyerSdk::SendEvent(const std::string& name, const Values& values) {
    if (_stopped) return;
    // The SDK sends nothing before it is started; neither does its stand-in.
    if (!_started) {
        Engine::Log::Warning("DesktopAppsFlyerSdk: " + name + " sent before the SDK was started; dropped");
        return;
    }
    _events.Write(name, values);
}

void DesktopAppsFlyerSdk::LogAdRevenue(const std::string& networkName, const std::string& mediationNetwork,
                                       double revenue, const std::string& currency, const Values& additional) {
    if (_stopped) return;
    if (!_adRevenueStarted) {
        Engine::Log::Warning("DesktopAppsFlyerSdk: ad revenue logged before the connector was started; dropped");
        return;
    }
    // Stops NaN and both infinities; zero and negative amounts pass.
    if (!std::isfinite(revenue)) {
        Engine::Log::Warning("DesktopAppsFlyerSdk: ad revenue of " + networkName + " is not a number; dropped");
        return;
    }
    // The fixed keys are assigned after the copy, so they win over the caller's: with
    // "event_revenue" already in additional and a revenue of 0.5, the line carries 0.5.
    Values values = additional;
    values.insert_or_assign("monetization_network", networkName);
    values.insert_or_assign("mediation_network", mediationNetwork);
    values.insert_or_assign("event_revenue", Engine::NumberText::FromDouble(revenue));
    values.insert_or_assign("event_revenue_currency", currency);
    _events.Write(AdRevenueEvent, values);
}

void DesktopAppsFlyerSdk::SetConsentData(const AppsFlyerConsent& consent) {
    // While stopped, the new consent is not even remembered; the earlier one stays in force.
    if (_stopped) return;
    _consent = consent;
    _events.Write(ConsentDataEvent, {{"is_user_subject_to_gdpr", Flag(consent.isUserSubjectToGDPR)},
                                     {"has_consent_for_data_usage", Flag(consent.hasConsentForDataUsage)},
                                     {"has_consent_for_ads_personalization", Flag(consent.hasConsentForAdsPersonalization)}});
}

void DesktopAppsFlyerSdk::UpdateServerUninstallToken(const std::string& token) {
    if (_stopped) return;
    // Under GDPR with data usage refused, the token is held back. With no consent set yet, or a
    // player outside GDPR, it is written; the ads personalization flag plays no part.
    if (_consent && _consent->isUserSubjectToGDPR && !_consent->hasConsentForDataUsage) {
        Engine::Log::Info("DesktopAppsFlyerSdk: the uninstall token is not sent without consent for data usage");
        return;
    }
    _events.Write(UninstallTokenEvent, {{"token", token}});
}

// Goes to the engine's log rather than the event file, so it works before the start and after a
// stop.
void DesktopAppsFlyerSdk::Log(const std::string& method, const std::string& text) {
    Engine::Log::Info("AFLog " + method + ": " + text);
}

}  // namespace Tintora::Core::Platform
