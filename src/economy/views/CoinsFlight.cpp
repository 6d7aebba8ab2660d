#include "economy/views/CoinsFlight.h"

#include "core/constants/EnumNames.h"
#include "core/contracts/ICoinsService.h"
#include "core/contracts/IRewardGrant.h"
#include "core/services/ServiceLocator.h"
#include "economy/counters/ICurrencyCounter.h"
#include "economy/ledger/ICurrencyLedger.h"

namespace Tintora::Economy {

void FlyCoinsToCounter(const std::string& coinsId, REASON reason, PLACE place, Engine::Ref<Engine::SceneObject> from) {
    auto* coins = Core::ServiceLocator::Get<ICoinsService>(true);
    if (!coins || coinsId == ICoinsService::NoCoinsID) return;
    const int amount = coins->GetCountCoins(coinsId);
    auto* grants = Core::ServiceLocator::Get<IRewardGrant>(true);
    if (!grants || amount <= 0) {
        coins->AddCoins(coinsId, reason, place);
        return;
    }
    // The item id of a coin grant, as the coins service gives it.
    RewardGrantRequest request{{{EnumToString(CURRENCY::Coins), amount}}, reason, place, EnumToString(CURRENCY::Coins)};
    const auto* ledger = Core::ServiceLocator::Get<ICurrencyLedger>(true);
    if (ICurrencyCounter* counter = ledger ? ledger->GetCurrentCounter(CURRENCY::Coins) : nullptr) {
        std::shared_ptr<ICurrencyCounterWaitingData> record = counter->CreateWaiting("coins of " + coinsId, true);
        record->SetAmount(amount);
        request.flights.push_back({std::move(from), counter->GetIconRect(), std::move(record)});
    }
    // A grant that credited nothing flies nothing: the counter must not wait for it.
    if (grants->Grant(request) == 0 && !request.flights.empty()) request.flights.front().counterRecord->Cancel();
}

}  // namespace Tintora::Economy
