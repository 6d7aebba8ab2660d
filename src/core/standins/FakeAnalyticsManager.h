#pragma once
// An analytics service that writes down the calls it gets, for tests: "LoadingStep 0 1",
// "LoadingConfigs Fetching Loading 3", "CustomEvent tn_x 0 pr_content_id=abc",
// "SetGeneralParameter pr_ab_marker=B". In Log mode it writes each call to the log instead
// ("Analytics: LoadingStart") and keeps nothing: the desktop game's stand-in until it reports to
// real analytics services.

#include <string>
#include <vector>

#include "core/contracts/IAnalyticsManager.h"
#include "core/services/Service.h"

namespace Tintora::Analytics {

class FakeAnalyticsManager final : public Core::Service, public IAnalyticsManager {
    TINTORA_LOCATOR_CLASS(Tintora::Analytics::FakeAnalyticsManager)
    TINTORA_SERVICE_BIND(IAnalyticsManager)
public:
    enum class Mode { Record, Log };
    explicit FakeAnalyticsManager(Mode mode = Mode::Record) : _mode(mode) {}

    void LoadingStart() override;
    void LoadingStep(int stepNumber, int time) override;
    void LoadingEnd(int time) override;
    void CustomEvent(const std::string& eventKey, int amount, const AnalyticsParameters& parameters) override;
    void LoadingConfigs(const std::string& loadingStage, const std::string& loadingReason, int iterationCount) override;
    void SetGeneralParameterToAllEvents(const std::string& parameterKey, const AnalyticsValue& parameterValue) override;

    const std::vector<std::string>& Calls() const { return _calls; }

    // "abc", "1", "0.5", "True".
    static std::string ValueText(const AnalyticsValue& value);

private:
    void Note(std::string call);

    Mode _mode;
    std::vector<std::string> _calls;
};

}  // namespace Tintora::Analytics
