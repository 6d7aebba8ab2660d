// The VIP reward popup: which chest it opens by the Vip balance and a pending start reward, the
// close on a chest the inventory does not know, the grant of the currency lines (not the item
// lines) to the ledger as VIP day rewards, and the game's template against the shipped chests.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "economy/EconomyPopupsSupport.h"
#include "economy/droptables/DropTablesService.h"
#include "economy/items/ItemsService.h"
#include "economy/rewardpopups/PopupVipReward.h"
#include "economy/rewardpopups/RewardView.h"
#include "economy/vip/VipDayRewardPromoBehavior.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Preferences.h"
#include "ui/iconsfly/IconsFlyService.h"
#include "ui/rewards/RewardGrantService.h"

namespace Tintora::EconomyTests {
namespace {

using Economy::PopupVipReward;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Enough for the popup to load and, after the press, for the chest to open.
constexpr int SettleFrames = 40;
// Covers the collected icons' flight and the popup's close.
constexpr int FlightFrames = 300;

// The daily chest gives 30 coins, 2 hints and a small chest; the start chest 200 coins.
constexpr const char* Items = R"({"ItemGroups":[{"Id":"Chest","Items":[
    {"_id":"chest_vip","ItemDataConfig":{"iconKey":"chest_vip","dropTableId":"vip_day"}},
    {"_id":"chest_vip_start","ItemDataConfig":{"iconKey":"chest_vip_start","dropTableId":"vip_start"}},
    {"_id":"chest_small","ItemDataConfig":{"iconKey":"chest_small","dropTableId":"vip_start"}}]}]})";
// The small chest stays, so that the inventory loads normally and just the popup's own chest is
// not found.
constexpr const char* ItemsWithoutVipChests = R"({"ItemGroups":[{"Id":"Chest","Items":[
    {"_id":"chest_small","ItemDataConfig":{"iconKey":"chest_small","dropTableId":"vip_start"}}]}]})";
// Each table gives as many entries as it lists, so the draw leaves nothing to chance and the tests
// can expect exact amounts.
constexpr const char* Tables = R"({"DropTables":[
    {"Id":"vip_day","giveItemCount":2,"Items":[
      {"Weight":1.0,"Rewards":[{"currencyId":"Coins","count":30}]},
      {"Weight":1.0,"Rewards":[{"currencyId":"Hint","count":2}],
       "ItemRewards":[{"ItemGroup":"Chest","ItemID":"chest_small","Count":1}]}]},
    {"Id":"vip_start","giveItemCount":1,"Items":[{"Weight":1.0,"Rewards":[{"currencyId":"Coins","count":200}]}]}]})";

// A test calls Start with the VIP balance and the configurations, then Show. Preferences have to
// be set before Start, and a test with several cases calls NewRun before each.
class PopupVipRewardTest : public EconomyPopupsTest {
protected:
    PopupVipRewardTest() { UseDataFolder(); }

    // A new run of the game, its preferences in the test's folder.
    void NewRun() {
        // The folder is set again after the restart, before the new run reads or writes a
        // preference.
        Restart();
        UseDataFolder();
    }
    void UseDataFolder() {
        Engine::Files::CreateDirectories(temp.Path() / "data");
        Engine::PersistentFolder::Set(temp.Path() / "data");
    }

    void Start(int vip, const std::string& items = Items, const std::string& tables = Tables,
               const std::string& currencies = Currencies) {
        StartEconomy(0, "{}", currencies);
        // The popup tells a VIP by this balance: 0 is not one, and both 1 and 3 are.
        ledger->SetCurrencyBalance(CURRENCY::Vip, vip, REASON::Cheat, "", PLACE::Project);
        WriteConfig("DropTablesService", tables);
        WriteConfig("ItemsService", items);
        auto& dropTables = CreateService<Economy::DropTablesService>("DropTablesService");
        inventory = &CreateService<Economy::ItemsService>("ItemsService");
        // The drop tables are created before the items service, so their services are resolved
        // here, once both exist, and before either is loaded.
        Core::ServiceLocator::ResolveServicesInComponent(dropTables, true);
        dropTables.Load();
        inventory->Load();
        CreateService<UI::RewardGrantService>("RewardGrantService");
        UI::BuildIconsFlyLayer(World().Create("IconsFly"));
        World().Step();
        // Drops what the setup has written, so that Grants() sees the lines of the popup alone.
        journal.clear();
    }

