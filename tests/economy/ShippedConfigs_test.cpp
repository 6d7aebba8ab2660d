// The desktop game's economy as shipped in assets/ServiceConfigs: every service switched on, a
// new player's start, prices for what the catalogue and the boosters sell, and the save's choice
// between stored copies keyed to a balance that never goes down.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/catalog/ContentInfo.h"
#include "core/constants/EnumNames.h"
#include "economy/EconomyTestSupport.h"
#include "economy/build/EconomyPrefabs.h"
#include "economy/coins/CoinsService.h"
#include "economy/counters/CurrencyPrefabs.h"
#include "economy/dailybonus/DailyBonusService.h"
#include "economy/droptables/DropTablesService.h"
#include "economy/items/ItemsService.h"
#include "economy/ledger/CurrencyService.h"
#include "economy/refill/CurrencyExchangerService.h"
#include "economy/refill/CurrencyRefillService.h"
#include "economy/steprewards/ProgressRewardsManager.h"
#include "economy/timedbonus/HourlyBonusManager.h"
#include "economy/timedbonus/VipHourlyBonus.h"
#include "economy/trophyroad/TrophyRoadRewardsManager.h"
#include "engine/Prefabs.h"

namespace Tintora::EconomyTests {
namespace {

using ::testing::IsEmpty;

// Runs the real economy services over the shipped configs: a test copies the files it needs into
// the temporary asset folder, then loads the services that read them. The pointers below are null
// until LoadAll, and the objects belong to the run's world, so after a Restart they dangle until
// LoadAll is called again.
class ShippedEconomy : public EconomyTest {
protected:
    // The shipped config of the service, copied into the test's asset folder.
    void UseShipped(const std::string& serviceClass) { WriteConfig(serviceClass, Shipped(serviceClass).dump()); }
    // Reads the game's own folder, not the test's copy, so it also serves configs whose service is
    // not loaded here, such as SaveService and ShopService. A missing file fails the test without
    // stopping it and gives a null value.
    static Core::JsonValue Shipped(const std::string& serviceClass) {
        const auto text = Engine::Files::ReadText(std::filesystem::path(TINTORA_ASSETS_DIR) / "ServiceConfigs" /
                                                  (serviceClass + ".json"));
        EXPECT_TRUE(text) << serviceClass;
        return text ? Core::JsonValue::parse(text.value) : Core::JsonValue();
    }
    void LoadAll() {
        // All six configs are written before the first service is created, so no service can load
        // ahead of a config that another one needs.
        for (const char* name : {"CurrencyService", "CurrencyRefillService", "CurrencyExchangerService",
                                 "DropTablesService", "ItemsService", "CoinsService"}) {
            UseShipped(name);
        }
        ledger = &LoadService<Economy::CurrencyService>("CurrencyService");
        refill = &LoadService<Economy::CurrencyRefillService>("CurrencyRefillService");
        LoadService<Economy::CurrencyExchangerService>("CurrencyExchangerService");
        // These two are both bound before either one loads. LoadService would load the drop tables
        // while the items service did not exist yet.
        dropTables = &CreateService<Economy::DropTablesService>("DropTablesService");
        items = &CreateService<Economy::ItemsService>("ItemsService");
        dropTables->Load();
        items->Load();
        // Coins come last, when the ledger, refill, exchanger, drop tables and items are already
        // bound and loaded.
        coins = &LoadService<Economy::CoinsService>("CoinsService");
    }
    // The integer the save service ranks stored copies by, read from the ledger's saved map.
    int RankingValue() {
        // Ties the save service's setting to the ledger's constants: if a key is renamed on one
        // side only, this fails. The trailing 0 is the slot in the values array that the next read
        // takes.
        const std::string path = Shipped("SaveService")["CompareProgressKey"].get<std::string>();
        EXPECT_EQ(path, std::string(Economy::CurrencyService::SaveKey) + "/" + Economy::CurrencyService::ValuesKey + "/0");
        return ledger->Save()[Economy::CurrencyService::ValuesKey][0].get<int>();
    }

