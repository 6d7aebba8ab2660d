#pragma once
// The names of the analytics events the game sends and of their parameters, in one place. The
// texts are what the analytics services receive and what dashboards and other systems key on:
// they never change, and code that reports takes its names from here instead of writing them.
// A name ending in "_" is a prefix its caller completes (a count, a percentage).
//
// The program-wide enumerations that also name some of these (AnalyticsProperties here, and the
// content's AnalyticsEvents and AnalyticsProperties) keep their members; a name both hold is the
// same text.

namespace Tintora::Analytics {

namespace Events {
inline constexpr const char* ScreenOpened = "tn_screen_opened";
inline constexpr const char* PopupOpened = "tn_popup_opened";
inline constexpr const char* PopupClosed = "tn_popup_closed";
inline constexpr const char* ButtonClick = "tn_btn_click";
inline constexpr const char* ShareCheckout = "tn_share_checkout";
inline constexpr const char* NetworkReconnect = "tn_network_reconnect";
inline constexpr const char* UseBooster = "tn_use_booster";
inline constexpr const char* NewPlayer = "tn_new_player";
inline constexpr const char* PatternProgressPrefix = "tn_pattern_progress_";
inline constexpr const char* ContentClicked = "content_clicked";
inline constexpr const char* ContentStarted = "content_started";
inline constexpr const char* ContentCompleted = "content_completed";
inline constexpr const char* ContentCompletedPrefix = "content_completed_";
inline constexpr const char* ResourcesAdd = "tn_resources_add";
inline constexpr const char* ResourcesRemove = "tn_resources_remove";
inline constexpr const char* ResourcesBalance = "tn_resources_balance";
inline constexpr const char* PromoShowed = "tn_promo_showed";
inline constexpr const char* PromoCompleted = "tn_promo_completed";
}  // namespace Events

namespace Properties {
inline constexpr const char* ContentId = "pr_content_id";
inline constexpr const char* Content = "pr_content";
inline constexpr const char* Placement = "pr_placement";
inline constexpr const char* Booster = "pr_booster";
inline constexpr const char* Currency = "pr_currency";
inline constexpr const char* ItemId = "pr_item_id";
inline constexpr const char* ItemType = "pr_item_type";
inline constexpr const char* Section = "pr_section";
inline constexpr const char* PurchaseType = "pr_purchase_type";
inline constexpr const char* Colors = "pr_colors";
inline constexpr const char* Segments = "pr_segments";
inline constexpr const char* Minutes = "pr_minutes";
inline constexpr const char* BoosterUse = "pr_booster_use";
inline constexpr const char* AbMarker = "pr_ab_marker";
inline constexpr const char* AbMarkerFromCache = "pr_ab_marker_from_cache";
inline constexpr const char* Amount = "pr_amount";
inline constexpr const char* ContentType = "pr_content_type";
inline constexpr const char* SocialType = "pr_social_type";
inline constexpr const char* Level = "pr_level";
}  // namespace Properties

}  // namespace Tintora::Analytics