    PopupVipReward* Show() {
        // The show is not waited for; the frames stepped next carry it through. A popup that
        // closed itself in that time comes back as null.
        popups->ShowPopupAsyncWithParams(POPUP::PopupVipReward, UI::PopupShow::STACK, UI::PopupArgs{}).Forget();
        World().Step(SettleFrames);
        return popups->GetCurrentPopup<PopupVipReward>();
    }

    // The chest has to be in the loaded items, since the result of GetItem is used unchecked.
    int Count(const char* chest) const { return inventory->GetItem(chest, "Chest")->Count(); }
    int Balance(CURRENCY currency) const { return ledger->GetCurrency(currency); }
    // Keeps the order of the journal, which the tests compare as well as the lines themselves.
    std::vector<std::string> Grants() const {
        std::vector<std::string> lines;
        for (const std::string& line : journal) {
            if (line.starts_with("tn_resources_add")) lines.push_back(line);
        }
        return lines;
    }

    Economy::ItemsService* inventory = nullptr;
};

std::string Shipped(const char* serviceClass) {
    const auto text = Engine::Files::ReadText(std::filesystem::path(TINTORA_ASSETS_DIR) / "ServiceConfigs" /
                                              (std::string(serviceClass) + ".json"));
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value. A missing file fails the test and gives an empty configuration.
    EXPECT_TRUE(text) << serviceClass;
    return text ? text.value : std::string();
}

// In the order of the cells, so a comparison checks the order of the reward lines too.
std::vector<std::string> CellTexts(const PopupVipReward& popup) {
    std::vector<std::string> texts;
    for (const auto& cell : popup.RewardViews()) texts.push_back(cell->_universalText->text());
    return texts;
}