    Economy::CurrencyService* ledger = nullptr;
    Economy::CurrencyRefillService* refill = nullptr;
    Economy::DropTablesService* dropTables = nullptr;
    Economy::ItemsService* items = nullptr;
    Economy::CoinsService* coins = nullptr;
};

TEST_F(ShippedEconomy, EveryServiceLoadsSwitchedOnAndANewPlayerStartsWithCoinsAndHints) {
    LoadAll();

    // The log capture is part of the fixture, so this covers errors from the start of the run as
    // well as from the six loads.
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error), IsEmpty());
    EXPECT_TRUE(coins->ServiceEnable());
    EXPECT_GT(ledger->GetCurrency(CURRENCY::Coins), 0);
    EXPECT_GT(ledger->GetCurrency(CURRENCY::Hint), 0);
    EXPECT_EQ(ledger->GetCurrency(CURRENCY::ContentCompleted), 0);
    EXPECT_GT(refill->GetMaxRefillCount(CURRENCY::Hint), 0);
    const auto chests = items->GetAllGroupItems("Chest");
    // No such group and an empty group are different answers; the assert stops the test before the
    // optional is dereferenced.
    ASSERT_NE(chests, std::nullopt);
    EXPECT_THAT(*chests, ::testing::Not(IsEmpty()));
    for (const Economy::ItemModel* chest : *chests) {
        ASSERT_NE(chest->ChestData(), nullptr) << chest->ID();
        // A chest holds only the id of its table, so this lookup joins the items config with the
        // drop tables config.
        EXPECT_NE(dropTables->GetDropTable(chest->ChestData()->dropTableId), nullptr) << chest->ID();
    }
}

TEST_F(ShippedEconomy, EveryLockedPictureBoosterAndPackHasAPriceANewPlayerCanPayForOnce) {
    LoadAll();

    // Walks the enum's own name list, so a cost type added later is checked without touching this
    // test. The member's name is also the id its price is stored under.
    for (const EnumMember& member : EnumNamesOf<ContentApp::ContentCurrencyCostType>.members) {
        if (member.value == 0) continue;  // FREE
        const int price = coins->GetCountCoins(member.name);
        EXPECT_GT(price, 0) << member.name;
    }
    // Only this price is compared with the starting balance; the other prices just have to be
    // above zero.
    EXPECT_LE(coins->GetCountCoins("COIN_PATTERN"), ledger->GetCurrency(CURRENCY::Coins));
    for (const char* booster : {"BuyBoosters1", "BuyBoosters2", "BuyBoosters3"}) {
        EXPECT_GT(coins->GetCountCoins(booster), 0) << booster;
    }
    ASSERT_THAT(coins->Config().CoinProductsDictInfos, ::testing::Not(IsEmpty()));
    for (const Economy::CoinProductsInfo& pack : coins->Config().CoinProductsDictInfos) {
        EXPECT_GT(pack.price, 0) << pack.id;
        for (const Economy::CurrencyReward& line : pack.currencies) {
            // Zero passes, because a new player may hold none of the currency; only a negative
            // balance fails the pack.
            EXPECT_GE(ledger->GetCurrency(line.CurrencyType()), 0) << pack.id << " gives " << line.currencyId;
        }
    }
    EXPECT_THAT(coins->GetAdsCoins(PLACE::CoinsByAds), ::testing::Not(IsEmpty()));
}

TEST_F(ShippedEconomy, TheSavedCopyIsRankedByTheCompletedCountWhichSpendingNeverLowers) {
    LoadAll();
    const int start = RankingValue();

    ledger->AddCurrency(CURRENCY::ContentCompleted, 1, REASON::ContentComplete, "ContentCompleted", PLACE::Progress);
    const int afterCompletion = RankingValue();
    // Both spends are asserted: if one were refused, an unchanged ranking value would prove
    // nothing. They rely on the starting coins covering this price and on at least one starting
    // hint.
    ASSERT_TRUE(coins->BuyForCoins("COIN_PATTERN", REASON::BuyForCoins, PLACE::UnblockContent));
    ASSERT_TRUE(ledger->RemoveCurrency(CURRENCY::Hint, 1, REASON::UseBooster, "Hint", PLACE::Project));

    // A copy saved before the completion ranks below every copy saved after it, spends or not.
    EXPECT_EQ(afterCompletion, start + 1);
    // With a start of 0, for example, the value reads 1 after the completion and must still read 1
    // after both spends.
    EXPECT_EQ(RankingValue(), afterCompletion);
}

