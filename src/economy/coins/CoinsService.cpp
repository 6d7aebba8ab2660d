/*
 * Keeps a table of coin amounts by id and carries out purchases and grants through the currency
 * manager. Load reads the config, drops refused rewards and, when the feature is on, fills the
 * table from packs, activities and rewards. Amounts are then read from the table, and full records
 * from the config lists. Buying by id only finds the cost and hands over to buying by cost, where
 * the balance check, the spend and the success callback take place.
 */
#include "economy/coins/CoinsService.h"

#include <algorithm>
#include <ranges>

#include "core/constants/EnumNames.h"
#include "engine/Log.h"

namespace Tintora::Economy {
namespace {

constexpr const char* NoDataError = "Coin Service: Don't have data for :";

// Returns the address of the first matching element inside the vector, or null. The pointer goes
// stale if the list is reallocated or elements are erased, so changes to the lists belong before
// such pointers are handed out, as in Load.
template <class Info>
const Info* FindById(const std::vector<Info>& infos, std::string_view id) {
    const auto found = std::ranges::find_if(infos, [id](const Info& info) { return info.id == id; });
    return found == infos.end() ? nullptr : &*found;
}

}  // namespace

void CoinsService::Load() {
    Engine::Log::Info("CoinsService Load", this);
    LoadServiceConfig();
    // Must come before FillAmountTable, or a refused reward would still get an amount in the
    // table.
    RefuseDividingRewards();
    _enabled = Config().EnableCoinsServiceConfig;
    if (_enabled) FillAmountTable();
    ServiceLoadingComplete();
}

void CoinsService::RefuseDividingRewards() {
    std::erase_if(MutableConfig().CoinRewardInfos, [this](const CoinRewardInfo& info) {
        if (info.actionCount >= 1) return false;
        Engine::Log::Error("Coin Service: the reward " + info.id + " is refused: actionCount must be at least 1, not " +
                               std::to_string(info.actionCount),
                           this);
        return true;
    });
}

void CoinsService::FillAmountTable() {
    for (const CoinProductsInfo& pack : Config().CoinProductsDictInfos) RegisterAmount(pack.id, pack.price);
    for (const CoinActivitiesInfo& activity : Config().CoinActivitiesDictInfos) RegisterAmount(activity.id, activity.price);
    for (const CoinRewardInfo& reward : Config().CoinRewardInfos) RegisterAmount(reward.id, reward.rewardCount);
}

void CoinsService::RegisterAmount(const std::string& id, int amount) {
    // try_emplace leaves an existing entry alone: an id listed as a pack at 100 and again as an
    // activity at 50 stays at 100, and the second is only logged.
    if (!_amounts.try_emplace(id, amount).second) {
        Engine::Log::Error("Coin Service: Coin ID alredy registred: " + id, this);
    }
}

bool CoinsService::CheckEnabled() const {
    if (!_enabled) Engine::Log::Error(NotEnabledError, this);
    return _enabled;
}

int CoinsService::CoinBalance() const {
    return _currencyManager ? _currencyManager->GetCurrency(CURRENCY::Coins) : ICurrencyManager::UnknownBalance;
}

void CoinsService::SetServiceEnable(bool enabled) {
    _enabled = enabled;
    MutableConfig().EnableCoinsServiceConfig = enabled;
    // Raised last, so a listener that asks ServiceEnable already gets the new state.
    _onEnableCoinsChange.Raise(_enabled);
}

std::string CoinsService::GetCoins(std::string_view id) const {
    if (!CheckEnabled()) return NoCoinsID;
    if (_amounts.contains(id)) return std::string(id);
    Engine::Log::Error(NoDataError + std::string(id), this);
    return NoCoinsID;
}

// Unlike RegisterAmount, this keeps an existing amount without logging, and it also works while
// the feature is off.
void CoinsService::AddCoinType(std::string_view id, int price) { _amounts.try_emplace(std::string(id), price); }

int CoinsService::GetCountCoins(std::string_view id) const {
    if (!CheckEnabled()) return 0;
    const auto found = _amounts.find(id);
    if (found != _amounts.end()) return found->second;
    Engine::Log::Error(NoDataError + std::string(id), this);
    return 0;
}

void CoinsService::AddCoins(std::string_view id, REASON reason, PLACE place) {
    // GetCoins answers NoCoinsID for an id it doesn't know, so its result can be passed straight
    // in here and adds nothing.
    if (id == NoCoinsID) return;
    const int amount = GetCountCoins(id);
    if (_currencyManager) _currencyManager->AddCurrency(CURRENCY::Coins, amount, reason, CoinsItemId, place);
}

bool CoinsService::BuyForCoins(std::string_view id, REASON reason, PLACE place, const Callback& success,
                               const Callback& fail) {
    // While the feature is off, neither callback runs and the caller only gets false. The refusals
    // further down do call fail.
    if (!CheckEnabled()) return false;
    // An ID without a price must not sell its goods for nothing.
    if (!_amounts.contains(id)) {
        Engine::Log::Error("Coin Service: can't buy " + std::string(id) + ": it has no price", this);
        if (fail) fail();
        return false;
    }
    const int cost = GetCountCoins(id);
    // A negative price such as -5 would pass the balance check with any balance from 0 up, so it
    // is refused before the hand-over. A price of 0 goes through.
    if (cost < 0) {
        if (fail) fail();
        return false;
    }
    return BuyForCoins(cost, reason, place, success, fail);
}

bool CoinsService::BuyForCoins(int cost, REASON reason, PLACE place, const Callback& success, const Callback& fail) {
    if (!CheckEnabled()) return false;
    // A balance equal to the cost is enough: 100 coins pay for 100, 99 don't.
    if (!_currencyManager || CoinBalance() < cost) {
        if (fail) fail();
        return false;
    }
    // Lives until the function returns, which is after success has run. In a narrower scope it
    // would end between the spend and the grant.
    const Core::SaveWriteHold hold(_saveService.Get());
    _currencyManager->RemoveCurrency(CURRENCY::Coins, cost, reason, CoinsItemId, place);
    if (success) success();
    return true;
}

bool CoinsService::IsEnoughCoins(std::string_view costID) const {
    if (!CheckEnabled()) return false;
    return CoinBalance() >= GetCountCoins(costID);
}

bool CoinsService::IsEnoughCoins(int cost) const {
    if (!CheckEnabled()) return false;
    return CoinBalance() >= cost;
}

std::vector<int> CoinsService::GetAdsCoins(PLACE adsPlace) const {
    if (!CheckEnabled()) return {};
    const std::vector<AdsCoins>& places = Config().AdsCoins;
    // Searches from the end, so the last entry for a place wins: {5} followed by {10} for the same
    // place gives {10}. A place without an entry gives an empty list.
    const auto last = std::ranges::find_if(places | std::views::reverse, [adsPlace](const AdsCoins& entry) {
        return ParseEnum<PLACE>(entry.Name) == adsPlace;
    });
    return last == std::ranges::rend(places) ? std::vector<int>{} : last->RewardCurrencyCount;
}

void CoinsService::GiveProductGoods(std::string_view productID) {
    if (!CheckEnabled()) return;
    const CoinProductsInfo* pack = GetProductConfig(productID);
    if (!pack || !_currencyManager) return;
    // Takes no coins itself, as the spend belongs to BuyForCoins. A pack with two currencies makes
    // two AddCurrency calls, both under the pack's id.
    for (const CurrencyReward& line : pack->currencies) {
        _currencyManager->AddCurrency(line.CurrencyType(), line.count, REASON::BuyForCoins, pack->id, PLACE::Shop);
    }
}

const CoinProductsInfo* CoinsService::GetProductConfig(std::string_view productID) const {
    if (!CheckEnabled()) return nullptr;
    const CoinProductsInfo* pack = FindById(Config().CoinProductsDictInfos, productID);
    if (!pack) Engine::Log::Error("CoinService: Cant find product id: " + std::string(productID), this);
    return pack;
}

const CoinRewardInfo* CoinsService::GetCoinsRewardInfo(std::string_view rewardID) const {
    if (!CheckEnabled()) return nullptr;
    // A missing id gives null without an error here and in GetCoinsActivitiesInfo, whereas
    // GetProductConfig logs one.
    return FindById(Config().CoinRewardInfos, rewardID);
}

const CoinActivitiesInfo* CoinsService::GetCoinsActivitiesInfo(std::string_view rewardID) const {
    if (!CheckEnabled()) return nullptr;
    return FindById(Config().CoinActivitiesDictInfos, rewardID);
}

}  // namespace Tintora::Economy
