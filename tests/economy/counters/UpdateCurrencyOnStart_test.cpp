// The start counter: it adds to its currency when its object starts (and, when so set, each time
// it is enabled again), or restores a balance of 0 from a preference key.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "economy/EconomyTestSupport.h"
#include "economy/counters/UpdateCurrencyOnStart.h"
#include "economy/ledger/CurrencyService.h"
#include "engine/SceneObject.h"
#include "engine/io/Preferences.h"

namespace Tintora::EconomyTests {
namespace {

using Economy::UpdateCurrencyOnStart;

constexpr const char* StoredKey = "StoredLobbyOpen";

// Covers three outcomes on the LobbyOpen balance: adding, restoring from the preference store, and
// leaving it alone. Preferences are not reset by the fixture here, so tests that store the key
// delete it themselves.
class StartCounterTest : public EconomyTest {
protected:
    // The starting balance is spliced into the JSON, and the tail closes the entry, the list and
    // the object. Noads is kept by the ledger as well, so the case that names it is not skipped
    // for want of an entry.
    void LoadLedger(int lobbyOpen) {
        WriteConfig("CurrencyService", R"({"CurrencyTypes":[{"UniqueID":"Noads","DefaultValue":0},
            {"UniqueID":"LobbyOpen","DefaultValue":)" + std::to_string(lobbyOpen) + "}]}");
        ledger = &LoadService<Economy::CurrencyService>("CurrencyService");
    }
    // The fields are filled while the object is inactive, because enabling and starting are what
    // act on them. On return the first start has already happened, so a test can check the balance
    // straight away.
    UpdateCurrencyOnStart& AddCounter(const std::string& currency, int valueAdd, const std::string& key,
                                      bool onEnable = false) {
        Engine::SceneObject& object = CreateObject("Counter");
        object.SetActive(false);
        auto& counter = object.AddComponent<UpdateCurrencyOnStart>();
        counter._currency = currency;
        counter._valueAdd = valueAdd;
        counter._playerPreffID = key;
        counter._updateOnEnbable = onEnable;
        object.SetActive(true);
        PassFrames(1, 0.1);  // Start runs before the first update
        return counter;
    }
    int LobbyOpen() const { return ledger->GetCurrency(CURRENCY::LobbyOpen); }

    // Null until LoadLedger; one test leaves it so on purpose.
    Economy::CurrencyService* ledger = nullptr;
};

struct StartCase {
    const char* name;
    const char* currency;
    int valueAdd;
    const char* key;
    // No value means the key is absent from the store, which is not the same as a stored 0.
    std::optional<int> stored;  // under the key in the preference store
    // Decides between the two paths: a stored value is restored over a balance of 0, while any
    // other balance is added to.
    int balance;                // of LobbyOpen before the start
    int expected;
    const char* logLine;        // empty: no log line of the counter
};

class StartCounterCases : public StartCounterTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartCounterCases, TheFirstStartAddsOrRestores) {
    const StartCase& c = GetParam();
    // Removes a value left by an earlier run, which would turn the case with an empty key into a
    // restore.
    Engine::Preferences::DeleteKey(StoredKey);
    if (c.stored) Engine::Preferences::SetInt(StoredKey, *c.stored);
    LoadLedger(c.balance);
    AddCounter(c.currency, c.valueAdd, c.key);
    EXPECT_EQ(LobbyOpen(), c.expected);
    if (*c.logLine) {
        // The line ends in "add: n" or "set: n", so it also proves which path was taken, not just
        // that the number came out right.
        EXPECT_TRUE(log.Contains(c.logLine)) << c.logLine;
    } else {
        // An unchanged balance is not enough: the counter must not claim to have added or set
        // anything either.
        EXPECT_FALSE(log.ContainsSubstring("UpdateCurrencyOnStart: Currency"));
    }
    Engine::Preferences::DeleteKey(StoredKey);
}

