#pragma once
// CurrencyCountTracker: reports when the balance of one currency (the level counter by default)
// reaches each of its points, eventPrefix + the point, each once. At most one point is reported
// per balance change: a jump over several is reported one point per later change. It waits for
// the currency service from the moment its object wakes, looking again every 0.1 seconds.

#include <string>
#include <vector>

#include "core/constants/Constants.h"
#include "core/contracts/ICurrencyManager.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Tintora::Analytics {

class CurrencyCountTracker final : public Engine::Component {
public:
    static constexpr const char* TrackCountKey = "currencyTrackCount";
    static constexpr double ServiceRetrySeconds = 0.1;

    CURRENCY trackCurrency = CURRENCY::Level;
    std::string eventPrefix = "tn_level_completed_";
    std::vector<int> trackCurrencyPoints{30, 40, 50, 75, 100, 150, 200};

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine SubscribeWhenCurrencyServiceIsThere();
    void OnBalanceChanged(CURRENCY currency, int balance);

    Engine::Ref<Economy::ICurrencyManager> _currencyManager;
    Engine::SubscriptionId _balanceChanged = 0;
};

}  // namespace Tintora::Analytics
