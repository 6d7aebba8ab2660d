/*
 * Runs CurrencyService against a configuration, a save document and a log that the tests control.
 * Launch loads the service and clears what loading recorded, and FollowEvents then writes ledger
 * events into the same journal that receives the analytics lines, so one list shows the order of
 * both. Save requests are counted separately, and their count is put into some journal lines to
 * place the save among the events. What a test puts into the document has to be there before the
 * service loads, because balances are read at that point.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/contracts/ICurrencyManager.h"
#include "economy/EconomyTestSupport.h"
#include "economy/ledger/CurrencyService.h"
#include "economy/ledger/ICurrencyLedger.h"

namespace Tintora::EconomyTests {
namespace {

using Economy::CurrencyService;
using Economy::ICurrencyLedger;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The order of this list is the order of the saved array: Coins is slot 0, Hint slot 1 and Vip
// slot 2, so untouched defaults are stored as [100,3,0]. Only Coins has a bonus prefix and only
// Vip has NoIcon, which the icon and prefix test relies on.
constexpr const char* ThreeCurrencies = R"({"CurrencyTypes":[
    {"UniqueID":"Coins","DefaultValue":100,"BonusPrefix":"+"},
    {"UniqueID":"Hint","DefaultValue":3},
    {"UniqueID":"Vip","DefaultValue":0,"NoIcon":true}]})";

class LedgerTest : public EconomyTest {
protected:
    // The configuration must be written before the service loads, as loading builds the currencies
    // from it. The returned reference belongs to the loaded service, so a test that restarts has
    // to launch again for a new one.
    CurrencyService& Launch(const std::string& config = ThreeCurrencies) {
        WriteConfig("CurrencyService", config);
        CurrencyService& ledger = LoadService<CurrencyService>("CurrencyService");
        // Loading reports one balance line for each configured currency and may log as well.
        // Without these two clears the exact lists in the tests would start with those lines. A
        // test that wants to see them calls LoadService itself.
        journal.clear();
        log.Clear();
        return ledger;
    }
    // Writes the journal line of every event the ledger raises for a test that follows the order.
    void FollowEvents(CurrencyService& ledger) {
        // Reading the balance back inside the handler shows that the new value is already stored
        // when the event is raised, and the save count shows whether a save was requested before
        // it.
        ledger.BalanceChanged().Subscribe([this, &ledger](CURRENCY currency, int balance) {
            journal.push_back("changed " + EnumToString(currency) + " " + std::to_string(balance) + " stored " +
                              std::to_string(ledger.GetCurrency(currency)) + " saves " + Saves());
        });
        // Observers are registered for one currency, so a change of Hint or Bomb adds no observer
        // line to the journal.
        ledger.AddBalanceChangeObserver(CURRENCY::Coins, [this](int balance) {
            journal.push_back("observer " + std::to_string(balance) + " saves " + Saves());
        });
        ledger.BalanceIncreased().Subscribe([this](CURRENCY currency, int amount, int previous) {
            journal.push_back("increased " + EnumToString(currency) + " " + std::to_string(amount) + " from " +
                              std::to_string(previous) + " saves " + Saves());
        });
        ledger.BalanceDecreased().Subscribe([this](CURRENCY currency, int amount, int previous) {
            journal.push_back("decreased " + EnumToString(currency) + " " + std::to_string(amount) + " from " +
                              std::to_string(previous));
        });
        ledger.BalanceNotEnough().Subscribe(
            [this](CURRENCY currency) { journal.push_back("not enough " + EnumToString(currency)); });
    }
    std::string Saves() const { return std::to_string(save->SaveRequests()); }
    // The JSON is compared as compact text, so a test pins the number of slots and their order as
    // well as the values.
    std::string SavedValues() const { return document.root[CurrencyService::SaveKey].dump(); }
};

TEST_F(LedgerTest, AGrantLogsStoresRaisesObservesSavesThenReportsInThatOrder) {
    CurrencyService& ledger = Launch();
    FollowEvents(ledger);

    ledger.AddCurrency(CURRENCY::Coins, 5, REASON::Ads, "Coins", PLACE::Shop);

    EXPECT_EQ(ledger.GetCurrency(CURRENCY::Coins), 105);
    EXPECT_THAT(log.Messages(), ElementsAre("CurrencyService: SetBalanceValue Coins = 105"));
    // The save count moves from 0 to 1 between the observer and the increase event, which places
    // the save request between them. The analytics line comes last and carries the new balance,
    // 100 + 5 = 105, in pr_social_type.
    EXPECT_THAT(journal, ElementsAre("changed Coins 105 stored 105 saves 0", "observer 105 saves 0",
                                     "increased Coins 5 from 100 saves 1",
                                     "tn_resources_add 5 pr_amount=5 pr_content_id=Coins pr_content_type=Ads "
                                     "pr_currency=Coins pr_level=0 pr_placement=Shop pr_social_type=105"));
    EXPECT_EQ(SavedValues(), R"({"currency_values":[105,3,0]})");
}

TEST_F(LedgerTest, ASpendBeyondTheBalanceFailsWithoutWriteSaveOrReport) {
    CurrencyService& ledger = Launch(R"({"CurrencyTypes":[{"UniqueID":"Coins","DefaultValue":7}]})");
    FollowEvents(ledger);

    EXPECT_FALSE(ledger.RemoveCurrency(CURRENCY::Coins, 10, REASON::Buy, "Coins", PLACE::Shop));

    EXPECT_EQ(ledger.GetCurrency(CURRENCY::Coins), 7);
    // The single journal line also proves that no change, decrease or analytics line was produced
    // for the refused spend of 10 from 7.
    EXPECT_THAT(journal, ElementsAre("not enough Coins"));
    EXPECT_EQ(save->SaveRequests(), 0);
}

TEST_F(LedgerTest, SpendsOfTheWholeBalanceAndOfNothingSucceedAndReport) {
    CurrencyService& ledger = Launch(R"({"CurrencyTypes":[{"UniqueID":"Coins","DefaultValue":7}]})");
    FollowEvents(ledger);

    EXPECT_TRUE(ledger.RemoveCurrency(CURRENCY::Coins, 7, REASON::Buy, "theme", PLACE::Shop));
    EXPECT_TRUE(ledger.RemoveCurrency(CURRENCY::Coins, 0, REASON::Buy, "theme", PLACE::Shop));

    EXPECT_EQ(ledger.GetCurrency(CURRENCY::Coins), 0);
    // A spend equal to the balance is allowed, 7 - 7 = 0. The spend of 0 then runs the whole path
    // again, although the balance stays 0: it raises the change, requests a second save and
    // reports. SetCurrencyBalance differs here, as it skips an equal value.
    EXPECT_THAT(journal, ElementsAre("changed Coins 0 stored 0 saves 0", "observer 0 saves 0", "decreased Coins 7 from 7",
                                     "tn_resources_remove 7 pr_amount=7 pr_content_id=theme pr_content_type=Buy "
                                     "pr_currency=Coins pr_level=0 pr_placement=Shop pr_social_type=0",
                                     "changed Coins 0 stored 0 saves 1", "observer 0 saves 1", "decreased Coins 0 from 0",
                                     "tn_resources_remove 0 pr_amount=0 pr_content_id=theme pr_content_type=Buy "
                                     "pr_currency=Coins pr_level=0 pr_placement=Shop pr_social_type=0"));
    EXPECT_EQ(save->SaveRequests(), 2);
}

TEST_F(LedgerTest, AddingNothingWarnsAndANegativeGrantLowersTheBalance) {
    CurrencyService& ledger = Launch();

    ledger.AddCurrency(CURRENCY::Hint, 0, REASON::Ads, "Hint", PLACE::Shop);
    EXPECT_THAT(log.Messages(Engine::LogLevel::Warning), ElementsAre("CurrencyService: AddCurrency: value == 0"));
    EXPECT_EQ(save->SaveRequests(), 0);

    ledger.AddCurrency(CURRENCY::Hint, -3, REASON::Ads, "Hint", PLACE::Shop);
    EXPECT_EQ(ledger.GetCurrency(CURRENCY::Hint), 0);
    // FollowEvents is not used, so the journal holds analytics alone. Its one line belongs to the
    // grant of -3, which takes Hint from 3 to 0; the grant of 0 before it reported nothing.
    EXPECT_THAT(journal, ElementsAre("tn_resources_add -3 pr_amount=-3 pr_content_id=Hint pr_content_type=Ads "
                                     "pr_currency=Hint pr_level=0 pr_placement=Shop pr_social_type=0"));

    // A missing currency is answered without an exception: the grant warns, the spend returns
    // false and the read gives -1, the same value as for a currency that is not configured.
    ledger.AddCurrency(std::nullopt, 4, REASON::Ads, "", PLACE::Shop);
    EXPECT_THAT(log.Messages(Engine::LogLevel::Warning), Contains("CurrencyService: AddCurrency: currencyType is null"));
    EXPECT_FALSE(ledger.RemoveCurrency(std::nullopt, 1, REASON::Ads, "", PLACE::Shop));
    EXPECT_EQ(ledger.GetCurrency(std::nullopt), -1);
}

TEST_F(LedgerTest, ABalanceStopsAtTheIntegerLimitsInsteadOfWrapping) {
    constexpr int highest = std::numeric_limits<int>::max();
    constexpr int lowest = std::numeric_limits<int>::min();
    CurrencyService& ledger = Launch(R"({"CurrencyTypes":[{"UniqueID":"Coins","DefaultValue":2147483600},
        {"UniqueID":"Hint","DefaultValue":-2147483600}]})");

    // 2147483600 + 1000 is 2147484600, above the highest int of 2147483647, so the balance is held
    // there. The next grant starts at the limit and is held again, which makes two warnings, one
    // for each held grant.
    ledger.AddCurrency(CURRENCY::Coins, 1000, REASON::Ads, "Coins", PLACE::Shop);
    EXPECT_EQ(ledger.GetCurrency(CURRENCY::Coins), highest);
    ledger.AddCurrency(CURRENCY::Coins, highest, REASON::Ads, "Coins", PLACE::Shop);
    EXPECT_EQ(ledger.GetCurrency(CURRENCY::Coins), highest);
    EXPECT_EQ(log.Messages(Engine::LogLevel::Warning).size(), 2u);

    // The sum is -2147484600, below the lowest int. The warning expected further down prints this
    // full sum, not the limit that was stored.
    ledger.AddCurrency(CURRENCY::Hint, -1000, REASON::Ads, "Hint", PLACE::Shop);
    EXPECT_EQ(ledger.GetCurrency(CURRENCY::Hint), lowest);
    // A spend of a negative amount is a grant and stops at the top as well.
    EXPECT_TRUE(ledger.RemoveCurrency(CURRENCY::Coins, -5, REASON::Ads, "Coins", PLACE::Shop));
    EXPECT_EQ(ledger.GetCurrency(CURRENCY::Coins), highest);
    EXPECT_THAT(log.Messages(Engine::LogLevel::Warning),
                Contains("CurrencyService: the balance of Hint stops at its limit instead of wrapping: -2147484600"));
}

TEST_F(LedgerTest, ASavedShortArrayLoadsIntoTheFirstSlotsAndDefaultsTheRest) {
    // The nested braces build an object whose currency_values is the array [5]. It has to be set
    // before Launch, which reads it.
    document.root[CurrencyService::SaveKey] = {{"currency_values", {5}}};
    CurrencyService& ledger = Launch();

    EXPECT_EQ(ledger.GetCurrency(CURRENCY::Coins), 5);
    EXPECT_EQ(ledger.GetCurrency(CURRENCY::Hint), 3);
    EXPECT_EQ(ledger.GetCurrency(CURRENCY::Vip), 0);
}

TEST_F(LedgerTest, LoadingReadsTheSaveReportsEachBalanceAndDropsExtraValuesAtTheNextSave) {
    document.root[CurrencyService::SaveKey] = {{"currency_values", {250, 1, 2, 9, 9}}};
    WriteConfig("CurrencyService", ThreeCurrencies);
    // The service is loaded directly because Launch would clear the log and journal lines checked
    // here.
    CurrencyService& ledger = LoadService<CurrencyService>("CurrencyService");

    EXPECT_THAT(log.Messages(Engine::LogLevel::Info), Contains("CurrencyService currencyValues loaded from save"));
    EXPECT_THAT(journal, ElementsAre("tn_resources_balance 0 pr_currency=Coins pr_level=0 pr_social_type=250",
                                     "tn_resources_balance 0 pr_currency=Hint pr_level=0 pr_social_type=1",
                                     "tn_resources_balance 0 pr_currency=Vip pr_level=0 pr_social_type=2"));
    EXPECT_EQ(save->SaveRequests(), 0);

    // Vip goes from 2 to 3 and the array is written with one value for each configured currency,
    // so the two trailing 9s disappear. After the restart Vip reads 3 and not its default 0, which
    // shows that the value came from the save.
    ledger.AddCurrency(CURRENCY::Vip, 1, REASON::Vip, "vip_bonus", PLACE::Loading);
    EXPECT_EQ(SavedValues(), R"({"currency_values":[250,1,3]})");

    Restart();
    EXPECT_EQ(Launch().GetCurrency(CURRENCY::Vip), 3);
}

TEST_F(LedgerTest, DamagedSavedValuesKeepTheirDefaults) {
    // Each slot is judged alone: the text leaves Coins at 100, the number too large for an int
    // leaves Hint at 3, and the valid 4 still reaches Vip.
    document.root[CurrencyService::SaveKey] = {{"currency_values", {"lots", 9999999999LL, 4}}};
    CurrencyService& ledger = Launch();

    EXPECT_EQ(ledger.GetCurrency(CURRENCY::Coins), 100);
    EXPECT_EQ(ledger.GetCurrency(CURRENCY::Hint), 3);
    EXPECT_EQ(ledger.GetCurrency(CURRENCY::Vip), 4);

    Restart();
    document.root.erase(CurrencyService::SaveKey);
    Launch();
    EXPECT_THAT(log.Messages(), IsEmpty());
}

TEST_F(LedgerTest, AnUnconfiguredCurrencyReadsMinusOneAndIsNeverWritten) {
    CurrencyService& ledger = Launch();
    FollowEvents(ledger);

    EXPECT_EQ(ledger.GetCurrency(CURRENCY::Bomb), -1);
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error),
                ElementsAre("CurrencyService: no currency configured with key Bomb",
                            "CurrencyService: no currency configured with key Bomb -1"));
    journal.clear();
    ledger.AddCurrency(CURRENCY::Bomb, 2, REASON::Ads, "Bomb", PLACE::Shop);
    EXPECT_EQ(ledger.GetCurrency(CURRENCY::Bomb), -1);
    EXPECT_FALSE(ledger.RemoveCurrency(CURRENCY::Bomb, 0, REASON::Ads, "Bomb", PLACE::Shop));
    // The grant raises no change event, but it still requests a save, raises the increase and
    // reports, with -1 as the balance. The spend of 0, which succeeds on a configured balance of
    // 0, fails here and raises the not enough event.
    EXPECT_THAT(journal, ElementsAre("increased Bomb 2 from -1 saves 1",
                                     "tn_resources_add 2 pr_amount=2 pr_content_id=Bomb pr_content_type=Ads "
                                     "pr_currency=Bomb pr_level=0 pr_placement=Shop pr_social_type=-1",
                                     "not enough Bomb"));
}

TEST_F(LedgerTest, SettingABalanceWritesOnlyAChangeAndRaisesNoIncreaseOrReport) {
    CurrencyService& ledger = Launch();
    FollowEvents(ledger);

    ledger.SetCurrencyBalance(CURRENCY::Hint, 3, REASON::Project, "Hint", PLACE::Project);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(save->SaveRequests(), 0);

    ledger.SetCurrencyBalance(CURRENCY::Hint, 1, REASON::Project, "Hint", PLACE::Project);
    // The drop from 3 to 1 raises the change event alone, without a decrease or an analytics line,
    // and the save is requested after it.
    EXPECT_THAT(journal, ElementsAre("changed Hint 1 stored 1 saves 0"));
    EXPECT_EQ(save->SaveRequests(), 1);
}

TEST_F(LedgerTest, ACurrencyListedTwiceUsesItsLaterSlot) {
    // Coins and coins resolve to the same currency, so letter case does not matter and slot 2 is
    // the one read and changed: 2 + 3 = 5. The earlier slots keep their 1 and 7 in the save, so
    // the positions do not shift.
    CurrencyService& ledger = Launch(R"({"CurrencyTypes":[{"UniqueID":"Coins","DefaultValue":1},
        {"UniqueID":"","DefaultValue":7},{"UniqueID":"coins","DefaultValue":2}]})");

    EXPECT_EQ(ledger.GetCurrency(CURRENCY::Coins), 2);
    ledger.AddCurrency(CURRENCY::Coins, 3, REASON::Ads, "Coins", PLACE::Shop);
    EXPECT_EQ(SavedValues(), R"({"currency_values":[1,7,5]})");
}

TEST_F(LedgerTest, AnObserverMayCallTheLedgerAndRemoveItself) {
    CurrencyService& ledger = Launch();
    Engine::SubscriptionId self = 0;
    std::vector<int> seen;
    // The id is known only once the registration returns, so the lambda captures self by reference
    // and reads it when it is called. It changes the observer list and starts a second grant while
    // the first is still raising. Coins reaches 102 in the end, but only 101 is seen, and Hint
    // grows once, from 3 to 4.
    self = ledger.AddBalanceChangeObserver(CURRENCY::Coins, [&](int balance) {
        seen.push_back(balance);
        ledger.RemoveBalanceChangeObserver(CURRENCY::Coins, self);
        ledger.AddCurrency(CURRENCY::Hint, 1, REASON::Ads, "Hint", PLACE::Shop);
    });

    ledger.AddCurrency(CURRENCY::Coins, 1, REASON::Ads, "Coins", PLACE::Shop);
    ledger.AddCurrency(CURRENCY::Coins, 1, REASON::Ads, "Coins", PLACE::Shop);

    EXPECT_THAT(seen, ElementsAre(101));
    EXPECT_EQ(ledger.GetCurrency(CURRENCY::Hint), 4);
}

TEST_F(LedgerTest, IconAddressesAndPrefixesFollowTheConfiguration) {
    CurrencyService& ledger = Launch();

    EXPECT_EQ(ledger.GetCurrencyIconAddress(CURRENCY::Coins, true), "CurrencyBig/Coins");
    EXPECT_EQ(ledger.GetCurrencyIconAddress(CURRENCY::Coins, false), "Currency/Coins");
    // NoIcon gives an empty address even when the big icon is asked for.
    EXPECT_EQ(ledger.GetCurrencyIconAddress(CURRENCY::Vip, true), "");
    EXPECT_EQ(ledger.GetCurrencyBonusPrefix(CURRENCY::Coins), "+");
    EXPECT_EQ(ledger.GetCurrencyBonusPrefix(std::nullopt), std::nullopt);
}

TEST_F(LedgerTest, TheLedgerIsFoundUnderBothInterfaces) {
    CurrencyService& ledger = Launch();

    // Both lookups must give the one loaded instance; two instances would keep separate balances.
    EXPECT_EQ(Core::ServiceLocator::Get<Economy::ICurrencyManager>(true), &ledger);
    EXPECT_EQ(Core::ServiceLocator::Get<ICurrencyLedger>(true), &ledger);
}

}  // namespace
}  // namespace Tintora::EconomyTests
