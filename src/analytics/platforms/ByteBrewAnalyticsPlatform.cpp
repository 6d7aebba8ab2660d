/*
 * Maps the game's events onto the three kinds of calls the ByteBrew SDK offers: progression, ad
 * and custom. TrackEvent offers an event to the progression and ad helpers in turn; a helper
 * returns true when it has dealt with the event, and what neither takes becomes a custom event.
 * Since that last step accepts any key, an event that must not be sent has to be claimed by a
 * helper. Nothing arrives here before TryToInit has brought the SDK up.
 */
#include "analytics/platforms/ByteBrewAnalyticsPlatform.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "platform/analytics/DesktopAnalyticsSdks.h"

namespace Tintora::Analytics {

namespace {

using Sdk = Core::Platform::IByteBrewSdk;

constexpr const char* LoadingEnvironment = "Player";
constexpr const char* LoadingStage = "Loading";
constexpr const char* LoadingCompleteStage = "Loading_complete";

// Compares the whole key, unlike the prefix match of the event mask, so a key with an added suffix
// is not recognised here and goes out as a plain custom event.
bool Is(const AnalyticsEvent& event, AnalyticsEvents key) { return event.EventKey == EnumToString(key); }

// Empty parts keep their colons, so the parts "a", "" and "3" give "a::3".
std::string Joined(const std::string& a, const std::string& b, const std::string& c) { return a + ":" + b + ":" + c; }

}  // namespace

void ByteBrewAnalyticsPlatform::TryToInit() {
    if (IsInited()) return;
    try {
        // An SDK that is already set is kept, also when an earlier attempt threw.
        if (!_sdk) _sdk = std::make_shared<Core::Platform::DesktopByteBrewSdk>();
        _sdk->InitializeByteBrew();
        // Reached only when the SDK's start did not throw; otherwise the events stay queued and a
        // later call may try again.
        InitComplete();
    } catch (const std::exception& exception) {
        Engine::Log::Error(std::string("InitializeByteBrew exception:") + exception.what(), this);
    }
}

// Handles level and loading events; false means the event is of another kind and nothing was sent.
bool ByteBrewAnalyticsPlatform::TrackProgression(const AnalyticsEvent& event) {
    const std::string level = std::to_string(event.pr_level());
    // A float holds whole numbers exactly up to 16777216; a score above that may be rounded, as
    // 16777217 is to 16777216.
    const auto score = static_cast<float>(event.pr_level_score());
    if (Is(event, AnalyticsEvents::tn_level_started)) {
        // A start has no result yet, so it goes without the score that the failed and completed
        // events carry.
        _sdk->NewProgressionEvent(Sdk::ProgressionType::Started, event.pr_level_type(), level);
    } else if (Is(event, AnalyticsEvents::tn_level_failed)) {
        _sdk->NewProgressionEventWithValue(Sdk::ProgressionType::Failed, event.pr_level_type(), level, score);
    } else if (Is(event, AnalyticsEvents::tn_level_completed)) {
        _sdk->NewProgressionEventWithValue(Sdk::ProgressionType::Completed, event.pr_level_type(), level, score);
    } else if (Is(event, AnalyticsEvents::tn_loading_start)) {
        // Loading is reported as a progression of its own under fixed names, since these events
        // are not tied to a level.
        _sdk->NewProgressionEvent(Sdk::ProgressionType::Started, LoadingEnvironment, LoadingStage);
    } else if (Is(event, AnalyticsEvents::tn_loading_end)) {
        _sdk->NewProgressionEvent(Sdk::ProgressionType::Completed, LoadingEnvironment, LoadingCompleteStage);
    } else {
        return false;
    }
    return true;
}

bool ByteBrewAnalyticsPlatform::TrackAd(const AnalyticsEvent& event) {
    // The placement is joined to the key, so the same placement stays apart for different events.
    // A missing placement leaves the key with a trailing colon.
    const std::string location = event.EventKey + ":" + event.pr_placement();
    const std::string network = event.pr_ad_network();
    // Claimed without an SDK call, which keeps these two out of the service; returning false would
    // send them as custom events.
    if (Is(event, AnalyticsEvents::tn_ads_rewarded_button_click) || Is(event, AnalyticsEvents::tn_ads_rewarded_showed)) {
        return true;
    }
    if (Is(event, AnalyticsEvents::tn_ads_rewarded_complete)) {
        _sdk->TrackAdEvent(Sdk::AdType::Reward, location, "complete", network);
    } else if (Is(event, AnalyticsEvents::tn_ads_rewarded_canceled)) {
        _sdk->TrackAdEvent(Sdk::AdType::Reward, location, "canceled", network);
    } else if (Is(event, AnalyticsEvents::tn_ads_insterstitial_showed)) {
        _sdk->TrackAdEvent(Sdk::AdType::Interstitial, location, "showed", network);
    } else if (Is(event, AnalyticsEvents::tn_ads_insterstitial_closed)) {
        _sdk->TrackAdEvent(Sdk::AdType::Interstitial, location, "closed", network);
    } else if (Is(event, AnalyticsEvents::tn_ads_banner_showed)) {
        _sdk->TrackAdEvent(Sdk::AdType::Banner, location, "showed", network);
    } else {
        return false;
    }
    return true;
}

void ByteBrewAnalyticsPlatform::TrackEvent(const AnalyticsEvent& currentEvent) {
    const AnalyticsEvent& event = currentEvent;
    // Stops at the first helper that claims the event, so it is sent at most once.
    if (TrackProgression(event) || TrackAd(event)) return;
    const std::string& key = event.EventKey;
    const int level = event.pr_level();
    // An amount that is missing or not an integer becomes 0 here.
    const auto amount = static_cast<float>(event.GetIntParameter(AnalyticsProperties::pr_amount));
    if (Is(event, AnalyticsEvents::tn_user_level)) {
        _sdk->NewCustomEventWithNumber(key, static_cast<float>(level));
    } else if (Is(event, AnalyticsEvents::tn_level_opened)) {
        // The level is both part of the name and the value, so levels can be told apart by name:
        // type "main" and level 3 give the key followed by ":main:3".
        _sdk->NewCustomEventWithNumber(Joined(key, event.pr_level_type(), std::to_string(level)), static_cast<float>(level));
    } else if (Is(event, AnalyticsEvents::tn_new_score)) {
        _sdk->NewCustomEventWithNumber(Joined(key, event.pr_level_type(), std::to_string(level)),
                                       static_cast<float>(event.pr_level_score()));
    } else if (Is(event, AnalyticsEvents::tn_achievement)) {
        _sdk->NewCustomEvent(key + ":" + event.pr_content_id());
    } else if (Is(event, AnalyticsEvents::tn_resources_add) || Is(event, AnalyticsEvents::tn_resources_remove)) {
        // Each currency gets a name of its own: "gold" with an amount of 50 sends the key followed
        // by "_gold", with the value 50.
        _sdk->NewCustomEventWithNumber(key + "_" + event.pr_currency(), amount);
    } else if (Is(event, AnalyticsEvents::tn_share_checkout) || Is(event, AnalyticsEvents::tn_share_success) ||
               Is(event, AnalyticsEvents::tn_request_checkout) || Is(event, AnalyticsEvents::tn_request_success)) {
        _sdk->NewCustomEvent(Joined(key, event.pr_content_id(), event.pr_placement()));
    } else if (Is(event, AnalyticsEvents::tn_loading_step)) {
        // The amount goes out as text, so a step given by a word keeps its name where the number
        // form would be 0.
        _sdk->NewCustomEventWithText(key, event.pr_amount());
    } else {
        // Any other event keeps its key but sends just the amount; its remaining parameters do not
        // reach this service.
        _sdk->NewCustomEventWithNumber(key, amount);
    }
}

}  // namespace Tintora::Analytics
