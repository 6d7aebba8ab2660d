/*
 * Resolves the price id to an amount and hands the grant to exactly one of two routes, so the
 * coins are not granted twice.
 */
#include "economy/views/CoinsFlight.h"

#include "core/constants/EnumNames.h"
#include "core/contracts/ICoinsService.h"
#include "core/contracts/IRewardGrant.h"
#include "core/services/ServiceLocator.h"
#include "economy/views/RewardFlight.h"

namespace Tintora::Economy {

void FlyCoinsToCounter(const std::string& coinsId, REASON reason, PLACE place, Engine::Ref<Engine::SceneObject> from) {
    auto* coins = Core::ServiceLocator::Get<ICoinsService>(true);
    if (!coins || coinsId == ICoinsService::NoCoinsID) return;
    const int amount = coins->GetCountCoins(coinsId);
    // An amount of 0 or less has no icons to fly, so it goes to the coins service as well.
    if (!Core::ServiceLocator::Get<IRewardGrant>(true) || amount <= 0) {
        coins->AddCoins(coinsId, reason, place);
        return;
    }
    // The item id of a coin grant, as the coins service gives it.
    const std::string coinsName = EnumToString(CURRENCY::Coins);
    // The name serves both as the reward's currency id and as the item id of the grant.
    GrantFlyingToCounter({coinsName, amount}, reason, place, coinsName, std::move(from));
}

}  // namespace Tintora::Economy
