#include "economy/buyforcoins/CoinsPayment.h"

#include "core/contracts/ICoinsService.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"

namespace Tintora::Economy::CoinsPayment {
namespace {

// The item id a spend of a plain number of coins reports.
constexpr const char* CoinsItemId = "Coins";

ICurrencyManager* Ledger() { return Core::ServiceLocator::Get<ICurrencyManager>(true); }

}  // namespace

bool IsEnough(const ICoinsService& coins, std::string_view costType, int cost) {
    if (!costType.empty()) return coins.IsEnoughCoins(costType);
    if (!coins.ServiceEnable()) return false;
    const ICurrencyManager* ledger = Ledger();
    return ledger && ledger->GetCurrency(CURRENCY::Coins) >= cost;
}

bool Pay(ICoinsService& coins, std::string_view costType, int cost, REASON reason, PLACE place) {
    if (!costType.empty()) return coins.BuyForCoins(costType, reason, place);
    if (!IsEnough(coins, costType, cost)) return false;
    ICurrencyManager* ledger = Ledger();
    if (!ledger) {
        Engine::Log::Error("CoinsPayment: no currency ledger; " + std::to_string(cost) + " coins are not spent");
        return false;
    }
    return ledger->RemoveCurrency(CURRENCY::Coins, cost, reason, CoinsItemId, place);
}

}  // namespace Tintora::Economy::CoinsPayment
