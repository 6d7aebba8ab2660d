#pragma once
// The parameter names of analytics events: a member's name is the key sent. The values are what
// platform settings store, so they stay as written.

#include "core/constants/EnumNames.h"

namespace Tintora::Analytics {

// 13 has two names: a balance and a social type both travel under "pr_social_type", so that
// name comes first and is the one a value of 13 reads as.
#define TINTORA_ANALYTICS_PROPERTIES_MEMBERS(X)                                                              \
    X(pr_user_id, 0) X(pr_level, 1) X(pr_level_type, 2) X(pr_level_score, 3) X(pr_content, 4)               \
    X(pr_content_id, 5) X(pr_content_type, 6) X(pr_placement, 7) X(pr_currency, 8) X(pr_event_name, 9)      \
    X(pr_item_id, 10) X(pr_item_type, 11) X(pr_amount, 12) X(pr_social_type, 13) X(pr_balance_amount, 13)   \
    X(pr_step, 15) X(pr_reason, 16) X(pr_revenue, 18) X(pr_seconds, 19) X(pr_booster_use, 20)              \
    X(pr_minutes, 21) X(pr_ad_network, 22) X(pr_ad_format, 23) X(pr_value, 24) X(pr_level_time, 25)        \
    X(pr_miss, 26) X(pr_ab_marker, 27) X(pr_ab_marker_from_cache, 28)
TINTORA_ENUM(AnalyticsProperties, TINTORA_ANALYTICS_PROPERTIES_MEMBERS)

// The two integer parameters of the colouring events: a picture's colours and segments.
#define TINTORA_ANALYTICS_PROPERTIES_COLORING_MEMBERS(X) X(pr_colors, 0) X(pr_segments, 1)
TINTORA_ENUM(AnalyticsPropertiesColoring, TINTORA_ANALYTICS_PROPERTIES_COLORING_MEMBERS)

}  // namespace Tintora::Analytics
