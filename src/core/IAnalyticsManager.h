#pragma once
// What the framework reports to the analytics service. Callers look it up without warnings and
// send nothing when it is absent; the analytics subsystem implements it.

#include <map>
#include <string>

#include "core/ServiceType.h"

namespace Tintora::Analytics {

class IAnalyticsManager {
    TINTORA_BINDABLE(Tintora::Analytics::IAnalyticsManager)
public:
    virtual ~IAnalyticsManager() = default;
    // "tn_loading_start" with amount 0.
    virtual void LoadingStart() = 0;
    // "tn_loading_step" with amount time (seconds); stepNumber is not sent.
    virtual void LoadingStep(int stepNumber, int time) = 0;
    // "tn_loading_end" with amount time (seconds).
    virtual void LoadingEnd(int time) = 0;
    // One custom event with an amount and named parameters ("tn_popup_opened", 0,
    // {"pr_content_id": "Message"}).
    virtual void CustomEvent(const std::string& eventKey, int amount,
                             const std::map<std::string, std::string>& parameters) = 0;
};

}  // namespace Tintora::Analytics
