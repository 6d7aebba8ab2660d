#pragma once
// The coins: the balance of Coins in the ledger, and the price list around it. Price IDs map to
// coin amounts (packs first, then activities, then repeated-action rewards; the first amount of
// an ID stays); purchases and grants go through the ledger; coin packs give their currencies.
// While the feature is off every lookup fails softly with "Coin Service not Enabled!!!".
//
// A purchase by an ID without a price fails (fail called, false) instead of buying for nothing,
// and a repeated-action reward due every 0 or fewer actions is refused at load.
//
// A purchase's spend and what its success callback grants are one step for the save: the save
// service's writes are held from the spend until the callback has returned, so the stored
// document has either both or neither, whenever the game is killed.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/contracts/ICoinsService.h"
#include "core/services/ServiceWithConfig.h"
#include "economy/coins/CoinsServiceConfig.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/save/ISaveService.h"

namespace Tintora::Economy {

class CoinsService final : public Core::ServiceWithConfig<CoinsServiceConfig>, public ICoinsService {
    TINTORA_LOCATOR_CLASS(Tintora::Economy::CoinsService)
    TINTORA_SERVICE_BIND(ICoinsService)
    TINTORA_INJECT_SERVICES(CoinsService, Core::ServiceWithConfig<CoinsServiceConfig>,
                            TINTORA_INJECT_PRIVATE(_currencyManager), TINTORA_INJECT_PRIVATE(_saveService))
public:
    static constexpr const char* CoinsItemId = "Coins";
    static constexpr const char* NotEnabledError = "Coin Service not Enabled!!!";

    void Load() override;

    bool ServiceEnable() const override { return _enabled; }
    void SetServiceEnable(bool enabled) override;
    Engine::EventSource<bool>& OnEnableCoinsChange() override { return _onEnableCoinsChange; }

    std::string GetCoins(std::string_view id) const override;
    void AddCoinType(std::string_view id, int price) override;
    int GetCountCoins(std::string_view id) const override;
    void AddCoins(std::string_view id, REASON reason, PLACE place) override;
    bool BuyForCoins(std::string_view id, REASON reason, PLACE place, const Callback& success = {},
                     const Callback& fail = {}) override;
    bool BuyForCoins(int cost, REASON reason, PLACE place, const Callback& success = {},
                     const Callback& fail = {}) override;
    bool IsEnoughCoins(std::string_view costID) const override;
    bool IsEnoughCoins(int cost) const override;
    std::vector<int> GetAdsCoins(PLACE adsPlace) const override;
    void GiveProductGoods(std::string_view productID) override;
    const CoinProductsInfo* GetProductConfig(std::string_view productID) const override;
    const CoinRewardInfo* GetCoinsRewardInfo(std::string_view rewardID) const override;
    const CoinActivitiesInfo* GetCoinsActivitiesInfo(std::string_view rewardID) const override;

private:
    void RefuseDividingRewards();
    void FillAmountTable();
    void RegisterAmount(const std::string& id, int amount);
    // True while on; otherwise logs the not-enabled error.
    bool CheckEnabled() const;
    int CoinBalance() const;

    Engine::Ref<ICurrencyManager> _currencyManager;
    Engine::Ref<Core::ISaveService> _saveService;
    std::map<std::string, int, std::less<>> _amounts;
    bool _enabled = false;
    Engine::EventSource<bool> _onEnableCoinsChange;
};

}  // namespace Tintora::Economy
