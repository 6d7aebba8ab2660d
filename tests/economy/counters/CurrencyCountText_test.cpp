// The plain balance labels: the balance of their currency while enabled, following its changes
// and only its own, deaf while disabled and up to date again once enabled.

#include <gtest/gtest.h>

#include <string>

#include "economy/EconomyTestSupport.h"
#include "economy/counters/CurrencyCountText.h"
#include "economy/ledger/CurrencyService.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

namespace Tintora::EconomyTests {
namespace {

using Economy::CurrencyAsStringCountText;
using Economy::CurrencyCountText;

class BalanceTextTest : public EconomyTest {
protected:
    // Bomb is left out on purpose: the last test needs a currency that this ledger does not keep.
    void LoadLedger() {
        WriteConfig("CurrencyService", R"({"CurrencyTypes":[{"UniqueID":"Coins","DefaultValue":100},
            {"UniqueID":"Hint","DefaultValue":3}]})");
        ledger = &LoadService<Economy::CurrencyService>("CurrencyService");
    }
    // The label is made inactive, set up, and then shown.
    template <class TLabel, class Setup>
    TLabel& AddLabel(Setup setup) {
        // The object is inactive while the component is added and set up, so the label first
        // becomes enabled with its currency already chosen. The text starts as "-", which lets a
        // test tell a label that never wrote from one showing a balance.
        Engine::SceneObject& object = CreateObject("Label");
        object.SetActive(false);
        object.AddComponent<Engine::UI::Text>().SetText("-");
        auto& label = object.AddComponent<TLabel>();
        setup(label);
        object.SetActive(true);
        return label;
    }
    // Takes the common base, so it reads both kinds of label.
    static std::string Shown(Economy::CurrencyBalanceText& label) { return label.GetTextUI()->GetText(); }
    void Grant(CURRENCY currency, int amount) { ledger->AddCurrency(currency, amount, REASON::Ads, "test", PLACE::Shop); }

    // Null until LoadLedger runs; Grant needs it.
    Economy::CurrencyService* ledger = nullptr;
};

TEST_F(BalanceTextTest, ShowsItsBalanceWhenEnabledAndFollowsOnlyItsOwnCurrency) {
    LoadLedger();
    auto& label = AddLabel<CurrencyCountText>([](CurrencyCountText& text) { text._currency = CURRENCY::Hint; });
    EXPECT_EQ(Shown(label), "3");
    Grant(CURRENCY::Hint, 2);
    EXPECT_EQ(Shown(label), "5");
    // The Hint label must still read 5: a change of Coins is not its own.
    Grant(CURRENCY::Coins, 50);
    EXPECT_EQ(Shown(label), "5");
}

TEST_F(BalanceTextTest, WhileDisabledItListensToNothingAndCatchesUpWhenEnabledAgain) {
    LoadLedger();
    auto& label = AddLabel<CurrencyCountText>([](CurrencyCountText& text) { text._currency = CURRENCY::Coins; });
    label.GameObject().SetActive(false);
    Grant(CURRENCY::Coins, 20);
    // The ledger already holds 120, but the disabled label still shows the value from its last
    // update.
    EXPECT_EQ(Shown(label), "100");
    label.GameObject().SetActive(true);
    // No grant happens after enabling, so 120 can only come from the label reading the balance as
    // it is enabled.
    EXPECT_EQ(Shown(label), "120");

    // Destroyed, it leaves nothing behind on the ledger's event.
    Engine::DestroyImmediate(label.GameObject());
    // Raises the change event once more after the label is gone. A subscription left behind would
    // be called here on a destroyed component.
    Grant(CURRENCY::Coins, 1);
    EXPECT_EQ(ledger->GetCurrency(CURRENCY::Coins), 121);
}

TEST_F(BalanceTextTest, ANewCurrencyShowsAtOnceWhileEnabled) {
    LoadLedger();
    auto& label = AddLabel<CurrencyCountText>([](CurrencyCountText& text) { text._currency = CURRENCY::Coins; });
    label.SetCurrency(CURRENCY::Hint);
    EXPECT_EQ(Shown(label), "3");
    // The change of the former currency must no longer reach the label, so it keeps the 3 of Hint.
    Grant(CURRENCY::Coins, 5);
    EXPECT_EQ(Shown(label), "3");
}

TEST_F(BalanceTextTest, TheNamedLabelReadsItsNameWhenEnabledUnlessACurrencyWasSet) {
    LoadLedger();
    // The name is set before the object is shown, since it is read on enabling.
    auto& named = AddLabel<CurrencyAsStringCountText>([](CurrencyAsStringCountText& text) { text.currencyID = "Hint"; });
    EXPECT_EQ(Shown(named), "3");

    auto& set = AddLabel<CurrencyAsStringCountText>([](CurrencyAsStringCountText& text) {
        text.currencyID = "Hint";
        // Called while the label is still inactive, so the choice has to survive until the first
        // enable. It also rewrites currencyID from "Hint" to "Coins".
        text.SetCurrency(CURRENCY::Coins);
    });
    EXPECT_EQ(set.currencyID, "Coins");
    EXPECT_EQ(Shown(set), "100");
    set.currencyID = "Hint";  // the set currency stays across enables
    set.GameObject().SetActive(false);
    set.GameObject().SetActive(true);
    // Had the name been read again on enabling, this would show Hint's 3.
    EXPECT_EQ(Shown(set), "100");
}

TEST_F(BalanceTextTest, WithoutTheLedgerOrForACurrencyItDoesNotKeepTheTextStays) {
    // No ledger is loaded yet, so the label has no balance to read and leaves the text alone.
    auto& early = AddLabel<CurrencyCountText>([](CurrencyCountText& text) { text._currency = CURRENCY::Coins; });
    EXPECT_EQ(Shown(early), "-");

    LoadLedger();
    auto& unknown = AddLabel<CurrencyCountText>([](CurrencyCountText& text) { text._currency = CURRENCY::Bomb; });
    EXPECT_EQ(Shown(unknown), "-");
    // The label that goes by name behaves the same for a name that the ledger's config does not
    // list: the text stays, rather than turning into 0.
    auto& unnamed = AddLabel<CurrencyAsStringCountText>([](CurrencyAsStringCountText& text) { text.currencyID = "Gold"; });
    EXPECT_EQ(Shown(unnamed), "-");
}

}  // namespace
}  // namespace Tintora::EconomyTests
