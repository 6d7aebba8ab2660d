#pragma once
// The event keys every analytics service receives: a member's name is the key sent, unchanged. A
// name ending in "_" is a prefix its sender completes ("tn_store_" + the store, "tn_session_start_"
// + the session point). The values are what the platforms' event masks store, so they stay as
// written; the gaps are values this game does not use.

#include "core/constants/EnumNames.h"

namespace Tintora::Analytics {

#define TINTORA_ANALYTICS_EVENTS_MEMBERS(X)                                                                   \
    X(tn_loading_start, 0) X(tn_loading_end, 1) X(tn_loading_step, 2) X(tn_store_, 3) X(tn_shop_show, 10)    \
    X(tn_shop_click, 11) X(tn_ads_rewarded_button_showed, 14) X(tn_ads_rewarded_button_click, 15)            \
    X(tn_ads_rewarded_showed, 16) X(tn_ads_rewarded_complete, 17) X(tn_ads_rewarded_canceled, 18)            \
    X(tn_ads_rewarded_error, 19) X(tn_ads_insterstitial_showed, 20) X(tn_ads_insterstitial_closed, 21)       \
    X(tn_ads_banner_showed, 22) X(tn_ads_revenue, 23) X(tn_tutorial_started, 24) X(tn_tutorial_step, 25)     \
    X(tn_tutorial_completed, 26) X(tn_user_level, 27) X(tn_first_click, 28) X(tn_btn_click, 29)              \
    X(tn_scene_changed, 30) X(tn_popup_opened, 31) X(tn_popup_closed, 32) X(tn_screen_opened, 33)            \
    X(tn_promo_show, 34) X(tn_promo_showed, 35) X(tn_promo_completed, 36) X(tn_promo_closed, 37)             \
    X(tn_level_opened, 38) X(tn_level_started, 39) X(tn_level_failed, 40) X(tn_level_completed, 41)          \
    X(tn_level_, 42) X(tn_quest_start, 43) X(tn_quest_complete, 44) X(tn_new_score, 45)                      \
    X(tn_achievement, 46) X(tn_resources_add, 47) X(tn_resources_remove, 48) X(tn_daily_bonus_collect, 49)   \
    X(tn_social_signup, 50) X(tn_request_checkout, 51) X(tn_request_success, 52) X(tn_share_checkout, 53)    \
    X(tn_share_success, 54) X(tn_rateus_show, 55) X(tn_rateus_completed, 56) X(tn_support_initiate, 57)      \
    X(tn_support_write, 58) X(tn_support_send, 59) X(tn_support_sent, 60) X(tn_session_start_, 61)           \
    X(tn_lifetime, 62) X(tn_lifetime_, 63) X(tn_gdpr_show, 64) X(tn_gdpr_accept, 65)                         \
    X(tn_gdpr_forget_click, 66) X(tn_gdpr_forgeted, 67) X(tn_gdpr_ios_permission, 68)                        \
    X(tn_resources_balance, 69) X(tn_ui_showed, 70) X(tn_ads_appopen_showed, 71)                             \
    X(tn_ads_appopen_closed, 72) X(tn_loading_configs, 73) X(tn_notification_permission_show, 74)            \
    X(tn_notification_permission_denied, 75) X(tn_notification_permission_granted, 76) X(tn_share_failed, 77)
TINTORA_ENUM(AnalyticsEvents, TINTORA_ANALYTICS_EVENTS_MEMBERS)

}  // namespace Tintora::Analytics
