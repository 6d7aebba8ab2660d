/*
 * Opens drop tables with a fixed random seed and checks both what comes back and what reaches the
 * player's balances. The fixture loads the ledger, then the service over one shared set of tables,
 * seeds it, and empties the journal and the log so that a test sees only its own entries. Rewards
 * are flattened to text lines and balances to a list in a fixed order, which lets returned and
 * granted rewards be compared side by side. Exchanges are checked on top of this, as they charge a
 * currency and then open a table. The last test drives the weighted draw alone, without any
 * service.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "economy/EconomyTestSupport.h"
#include "economy/droptables/DropTablesService.h"
#include "economy/droptables/LootTable.h"
#include "economy/ledger/CurrencyService.h"

namespace Tintora::EconomyTests {
namespace {

using Economy::CurrencyService;
using Economy::DropTableRewardData;
using Economy::DropTablesService;
using Economy::LootTable;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Fixed so that the random tests give the same result on each run; the value itself carries no
// meaning.
constexpr uint32_t Seed = 12345;

// Entry A is guaranteed; B, C and D are drawn with weights 2, 3 and 5. Each entry gives its own
// currency, so a result names the entries it holds.
constexpr const char* Tables = R"({"DropTables":[
  {"Id":"chest","giveItemCount":3,"Items":[
    {"Weight":1.0,"Rewards":[{"currencyId":"Coins","count":5}]},
    {"Weight":2.0,"Rewards":[{"currencyId":"Hint","count":1}]},
    {"Weight":3.0,"Rewards":[{"currencyId":"Bomb","count":1}]},
    {"Weight":5.0,"Rewards":[{"currencyId":"Fill","count":1}]}]},
  {"Id":"two_guaranteed","giveItemCount":1,"Items":[
    {"Weight":1.0,"Rewards":[{"currencyId":"Coins","count":5}]},
    {"Weight":1.0,"Rewards":[{"currencyId":"Coins","count":5}]},
    {"Weight":0.999,"Rewards":[{"currencyId":"Hint","count":1}]}]},
  {"Id":"nothing_drawn","giveItemCount":0,"Items":[
    {"Weight":1.0,"Rewards":[{"currencyId":"Coins","count":1}]},
    {"Weight":9.0,"Rewards":[{"currencyId":"Hint","count":1}]}]},
  {"Id":"paired","giveItemCount":1,"Items":[
    {"Weight":1.0,"Rewards":[{"currencyId":"Coins","count":50},{"currencyId":"Hint","count":1}],
     "ItemRewards":[{"ItemGroup":"Chest","ItemID":"gold","Count":2},{"ItemGroup":"Chest","ItemID":"wood","Count":1},
                    {"ItemGroup":"Chest","ItemID":"never","Count":7}]},
    {"Weight":1.0,"ItemRewards":[{"ItemGroup":"Chest","ItemID":"never","Count":7}]}]},
  {"Id":"more_picks_than_entries","giveItemCount":4,"Items":[
    {"Weight":2.0,"Rewards":[{"currencyId":"Hint","count":1}]},
    {"Weight":-4.0,"Rewards":[{"currencyId":"Bomb","count":1}]}]}],
 "ExchangeConfig":[
  {"PriceCurrency":105,"ExchangeType":0,"ReceiveDropTableId":"nothing_drawn"},
  {"PriceCurrency":101,"ExchangeType":1,"ReceiveDropTableId":"chest"},
  {"PriceCurrency":106,"ExchangeType":0,"ReceiveDropTableId":"nothing_drawn","CurrencyExchangeData":{"price":3}},
  {"PriceCurrency":107,"ExchangeType":0,"ReceiveDropTableId":"gold"}]})";

class DropTablesTest : public EconomyTest {
protected:
    DropTablesTest() {
        WriteConfig("CurrencyService", R"({"CurrencyTypes":[{"UniqueID":"Coins"},{"UniqueID":"Hint"},
            {"UniqueID":"Bomb"},{"UniqueID":"Fill"}]})");
        // The ledger is loaded before the drop tables, whose applied openings and exchanges change
        // its balances.
        ledger = &LoadService<CurrencyService>("CurrencyService");
        WriteConfig("DropTablesService", Tables);
        tables = &LoadService<DropTablesService>("DropTablesService");
        tables->SetupSeed(Seed);
        // Loading and seeding write entries of their own. Without the two clears, the exact
        // comparisons of journal and log would see them.
        journal.clear();
        log.Clear();
    }
    // Puts the currency lines first and the item lines after them, each in the order given, such
    // as "Coins 5" or "Chest/gold 2".
    static std::vector<std::string> Lines(const DropTableRewardData& rewards) {
        std::vector<std::string> lines;
        for (const auto& line : rewards.CurrencyRewards) lines.push_back(line.currencyId + " " + std::to_string(line.count));
        for (const auto& line : rewards.ItemRewards) {
            lines.push_back(line.ItemGroup + "/" + line.ItemID + " " + std::to_string(line.Count));
        }
        return lines;
    }
    // The order Coins, Hint, Bomb, Fill is relied on by each list of expected balances.
    std::vector<int> Balances() const {
        return {ledger->GetCurrency(CURRENCY::Coins), ledger->GetCurrency(CURRENCY::Hint),
                ledger->GetCurrency(CURRENCY::Bomb), ledger->GetCurrency(CURRENCY::Fill)};
    }

    CurrencyService* ledger = nullptr;
    DropTablesService* tables = nullptr;
};

// The table gives 3 entries. The guaranteed one takes the first place, and the other two are drawn
// without putting an entry back, so they always differ.
TEST_F(DropTablesTest, AnOpeningGivesTheGuaranteedEntryAndTwoDifferentDrawnOnes) {
    for (int opening = 0; opening < 200; ++opening) {
        const auto rewards = tables->OpenDropTableById("chest", false);
        ASSERT_TRUE(rewards);
        const std::vector<std::string> lines = Lines(*rewards);
        ASSERT_EQ(lines.size(), 3u) << opening;
        EXPECT_EQ(lines[0], "Coins 5");
        EXPECT_NE(lines[1], lines[2]);
        EXPECT_NE(lines[1], "Coins 5");
        EXPECT_NE(lines[2], "Coins 5");
    }
    // Opened with false, the tables only report their rewards: after 200 openings the ledger is
    // still empty.
    EXPECT_THAT(Balances(), ElementsAre(0, 0, 0, 0));
}

TEST_F(DropTablesTest, TheFirstDrawFollowsTheWeightsWithinATolerance) {
    constexpr int openings = 20000;
    // For a share of 0.5 over 20000 openings the standard deviation is about 0.0035, so the
    // tolerance is more than four of them. Far fewer openings would need a wider one.
    constexpr double tolerance = 0.015;
    std::map<std::string, int> firstPicks;
    for (int opening = 0; opening < openings; ++opening) {
        // Index 0 is the guaranteed coins, so index 1 holds the first entry that was really drawn.
        firstPicks[tables->OpenDropTableById("chest", false)->CurrencyRewards[1].currencyId]++;
    }
    // The drawn weights 2, 3 and 5 add up to 10, which gives shares of 0.2, 0.3 and 0.5. The
    // guaranteed entry's weight of 1 takes no part in this sum.
    EXPECT_NEAR(firstPicks["Hint"] / double(openings), 0.2, tolerance);
    EXPECT_NEAR(firstPicks["Bomb"] / double(openings), 0.3, tolerance);
    EXPECT_NEAR(firstPicks["Fill"] / double(openings), 0.5, tolerance);
}

TEST_F(DropTablesTest, ASeedRepeatsItsOpenings) {
    std::vector<std::vector<std::string>> first;
    for (int opening = 0; opening < 20; ++opening) first.push_back(Lines(*tables->OpenDropTableById("chest", false)));
    // Seeding again puts the generator back to its start, so the same twenty openings follow in
    // the same order.
    tables->SetupSeed(Seed);
    for (int opening = 0; opening < 20; ++opening) EXPECT_EQ(Lines(*tables->OpenDropTableById("chest", false)), first[opening]);
    EXPECT_THAT(log.Messages(), Contains("LootDropTable setup new seed12345"));
}

TEST_F(DropTablesTest, OnlyAWeightOfExactlyOneIsGuaranteed) {
    // Both guaranteed entries come and use up the count; 0.999 is an ordinary weight, not drawn here.
    EXPECT_THAT(Lines(*tables->OpenDropTableById("two_guaranteed", false)), ElementsAre("Coins 10"));
    // A count of 0 draws nothing, however heavy the other entry is, but the guaranteed coin still
    // comes.
    EXPECT_THAT(Lines(*tables->OpenDropTableById("nothing_drawn", false)), ElementsAre("Coins 1"));
}

// The result merges both entries into one line of 10, while the ledger is paid twice with 5. Code
// that counts journal entries must therefore not expect one for each returned line.
TEST_F(DropTablesTest, AnAppliedOpeningGrantsEachLineAsItIsGiven) {
    const auto rewards = tables->OpenDropTableById("two_guaranteed", true);

    EXPECT_THAT(Lines(*rewards), ElementsAre("Coins 10"));
    EXPECT_EQ(ledger->GetCurrency(CURRENCY::Coins), 10);
    // Matched by prefix only, as the rest of the line is of no interest here. The table's id is
    // passed on as the content id.
    EXPECT_THAT(journal, ElementsAre(::testing::StartsWith("tn_resources_add 5 pr_amount=5 pr_content_id=two_guaranteed "
                                                           "pr_content_type=Project pr_currency=Coins"),
                                     ::testing::StartsWith("tn_resources_add 5")));
}

TEST_F(DropTablesTest, ItemLinesArePairedWithCurrencyLinesByIndex) {
    const auto rewards = tables->OpenDropTableById("paired", false);

    // The first entry has two currency lines and three item lines, so the third item has no
    // partner and is dropped. The second entry is guaranteed too, but has no currency lines at
    // all, so its item never comes out.
    EXPECT_THAT(Lines(*rewards), ElementsAre("Coins 50", "Hint 1", "Chest/gold 2", "Chest/wood 1"));
}

// The fixture creates no ItemsService. The missing inventory costs only the items: 50 coins and 1
// hint are still paid.
TEST_F(DropTablesTest, GrantingItemsWithoutAnInventoryLogsAndStillGrantsTheCurrencies) {
    tables->OpenDropTableById("paired", true);

    EXPECT_THAT(Balances(), ElementsAre(50, 1, 0, 0));
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error),
                Contains("Failed to add item. The project does not have an ItemsService.DropTablesService"));
}

TEST_F(DropTablesTest, MorePicksThanWeightedEntriesGiveTheFirstAgainAndANegativeWeightIsNeverDrawn) {
    const auto rewards = tables->OpenDropTableById("more_picks_than_entries", false);

    // The first of the four picks takes the hint, the only entry with a positive weight. The other
    // three find nothing left and fall back to the first entry, which makes 1 + 3 = 4.
    EXPECT_THAT(Lines(*rewards), ElementsAre("Hint 4"));
    const auto errors = log.Messages(Engine::LogLevel::Error);
    // The negative weight is set to 0 and reported once, not again at each pick. The failed picks
    // are reported each time, three in all.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "You can't have negative weight on an item. Reseting item's weight to 0."), 1);
    EXPECT_EQ(std::count(errors.begin(), errors.end(),
                         "Item couldn't be picked... Be sure that all of your active loot drop tables have assigned at "
                         "least one item!"),
              3);
}

TEST_F(DropTablesTest, TheSumListsEveryEntryWithoutDrawingOrGranting) {
    // The sum ignores weights and the give count, so all four entries appear, though an opening
    // gives only three.
    EXPECT_THAT(Lines(*tables->GetAllDropTableRewardsSum("chest")), ElementsAre("Coins 5", "Hint 1", "Bomb 1", "Fill 1"));
    // Unlike the sum, the content follows the table's count of 0 and so leaves out the hint entry.
    EXPECT_THAT(Lines(*tables->GetDropTableContent("nothing_drawn")), ElementsAre("Coins 1"));
    EXPECT_THAT(Balances(), ElementsAre(0, 0, 0, 0));
}

TEST_F(DropTablesTest, UnknownTablesAndExchanges) {
    // Asked to grant, but without a table there is nothing to give. Each of the two calls reports
    // the missing table itself.
    EXPECT_FALSE(tables->OpenDropTableById("gold", true));
    EXPECT_FALSE(tables->GetAllDropTableRewardsSum("gold"));
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error),
                ElementsAre("DropTablesService: Table with id gold does not exists in config",
                            "DropTablesService: Table with id gold does not exists in config"));
    log.Clear();

    EXPECT_FALSE(tables->ExchangeCurrency(CURRENCY::Vip));
    // An empty currency is handled like one without an exchange, and its name is simply blank in
    // the message.
    EXPECT_FALSE(tables->ExchangeCurrency(std::nullopt));
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error),
                ElementsAre("DropTablesService: There is no exchange for currency Vip",
                            "DropTablesService: There is no exchange for currency "));
    // An exchange of the currency kind does nothing here.
    EXPECT_FALSE(tables->ExchangeCurrency(CURRENCY::Hint));
    EXPECT_THAT(Balances(), ElementsAre(0, 0, 0, 0));
}

// An exchange takes its price in the exchanged currency (one when the price is not set) and then
// opens its table; short of the price, or into a table that does not exist, it takes and gives
// nothing.
TEST_F(DropTablesTest, AnExchangeChargesItsPriceBeforeItOpensTheTable) {
    // Balance is what the player holds of the exchanged currency before the call. A null error
    // means that no error at all may be logged.
    struct Case {
        const char* name;
        CURRENCY currency;
        int balance;
        bool opened;
        std::vector<int> balancesAfter;  // Coins, Hint, Bomb, Fill
        const char* error;
    };
    for (const Case& c : {
             Case{"priced 3, 3 held", CURRENCY::Bomb, 3, true, {1, 0, 0, 0}, nullptr},
             Case{"priced 3, 2 held", CURRENCY::Bomb, 2, false, {0, 0, 2, 0},
                  "DropTablesService: not enough Bomb for the table nothing_drawn (3 needed)"},
             Case{"unpriced, takes one", CURRENCY::Coins, 7, true, {7, 0, 0, 0}, nullptr},
             Case{"unpriced, none held", CURRENCY::Coins, 0, false, {0, 0, 0, 0},
                  "DropTablesService: not enough Coins for the table nothing_drawn (1 needed)"},
             Case{"unknown table", CURRENCY::Fill, 5, false, {0, 0, 0, 5},
                  "DropTablesService: Table with id gold does not exists in config"},
         }) {
        SCOPED_TRACE(c.name);
        // Sets all four balances, not just the exchanged one, so that nothing won in an earlier
        // case is carried over.
        for (const CURRENCY currency : {CURRENCY::Coins, CURRENCY::Hint, CURRENCY::Bomb, CURRENCY::Fill}) {
            ledger->SetCurrencyBalance(currency, currency == c.currency ? c.balance : 0, REASON::Cheat, "", PLACE::Project);
        }
        // Cleared after the balances are set and before the call, so the log holds only what the
        // exchange itself reports.
        log.Clear();
        const std::optional<DropTableRewardData> rewards = tables->ExchangeCurrency(c.currency);
        EXPECT_EQ(rewards.has_value(), c.opened);
        if (rewards) {
            EXPECT_THAT(Lines(*rewards), ElementsAre("Coins 1"));
        }
        // With 7 coins the unpriced exchange takes 1 and the table gives 1 back, so the balance
        // reads 7 again. The unknown table leaves all 5 Fill in place, so the table must be looked
        // up before the price is taken.
        EXPECT_EQ(Balances(), c.balancesAfter);
        if (c.error) {
            EXPECT_THAT(log.Messages(Engine::LogLevel::Error), ElementsAre(c.error));
        } else {
            EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
        }
    }
}

TEST(LootTable, DrawsWithoutRepetitionUntilRestored) {
    LootTable table;
    table.SetupSeed(Seed);
    // Weights 1, 0 and 3 add up to 4. Item 1 can therefore never be drawn, and item 2 has a chance
    // of 3 / 4 = 75 percent.
    table.AddLootItem(0, 1.0f);
    table.AddLootItem(1, 0.0f);
    table.AddLootItem(2, 3.0f);
    table.ValidateTable();
    EXPECT_FLOAT_EQ(table.Items()[2].ProbabilityPercent, 75.0f);
    // These name the items with the largest and the smallest weight, not the weights: item 2 has 3
    // and item 1 has 0.
    EXPECT_EQ(table.GetMaxDrop(), 2);
    EXPECT_EQ(table.GetMinDrop(), 1);

    // Two draws take both items that have a weight, in whichever order. The set sorts them, so the
    // check does not depend on the seed.
    std::set<int> drawn{*table.DropItem(), *table.DropItem()};
    EXPECT_THAT(drawn, ElementsAre(0, 2));
    // Drawn items no longer count towards the total. With nothing left to divide by, the chance
    // must read 0 and not become NaN.
    EXPECT_EQ(table.TotalWeight(), 0.0f);
    EXPECT_EQ(table.Items()[0].ProbabilityPercent, 0.0f);

    // Brings the drawn items back, so that the table can be drawn from anew with its full weight
    // of 4.
    table.RecalculateWeights();
    EXPECT_EQ(table.TotalWeight(), 4.0f);

    // An empty table answers with no value instead of an item number, so callers have to test the
    // result before using it.
    LootTable empty;
    EXPECT_FALSE(empty.DropItem());
    EXPECT_FALSE(empty.GetMaxDrop());
}

}  // namespace
}  // namespace Tintora::EconomyTests
