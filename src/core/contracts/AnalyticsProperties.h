#pragma once
// Names of analytics event parameters: the member names are the parameter keys sent.

#include "core/constants/EnumNames.h"

namespace Tintora::Analytics {

#define TINTORA_ANALYTICS_PROPERTIES_MEMBERS(X) X(pr_content_id, 5) X(pr_ab_marker, 27) X(pr_ab_marker_from_cache, 28)
TINTORA_ENUM(AnalyticsProperties, TINTORA_ANALYTICS_PROPERTIES_MEMBERS)

}  // namespace Tintora::Analytics
