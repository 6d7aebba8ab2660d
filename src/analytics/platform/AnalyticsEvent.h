#pragma once
// One event as a platform queues and sends it: its key, unchanged, and its parameters, with typed
// getters of the common ones. A getter reads what a caller gave as text or as a number alike.

#include <string>

#include "core/contracts/AnalyticsProperties.h"
#include "core/contracts/IAnalyticsManager.h"

namespace Tintora::Analytics {

class AnalyticsEvent {
public:
    AnalyticsEvent(std::string eventKey, AnalyticsParameters parameters)
        : EventKey(std::move(eventKey)), Parameters(std::move(parameters)) {}

    // The empty text when there is no such key, else the value's text form.
    std::string GetStringParameter(AnalyticsProperties propertyKey) const;
    // 0 when there is no such key or its text form is not a decimal integer.
    int GetIntParameter(AnalyticsProperties propertyKey) const;

    int pr_level() const { return GetIntParameter(AnalyticsProperties::pr_level); }
    std::string pr_level_type() const { return GetStringParameter(AnalyticsProperties::pr_level_type); }
    int pr_level_score() const { return GetIntParameter(AnalyticsProperties::pr_level_score); }
    int pr_step() const { return GetIntParameter(AnalyticsProperties::pr_step); }
    std::string pr_content_id() const { return GetStringParameter(AnalyticsProperties::pr_content_id); }
    std::string pr_content_type() const { return GetStringParameter(AnalyticsProperties::pr_content_type); }
    std::string pr_placement() const { return GetStringParameter(AnalyticsProperties::pr_placement); }
    std::string pr_currency() const { return GetStringParameter(AnalyticsProperties::pr_currency); }
    std::string pr_amount() const { return GetStringParameter(AnalyticsProperties::pr_amount); }
    std::string pr_revenue() const { return GetStringParameter(AnalyticsProperties::pr_revenue); }
    std::string pr_reason() const { return GetStringParameter(AnalyticsProperties::pr_reason); }
    std::string pr_ad_network() const { return GetStringParameter(AnalyticsProperties::pr_ad_network); }
    std::string pr_ad_format() const { return GetStringParameter(AnalyticsProperties::pr_ad_format); }

    std::string EventKey;
    AnalyticsParameters Parameters;
};

// The text form of a parameter value: numbers with invariant digits ("." as the decimal
// separator), a number that is not finite as "0", flags as "True" / "False", a left-out value as
// the empty text.
std::string AnalyticsValueText(const AnalyticsValue& value);

}  // namespace Tintora::Analytics
