/*
 * Answers coin queries from a price map and an enabled flag, both public so that a test can set
 * them directly. The overloads taking an ID look up its price and pass it to the overloads taking
 * a number, which refuse. A subclass that overrides the numeric ones therefore changes the outcome
 * for both forms.
 */
#pragma once
// A coin service for the tests of the coins' callers: prices by ID from a map, switched on,
// purchases refused unless a test overrides them; no packs, activities or ad coins.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/contracts/ICoinsService.h"

namespace Tintora::TestSupport {

class PriceListCoins : public Economy::ICoinsService {
public:
    bool enabled = true;
    std::map<std::string, int, std::less<>> prices;

    bool ServiceEnable() const override { return enabled; }
    void SetServiceEnable(bool value) override { enabled = value; }
    Engine::EventSource<bool>& OnEnableCoinsChange() override { return _enableChange; }
    // The enabled flag plays no part here: a listed ID is returned even while the service is off.
    std::string GetCoins(std::string_view id) const override {
        return prices.contains(id) ? std::string(id) : std::string(NoCoinsID);
    }
    // An ID already in the map keeps its price: adding "a" at 5 and then at 9 leaves 5.
    void AddCoinType(std::string_view id, int price) override { prices.try_emplace(std::string(id), price); }
    // Returns 0 both for an unknown ID and while switched off, so a price of 50 reads as 0 once
    // enabled is false.
    int GetCountCoins(std::string_view id) const override {
        if (!enabled) return 0;
        const auto found = prices.find(id);
        return found == prices.end() ? 0 : found->second;
    }
    void AddCoins(std::string_view, REASON, PLACE) override {}
    bool BuyForCoins(std::string_view id, REASON reason, PLACE place, const Callback& success = {},
                     const Callback& fail = {}) override {
        return BuyForCoins(GetCountCoins(id), reason, place, success, fail);
    }
    bool BuyForCoins(int, REASON, PLACE, const Callback& = {}, const Callback& fail = {}) override {
        // Callers may omit the callback, and calling an empty one would throw.
        if (fail) fail();
        return false;
    }
    bool IsEnoughCoins(std::string_view costID) const override { return IsEnoughCoins(GetCountCoins(costID)); }
    bool IsEnoughCoins(int) const override { return false; }
    std::vector<int> GetAdsCoins(PLACE) const override { return {}; }
    void GiveProductGoods(std::string_view) override {}
    const Economy::CoinProductsInfo* GetProductConfig(std::string_view) const override { return nullptr; }
    const Economy::CoinRewardInfo* GetCoinsRewardInfo(std::string_view) const override { return nullptr; }
    const Economy::CoinActivitiesInfo* GetCoinsActivitiesInfo(std::string_view) const override { return nullptr; }

private:
    Engine::EventSource<bool> _enableChange;
};

}  // namespace Tintora::TestSupport
