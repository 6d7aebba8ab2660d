/*
 * Drives a currency counter whose label can lag behind the real balance. Grants go to the ledger
 * at once, while waiting records created on the counter hold the label until they are started or
 * cancelled; a started record then counts the label up over the given time as frames pass. The
 * ledger also keeps track of which counters are enabled, and a record may outlive the counter that
 * made it. Each test starts from 100 coins.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/EconomyTestSupport.h"
#include "economy/counters/CurrencyCounter.h"
#include "economy/ledger/CurrencyService.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/text/UniversalText.h"

namespace Tintora::EconomyTests {
namespace {

using Economy::CurrencyCounter;
using Economy::CurrencyService;

class CounterTest : public EconomyTest {
protected:
    // The ledger is loaded in the constructor, so it is there before any counter is enabled.
    CounterTest() {
        WriteConfig("CurrencyService", R"({"CurrencyTypes":[{"UniqueID":"Coins","DefaultValue":100}]})");
        ledger = &LoadService<CurrencyService>("CurrencyService");
    }
    // The object stays inactive until the currency and the label are assigned, so the counter is
    // not enabled half set up. The label sits on a child object and is switched on and off with
    // it.
    CurrencyCounter& AddCounter(const std::string& name) {
        Engine::SceneObject& object = CreateObject(name);
        object.SetActive(false);
        Engine::SceneObject& text = object.CreateChild("Count");
        text.AddComponent<Engine::UI::Text>();
        auto& counter = object.AddComponent<CurrencyCounter>();
        counter.currentCurrency = CURRENCY::Coins;
        counter.currencyCountText = &text.AddComponent<UI::UniversalText>();
        object.SetActive(true);
        return counter;
    }
    static std::string Label(const CurrencyCounter& counter) {
        return counter.currencyCountText.Get()->GetTextUI()->GetText();
    }
    void Grant(int amount) { ledger->AddCurrency(CURRENCY::Coins, amount, REASON::Ads, "Coins", PLACE::Shop); }

    CurrencyService* ledger = nullptr;
};

TEST_F(CounterTest, ARecordHoldsTheLabelUntilItStartsThenCountsToTheBalanceOverItsTime) {
    CurrencyCounter& counter = AddCounter("Coins");
    EXPECT_EQ(Label(counter), "100");

    const auto record = counter.CreateWaiting("reward", true);
    EXPECT_TRUE(log.Contains("Began to wait for the delayed update of the Coins counter. Reason: reward"));
    Grant(50);
    PassFrames(3, 0.1);
    // The ledger holds 150 by now; frames alone do not release the label while the record is
    // waiting.
    EXPECT_EQ(Label(counter), "100");

    record->StartTriggerCallback(0.6f);
    EXPECT_TRUE(log.Contains("Coins counter updated. Reason: reward"));
    PassFrames(3, 0.1);
    // About 0.3 of the 0.6 seconds have passed. The bounds are strict but give no exact number, so
    // the test does not depend on the shape of the count.
    const int midway = counter.ShownAmount();
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 150);
    // Four more frames make 0.7 seconds, just past the end of the count.
    PassFrames(4, 0.1);
    EXPECT_EQ(Label(counter), "150");

    // Without records every change shows at once.
    Grant(5);
    EXPECT_EQ(Label(counter), "155");
}

TEST_F(CounterTest, OfTwoRecordsTheFirstCountsItsAmountAndTheLastCountsToTheBalance) {
    CurrencyCounter& counter = AddCounter("Coins");
    const auto first = counter.CreateWaiting("first", false);
    // The amounts split the 50 granted below into 20 and 30, so each record knows its own share.
    first->SetAmount(20);
    const auto second = counter.CreateWaiting("second", false);
    second->SetAmount(30);
    Grant(20);
    Grant(30);

    first->StartTriggerCallback(0.2f);
    PassFrames(3, 0.1);
    // 100 + 20: with another record still waiting, the first counts its own amount and not up to
    // the balance of 150.
    EXPECT_EQ(Label(counter), "120");
    second->StartTriggerCallback(0.2f);
    PassFrames(3, 0.1);
    EXPECT_EQ(Label(counter), "150");
    // A record started twice counts once.
    second->StartTriggerCallback(0.2f);
    // Both records are used up, and the repeated start neither brings one back nor fails.
    EXPECT_EQ(counter.PendingRecords(), 0u);
}

TEST_F(CounterTest, CancellingTheLastRecordShowsTheBalanceAtOnce) {
    CurrencyCounter& counter = AddCounter("Coins");
    const auto kept = counter.CreateWaiting("kept", false);
    const auto dropped = counter.CreateWaiting("dropped", false);
    Grant(40);
    dropped->Cancel();
    EXPECT_EQ(Label(counter), "100");  // one record still holds it
    kept->Cancel();
    // The last hold is gone, so the label jumps to 100 + 40 without a frame passing.
    EXPECT_EQ(Label(counter), "140");
}

TEST_F(CounterTest, TheLedgerAnswersTheCounterEnabledLastWhileItStaysEnabled) {
    CurrencyCounter& first = AddCounter("A");
    CurrencyCounter& second = AddCounter("B");
    EXPECT_EQ(ledger->GetCurrentCounter(CURRENCY::Coins), &second);
    second.GameObject().SetActive(false);
    // Disabling the latest counter brings back the one enabled before it, so the ledger has to
    // remember more than the last.
    EXPECT_EQ(ledger->GetCurrentCounter(CURRENCY::Coins), &first);
    first.GameObject().SetActive(false);
    EXPECT_EQ(ledger->GetCurrentCounter(CURRENCY::Coins), nullptr);
    // Neither a missing currency nor one without a counter is an error; both answer null.
    EXPECT_EQ(ledger->GetCurrentCounter(std::nullopt), nullptr);
    EXPECT_EQ(ledger->GetCurrentCounter(CURRENCY::Hint), nullptr);

    // A record that outlives its counter calls nothing.
    second.GameObject().SetActive(true);
    const auto record = second.CreateWaiting("gone", true);
    Engine::DestroyImmediate(second.GameObject());
    // The test still holds the record, so these calls are made on a live object whose counter is
    // destroyed. None of the three may reach back to it.
    record->StartTriggerCallback(0.1f);
    record->StepArrivedTriggerCallback();
    record->Cancel();
}

}  // namespace
}  // namespace Tintora::EconomyTests
