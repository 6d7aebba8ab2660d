#pragma once
// What the framework reports to the analytics service. Callers look it up without warnings and
// send nothing when it is absent; the analytics subsystem implements it.

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "core/constants/Constants.h"
#include "core/contracts/AnalyticsNames.h"
#include "core/constants/EnumNames.h"
#include "core/services/ServiceType.h"

namespace Tintora::Analytics {

// A parameter value of an analytics event.
using AnalyticsValue = std::variant<std::string, int64_t, double, bool>;
using AnalyticsParameters = std::map<std::string, AnalyticsValue>;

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
    // One custom event to every configured analytics service; queued while they cannot send.
    virtual void CustomEvent(const std::string& eventKey, int amount, const AnalyticsParameters& parameters) = 0;
    // The end of one stage of a remote-configuration cycle, with the stage's total try count.
    virtual void LoadingConfigs(const std::string& loadingStage, const std::string& loadingReason,
                                int iterationCount) = 0;
    // A share, as the custom event "tn_share_checkout" with "pr_content_id" = id and
    // "pr_placement" = the place's name, and the custom parameters.
    virtual void ShareCheckout(const std::string& id, PLACE placement, const AnalyticsParameters& customParameters) {
        AnalyticsParameters parameters = customParameters;
        parameters[Properties::ContentId] = id;
        parameters[Properties::Placement] = EnumToString(placement);
        CustomEvent(Events::ShareCheckout, 0, parameters);
    }
    // Attached to every later event.
    // The revenue of one shown ad; analytics without a revenue report ignore it.
    virtual void AdRevenue(const std::string& /*currency*/, double /*revenue*/, const std::string& /*networkName*/,
                           const std::string& /*adFormat*/, const std::string& /*placement*/) {}
    virtual void SetGeneralParameterToAllEvents(const std::string& parameterKey, const AnalyticsValue& parameterValue) = 0;
};

}  // namespace Tintora::Analytics
