#pragma once
// The coin prices of the economy, by price ID, and purchases paid in coins. Callers look it up
// under this interface and cope with its absence; the economy subsystem implements it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/constants/Constants.h"
#include "core/contracts/CoinProducts.h"
#include "core/services/ServiceType.h"
#include "engine/EventSource.h"

namespace Tintora::Economy {

class ICoinsService {
    TINTORA_BINDABLE(Tintora::Economy::ICoinsService)
public:
    using Callback = std::function<void()>;
    // The price ID that means no coins.
    static constexpr const char* NoCoinsID = "None";

    virtual ~ICoinsService() = default;
    // The service is switched on; while off every lookup fails softly.
    virtual bool ServiceEnable() const = 0;
    // Switches the service on or off and raises OnEnableCoinsChange.
    virtual void SetServiceEnable(bool enabled) = 0;
    virtual Engine::EventSource<bool>& OnEnableCoinsChange() = 0;

    // The ID itself when it has a price; "None" otherwise (and while off).
    virtual std::string GetCoins(std::string_view id) const = 0;
    // Registers a price unless the ID has one.
    virtual void AddCoinType(std::string_view id, int price) = 0;
    // The coins registered under a price ID (a cost type's member name); 0 when the coin service
    // is switched off; 0 with the error "Coin Service: Don't have data for :<id>" for an
    // unregistered ID.
    virtual int GetCountCoins(std::string_view id) const = 0;
    // Grants the coins of the ID through the ledger; nothing for "None".
    virtual void AddCoins(std::string_view id, REASON reason, PLACE place) = 0;
    // Spends the price of the ID through the ledger, then calls success; false (fail called)
    // when the balance is short or the ID has no price; false without callbacks while off.
    virtual bool BuyForCoins(std::string_view id, REASON reason, PLACE place, const Callback& success = {},
                             const Callback& fail = {}) = 0;
    // The same for a price in coins.
    virtual bool BuyForCoins(int cost, REASON reason, PLACE place, const Callback& success = {},
                             const Callback& fail = {}) = 0;
    // False while off; else whether the coin balance covers the price of the ID.
    virtual bool IsEnoughCoins(std::string_view costID) const = 0;
    virtual bool IsEnoughCoins(int cost) const = 0;
    // The coins a rewarded ad pays at the place; empty when none are configured or while off.
    virtual std::vector<int> GetAdsCoins(PLACE adsPlace) const = 0;
    // Grants every currency of the pack (its price is charged by whoever sells it).
    virtual void GiveProductGoods(std::string_view productID) = 0;
    // The pack, the activity or the repeated-action reward of the ID; null when there is none or
    // while off.
    virtual const CoinProductsInfo* GetProductConfig(std::string_view productID) const = 0;
    virtual const CoinRewardInfo* GetCoinsRewardInfo(std::string_view rewardID) const = 0;
    virtual const CoinActivitiesInfo* GetCoinsActivitiesInfo(std::string_view rewardID) const = 0;
};

}  // namespace Tintora::Economy
