/*
 * Runs the currency refill over a real ledger, with the saved balance, the saved clock and the
 * device time set by the test, and looks up exchange rates by name. A refill test writes its clock
 * into the save document, loads the ledger and then the refill service, and lets time pass so that
 * the service makes its checks. A saved clock has to be in the document before Launch, because the
 * first check already runs at load. Results are read from the ledger, the clock the service would
 * save, its timers, the journal and the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "core/dates/DateUtils.h"
#include "economy/EconomyTestSupport.h"
#include "economy/ledger/CurrencyService.h"
#include "economy/refill/CurrencyExchangerService.h"
#include "economy/refill/CurrencyRefillService.h"
#include "engine/time/DateTime.h"

namespace Tintora::EconomyTests {
namespace {

using Economy::CurrencyExchangerService;
using Economy::CurrencyRefillService;
using Economy::CurrencyService;
using Engine::DateTime;
using ::testing::Contains;
using ::testing::HasSubstr;

// In seconds, the unit of SaveClock, PassSeconds and the timers' TotalSeconds.
constexpr int64_t Minute = 60;

// Hint refills by 1 every 5 minutes up to 10.
constexpr const char* HintRule = R"({"ReffiledCurrencies":[
    {"_currency":"Hint","RefillMinuteInterval":5,"RefillCurrencyValue":1,"RefillCurrencyMax":10}]})";

class RefillTest : public EconomyTest {
protected:
    // The ledger holding the saved Hint balance, then the refill (whose first check runs at load).
    CurrencyRefillService& Launch(int hintBalance, const std::string& rules = HintRule) {
        // The Hint balance stands first, as Hint does in the currency list written below. Each
        // call overwrites the saved balances, so a test that carries a balance into a second run
        // cannot use Launch there.
        document.root[CurrencyService::SaveKey] = {{"currency_values", {hintBalance, 0}}};
        WriteConfig("CurrencyService", R"({"CurrencyTypes":[{"UniqueID":"Hint"},{"UniqueID":"Coins"}]})");
        // The ledger has to be loaded before the refill service, whose first check may already
        // grant into it.
        ledger = &LoadService<CurrencyService>("CurrencyService");
        WriteConfig("CurrencyRefillService", rules);
        return LoadService<CurrencyRefillService>("CurrencyRefillService");
    }
    // A saved clock of the currency that many seconds before now.
    void SaveClock(int currencyValue, int64_t secondsAgo) {
        const DateTime clock = DateTime::Now().AddSeconds(-static_cast<double>(secondsAgo));
        // The extra braces make the value an array holding one object; a bare list of key and
        // value pairs would be read as the object itself.
        document.root["CurrencyRefill"] = {
            {"LastReffiledTimes", {{{"Currency", currencyValue}, {"LastReffiledTime", Text(clock)}}}}};
    }
    static std::string Text(const DateTime& date) { return date.ToString(Core::DateUtils::MAIN_FORMAT); }
    int Hint() const { return ledger->GetCurrency(CURRENCY::Hint); }
    std::string SavedClock(const CurrencyRefillService& refill) const {
        // Reads the first clock, which is enough while a test runs the clock of a single currency;
        // "(none)" tells a clock never started from one with an empty text.
        return refill.SaveVO().LastReffiledTimes.empty() ? "(none)" : refill.SaveVO().LastReffiledTimes[0].LastReffiledTime;
    }

    CurrencyService* ledger = nullptr;
};

// 17 minutes hold three whole intervals of 5, so 3 hints become 6.
TEST_F(RefillTest, AClockSeventeenMinutesOldGrantsThreeWholeStepsAndRestartsNow) {
    SaveClock(static_cast<int>(CURRENCY::Hint), 17 * Minute);
    CurrencyRefillService& refill = Launch(3);

    EXPECT_EQ(Hint(), 6);
    EXPECT_EQ(SavedClock(refill), Core::DateUtils::Now());
    // The two minutes beyond the third step are lost: the next step is a full interval away.
    EXPECT_EQ(refill.GetTimerForRefill(CURRENCY::Hint).TotalSeconds(), 0.0);
    // The timer still reads 0 right after the load; a second later it reads 300 - 1 = 299.
    PassSeconds(1);
    EXPECT_EQ(refill.GetTimerForRefill(CURRENCY::Hint).TotalSeconds(), 5 * Minute - 1);
    // The three steps reach the journal as one grant of 3.
    EXPECT_THAT(journal, Contains(HasSubstr("tn_resources_add 3 pr_amount=3 pr_content_id=CurrencyRefillService "
                                            "pr_content_type=Refill pr_currency=Hint")));
}

TEST_F(RefillTest, GrantsStopAtTheMaximum) {
    // An hour holds 12 steps, but from 9 there is room for one.
    SaveClock(static_cast<int>(CURRENCY::Hint), 60 * Minute);
    Launch(9);
    EXPECT_EQ(Hint(), 10);
}

TEST_F(RefillTest, ASpendFromExactlyTheMaximumStartsTheClockAndTheStepComesAfterAWholeInterval) {
    // A full balance needs no clock, so none is saved and nothing can be refilled.
    CurrencyRefillService& refill = Launch(10);
    EXPECT_EQ(SavedClock(refill), "(none)");
    EXPECT_FALSE(refill.CanBeRefilled(CURRENCY::Hint));

    // 10 to 9 leaves the maximum, and that starts the clock.
    ASSERT_TRUE(ledger->RemoveCurrency(CURRENCY::Hint, 1, REASON::UseBooster, "Hint", PLACE::Project));
    const std::string started = Core::DateUtils::Now();
    EXPECT_EQ(SavedClock(refill), started);
    EXPECT_TRUE(refill.CanBeRefilled(CURRENCY::Hint));

    // A spend below the maximum leaves the clock alone.
    PassSeconds(10);
    // 9 to 8 happens while the clock runs. Restarting it here would put off the waiting step with
    // each spend.
    ASSERT_TRUE(ledger->RemoveCurrency(CURRENCY::Hint, 1, REASON::UseBooster, "Hint", PLACE::Project));
    EXPECT_EQ(SavedClock(refill), started);

    // At exactly clock + interval nothing is granted; the next check grants the step.
    PassSeconds(5 * Minute - 10);
    EXPECT_EQ(Hint(), 8);
    // At 301 seconds the step is due: 8 becomes 9 and the clock restarts at the moment of the
    // grant.
    PassSeconds(1);
    EXPECT_EQ(Hint(), 9);
    EXPECT_EQ(SavedClock(refill), Core::DateUtils::Now());
}

TEST_F(RefillTest, AClosedDayFillsTheCurrencyAtTheFirstCheckAfterTheStart) {
    // The rule names the currency alone, so interval, step and maximum are the defaults, with a
    // maximum of 10.
    CurrencyRefillService& refill = Launch(10, R"({"ReffiledCurrencies":[{"_currency":"Hint"}]})");
    ASSERT_TRUE(ledger->RemoveCurrency(CURRENCY::Hint, 7, REASON::UseBooster, "Hint", PLACE::Project));
    // Puts the balance of 3 and the running clock into the document that the next run loads.
    save->WriteDocument();
    EXPECT_EQ(SavedClock(refill), Core::DateUtils::Now());

    Restart();
    // The day passes in one jump between the two runs, before any service of the new run is
    // loaded, so the whole refill falls to the check at load.
    Clock().SetUtcNowTicks(Clock().UtcNowTicks() + 24 * 3600 * Engine::TicksPerSecond);
    WriteConfig("CurrencyService", R"({"CurrencyTypes":[{"UniqueID":"Hint"},{"UniqueID":"Coins"}]})");
    // Loaded by hand and not through Launch, which would replace the saved balance of 3.
    ledger = &LoadService<CurrencyService>("CurrencyService");
    WriteConfig("CurrencyRefillService", R"({"ReffiledCurrencies":[{"_currency":"Hint"}]})");
    LoadService<CurrencyRefillService>("CurrencyRefillService");
    EXPECT_EQ(Hint(), 10);
}

TEST_F(RefillTest, UnreadableAndFutureClocks) {
    struct Case {
        const char* what;
        std::string clockText;
        int expectedHint;
    };
    const Case cases[] = {
        {"an unreadable clock counts as the earliest date and fills", "yesterday-ish", 10},
        {"an empty clock counts as now", "", 3},
        {"a clock in the future (the device set back) grants nothing",
         Text(DateTime::Now().AddMinutes(30)), 3},
    };
    // Each round writes its clock first and then launches with 3 hints again; Restart at its end
    // lets the next round load the services anew.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        document.root["CurrencyRefill"] = {
            {"LastReffiledTimes", {{{"Currency", static_cast<int>(CURRENCY::Hint)}, {"LastReffiledTime", c.clockText}}}}};
        CurrencyRefillService& refill = Launch(3);
        EXPECT_EQ(Hint(), c.expectedHint);
        if (c.expectedHint == 3) {
            EXPECT_EQ(refill.GetTimerForRefill(CURRENCY::Hint).TotalSeconds(), 0.0);
        }
        Restart();
    }
}

TEST_F(RefillTest, RulesThatWouldDivideByZeroAreRefusedAtLoadAndTheirCurrencyStaysOff) {
    SaveClock(static_cast<int>(CURRENCY::Hint), 17 * Minute);
    // With a valid interval of 5 the clock of 17 minutes would have granted three hints, so a
    // balance still at 3 shows that the refused rule does nothing, at load or in the later checks.
    CurrencyRefillService& refill = Launch(3, R"({"ReffiledCurrencies":[
        {"_currency":"Hint","RefillMinuteInterval":0},{"_currency":"Coins","RefillMinuteInterval":-5}]})");
    PassSeconds(3);

    EXPECT_EQ(Hint(), 3);
    EXPECT_FALSE(refill.CanBeRefilled(CURRENCY::Hint));
    // -1 is the answer for a currency without a rule in force.
    EXPECT_EQ(refill.GetValueForRefill(CURRENCY::Hint), -1);
    EXPECT_EQ(refill.GetTimerForRefill(CURRENCY::Hint).TotalSeconds(), 0.0);
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error),
                Contains("CurrencyRefillService: the rule of Hint is refused: RefillMinuteInterval must be at least 1, not 0"));
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error),
                Contains("CurrencyRefillService: the rule of Coins is refused: RefillMinuteInterval must be at least 1, not -5"));
}

TEST_F(RefillTest, TheFirstRuleOfACurrencyIsItsRuleAndTheTimersReadIt) {
    SaveClock(static_cast<int>(CURRENCY::Hint), 2 * Minute);
    // The second rule would show at once: with an interval of one minute, the clock of two minutes
    // would already grant.
    CurrencyRefillService& refill = Launch(7, R"({"ReffiledCurrencies":[
        {"_currency":"Hint","RefillMinuteInterval":5,"RefillCurrencyValue":2,"RefillCurrencyMax":10},
        {"_currency":"Hint","RefillMinuteInterval":1,"RefillCurrencyValue":9,"RefillCurrencyMax":99}]})");
    int updates = 0;
    refill.TimerUpdatedEvent().Subscribe([&] { ++updates; });
    PassSeconds(2);

    // One update for each second that passed.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(Hint(), 7);
    EXPECT_EQ(refill.GetValueForRefill(CURRENCY::Hint), 2);
    EXPECT_EQ(refill.GetMaxRefillCount(CURRENCY::Hint), 10);
    EXPECT_EQ(refill.GetMaxRefillCount(CURRENCY::Coins), -1);
    // 120 of the 300 seconds were gone at launch and 2 more passed: 178 are left.
    EXPECT_EQ(refill.GetTimerForRefill(CURRENCY::Hint).TotalSeconds(), 3 * Minute - 2);
    // The total takes one interval for each of the 3 hints missing up to 10, less the time gone:
    // 900 - 120 - 2 = 778 seconds.
    EXPECT_EQ(refill.GetTotalTimerForRefill(CURRENCY::Hint).TotalSeconds(), 15 * Minute - 2 * Minute - 2);
}

TEST_F(RefillTest, ExchangeRatesAreFoundByName) {
    // No ledger is loaded here: the lookup reads the exchanger's own configuration.
    WriteConfig("CurrencyExchangerService", R"({"Currency":[
        {"Name":"hints_for_coins","FromCurrency":{"UniqueID":"Coins","Value":100},
         "ToCurrency":[{"UniqueID":"Hint","Value":3},{"UniqueID":"Bomb","Value":1}]}]})");
    CurrencyExchangerService& exchanger = LoadService<CurrencyExchangerService>("CurrencyExchangerService");

    const auto rate = exchanger.GetExchangeRate("hints_for_coins");
    ASSERT_TRUE(rate);
    EXPECT_EQ(rate->FromCurrency.Value, 100);
    ASSERT_EQ(rate->ToCurrency.size(), 2u);
    EXPECT_EQ(rate->ToCurrency[1].UniqueID, "Bomb");

    // An unknown name gives an empty result and an error in the log, so a caller has to test the
    // result before reading it.
    EXPECT_FALSE(exchanger.GetExchangeRate("gold"));
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error), Contains("CurrencyExchangerServiceConfig not find currency 'gold'"));
}

}  // namespace
}  // namespace Tintora::EconomyTests
