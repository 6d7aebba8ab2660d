/*
 * Drives the inventory of countable items: their start counts, what is saved and when, and what
 * happens when an item is used. Items and drop tables depend on each other here, as using a chest
 * opens a table, and a table can put more chests into the inventory. Launch therefore creates both
 * services before it loads either, and each test begins from it. Changing a count is the central
 * path: it clamps, saves and may use the item at once. The tests follow its effects through the
 * returned rewards, the ledger, the save document and the events.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/EconomyTestSupport.h"
#include "economy/droptables/DropTablesService.h"
#include "economy/items/DropTableRewardData.h"
#include "economy/items/ItemsService.h"
#include "economy/ledger/CurrencyService.h"

namespace Tintora::EconomyTests {
namespace {

using Economy::CurrencyService;
using Economy::DropTableRewardData;
using Economy::DropTablesService;
using Economy::ItemModel;
using Economy::ItemsService;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// "wood" opens a table of 5 coins; "gold" (auto-used) a table of 10 coins and one wood chest;
// "lost" names no table; "ticket" is an auto-used item of another group; "quiet" saves nothing.
constexpr const char* Items = R"({"StartItems":[{"_id":"wood","_group":"Chest","_count":2},
    {"_id":"later","_group":"Chest","_count":4}],
  "ItemGroups":[
    {"Id":"Chest","Items":[
      {"_id":"wood","ItemDataConfig":{"iconKey":"chest_wood","dropTableId":"coins5"}},
      {"_id":"gold","AutoUse":true,"ItemDataConfig":{"iconKey":"chest_gold","dropTableId":"coins10"}},
      {"_id":"lost","ItemDataConfig":{"iconKey":"chest_lost","dropTableId":"nowhere"}},
      {"_id":"plain"},
      {"_id":"box","AutoUse":true,"ItemDataConfig":{"iconKey":"box","dropTableId":"empty"}}]},
    {"Id":"Tickets","Items":[
      {"_id":"ticket","AutoUse":true,"CustomData":[{"_key":"speed","_value":"1.5"},{"_key":"speed","_value":"9"},
        {"_key":"count","_value":"12"},{"_key":"currency","_value":"coins"},{"_key":"place","_value":"Shop"},
        {"_key":"bad","_value":"x1"}]},
      {"_id":"quiet","DoNotSaveOnCountChange":true}]}]})";

// Each entry has weight 1.0 and is therefore guaranteed, so no test here depends on chance. The
// table "empty" has no entries and gives nothing, yet it can be opened.
constexpr const char* Tables = R"({"DropTables":[
  {"Id":"coins5","giveItemCount":1,"Items":[{"Weight":1.0,"Rewards":[{"currencyId":"Coins","count":5}]}]},
  {"Id":"coins10","giveItemCount":1,"Items":[{"Weight":1.0,"Rewards":[{"currencyId":"Coins","count":10}],
    "ItemRewards":[{"ItemGroup":"Chest","ItemID":"wood","Count":1}]}]},
  {"Id":"empty","giveItemCount":0}]})";

class ItemsTest : public EconomyTest {
protected:
    // Can be called again after Restart with another item config, which stands for a later start
    // with the same save.
    ItemsService& Launch(const std::string& items = Items) {
        WriteConfig("CurrencyService", R"({"CurrencyTypes":[{"UniqueID":"Coins"}]})");
        ledger = &LoadService<CurrencyService>("CurrencyService");
        WriteConfig("DropTablesService", Tables);
        // Only created here, not loaded, because the inventory it refers to does not exist yet.
        tables = &CreateService<DropTablesService>("DropTablesService");
        WriteConfig("ItemsService", items);
        ItemsService& inventory = CreateService<ItemsService>("ItemsService");
        // The drop tables were created before the inventory, so their references are resolved once
        // more now that it exists. Without this step they could not grant items.
        Core::ServiceLocator::ResolveServicesInComponent(*tables, true);
        tables->Load();
        inventory.Load();
        // Drops what the start itself has reported, so that tests compare only their own entries.
        // Saves are not cleared: their counter still includes those of the start.
        journal.clear();
        log.Clear();
        return inventory;
    }
    static std::vector<std::string> Lines(const DropTableRewardData& rewards) {
        std::vector<std::string> lines;
        for (const auto& line : rewards.CurrencyRewards) lines.push_back(line.currencyId + " " + std::to_string(line.count));
        for (const auto& line : rewards.ItemRewards) {
            lines.push_back(line.ItemGroup + "/" + line.ItemID + " " + std::to_string(line.Count));
        }
        return lines;
    }
    std::string SavedItems() const { return document.root["items_data"].dump(); }
    int Coins() const { return ledger->GetCurrency(CURRENCY::Coins); }

    // Both pointers are set by Launch and are null before it; after a Restart they must be set
    // again by another Launch.
    CurrencyService* ledger = nullptr;
    DropTablesService* tables = nullptr;
};

TEST_F(ItemsTest, TheFirstRunGivesTheStartCountsOnceAndSavesEveryItemAtOnce) {
    ItemsService& inventory = Launch();

    EXPECT_EQ(inventory.GetItem("wood", "Chest")->Count(), 2);
    EXPECT_EQ(inventory.GetItem("gold", "Chest")->Count(), 0);
    // Seven items are written with one save request, not one for each item.
    EXPECT_EQ(save->SaveRequests(), 1);
    // The start list also names "later", which is not in any group. It gets no entry in the save,
    // and its 4 pieces are not given.
    EXPECT_EQ(SavedItems(),
              R"({"startItemsInited":true,"items":[{"itemId":"wood","itemGroup":"Chest","ItemCount":2},)"
              R"({"itemId":"gold","itemGroup":"Chest","ItemCount":0},{"itemId":"lost","itemGroup":"Chest","ItemCount":0},)"
              R"({"itemId":"plain","itemGroup":"Chest","ItemCount":0},{"itemId":"box","itemGroup":"Chest","ItemCount":0},)"
              R"({"itemId":"ticket","itemGroup":"Tickets","ItemCount":0},)"
              R"({"itemId":"quiet","itemGroup":"Tickets","ItemCount":0}]})");
}

TEST_F(ItemsTest, ALaterStartRestoresTheCountsWritesNothingAndNewItemsStartAtZero) {
    Launch().GetItem("wood", "Chest")->SetCount(7);
    Restart();
    std::string withLater = Items;
    // The 15 characters replaced are exactly the text {"_id":"plain"}, so the new item lands right
    // behind it in the Chest group.
    withLater.replace(withLater.find(R"({"_id":"plain"})"), 15, R"({"_id":"plain"},{"_id":"later"})");
    ItemsService& inventory = Launch(withLater);

    EXPECT_EQ(inventory.GetItem("wood", "Chest")->Count(), 7);
    // The start list promises 4 of this item, but start counts are given only on the first run,
    // which the save remembers in startItemsInited.
    EXPECT_EQ(inventory.GetItem("later", "Chest")->Count(), 0);
    EXPECT_EQ(save->SaveRequests(), 0);

    inventory.GetItem("later", "Chest")->SetCount(1);
    // The new item is added at the end of the saved list, although the config places it in the
    // middle. Saved positions therefore do not follow the config's order.
    EXPECT_EQ(document.root["items_data"]["items"].back().dump(),
              R"({"itemId":"later","itemGroup":"Chest","ItemCount":1})");
}

TEST_F(ItemsTest, CountsNeverGoBelowZeroAndAnUnchangedCountSavesNothing) {
    ItemsService& inventory = Launch();
    const int saves = save->SaveRequests();
    ItemModel& plain = *inventory.GetItem("plain", "Chest");

    // The count is 0 already, so nothing changes and nothing is saved.
    plain.SetCount(0);
    EXPECT_EQ(save->SaveRequests(), saves);
    plain.SetCount(3);
    // Clamped to 0. As the count was 3, this is still a change, and so the second save request.
    plain.SetCount(-3);
    EXPECT_EQ(plain.Count(), 0);
    EXPECT_EQ(save->SaveRequests(), saves + 2);

    ItemModel& quiet = *inventory.GetItem("quiet", "Tickets");
    // This item is marked DoNotSaveOnCountChange: its count changes in memory, while entry 6 of
    // the save keeps the old 0 until ForceSave writes it.
    quiet.SetCount(4);
    EXPECT_EQ(save->SaveRequests(), saves + 2);
    EXPECT_EQ(document.root["items_data"]["items"][6]["ItemCount"], 0);
    quiet.ForceSave();
    EXPECT_EQ(document.root["items_data"]["items"][6]["ItemCount"], 4);
}

TEST_F(ItemsTest, UsingAChestOpensItsTableAndConsumesIt) {
    ItemsService& inventory = Launch();
    ItemModel& wood = *inventory.GetItem("wood", "Chest");
    std::vector<std::string> used;
    inventory.ItemUsed().Subscribe([&](ItemModel& item) { used.push_back(item.ID()); });

    EXPECT_THAT(Lines(inventory.UseItem(wood, true)), ElementsAre("Coins 5"));
    EXPECT_EQ(Coins(), 5);
    // With false the rewards are returned but not paid, so the coins stay at 5. The chest is used
    // up all the same, which takes the count from 1 to 0.
    EXPECT_THAT(Lines(inventory.UseItem(wood, false)), ElementsAre("Coins 5"));
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(wood.Count(), 0);
    EXPECT_EQ(document.root["items_data"]["items"][0]["ItemCount"], 0);
    EXPECT_THAT(used, ElementsAre("wood", "wood"));

    // Nothing is left to use: the result is empty, an error is logged, and the event is not raised
    // a third time.
    EXPECT_THAT(Lines(inventory.UseItem(wood, true)), IsEmpty());
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error),
                ElementsAre("Can't use Chest/wood because item count is less than 1"));
    EXPECT_THAT(used, ElementsAre("wood", "wood"));
}

TEST_F(ItemsTest, AChestWithoutATableOrChestDataGivesNothing) {
    ItemsService& inventory = Launch();
    ItemModel& lost = *inventory.GetItem("lost", "Chest");
    lost.SetCount(1);
    EXPECT_THAT(Lines(inventory.UseItem(lost, true)), IsEmpty());
    // The item does name a table, only one that is not found, and so it is consumed without giving
    // anything.
    EXPECT_EQ(lost.Count(), 0);
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error),
                Contains("DropTablesService: Table with id nowhere does not exists in config"));

    // A chest that cannot open at all keeps its count.
    ItemModel& plain = *inventory.GetItem("plain", "Chest");
    plain.SetCount(1);
    EXPECT_THAT(Lines(inventory.UseItem(plain, true)), IsEmpty());
    EXPECT_EQ(plain.Count(), 1);
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error), Contains("Can't open Chest/plain: it has no chest data"));
}

TEST_F(ItemsTest, AnAutoUseChestOpensAsItArrivesAndItsContentsReachTheInventory) {
    ItemsService& inventory = Launch();
    std::vector<std::string> autoUsed;
    // Runs for each chest that opens by itself, together with the rewards of that one opening.
    inventory.SetAutoUseAction([&](ItemModel& item, const DropTableRewardData& rewards) {
        autoUsed.push_back(item.ID() + " " + Lines(rewards)[0]);
    });

    // Each of the three chests gives 10 coins and 1 wood. That makes 30 coins, and 2 + 3 = 5 wood.
    // The wood chests stay closed, as they are not auto-used.
    inventory.GetItem("gold", "Chest")->SetCount(3);

    EXPECT_EQ(inventory.GetItem("gold", "Chest")->Count(), 0);
    EXPECT_EQ(inventory.GetItem("wood", "Chest")->Count(), 5);
    EXPECT_EQ(Coins(), 30);
    EXPECT_THAT(autoUsed, ElementsAre("gold Coins 10", "gold Coins 10", "gold Coins 10"));
    // Both ends of the chain are saved: the emptied gold chest and the wood count raised by its
    // contents.
    EXPECT_EQ(document.root["items_data"]["items"][1]["ItemCount"], 0);
    EXPECT_EQ(document.root["items_data"]["items"][0]["ItemCount"], 5);
}

TEST_F(ItemsTest, ManyAutoUseChestsAtOnceOpenInALoopWithoutDeepCalls) {
    // Nested in each other's count changes this many openings would overflow the stack.
    constexpr int chests = 50000;
    // Without the save service each opening costs only itself.
    Core::ServiceLocator::Unbind<Core::ISaveService>();
    // Launched after the save service is unbound, so the services are created without one. The
    // inventory has to work in that state too.
    ItemsService& inventory = Launch();
    int opened = 0;
    inventory.ItemUsed().Subscribe([&](ItemModel&) { ++opened; });
    ItemModel& box = *inventory.GetItem("box", "Chest");

    box.SetCount(chests);

    // A table that gives nothing still counts as an opening, so the event is raised once for each
    // chest.
    EXPECT_EQ(opened, chests);
    EXPECT_EQ(box.Count(), 0);
    // Entry 4 is this chest. The inventory's own save data is read, since no save service is there
    // to pass it on.
    EXPECT_EQ(inventory.SaveData().items[4].ItemCount, 0);
}

TEST_F(ItemsTest, AnAutoUseItemOfAnotherGroupIsUsedAtEveryChangeAndKeepsItsCount) {
    ItemsService& inventory = Launch();
    int actions = 0;
    int used = 0;
    inventory.SetAutoUseAction([&](ItemModel&, const DropTableRewardData&) { ++actions; });
    inventory.ItemUsed().Subscribe([&](ItemModel&) { ++used; });
    ItemModel& ticket = *inventory.GetItem("ticket", "Tickets");

    // One use for the change to 2 and one for the change to 5, whatever the number of pieces. The
    // change to 0 uses nothing, as no item is left. Unlike a chest, the ticket is not consumed.
    ticket.SetCount(2);
    ticket.SetCount(5);
    ticket.SetCount(0);

    EXPECT_EQ(actions, 2);
    EXPECT_EQ(used, 2);
    EXPECT_EQ(ticket.Count(), 0);
}

TEST_F(ItemsTest, UsingSeveralItemsMergesWhatCameOut) {
    ItemsService& inventory = Launch();
    inventory.GetItem("lost", "Chest")->SetCount(1);

    // The null entry is passed over, and the chest without a known table adds nothing. The same
    // item may be listed twice and is then used twice: 5 + 5 coins in one merged line.
    const DropTableRewardData rewards = inventory.UseItems(
        {inventory.GetItem("wood", "Chest"), nullptr, inventory.GetItem("wood", "Chest"), inventory.GetItem("lost", "Chest")});

    EXPECT_THAT(Lines(rewards), ElementsAre("Coins 10"));
    // The rewards are granted although the call does not ask for it, so applying them is the
    // default.
    EXPECT_EQ(Coins(), 10);
}

TEST_F(ItemsTest, LookupsParametersAndIconAddresses) {
    ItemsService& inventory = Launch();
    // Both the id and the group must match: "wood" exists, but not among the tickets.
    EXPECT_EQ(inventory.GetItem("wood", "Tickets"), nullptr);
    EXPECT_EQ(inventory.GetItem("wood", "Nothing"), nullptr);
    EXPECT_FALSE(inventory.GetAllGroupItems("Nothing"));
    ASSERT_EQ(inventory.GetAllGroupItems("Tickets")->size(), 2u);

    const ItemModel& ticket = *inventory.GetItem("ticket", "Tickets");
    // The key is listed twice, with 1.5 and 9, and the first one wins.
    EXPECT_FLOAT_EQ(ticket.GetFloat("speed"), 1.5f);
    // Text that is not a number gives 0 as a float but -1 as an integer. A missing integer key
    // gives -1 too, so the two cases cannot be told apart by the result.
    EXPECT_EQ(ticket.GetFloat("bad"), 0.0f);
    EXPECT_EQ(ticket.GetInt("count"), 12);
    EXPECT_EQ(ticket.GetInt("bad"), -1);
    EXPECT_EQ(ticket.GetInt("missing"), -1);
    // The config writes "coins" in lower case, and it still finds the currency.
    EXPECT_EQ(ticket.GetCurrency("currency"), CURRENCY::Coins);
    EXPECT_EQ(ticket.GetCurrency("missing"), std::nullopt);
    EXPECT_EQ(ticket.GetPlacement("place"), PLACE::Shop);
    EXPECT_EQ(ticket.GetValue("missing"), std::nullopt);

    const ItemModel& wood = *inventory.GetItem("wood", "Chest");
    // The flag picks the folder, and the icon key chest_wood gets a capital first letter. The
    // opening path below keeps the key as it is and adds "_opening".
    EXPECT_EQ(wood.GetIconAddress(true), "ItemsBig/Chest_wood");
    EXPECT_EQ(wood.GetIconAddress(false), "Items/Chest_wood");
    EXPECT_EQ(wood.ChestData()->IconOpeningPath(), "chest_wood_opening");
}

TEST(DropTableRewardData, MergesCurrencyLinesByIdAndItemLinesByIdAndGroup) {
    DropTableRewardData held;
    held.CurrencyRewards.emplace_back("Coins", 5);
    held.ItemRewards.push_back({"Chest", "wood", 1});
    DropTableRewardData other;
    other.CurrencyRewards.emplace_back("Coins", 5);
    other.CurrencyRewards.emplace_back("Hint", 1);
    other.ItemRewards.push_back({"Chest", "wood", 2});
    other.ItemRewards.push_back({"Tickets", "wood", 1});

    // Coins become 5 + 5 = 10 in the line already there, and the hint is added as a new line. For
    // items the group counts as well: the chest's wood becomes 1 + 2 = 3, while the wood of the
    // Tickets group gets its own line.
    held.Merge(other);

    ASSERT_EQ(held.CurrencyRewards.size(), 2u);
    EXPECT_EQ(held.CurrencyRewards[0].count, 10);
    ASSERT_EQ(held.ItemRewards.size(), 2u);
    EXPECT_EQ(held.ItemRewards[0].Count, 3);
    EXPECT_EQ(held.ItemRewards[1].ItemGroup, "Tickets");
}

}  // namespace
}  // namespace Tintora::EconomyTests
