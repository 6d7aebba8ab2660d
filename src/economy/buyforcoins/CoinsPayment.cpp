/*
 * An empty costType makes cost the price, say 50 coins; otherwise cost is ignored. IsEnough and
 * Pay choose alike, so equal arguments mean the same price.
 */
#include "economy/buyforcoins/CoinsPayment.h"

#include "core/contracts/ICoinsService.h"

namespace Tintora::Economy::CoinsPayment {

bool IsEnough(const ICoinsService& coins, std::string_view costType, int cost) {
    return costType.empty() ? coins.IsEnoughCoins(cost) : coins.IsEnoughCoins(costType);
}

bool Pay(ICoinsService& coins, std::string_view costType, int cost, REASON reason, PLACE place) {
    return costType.empty() ? coins.BuyForCoins(cost, reason, place) : coins.BuyForCoins(costType, reason, place);
}

}  // namespace Tintora::Economy::CoinsPayment
