/*
 * Turns one analytics event into GameAnalytics calls whose names are the event key and chosen
 * parameters joined with colons. The branches are tried from top to bottom, and the first one that
 * matches the key decides the outcome. The result tells the caller whether the platform's own
 * mapping still has to run: false when the calls made here replace it, true when it follows. A
 * parameter that a branch requires but can't find ends the call with an exception before that
 * branch has sent anything.
 */
#include "analytics/platforms/TintoraGameAnalyticsCustomTrackEvent.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "core/contracts/AnalyticsNames.h"
#include "engine/text/NumberText.h"

namespace Tintora::Analytics {

namespace {

using Sdk = Core::Platform::IGameAnalyticsSdk;

// A value the event must have: a text, or with asInteger an integer, else the event fails.
std::string Required(const AnalyticsEvent& event, std::string_view key, bool asInteger = false) {
    const auto found = event.Parameters.find(std::string(key));
    if (found == event.Parameters.end()) throw std::runtime_error("the event has no " + std::string(key));
    // std::get throws std::bad_variant_access when the parameter holds another type, so a number
    // stored as text fails here just as a missing one does.
    if (asInteger) return Engine::NumberText::FromInt64(std::get<int64_t>(found->second));
    return std::get<std::string>(found->second);
}

// Compares whole names, because the event carries its key as text and not as an enum value; a key
// that merely begins like a listed name does not match.
bool IsAny(const std::string& key, std::initializer_list<AnalyticsEvents> events) {
    for (const AnalyticsEvents event : events) {
        if (key == EnumToString(event)) return true;
    }
    return false;
}

std::string AttPermissionStatus(int amount) {
    switch (amount) {
        case 1: return "RESTRICTED";
        case 2: return "DENIED";
        case 3: return "AUTHORIZED";
        // 0 and every number outside 1 to 3 end here.
        default: return "NOT_DETERMINED";
    }
}

}  // namespace

bool TintoraGameAnalyticsCustomTrackEvent::SendEventIfItCustom(const AnalyticsEvent& event, Sdk& sdk) {
    const std::string& key = event.EventKey;
    const int amount = event.GetIntParameter(AnalyticsProperties::pr_amount);
    if (IsAny(key, {AnalyticsEvents::tn_popup_opened, AnalyticsEvents::tn_popup_closed, AnalyticsEvents::tn_screen_opened,
                    AnalyticsEvents::tn_scene_changed, AnalyticsEvents::tn_promo_showed,
                    AnalyticsEvents::tn_promo_completed, AnalyticsEvents::tn_btn_click})) {
        // A click whose content id is "play" becomes "tn_btn_click:play".
        sdk.NewDesignEvent(key + ":" + Required(event, Properties::ContentId));
        return false;
    }
    // Only the three picture events name their picture; other keys that begin alike (the
    // numbered "content_completed_" events) carry no picture and go on to the platform.
    const auto item = [&] { return key + ":" + Required(event, Properties::ItemId) + ":" + Required(event, Properties::ItemType); };
    if (key == Events::ContentClicked) {
        sdk.NewDesignEvent(item() + ":" + Required(event, Properties::Section) + ":" + Required(event, Properties::PurchaseType));
        return false;
    }
    if (key == Events::ContentStarted) {
        sdk.NewDesignEvent(item() + ":" + Required(event, Properties::Colors, true) + ":" +
                           Required(event, Properties::Segments, true));
        return false;
    }
    if (key == Events::ContentCompleted) {
        sdk.NewDesignEvent(item() + ":" + Required(event, Properties::Minutes, true) + ":" +
                           Required(event, Properties::BoosterUse, true));
        return false;
    }
    if (key == Events::UseBooster) {
        // Read before either call, so an event without a currency sends neither the design event
        // nor the resource event.
        const std::string currency = Required(event, Properties::Currency);
        sdk.NewDesignEvent(key + ":" + currency);
        sdk.NewResourceEvent(Sdk::ResourceFlowType::Sink, currency, static_cast<float>(amount), "booster", currency);
        return false;
    }
    if (key == EnumToString(AnalyticsEvents::tn_resources_balance)) {
        // The number at the end of the name is read from pr_social_type, not from the amount.
        const int balance = event.GetIntParameter(AnalyticsProperties::pr_social_type);
        sdk.NewDesignEvent(key + ":" + Required(event, Properties::Currency) + ":" + std::to_string(balance));
        return false;
    }
    if (IsAny(key, {AnalyticsEvents::tn_resources_add, AnalyticsEvents::tn_resources_remove})) {
        sdk.NewDesignEvent(key + ":" + Required(event, Properties::Currency) + ":" + Required(event, Properties::ContentType) +
                           ":" + Required(event, Properties::Placement) + ":" + std::to_string(amount));
        return true;
    }
    if (key == Events::NewPlayer) {
        // With a marker the name carries it and no value is sent; without one the bare key goes
        // out with the value 1.
        if (event.Parameters.contains(Properties::AbMarker)) {
            sdk.NewDesignEvent(key + ":" + Required(event, Properties::AbMarker));
        } else {
            sdk.NewDesignEventWithValue(key, 1.0f);
        }
        return false;
    }
    if (IsAny(key, {AnalyticsEvents::tn_ads_rewarded_showed, AnalyticsEvents::tn_ads_rewarded_complete,
                    AnalyticsEvents::tn_ads_rewarded_canceled, AnalyticsEvents::tn_ads_insterstitial_showed,
                    AnalyticsEvents::tn_ads_insterstitial_closed, AnalyticsEvents::tn_ads_banner_showed})) {
        sdk.NewDesignEvent(key + ":" + Required(event, Properties::Placement));
        return true;
    }
    if (key == EnumToString(AnalyticsEvents::tn_gdpr_ios_permission)) {
        // This name has its own fixed beginning instead of the event key: amount 3 gives
        // "tn_ios_att_permission:AUTHORIZED".
        sdk.NewDesignEvent("tn_ios_att_permission:" + AttPermissionStatus(amount));
    }
    // Reached by the permission event and by every key no branch knows; for the latter nothing has
    // been sent here.
    return true;
}

}  // namespace Tintora::Analytics
