/*
 * Grants one reward and, where a counter can show it, attaches a flight to the grant request. The
 * counter's waiting record has to exist before the grant, since the request carries it, and is
 * cancelled if the grant credits nothing.
 */
#include "economy/views/RewardFlight.h"

#include "core/contracts/IRewardGrant.h"
#include "core/services/ServiceLocator.h"
#include "economy/counters/ICurrencyCounter.h"
#include "economy/ledger/ICurrencyLedger.h"

namespace Tintora::Economy {

bool GrantFlyingToCounter(const CurrencyReward& reward, REASON reason, PLACE place, const std::string& itemId,
                          Engine::Ref<Engine::SceneObject> from) {
    auto* grants = Core::ServiceLocator::Get<IRewardGrant>(true);
    if (!grants) {
        if (auto* ledger = Core::ServiceLocator::Get<ICurrencyManager>(true)) {
            ledger->AddCurrency(reward.CurrencyType(), reward.count, reason, itemId, place);
        }
        // False means no flight; the currency may still have been added just above.
        return false;
    }
    RewardGrantRequest request{{reward}, reason, place, itemId};
    const auto* ledger = Core::ServiceLocator::Get<ICurrencyLedger>(true);
    const std::optional<CURRENCY> currency = reward.CurrencyType();
    // A missing view, ledger, currency or counter only costs the flight: the request then goes out
    // with an empty flight list.
    if (ICurrencyCounter* counter = from && ledger && currency ? ledger->GetCurrentCounter(*currency) : nullptr) {
        std::shared_ptr<ICurrencyCounterWaitingData> record = counter->CreateWaiting(itemId, true);
        record->SetAmount(reward.count);
        request.flights.push_back({std::move(from), counter->GetIconRect(), std::move(record)});
    }
    // A grant that credited nothing flies nothing: the counter must not wait for it.
    if (grants->Grant(request) == 0) {
        // The record was moved into the request, so it is reached there; at most one flight was
        // added.
        if (!request.flights.empty()) request.flights.front().counterRecord->Cancel();
        return false;
    }
    return !request.flights.empty();
}

}  // namespace Tintora::Economy
