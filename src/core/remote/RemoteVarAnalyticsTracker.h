#pragma once
// Reports the value of one remote variable to analytics: the custom event AnalyticsEvent with
// the parameter "pr_content_id" set to the value, or "-1" when it is empty. From its start it
// checks once a second of game time for the remote configuration service (bound and loaded)
// and the analytics service; once both are there it reports and reports again at every
// ConfigUpdated. After 10 checks more without them it reports once with what there is (nothing
// without an analytics service) and stops. The locator's warning for a missing remote
// configuration service is written once.

#include <string>

#include "core/contracts/IAnalyticsManager.h"
#include "core/remote/IRemoteConfigManager.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Tintora::Core {

class RemoteVarAnalyticsTracker final : public Engine::Component {
public:
    static constexpr double CheckIntervalSeconds = 1.0;
    static constexpr int MaxRetries = 10;
    static constexpr std::string_view EmptyValueText = "-1";

    // Set in the scene.
    std::string RemoteVarName;
    std::string AnalyticsEvent;

    void Start() override;
    void OnDestroy() override;
    // Sends the report again.
    void OnConfigUpdate() { SetVars(); }

    int TryCount() const { return _tryCount; }

private:
    Engine::Routine CheckForServices();
    void SetVars();

    Engine::Ref<IRemoteConfigManager> _remoteConfigManager;
    Engine::Ref<Analytics::IAnalyticsManager> _analyticsManager;
    int _tryCount = 0;
    Engine::SubscriptionId _subscription = 0;
};

}  // namespace Tintora::Core
