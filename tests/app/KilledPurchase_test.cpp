// The game killed around a purchase, as a phone's system ends an app: the built game, a process of
// its own, buys a picture sold for coins through its popup (headless, --autoplay-picture, in a
// fresh data folder) and is killed with SIGKILL at moments around the purchase. The spend and
// what it bought reach the device's save in one write, so the save read back after the kill holds
// either the coins and no picture, or the picture and the coins spent, never one without the
// other, and a save that is there is a whole document.
//
// The moments are read from the game's own log, not a clock: the autoplay's line as it taps the
// buy button and lines after it (the spend and the unlock log theirs), and the device storage's
// line as it begins to write the save and lines after that. Well past the write the purchase is
// on the device. The runs of the table go side by side, each in a data folder of its own; however
// late under load a kill lands, the save holds one of the two states.

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "GameProcess.h"
#include "ShippedConfigs.h"
#include "content/catalog/CatalogFiles.h"
#include "content/catalog/ContentCatalogSaveVO.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveRegistry.h"
#include "economy/ledger/CurrencyService.h"
#include "economy/ledger/CurrencyServiceConfig.h"
#include "engine/io/Files.h"
#include "engine/records/Record.h"
#include "support/TestPaths.h"

namespace AppTests {
namespace {

namespace fs = std::filesystem;
using Tintora::Core::JsonValue;

// A picture the shipped catalogue sells for coins, which a new player can pay for.
constexpr const char* Picture = "house_lighthouse";
constexpr const char* Buying = "Autoplay: buying house_lighthouse for coins";
// The device storage logs this line and then writes the save file, on the main thread.
constexpr const char* Writing = "LocalSavedStorage: Save";
// How often the runs' logs are read while they go.
constexpr std::chrono::milliseconds KillPollInterval{2};

struct KillPoint {
    const char* name;
    // The first line from the autoplay's buying line on that holds this text, and the number of
    // lines of the log after it at which the game is killed.
    const char* anchor;
    size_t linesAfter;
    // Whether the purchase is surely on the device by then: the main thread has logged on well
    // past the write.
    bool bought;
};

// From the tap, through the spend and the unlock, into the save's write and past it.
constexpr KillPoint KillPoints[] = {
    {"on the buying line", Buying, 0, false},
    {"a line after it", Buying, 1, false},
    {"4 lines after it", Buying, 4, false},
    {"as the save is written", Writing, 0, false},
    {"a line after the write began", Writing, 1, false},
    {"3 lines after the write began", Writing, 3, false},
    {"well after the write", Writing, 12, true},
};

// A new player's coins, the picture's price and the slot of the coins in the saved balances, as
// the game ships them.
struct Shipped {
    int startCoins = -1;
    int price = -1;
    size_t coinsSlot = 0;
};

Shipped ShippedPurchase() {
    Shipped shipped;
    const auto currencies = ShippedConfig<Tintora::Economy::CurrencyServiceConfig>("CurrencyService");
    for (size_t slot = 0; slot < currencies.CurrencyTypes.size(); ++slot) {
        if (currencies.CurrencyTypes[slot].UniqueID != "Coins") continue;
        shipped.coinsSlot = slot;
        shipped.startCoins = currencies.CurrencyTypes[slot].DefaultValue;
    }
    const auto text = Engine::Files::ReadText(fs::path(TINTORA_ASSETS_DIR) / "Catalog" / "catalog.json");
    std::string error;
    const auto catalog = text ? Tintora::ContentApp::ReadCatalogFile(text.value, "catalog.json", error) : std::nullopt;
    EXPECT_TRUE(catalog) << error;
    std::string costType;
    for (const auto& entry : catalog ? catalog->Content : std::vector<Tintora::ContentApp::ContentInfo>{}) {
        if (entry.ID == Picture) costType = entry.CurrencyCostType();
    }
    EXPECT_FALSE(costType.empty()) << Picture << " is in the shipped catalogue";
    shipped.price = ShippedCoinPrice(costType);
    return shipped;
}

// What the save on the device says of the purchase.
struct SavedPurchase {
    bool whole = false;
    int coins = -1;
    bool bought = false;
};

SavedPurchase ReadSave(const fs::path& data, const Shipped& shipped) {
    SavedPurchase saved;
    // No save yet, or no part of the ledger or the catalogue in it: a new player's start.
    saved.coins = shipped.startCoins;
    const fs::path path = data / Tintora::Core::SaveFile::FileName;
    if (!fs::exists(path)) {
        saved.whole = true;
        return saved;
    }
    const auto read = Tintora::Core::SaveFile::ReadDocument(path, "KilledPurchase");
    if (!read.document) return saved;
    saved.whole = true;
    const auto ledger = Tintora::Core::MemberOf(read.document, Tintora::Economy::CurrencyService::SaveKey);
    if (ledger) {
        saved.coins = ledger->at(Tintora::Economy::CurrencyService::ValuesKey).at(shipped.coinsSlot).get<int>();
    }
    const std::string key = Tintora::ContentApp::ContentCatalogSaveVO::SAVE_KEY;
    if (const auto text = Tintora::Core::StoredObjectText(Tintora::Core::MemberOf(read.document, key), key)) {
        Tintora::ContentApp::ContentCatalogSaveVO unlocks;
        EXPECT_TRUE(Engine::Records::OverlayFromText(unlocks, *text).ok) << *text;
        saved.bought = std::ranges::find(unlocks.UnblockedContent, Picture) != unlocks.UnblockedContent.end();
    }
    return saved;
}

fs::path LogFileIn(const fs::path& folder) {
    fs::create_directories(folder);
    return folder / "log.txt";
}

// One run of the table: the game, its log, and whether it has been killed.
struct KilledRun {
    KilledRun(const KillPoint& at, const fs::path& folder)
        : point(at), data(folder / "data"), logFile(LogFileIn(folder)),
          game(AutoplayPictureArguments(data, Picture), logFile, GameProcessEnvironment), log(logFile, game) {}