// The same key with 7 stored gives 7 from a balance of 0 but 2 + 1 = 3 from a balance of 2. With
// nothing stored, a balance of 0 becomes 0 + 1 = 1. The cases that expect no log line all start at
// 4 and must stay there.
INSTANTIATE_TEST_SUITE_P(
    Table, StartCounterCases,
    ::testing::Values(StartCase{"Adds", "LobbyOpen", 1, "", std::nullopt, 4, 5, "UpdateCurrencyOnStart: Currency LobbyOpen add: 1"},
                      StartCase{"AddsItsValue", "LobbyOpen", 3, "", std::nullopt, 0, 3,
                                "UpdateCurrencyOnStart: Currency LobbyOpen add: 3"},
                      StartCase{"RestoresAZeroBalance", "LobbyOpen", 1, StoredKey, 7, 0, 7,
                                "UpdateCurrencyOnStart: Currency LobbyOpen set: 7"},
                      StartCase{"AddsToABalanceThatIsNotZero", "LobbyOpen", 1, StoredKey, 7, 2, 3,
                                "UpdateCurrencyOnStart: Currency LobbyOpen add: 1"},
                      // A key the store does not hold has nothing to restore: the count goes on.
                      StartCase{"AddsWhenTheKeyHoldsNothing", "LobbyOpen", 1, StoredKey, std::nullopt, 0, 1,
                                "UpdateCurrencyOnStart: Currency LobbyOpen add: 1"},
                      StartCase{"AddsNothingOfZero", "LobbyOpen", 0, "", std::nullopt, 4, 4, ""},
                      StartCase{"CountsNothingForTheZeroMember", "Noads", 1, "", std::nullopt, 4, 4, ""},
                      // The name is exact: not the member's number.
                      StartCase{"IgnoresANumber", "118", 1, "", std::nullopt, 4, 4, ""}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

// Nor the name in another case.
TEST_F(StartCounterTest, AnUnknownNameIsAnErrorAndLeavesTheCounterInert) {
    LoadLedger(4);
    // Counting on enable is switched on, so the toggle below would add 1 again if the bad name had
    // not stopped the counter.
    UpdateCurrencyOnStart& counter = AddCounter("lobbyopen", 1, "", true);
    EXPECT_TRUE(log.Contains("UpdateCurrencyOnStart: no currency named \"lobbyopen\""));
    counter.GameObject().SetActive(false);
    counter.GameObject().SetActive(true);
    EXPECT_EQ(LobbyOpen(), 4);
}

TEST_F(StartCounterTest, WithoutTheLedgerNothingIsCounted) {
    // LoadLedger is not called, so both the start and the later enable run without a ledger and
    // must pass quietly.
    UpdateCurrencyOnStart& counter = AddCounter("LobbyOpen", 1, "", true);
    counter.GameObject().SetActive(false);
    counter.GameObject().SetActive(true);
    EXPECT_FALSE(log.ContainsSubstring("UpdateCurrencyOnStart: Currency"));
}

TEST_F(StartCounterTest, EnabledAgainItCountsAgainOnlyWhenSoSet) {
    Engine::Preferences::SetInt(StoredKey, 7);
    LoadLedger(0);
    // The balance is 0 and 7 is stored, so this start restores. The flag makes the next enable
    // count as well.
    UpdateCurrencyOnStart& everyShow = AddCounter("LobbyOpen", 1, StoredKey, true);
    EXPECT_EQ(LobbyOpen(), 7);  // restored, nothing added
    everyShow.GameObject().SetActive(false);
    everyShow.GameObject().SetActive(true);
    // The balance is now 7 and no longer 0, so the same key is not restored again and the counter
    // adds 1.
    EXPECT_EQ(LobbyOpen(), 8);  // the next start adds

    UpdateCurrencyOnStart& once = AddCounter("LobbyOpen", 1, "", false);
    // 8 + 1: this counter has no key, so its start simply adds.
    EXPECT_EQ(LobbyOpen(), 9);
    once.GameObject().SetActive(false);
    once.GameObject().SetActive(true);
    // Without the flag, enabling again leaves the balance at 9; the count belongs to the first
    // start.
    EXPECT_EQ(LobbyOpen(), 9);
    // Leaves the preference store without the key for the tests that run after this one.
    Engine::Preferences::DeleteKey(StoredKey);
}

}  // namespace
}  // namespace Tintora::EconomyTests