TEST_F(ShippedEconomy, TheDailyBonusLoadsSwitchedOnWithAWeekForEachLine) {
    LoadAll();
    UseShipped("DailyBonusService");
    auto& daily = LoadService<Economy::DailyBonusService>("DailyBonusService");

    EXPECT_THAT(log.Messages(Engine::LogLevel::Error), IsEmpty());
    EXPECT_TRUE(daily.EnableDailyBonus());
    // Both lines need exactly seven entries, so a week that is short or too long fails under its
    // line's name.
    for (const char* line : {"daily", "daily_vip"}) EXPECT_EQ(daily.GetModel(line).size(), 7u) << line;
}

// The one category address that the registry check below lets through unregistered.
constexpr const char* ThemesCategoryAddress = "Shop/Themes";

// Every template and icon the shop names exists, and each quick trade charges and gives what its
// exchange rate shows: the trade buys the coin pack of its id.
TEST_F(ShippedEconomy, TheShopsTemplatesExistAndEachQuickTradeChargesWhatItsRateShows) {
    LoadAll();
    // The registry belongs to this run's loop, so both registrations must come before the
    // IsRegistered checks.
    Engine::Prefabs& prefabs = RunLoop().PrefabRegistry();
    Economy::RegisterCurrencyPrefabs(prefabs);
    Economy::RegisterEconomyPrefabs(prefabs);
    // Found through its interface, which works because LoadAll has bound the exchanger.
    const auto* exchanger = Core::ServiceLocator::Get<Economy::ICurrencyExchanger>();
    ASSERT_TRUE(exchanger);
    int trades = 0;
    // Read as plain JSON; no shop service runs in this test.
    const Core::JsonValue shop = Shipped("ShopService");
    for (const Core::JsonValue& category : shop["ShopCategories"]) {
        const std::string address = category["TemplateResourceName"].get<std::string>();
        // The themes' card comes with the themes, a layer above the economy; the themes' game
        // test opens the theme shop through it.
        EXPECT_TRUE(address == ThemesCategoryAddress || prefabs.IsRegistered(address)) << address;
        for (const Core::JsonValue& element : category["Elements"]) {
            const std::string id = element["ProductID"].get<std::string>();
            const std::string icon = element["IconResourceName"].get<std::string>();
            const std::string cell = element["TemplateResourceName"].get<std::string>();
            // An element may leave its icon or cell name empty; a name that is filled in must be
            // registered.
            EXPECT_TRUE(icon.empty() || prefabs.IsRegistered(icon)) << icon;
            EXPECT_TRUE(cell.empty() || prefabs.IsRegistered(cell)) << cell;
            EXPECT_NE(coins->GetProductConfig(id), nullptr) << id;
            // Elements of other categories stop here, with only their names and product id
            // checked.
            if (address != "Shop/Exchange") continue;
            ++trades;
            const auto rate = exchanger->GetExchangeRate(id);
            const Economy::CoinProductsInfo* pack = coins->GetProductConfig(id);
            // The earlier check on the product does not stop the test, so both values are asserted
            // before they are dereferenced.
            ASSERT_TRUE(rate && pack) << id;
            EXPECT_EQ(rate->FromCurrency.UniqueID, "Coins") << id;
            // The rate comes from the exchanger and the price from the coins service. A rate that
            // shows 100 coins for 3 hints needs a pack priced 100 whose single line gives 3 hints.
            EXPECT_EQ(rate->FromCurrency.Value, pack->price) << id;
            // Equal sizes make the indexing below valid. Lines are compared by position, so the
            // same currencies in another order fail.
            ASSERT_EQ(rate->ToCurrency.size(), pack->currencies.size()) << id;
            for (size_t i = 0; i < pack->currencies.size(); ++i) {
                EXPECT_EQ(rate->ToCurrency[i].UniqueID, pack->currencies[i].currencyId) << id;
                EXPECT_EQ(rate->ToCurrency[i].Value, pack->currencies[i].count) << id;
            }
        }
    }
    // Without this count, a changed exchange address would skip every comparison and the test
    // would still pass.
    EXPECT_GT(trades, 0);
}

