/*
 * Gives a test a ledger bound as the currency manager, so a cheat's request ends up as a readable
 * grant instead of a changed balance. The fixture points the data folder at a temporary directory,
 * then creates the ledger in the stepped loop; tests act through the loop and read the grants
 * afterwards.
 */
#pragma once
// A run for the debug tools' tests: a data folder, a stepped loop, and a ledger that records
// what it is asked to add.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/contracts/ICurrencyManager.h"
#include "core/services/Service.h"
#include "core/services/ServiceLocator.h"
#include "debugtools/DebugBuild.h"
#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/io/PersistentFolder.h"
#include "support/SteppedLoop.h"
#include "support/TestPaths.h"

namespace Tintora::DebugToolsTests {

class RecordingLedger final : public Core::Service, public Economy::ICurrencyManager {
    TINTORA_LOCATOR_CLASS(Tintora::DebugToolsTests::RecordingLedger)
    TINTORA_SERVICE_BIND(Tintora::Economy::ICurrencyManager)
public:
    struct Grant {
        // Kept optional as received, so a request without a currency can be told from one that
        // names it.
        std::optional<CURRENCY> currency;
        int value = 0;
        REASON reason{};
        std::string itemId;
        PLACE place{};
    };
    int GetCurrency(std::optional<CURRENCY>) const override { return 0; }
    void AddCurrency(std::optional<CURRENCY> currency, int value, REASON reason, const std::string& itemId,
                     PLACE place) override {
        grants.push_back({currency, value, reason, itemId, place});
    }
    // Setting and removing leave no record, so only AddCurrency shows up in the grants.
    void SetCurrencyBalance(std::optional<CURRENCY>, int, REASON, const std::string&, PLACE) override {}
    bool RemoveCurrency(std::optional<CURRENCY>, int, REASON, const std::string&, PLACE) override { return false; }
    std::string GetCurrencyIconAddress(CURRENCY, bool) const override { return {}; }

    std::vector<Grant> grants;
};

class DebugToolsTest : public ::testing::Test {
protected:
    DebugToolsTest() {
        Engine::PersistentFolder::Set(dir.Path());
        ledger = &world.Create("Ledger").AddComponent<RecordingLedger>();
    }

    // Declared first and so destroyed last, after the loop and the run have ended.
    TestSupport::TempDir dir;
    Engine::RunContext run;
    TestSupport::SteppedLoop world;
    RecordingLedger* ledger = nullptr;
};

}  // namespace Tintora::DebugToolsTests
