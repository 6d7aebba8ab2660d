#pragma once
// Paying a price in coins, as the buy-for-coins popup does: a price by its ID in the coins
// service when there is one, or else a number of coins. The coins service spends through the
// currency ledger.

#include <string_view>

#include "core/constants/Constants.h"

namespace Tintora::Economy {

class ICoinsService;

namespace CoinsPayment {

// The coin balance covers the price: a price ID when costType is not empty, else cost coins.
bool IsEnough(const ICoinsService& coins, std::string_view costType, int cost);
// Spends that price; false (nothing spent) when the balance does not cover it.
bool Pay(ICoinsService& coins, std::string_view costType, int cost, REASON reason, PLACE place);

}  // namespace CoinsPayment
}  // namespace Tintora::Economy