TEST_F(ShippedEconomy, TheHourlyAndVipBonusesLoadWithTheLobbysCodeAndAVipAmount) {
    LoadAll();
    for (const char* name : {"HourlyBonusManager", "VipHourlyBonus"}) UseShipped(name);
    auto& hourly = LoadService<Economy::HourlyBonusManager>("HourlyBonusManager");
    auto& vip = LoadService<Economy::VipHourlyBonus>("VipHourlyBonus");

    EXPECT_THAT(log.Messages(Engine::LogLevel::Error), IsEmpty());
    // Nothing was collected on this new save, so the bonus must be ready under this id straight
    // away.
    EXPECT_TRUE(hourly.IsBonusReady("180m"));
    EXPECT_GT(vip.Config().CurrencyBonusValue, 0);
}

// Every month has its road; a new player reaches its first step, and the ladder's, by finishing
// one picture, and every reward is of a currency the ledger keeps.
TEST_F(ShippedEconomy, TheStepLadderAndEveryMonthsTrophyRoadAreReachedByFinishedPictures) {
    LoadAll();
    UseShipped("ProgressRewardsManager");
    UseShipped("TrophyRoadRewardsManager");
    auto& ladder = LoadService<Economy::ProgressRewardsManager>("ProgressRewardsManager");
    auto& road = LoadService<Economy::TrophyRoadRewardsManager>("TrophyRoadRewardsManager");
    ledger->AddCurrency(CURRENCY::ContentCompleted, 1, REASON::ContentComplete, "ContentCompleted", PLACE::Progress);
    const auto knownCurrencies = [this](const std::vector<Economy::CurrencyReward>& rewards) {
        // The emptiness check is needed because all_of is true for an empty list, which would let
        // a step without rewards pass.
        return !rewards.empty() && std::ranges::all_of(rewards, [this](const Economy::CurrencyReward& reward) {
            return reward.count > 0 && ledger->GetCurrency(reward.CurrencyType()) >= 0;
        });
    };

    ASSERT_THAT(ladder.Config().RewardsSteps, ::testing::Not(IsEmpty()));
    EXPECT_EQ(ladder.getStepRewardsProgress(0).nextStep, 1);
    for (const Economy::ProgressRewards& step : ladder.Config().RewardsSteps) EXPECT_TRUE(knownCurrencies(step.Rewards)) << step.StepId;
    for (int month = 1; month <= 12; ++month) {
        // Noon on the 15th is far from either end of the month, so no time zone offset can move it
        // into a neighbouring month. The same road service is asked for all twelve months without
        // being reloaded.
        Clock().SetUtcNowTicks(Engine::DateTime::TryCreate(2026, month, 15, 12)->Ticks());
        const std::vector<Economy::TrophyRewards>& steps = road.GetRoadRewards();
        ASSERT_THAT(steps, ::testing::Not(IsEmpty())) << month;
        // Equal neighbours count as sorted: ids 1, 1, 2 pass and 1, 3, 2 fail. The order makes the
        // front step below the lowest one.
        EXPECT_TRUE(std::ranges::is_sorted(steps, std::less<>(), &Economy::TrophyRewards::StepId)) << month;
        EXPECT_EQ(road.getStepState(steps.front().StepId, false), Economy::TrophyRoadRewardsManager::STEP_REWARD_STATE::CanCollect)
            << month;
        for (const Economy::TrophyRewards& step : steps) {
            // The VIP rewards are held to the same rule as the plain ones, so neither list may be
            // empty.
            EXPECT_TRUE(knownCurrencies(step.Rewards) && knownCurrencies(step.RewardsVip)) << month << " " << step.StepId;
        }
    }
    // Checked last, so it covers the loads and all twelve month changes.
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error), IsEmpty());
}

}  // namespace
}  // namespace Tintora::EconomyTests
