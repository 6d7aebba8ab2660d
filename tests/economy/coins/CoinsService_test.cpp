/*
 * Runs the coins service against a real ledger service, both loaded from JSON written by the
 * fixture, and checks prices, purchases, grants and lookups. A purchase goes from the coins
 * service to the ledger, which changes the balance and reports an event, and then to a success or
 * fail callback. Events and callbacks land in one shared journal, so its order shows the order of
 * the steps, while refusals are read from the log. The ledger has to be loaded before balances are
 * read, which Launch takes care of.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "economy/EconomyTestSupport.h"
#include "economy/coins/CoinsService.h"
#include "economy/ledger/CurrencyService.h"

namespace Tintora::EconomyTests {
namespace {

using Economy::CoinsService;
using Economy::CurrencyService;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Each;
using ::testing::Eq;
using ::testing::SizeIs;

// Coins start at 120, enough for one purchase at 100 but not for two. The order of the entries
// matches the order of the balances in the saved document that the last test compares.
constexpr const char* Ledger = R"({"CurrencyTypes":[
    {"UniqueID":"Coins","DefaultValue":120,"BonusPrefix":"+"},
    {"UniqueID":"Hint","DefaultValue":0},
    {"UniqueID":"Bomb","DefaultValue":0}]})";

// The clashes are deliberate: "shared" is both a pack at 11 and an activity at 22, "COIN_PATTERN"
// is both an activity at 100 and a reward of 5, and the ad place "CoinsByAds" is listed twice.
// "free" and "broken" cover a price of zero and a negative one.
constexpr const char* PriceList = R"({"EnableCoinsServiceConfig":true,
    "CoinProductsDictInfos":[
        {"id":"pack1","price":300,"currencies":[{"currencyId":"Hint","count":3},{"currencyId":"Bomb","count":2}]},
        {"id":"shared","price":11,"currencies":[]}],
    "CoinActivitiesDictInfos":[{"id":"COIN_PATTERN","price":100},{"id":"shared","price":22},{"id":"free","price":0},
        {"id":"broken","price":-1}],
    "CoinRewardInfos":[{"id":"PatternPainting","actionCount":3,"rewardCount":10},{"id":"COIN_PATTERN","rewardCount":5}],
    "AdsCoins":[{"Name":"CoinsByAds","RewardCurrencyCount":[10]},{"Name":"Shop","RewardCurrencyCount":[7]},
        {"Name":"CoinsByAds","RewardCurrencyCount":[30,60]}]})";

class CoinsTest : public EconomyTest {
protected:
    // Writes both configs before loading either service and loads the ledger first. The journal is
    // emptied last, so a test sees just what its own calls wrote. Call it before Coins(), which
    // reads through the ledger pointer set here.
    CoinsService& Launch(const std::string& coinsConfig = PriceList) {
        WriteConfig("CurrencyService", Ledger);
        WriteConfig("CoinsService", coinsConfig);
        ledger = &LoadService<CurrencyService>("CurrencyService");
        CoinsService& coins = LoadService<CoinsService>("CoinsService");
        journal.clear();
        return coins;
    }
    int Coins() const { return ledger->GetCurrency(CURRENCY::Coins); }
    // Purchases with callbacks that write "success" or "fail" into the journal.
    bool Buy(CoinsService& coins, int cost) {
        return coins.BuyForCoins(cost, REASON::Buy, PLACE::Shop, Note("success"), Note("fail"));
    }
    bool Buy(CoinsService& coins, const std::string& id) {
        return coins.BuyForCoins(id, REASON::Buy, PLACE::Shop, Note("success"), Note("fail"));
    }
    // The line is captured by value, so the callback keeps its own copy after the argument is
    // gone. The fixture is captured by pointer, so the callback must not outlive it.
    std::function<void()> Note(std::string line) {
        return [this, line] { journal.push_back(line); };
    }

    // Null until Launch has run; points at the loaded service and does not own it.
    CurrencyService* ledger = nullptr;
};

TEST_F(CoinsTest, TheAmountTableTakesPacksThenActivitiesThenRewardsKeepingTheFirstAmountOfAnId) {
    CoinsService& coins = Launch();

    struct Case {
        const char* id;
        int amount;
    };
    // "shared" gives the pack's 11, not the activity's 22, and "COIN_PATTERN" gives the activity's
    // 100, not the reward's 5. "PatternPainting" shows that a reward's amount comes from
    // rewardCount, not actionCount.
    for (const Case& each : {Case{"pack1", 300}, Case{"shared", 11}, Case{"COIN_PATTERN", 100},
                             Case{"PatternPainting", 10}, Case{"free", 0}}) {
        EXPECT_EQ(coins.GetCountCoins(each.id), each.amount) << each.id;
        // For a known id the answer is the id itself, even when its amount is 0, so "free" can be
        // told from an unknown id, which answers "None".
        EXPECT_EQ(coins.GetCoins(each.id), each.id);
    }
    // One error for each clash, in load order: packs against activities first, then activities
    // against rewards.
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error),
                ElementsAre("Coin Service: Coin ID alredy registred: shared",
                            "Coin Service: Coin ID alredy registred: COIN_PATTERN"));
    // Drops the two load errors, so the exact match below covers the failed lookups alone.
    log.Clear();
    EXPECT_EQ(coins.GetCountCoins("coin_pattern"), 0);  // ids are compared exactly
    EXPECT_EQ(coins.GetCoins("missing"), "None");
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error),
                ElementsAre("Coin Service: Don't have data for :coin_pattern", "Coin Service: Don't have data for :missing"));
}

TEST_F(CoinsTest, APurchaseSpendsThroughTheLedgerOnlyWhileTheBalanceCoversIt) {
    CoinsService& coins = Launch();

    EXPECT_TRUE(Buy(coins, 100));
    EXPECT_EQ(Coins(), 20);
    // The first purchase left 120 - 100 = 20, which does not cover another 100, so the balance
    // stays as it is.
    EXPECT_FALSE(Buy(coins, 100));
    EXPECT_EQ(Coins(), 20);
    // The ledger's event comes before the success callback, and the refused purchase adds "fail"
    // without an event. The 20 in pr_social_type equals the balance left after the spend.
    EXPECT_THAT(journal, ElementsAre("tn_resources_remove 100 pr_amount=100 pr_content_id=Coins pr_content_type=Buy "
                                     "pr_currency=Coins pr_level=0 pr_placement=Shop pr_social_type=20",
                                     "success", "fail"));

    journal.clear();
    // A cost of 0 is a valid purchase: it still goes through the ledger, reports an event with
    // amount 0 and calls success.
    EXPECT_TRUE(Buy(coins, 0));
    EXPECT_THAT(journal, ElementsAre(HasSubstr("tn_resources_remove 0 "), "success"));
}

TEST_F(CoinsTest, APurchaseByIdPaysItsPriceAndNeverSellsForNothing) {
    CoinsService& coins = Launch();

    EXPECT_TRUE(Buy(coins, "COIN_PATTERN"));
    EXPECT_EQ(Coins(), 20);
    // A listed price of 0 is a real price, so this sells, unlike the ids refused below.
    EXPECT_TRUE(Buy(coins, "free"));
    journal.clear();
    log.Clear();

    // An id without a price is refused, where a lookup's 0 would have bought it for nothing.
    EXPECT_FALSE(Buy(coins, "unknown_price"));
    // The negative price is refused through the fail callback too, but without an error of its
    // own: the log check below finds just the one for the unknown id.
    EXPECT_FALSE(Buy(coins, "broken"));
    EXPECT_EQ(Coins(), 20);
    EXPECT_THAT(journal, ElementsAre("fail", "fail"));
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error), ElementsAre("Coin Service: can't buy unknown_price: it has no price"));
    EXPECT_EQ(save->SaveRequests(), 2);  // the two purchases that went through
}

TEST_F(CoinsTest, GrantsOfAnIdAndOfAPackGoThroughTheLedger) {
    CoinsService& coins = Launch();

    // "None" is the answer GetCoins gives for an unknown id, so passing that answer straight on
    // grants nothing and reports nothing.
    coins.AddCoins("None", REASON::Ads, PLACE::CoinsByAds);
    EXPECT_THAT(journal, IsEmpty());
    // The amount 0 is handed on to the ledger, and the warning comes from there.
    coins.AddCoins("free", REASON::Ads, PLACE::CoinsByAds);
    EXPECT_THAT(log.Messages(Engine::LogLevel::Warning), Contains("CurrencyService: AddCurrency: value == 0"));
    coins.AddCoins("PatternPainting", REASON::ProgressRewards, PLACE::Progress);
    // 120 + 10 from the reward; the grant of 0 before it changed nothing.
    EXPECT_EQ(Coins(), 130);

    journal.clear();
    coins.GiveProductGoods("pack1");
    EXPECT_EQ(Coins(), 130);  // whoever sells the pack charges its price
    EXPECT_EQ(ledger->GetCurrency(CURRENCY::Hint), 3);
    EXPECT_EQ(ledger->GetCurrency(CURRENCY::Bomb), 2);
    // One event for each currency of the pack, in the order the pack lists them, with the pack id
    // as the content id. Both balances started at 0, so pr_social_type equals the amount granted.
    EXPECT_THAT(journal, ElementsAre("tn_resources_add 3 pr_amount=3 pr_content_id=pack1 pr_content_type=BuyForCoins "
                                     "pr_currency=Hint pr_level=0 pr_placement=Shop pr_social_type=3",
                                     "tn_resources_add 2 pr_amount=2 pr_content_id=pack1 pr_content_type=BuyForCoins "
                                     "pr_currency=Bomb pr_level=0 pr_placement=Shop pr_social_type=2"));

    log.Clear();
    coins.GiveProductGoods("pack9");
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error), ElementsAre("CoinService: Cant find product id: pack9"));
}

TEST_F(CoinsTest, LookupsOfPacksActivitiesRewardsAndAdPlaces) {
    CoinsService& coins = Launch();

    ASSERT_NE(coins.GetProductConfig("pack1"), nullptr);
    EXPECT_EQ(coins.GetProductConfig("pack1")->currencies.size(), 2u);
    ASSERT_NE(coins.GetCoinsActivitiesInfo("shared"), nullptr);
    // The activity lookup reads the activity's own entry, so it gives 22 although the shared
    // amount table keeps 11 for the same id.
    EXPECT_EQ(coins.GetCoinsActivitiesInfo("shared")->price, 22);
    ASSERT_NE(coins.GetCoinsRewardInfo("PatternPainting"), nullptr);
    EXPECT_EQ(coins.GetCoinsRewardInfo("PatternPainting")->actionCount, 3);
    EXPECT_EQ(coins.GetCoinsRewardInfo("nothing"), nullptr);
    // The later of two entries of a place is used.
    EXPECT_THAT(coins.GetAdsCoins(PLACE::CoinsByAds), ElementsAre(30, 60));
    EXPECT_THAT(coins.GetAdsCoins(PLACE::Shop), ElementsAre(7));
    EXPECT_THAT(coins.GetAdsCoins(PLACE::Daily), IsEmpty());
    EXPECT_TRUE(coins.IsEnoughCoins("COIN_PATTERN"));
    // One more than the balance of 120. The overload taking a number compares that number itself,
    // while the one above looks up the price of the id, 100.
    EXPECT_FALSE(coins.IsEnoughCoins(121));
}

TEST_F(CoinsTest, ARewardDueEveryZeroOrFewerActionsIsRefusedAtLoad) {
    CoinsService& coins = Launch(R"({"EnableCoinsServiceConfig":true,"CoinRewardInfos":[
        {"id":"never","actionCount":0,"rewardCount":10},{"id":"backwards","actionCount":-2,"rewardCount":5},
        {"id":"fine","actionCount":2,"rewardCount":4}]})");

    EXPECT_EQ(coins.GetCoinsRewardInfo("never"), nullptr);
    EXPECT_EQ(coins.GetCoinsRewardInfo("backwards"), nullptr);
    EXPECT_NE(coins.GetCoinsRewardInfo("fine"), nullptr);
    // The accepted reward also enters the amount table, with its rewardCount of 4.
    EXPECT_EQ(coins.GetCountCoins("fine"), 4);
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error),
                Contains("Coin Service: the reward never is refused: actionCount must be at least 1, not 0"));
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error),
                Contains("Coin Service: the reward backwards is refused: actionCount must be at least 1, not -2"));
}

TEST_F(CoinsTest, SwitchedOffEveryOperationFailsSoftlyWithItsError) {
    CoinsService& coins = Launch(R"({"EnableCoinsServiceConfig":false,
        "CoinActivitiesDictInfos":[{"id":"COIN_PATTERN","price":100}]})");
    // Clears what the load logged, because the errors are counted exactly below.
    log.Clear();

    EXPECT_FALSE(coins.ServiceEnable());
    EXPECT_EQ(coins.GetCountCoins("COIN_PATTERN"), 0);
    EXPECT_EQ(coins.GetCoins("COIN_PATTERN"), "None");
    EXPECT_FALSE(Buy(coins, 10));
    EXPECT_FALSE(Buy(coins, "COIN_PATTERN"));
    // Even a cost of 0 is not covered while the service is off, so callers cannot take a zero
    // price as always affordable.
    EXPECT_FALSE(coins.IsEnoughCoins(0));
    EXPECT_EQ(coins.GetProductConfig("pack1"), nullptr);
    EXPECT_THAT(coins.GetAdsCoins(PLACE::CoinsByAds), IsEmpty());
    coins.GiveProductGoods("pack1");
    EXPECT_THAT(journal, IsEmpty());  // neither callback, nothing granted or spent
    EXPECT_EQ(Coins(), 120);
    // One error for each of the eight calls above: two amount lookups, two purchases, the balance
    // check, the pack lookup, the ad lookup and the pack grant. ServiceEnable itself logs nothing.
    // Adding a call above means changing this count.
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error), SizeIs(8));
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error), Each(Eq("Coin Service not Enabled!!!")));

    // Switched on later, the table is still empty: it is filled only at a load that finds it on.
    std::vector<bool> changes;
    coins.OnEnableCoinsChange().Subscribe([&changes](bool on) { changes.push_back(on); });
    coins.SetServiceEnable(true);
    // A single value: subscribing did not replay the current state, and switching on was announced
    // once.
    EXPECT_THAT(changes, ElementsAre(true));
    EXPECT_TRUE(coins.ServiceEnable());
}

}  // namespace
// The spend and the grant of its success are in one write of the save document: inside the grant
// the stored document is still the one from before the spend, even when a forced save is asked.
TEST_F(CoinsTest, APurchaseAndWhatItBuysReachTheSaveInOneWrite) {
    CoinsService& coins = Launch();
    // Both values are taken after loading, so writes made by the load do not count towards the
    // purchase.
    const std::string before = document.root.dump();
    const int writes = save->Writes();
    std::string storedDuringGrant;
    ASSERT_TRUE(coins.BuyForCoins("COIN_PATTERN", REASON::BuyForCoins, PLACE::UnblockContent, [&] {
        ledger->AddCurrency(CURRENCY::Hint, 3, REASON::BuyForCoins, "Hint", PLACE::UnblockContent);
        // This runs inside the success callback, when the spend is done but the purchase has not
        // returned. The forced save must not write here, or the stored document could hold the
        // spend without the whole grant.
        save->Save(true);
        storedDuringGrant = document.root.dump();
    }));

    EXPECT_EQ(storedDuringGrant, before);
    EXPECT_EQ(save->Writes(), writes + 1);
    // Coins 120 - 100 = 20, Hint 0 + 3 = 3, and Bomb untouched at 0.
    EXPECT_EQ(document.root[CurrencyService::SaveKey].dump(), R"({"currency_values":[20,3,0]})");
}

}  // namespace Tintora::EconomyTests