// Shown, opened and collected: what each case shows and what reaches the ledger.
TEST_F(PopupVipRewardTest, OpensTheChestOfTheDayOrThePendingStartChestOnlyForAVip) {
    struct Case {
        const char* name;
        int vip;
        const char* items;
        bool startPending;
        std::vector<std::string> cells;  // empty: the popup closes at once
        int coins;
        int hints;
    };
    // Currency cells show the prefix "+", the item cell a bare count. The small chest is listed as
    // "1", though the expected balances hold nothing for it.
    const Case cases[] = {
        {"a VIP gets the chest of the day", 1, Items, false, {"+30", "+2", "1"}, 30, 2},
        {"not a VIP", 0, Items, false, {}, 0, 0},
        {"not a VIP, start reward pending", 0, Items, true, {}, 0, 0},
        {"a VIP with the start reward pending", 3, Items, true, {"+200"}, 200, 0},
        {"the chest is unknown", 1, ItemsWithoutVipChests, false, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewRun();
        // The save and the start mark are cleared before Start, because the ledger loads from this
        // document; otherwise the coins of one case would count in the next.
        document.root = Core::JsonValue::object();
        Engine::Preferences::DeleteKey(PopupVipReward::START_REWARD_SAVE_KEY);
        if (c.startPending) Engine::Preferences::SetInt(PopupVipReward::START_REWARD_SAVE_KEY, 1);
        Start(c.vip, c.items);
        // Leaves the messages of the popup alone for the check of the unknown chest below.
        log.Clear();
        PopupVipReward* popup = Show();
        if (c.cells.empty()) {
            EXPECT_EQ(popup, nullptr);
            EXPECT_FALSE(popups->IsPopupShowing(POPUP::PopupVipReward));
            // The key has to be there exactly when the case set it: a popup that closes at once
            // neither uses up the mark nor creates one.
            EXPECT_EQ(Engine::Preferences::HasKey(PopupVipReward::START_REWARD_SAVE_KEY), c.startPending)
                << "a start reward not given stays pending";
        } else {
            ASSERT_TRUE(popup);
            EXPECT_EQ(CellTexts(*popup), c.cells);
            EXPECT_EQ(popup->titleLocText->text(), PopupVipReward::TitleKey);
            EXPECT_FALSE(popup->AdsOffered());
            EXPECT_EQ(Balance(CURRENCY::Coins), 0) << "nothing is given before the chest opens";
            // Opening and collecting are two presses with frames between them, since the collect
            // button belongs to the opened chest.
            Click(popup->openBtn.Get());
            World().Step(SettleFrames);
            Click(popup->collectBtn.Get());
            World().Step(FlightFrames);
            EXPECT_FALSE(popups->IsPopupShowing(POPUP::PopupVipReward));
            // Handing out the start chest removes its mark, so the next popup would turn to the
            // chest of the day.
            EXPECT_FALSE(Engine::Preferences::HasKey(PopupVipReward::START_REWARD_SAVE_KEY));
        }
        EXPECT_EQ(Balance(CURRENCY::Coins), c.coins);
        EXPECT_EQ(Balance(CURRENCY::Hint), c.hints);
        // The chests used to list the reward are back where they were, and item lines are not granted.
        EXPECT_EQ(Count("chest_small"), 0);
        // Compares pointers, not texts, which is enough because the cases take their items from
        // the same constants. Without the VIP chests in the items, Count would have nothing to
        // read.
        if (c.items == Items) {
            EXPECT_EQ(Count(PopupVipReward::DailyChestId), 0);
            EXPECT_EQ(Count(PopupVipReward::StartChestId), 0);
        } else {
            EXPECT_TRUE(log.Contains(std::string("VipRewardPopup:Can't find item: ") + PopupVipReward::DailyChestId));
        }
    }
}

TEST_F(PopupVipRewardTest, EachCurrencyLineReachesTheLedgerOnceAsAVipDayReward) {
    Start(1);
    PopupVipReward* popup = Show();
    ASSERT_TRUE(popup);
    // Showing the popup does not use up the day's reward; opening the chest does.
    EXPECT_TRUE(Economy::VipDayRewardPromoBehavior::IsDayRewardReady());
    // The setup may have written already, so the difference is what counts.
    const int writesBefore = save->Writes();
    Click(popup->openBtn.Get());
    // Calls the handler directly and in the same frame, so the popup itself has to refuse the
    // second press, whatever state the button is in.
    popup->OnOpenBtnClick();  // a second press grants nothing more
    World().Step(SettleFrames);
    // The spaces after the values end them, so a longer type or placement that merely begins the
    // same way does not match.
    const auto vipDayReward = [](const std::string& grant) {
        return AllOf(StartsWith(grant + " pr_content_type=Vip "), HasSubstr(" pr_placement=VipDayReward "));
    };
    // ElementsAre allows exactly these two lines in this order; a repeated grant or a line for the
    // small chest would fail here.
    EXPECT_THAT(Grants(), ElementsAre(vipDayReward("tn_resources_add 30 pr_amount=30 pr_content_id=Coins"),
                                      vipDayReward("tn_resources_add 2 pr_amount=2 pr_content_id=Hint")));
    EXPECT_EQ(save->Writes() - writesBefore, 1) << "the lines reach the save in one write";
    // True before the collect button is pressed: the reward counts as handed out from the opening
    // on.
    EXPECT_FALSE(Economy::VipDayRewardPromoBehavior::IsDayRewardReady()) << "the day's reward is handed out";
}

// The game's template on the shipped items and tables: both chests are there and give currency
// lines, each with its icon, under the chest's own icon.
TEST_F(PopupVipRewardTest, TheGamesTemplateOpensTheShippedVipChests) {
    for (const bool startPending : {false, true}) {
        SCOPED_TRACE(startPending ? "the start chest" : "the chest of the day");
        NewRun();
        document.root = Core::JsonValue::object();
        Engine::Preferences::DeleteKey(PopupVipReward::START_REWARD_SAVE_KEY);
        if (startPending) Engine::Preferences::SetInt(PopupVipReward::START_REWARD_SAVE_KEY, 1);
        // The ledger takes the shipped currencies as well, so that the shipped tables and their
        // currencies belong together.
        Start(1, Shipped("ItemsService"), Shipped("DropTablesService"), Shipped("CurrencyService"));
        PopupVipReward* popup = Show();
        ASSERT_TRUE(popup);
        // The same choice the popup makes: the start chest while its mark is pending, otherwise
        // the chest of the day.
        const Economy::ItemModel* chest =
            inventory->GetItem(startPending ? PopupVipReward::StartChestId : PopupVipReward::DailyChestId, "Chest");
        ASSERT_TRUE(chest);
        // The address of the icon has to be a registered prefab.
        EXPECT_TRUE(World().loop.PrefabRegistry().IsRegistered(chest->GetIconAddress(true)));
        EXPECT_FALSE(popup->CurrentReward().CurrencyRewards.empty());
        EXPECT_TRUE(popup->CurrentReward().ItemRewards.empty()) << "the VIP chests give currencies only";
        // A cell that is not active counts as one without an icon, and the message names the path
        // it looked for.
        for (const auto& cell : popup->RewardViews()) {
            EXPECT_TRUE(cell->GameObject().ActiveSelf()) << cell->IconPath() << " has an icon";
        }
    }
}

}  // namespace
}  // namespace Tintora::EconomyTests
