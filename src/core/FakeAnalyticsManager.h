#pragma once
// An analytics service that writes down the calls it gets ("LoadingStep 0 1"), for tests.

#include <string>
#include <vector>

#include "core/IAnalyticsManager.h"
#include "core/Service.h"

namespace Tintora::Analytics {

class FakeAnalyticsManager final : public Core::Service, public IAnalyticsManager {
    TINTORA_LOCATOR_CLASS(Tintora::Analytics::FakeAnalyticsManager)
    TINTORA_SERVICE_BIND(IAnalyticsManager)
public:
    void LoadingStart() override;
    void LoadingStep(int stepNumber, int time) override;
    void LoadingEnd(int time) override;
    // "CustomEvent tn_popup_opened 0 pr_content_id=Message" (parameters in key order).
    void CustomEvent(const std::string& eventKey, int amount,
                     const std::map<std::string, std::string>& parameters) override;

    const std::vector<std::string>& Calls() const { return _calls; }

private:
    std::vector<std::string> _calls;
};

}  // namespace Tintora::Analytics