    // Kills the game once its log has reached the point (or it has ended); true once it is killed.
    bool KillWhenDue() {
        if (killed) return true;
        const bool ended = game.Ended();
        log.ReadNewLines();
        const std::vector<std::string>& lines = log.Lines();
        for (; !anchorLine && scanned < lines.size(); ++scanned) {
            const std::string& line = lines[scanned];
            if (!buyingLine && line.find(Buying) != std::string::npos) buyingLine = scanned;
            if (buyingLine && line.find(point.anchor) != std::string::npos) anchorLine = scanned;
        }
        if ((anchorLine && lines.size() > *anchorLine + point.linesAfter) || ended) {
            game.Signal(SIGKILL);
            killed = true;
        }
        return killed;
    }

    const KillPoint& point;
    fs::path data;
    fs::path logFile;
    GameProcess game;
    GameLog log;
    std::optional<size_t> buyingLine;
    std::optional<size_t> anchorLine;
    size_t scanned = 0;
    bool killed = false;
};

TEST(KilledPurchase, TheSaveHoldsTheSpendAndThePictureTogetherWhereverTheGameIsKilled) {
    if (!fs::exists(PackedPictures() / Picture / "manifest")) GTEST_SKIP() << "the build packed no pictures";
    const Shipped shipped = ShippedPurchase();
    ASSERT_GT(shipped.price, 0);
    ASSERT_GE(shipped.startCoins, shipped.price) << "a new player can pay for the picture";

    TestSupport::TempDir dir;
    std::vector<std::unique_ptr<KilledRun>> runs;
    for (size_t index = 0; index < std::size(KillPoints); ++index) {
        runs.push_back(std::make_unique<KilledRun>(KillPoints[index], dir / ("run-" + std::to_string(index))));
        ASSERT_TRUE(runs.back()->game.Started());
    }
    const auto cap = std::chrono::steady_clock::now() + GameWaitCap;
    for (bool all = false; !all && std::chrono::steady_clock::now() < cap;) {
        all = true;
        for (const auto& run : runs) all = run->KillWhenDue() && all;
        std::this_thread::sleep_for(KillPollInterval);
    }

    for (const auto& run : runs) {
        SCOPED_TRACE(run->point.name);
        ASSERT_TRUE(run->killed) << "the game never reached the purchase";
        ASSERT_TRUE(run->game.WaitForEnd());
        EXPECT_EQ(run->game.EndSignal(), SIGKILL) << "the game ended before it was killed";
        EXPECT_TRUE(run->anchorLine) << "the autoplay tapped the buy button and the game logged on to the point";
        const SavedPurchase saved = ReadSave(run->data, shipped);
        ASSERT_TRUE(saved.whole) << "the save on the device is a whole document";
        if (run->point.bought) {
            EXPECT_TRUE(saved.bought) << "the purchase is on the device once it was written";
        }
        if (saved.bought) {
            EXPECT_EQ(saved.coins, shipped.startCoins - shipped.price) << "the picture is on the device with its coins spent";
        } else {
            EXPECT_EQ(saved.coins, shipped.startCoins) << "the coins are spent on the device without the picture";
        }
    }
}

}  // namespace
}  // namespace AppTests
